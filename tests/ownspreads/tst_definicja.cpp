/*
 * Checks the rules for a user's own spread definition. SprawdzDefinicje reports the first problem
 * with the position at fault, BledyDefinicji reports all of them, WolnaNazwa picks a name not yet
 * taken, KrzyzowanaPozycja finds the upright that a card across lies over, and TozsamoscUkladu
 * compares spread identities. Positions are placed by T (vertical) and L (horizontal) on a table.
 * The data rows pin down the table's edges, the spacing cards need, and the limits on position
 * counts and names, including overflow of huge coordinates.
 */
#include "ownspreads/definicja.h"

#include <QtTest>

// Lets BladDefinicji be a QTest data column.
Q_DECLARE_METATYPE(BladDefinicji)

namespace {

// Builds a position with a fixed header text, so only placement and orientation vary between rows.
PozycjaWlasna poz(int T, int L, bool wPoprzek = false)
{
    PozycjaWlasna p;
    p.Naglowek = QStringLiteral("Nagłówek");
    p.T = T;
    p.L = L;
    p.WPoprzek = wPoprzek;
    return p;
}

DefinicjaRozkladu def(QList<PozycjaWlasna> pozycje, const QString &nazwa = QStringLiteral("Krzyż"))
{
    DefinicjaRozkladu d;
    d.Nazwa = nazwa;
    d.Opis = QStringLiteral("Opis");
    d.Pozycje = std::move(pozycje);
    return d;
}

} // namespace

class TstDefinicja : public QObject
{
    Q_OBJECT
private slots:
    void sprawdzenie_data();
    void sprawdzenie();
    void wszystkieBledyNakladania();
    void wolnaNazwa_data();
    void wolnaNazwa();
    void krzyzowana();
    void tozsamosc();
};

void TstDefinicja::sprawdzenie_data()
{
    QTest::addColumn<DefinicjaRozkladu>("d");
    QTest::addColumn<BladDefinicji>("blad");
    QTest::addColumn<int>("pozycja");

    using B = BladDefinicji;
    // A 3 by 5 grid spaced 200 in T and 170 in L; the last, i = 14, lands at T 410, L 690, inside
    // the table.
    QList<PozycjaWlasna> pietnascie;
    for (int i = 0; i < 15; ++i)
        pietnascie.append(poz(10 + (i / 5) * 200, 10 + (i % 5) * 170));

    // pozycja is 0 when nothing is wrong and also for errors about the whole definition, such as
    // count or name.
    QTest::addRow("one card in the middle is whole") << def({poz(259, 410)}) << B::Brak << 0;
    QTest::addRow("fifteen positions in a grid are whole") << def(pietnascie) << B::Brak << 0;
    // T 518 (640 − 122) and L 820 (900 − 80) are the largest places that still fit an upright; the
    // row with T 519 is refused.
    QTest::addRow("a card touching every edge of the table is whole")
        << def({poz(0, 0), poz(640 - 122, 900 - 80)}) << B::Brak << 0;
    QTest::addRow("uprights exactly 82 apart are whole") << def({poz(0, 0), poz(0, 82)}) << B::Brak << 0;
    // Overlap is judged after scaling, so a horizontal gap of 81 already overlaps and 82 is the
    // smallest that fits.
    QTest::addRow("uprights 81 apart overlap once scaled") << def({poz(0, 0), poz(0, 81)}) << B::Nakladanie << 1;
    // Even a vertical gap of 123 overlaps, so the vertical spacing needed is more than that.
    QTest::addRow("uprights 123 apart vertically overlap once scaled")
        << def({poz(0, 0), poz(123, 0)}) << B::Nakladanie << 1;
    // The card across at T 221, L 379 lies over the upright at T 200, L 400; the next row shows
    // list order does not matter.
    QTest::addRow("a card across over one upright is whole")
        << def({poz(200, 400), poz(221, 379, true)}) << B::Brak << 0;
    QTest::addRow("a card across listed before the upright it crosses is whole")
        << def({poz(221, 379, true), poz(200, 400)}) << B::Brak << 0;
    // The error names position 3, the card across, not either upright.
    QTest::addRow("a card across over two uprights is refused")
        << def({poz(200, 300), poz(200, 390), poz(221, 330, true)}) << B::PoprzecznaNadWieloma << 3;
    // Of the two crossing cards, the first one listed is reported.
    QTest::addRow("two cards across over each other are refused")
        << def({poz(200, 400, true), poz(240, 420, true)}) << B::PoprzecznaNadPoprzeczna << 1;
    QTest::addRow("a card across hanging over the right edge is refused")
        << def({poz(10, 900 - 121, true)}) << B::PozaStolem << 1;
    QTest::addRow("an upright card one unit below the table is refused")
        << def({poz(640 - 121, 0)}) << B::PozaStolem << 1;
    QTest::addRow("a negative place is refused") << def({poz(-1, 10)}) << B::PozaStolem << 1;
    // L near INT_MAX must be refused as outside, so adding the card's size must not overflow into
    // a small value.
    QTest::addRow("an enormous place does not wrap around")
        << def({poz(10, std::numeric_limits<int>::max() - 10)}) << B::PozaStolem << 1;
    QTest::addRow("no positions is refused") << def({}) << B::ZaMaloPozycji << 0;
    QTest::addRow("sixteen positions are refused")
        << def(pietnascie + QList<PozycjaWlasna>{poz(500, 800)}) << B::ZaDuzoPozycji << 0;
    // A name of only spaces counts as missing.
    QTest::addRow("an empty name is refused") << def({poz(0, 0)}, QStringLiteral("  ")) << B::BrakNazwy << 0;
    QTest::addRow("a name of 50 characters is whole") << def({poz(0, 0)}, QString(50, u'x')) << B::Brak << 0;
    QTest::addRow("a name of 51 characters is refused") << def({poz(0, 0)}, QString(51, u'x')) << B::NazwaZaDluga << 0;
    QTest::addRow("a name of 10000 characters is refused")
        << def({poz(0, 0)}, QString(10000, u'x')) << B::NazwaZaDluga << 0;
    QTest::addRow("a name with a NUL is refused")
        << def({poz(0, 0)}, QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << B::NazwaNiedozwolona << 0;
    QTest::addRow("a name with a line break is refused")
        << def({poz(0, 0)}, QStringLiteral("a\nb")) << B::NazwaNiedozwolona << 0;
    // QString::fromUtf8 turns the invalid byte into a replacement character, and the name check
    // refuses it.
    QTest::addRow("a name decoded from broken UTF-8 is refused") << def({poz(0, 0)},
                                                                        QString::fromUtf8("a\xff"
                                                                                          "b"))
                                                                 << B::NazwaNiedozwolona << 0;
}

void TstDefinicja::sprawdzenie()
{
    QFETCH(DefinicjaRozkladu, d);
    QFETCH(BladDefinicji, blad);
    QFETCH(int, pozycja);
    const WynikSprawdzenia w = SprawdzDefinicje(d);
    QCOMPARE(w.blad, blad);
    QCOMPARE(w.pozycja, pozycja);
    // ok() holds only for BladDefinicji::Brak, and powod is empty exactly when ok() holds.
    QCOMPARE(w.ok(), blad == BladDefinicji::Brak);
    QCOMPARE(w.powod.isEmpty(), w.ok());
}

void TstDefinicja::wszystkieBledyNakladania()
{
    // 1 overlaps 2, 3 lies outside: all three named, so a designer can mark them.
    const QList<WynikSprawdzenia> b = BledyDefinicji(def({poz(0, 0), poz(50, 50), poz(600, 0)}));
    // Two results for three positions: the position outside comes first, and the overlap names
    // both of its positions through pozycja and druga.
    QCOMPARE(b.size(), 2);
    QCOMPARE(b[0].blad, BladDefinicji::PozaStolem);
    QCOMPARE(b[0].pozycja, 3);
    QCOMPARE(b[1].blad, BladDefinicji::Nakladanie);
    QCOMPARE(b[1].pozycja, 1);
    QCOMPARE(b[1].druga, 2);
    QVERIFY(BledyDefinicji(def({poz(0, 0)})).isEmpty());
}

void TstDefinicja::wolnaNazwa_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QStringList>("zajete");
    QTest::addColumn<QString>("wynik");
    QTest::addRow("a free name is kept") << "Krzyż" << QStringList{"Podkowa"} << "Krzyż";
    QTest::addRow("a taken name gets (2)") << "Podkowa" << QStringList{"Podkowa"} << "Podkowa (2)";
    // Names are compared without case, so "podkowa" and "podkowa (2)" are both taken and (3) is
    // next.
    QTest::addRow("names differing in case are the same")
        << "podkowa" << QStringList{"Podkowa", "podkowa (2)"} << "podkowa (3)";
    // Fifty characters plus " (2)" would exceed the 50-character limit, so the base is cut to 46.
    QTest::addRow("a long name is cut before the number")
        << QString(50, u'a') << QStringList{QString(50, u'a')} << QString(46, u'a') + " (2)";
}

void TstDefinicja::wolnaNazwa()
{
    QFETCH(QString, nazwa);
    QFETCH(QStringList, zajete);
    QFETCH(QString, wynik);
    const QString w = WolnaNazwa(nazwa, zajete);
    QCOMPARE(w, wynik);
    // Whatever WolnaNazwa returns must itself pass the name check.
    QVERIFY(SprawdzNazwe(w).ok());
}

void TstDefinicja::krzyzowana()
{
    const DefinicjaRozkladu d = def({poz(10, 10), poz(200, 400), poz(221, 379, true)});
    // Only a card across gets an answer: position 3 crosses upright 2, while the upright itself
    // and a number past the list give 0.
    QCOMPARE(KrzyzowanaPozycja(d, 3), 2);
    QCOMPARE(KrzyzowanaPozycja(d, 2), 0);
    QCOMPARE(KrzyzowanaPozycja(d, 9), 0);
}

void TstDefinicja::tozsamosc()
{
    // Built-in and own identities with the same number differ, so equality compares the kind as
    // well as the number.
    QVERIFY(TozsamoscUkladu::Wbudowany(3) == TozsamoscUkladu::Wbudowany(3));
    QVERIFY(!(TozsamoscUkladu::Wbudowany(3) == TozsamoscUkladu::Wbudowany(4)));
    QVERIFY(TozsamoscUkladu::Wlasny(7) == TozsamoscUkladu::Wlasny(7));
    QVERIFY(!(TozsamoscUkladu::Wlasny(7) == TozsamoscUkladu::Wbudowany(7)));
    const DefinicjaRozkladu d = def({poz(0, 0)});
    QVERIFY(TozsamoscUkladu::Niesiony(d) == TozsamoscUkladu::Niesiony(d));
    // A carried definition counts as an own spread, and a default-built identity is empty.
    QVERIFY(TozsamoscUkladu::Niesiony(d).jestWlasny());
    QVERIFY(TozsamoscUkladu().pusty());
}

QTEST_APPLESS_MAIN(TstDefinicja)
#include "tst_definicja.moc"
