/*
 * Tests the print layout of the title band and of the reading text. For each spread number,
 * UstawWydruk takes card names indexed by position and returns ElementyWydruku; the tests check
 * picture places, the name and number labels offset from each picture, and that slots past the
 * spread's card count are hidden and empty. The names of every shipped card, reversed, are laid
 * out at every position to check that they wrap and never overlap a picture, a number or another
 * name. ZnakStron is checked against line and page counts, and WstawPusteWiersze against
 * blank-line insertion after PogrubNaglowki has filled and bolded the document.
 */
#include "print/ukladwydruku.h"
#include "spread/katalog.h"
#include "spread/pogrubienie.h"
#include "testsupport.h"

#include <QFile>

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using Punkty = QList<QPoint>;

namespace {

// Slot 0 stays empty so that positions 1 to 15 index the array directly, matching how
// ElementyWydruku arrays are read below; for example nazwy[3] is "Karta 3".
std::array<QString, 16> Nazwy()
{
    std::array<QString, 16> nazwy;
    for (int p = 1; p <= 15; ++p)
        nazwy[size_t(p)] = QStringLiteral("Karta %1").arg(p);
    return nazwy;
}

// "w1" .. "wN", one a line, with the given lines replaced by blank ones.
QString Tekst(int liczba, const QMap<int, QString> &zmienione)
{
    QStringList wiersze;
    // value(i, default) returns the replacement only when the map holds i, so an entry with an
    // empty QString gives a blank line; for example Tekst(3, {{2, ""}}) gives "w1\r\n\r\nw3\r\n".
    for (int i = 1; i <= liczba; ++i)
        wiersze << zmienione.value(i, QStringLiteral("w%1").arg(i));
    // Every line, the last included, ends in CRLF, so the text ends with a line end.
    return wiersze.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The card names the program ships (every card can be dealt), reversed.
QStringList NazwyOdwrocone()
{
    QFile plik(TestSupport::sourceDir() + QStringLiteral("/data/runy.tsv"));
    QStringList nazwy;
    // An unreadable file gives an empty list, which the size check of 24 in
    // nazwyKartNieNachodzaNaNic then fails on.
    if (!plik.open(QIODevice::ReadOnly))
        return nazwy;
    // Splitting on '\n' alone leaves a '\r' on CRLF lines; the trimmed() below strips it from the
    // name field.
    for (const QString &wiersz : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
        const QStringList pola = wiersz.split(QLatin1Char('\t'));
        // Keeps rows with at least three tab-separated fields that are not '#' comments and whose
        // first field is 1 to 24; toInt() gives 0 for a non-number, so header rows drop out.
        if (pola.size() >= 3 && !wiersz.startsWith(QLatin1Char('#')) && pola.at(0).toInt() >= 1
            && pola.at(0).toInt() <= 24)
            nazwy << pola.at(2).trimmed() + QStringLiteral(" (Odw.)");
    }
    // Longest first, so that every spread meets them at every position.
    std::sort(nazwy.begin(), nazwy.end(), [](const QString &a, const QString &b) {
        // Sorts by printed width at the label size, widest first; std::sort is not stable, so
        // names of equal width may come in any order.
        return SzerokoscTekstu(a, RozmiarEtykiety) > SzerokoscTekstu(b, RozmiarEtykiety);
    });
    return nazwy;
}

} // namespace

// Each *_data slot fills the table for the slot of the same name without the suffix, and QTest
// runs that slot once per row.
class TestUkladWydruku : public QObject
{
    Q_OBJECT
private slots:
    void pasmoTytuluMaTyleKartIleRozklad_data();
    void pasmoTytuluMaTyleKartIleRozklad();
    void miejscaObrazowKazdegoRozkladu_data();
    void miejscaObrazowKazdegoRozkladu();
    void mniejszyRozkladNieZostawiaSladowPoWiekszym();
    void nazwyKartNieNachodzaNaNic_data();
    void nazwyKartNieNachodzaNaNic();
    void krotkaNazwaStoiJakDotad();
    void znakStron_data();
    void znakStron();
    void pusteWiersze_data();
    void pusteWiersze();
    void wstawienieZachowujePogrubienie();
};

void TestUkladWydruku::pasmoTytuluMaTyleKartIleRozklad_data()
{
    QTest::addColumn<int>("uklad");
    QTest::addColumn<Punkty>("miejsca");
    // Spread 15 holds one card; its single expected place is also the anchor
    // krotkaNazwaStoiJakDotad relies on.
    QTest::addRow("one card lies at 190/205") << 15 << Punkty{{190, 205}};
    QTest::addRow("three cards of the open spread stand in a row, 1 on the right")
        << 16 << Punkty{{256, 120}, {190, 120}, {124, 120}};
    QTest::addRow("four cards of Trzy karty") << 2 << Punkty{{170, 30}, {104, 120}, {170, 120}, {236, 120}};
    QTest::addRow("eleven cards of Piramida Wenus")
        << 10 << Punkty{{188, 203}, {83, 120},  {240, 62}, {136, 62},  {188, 22}, {130, 203},
                        {348, 203}, {188, 120}, {28, 203}, {294, 120}, {247, 203}};
    // Spreads 0 and 17 lie outside 1 to 16, so the test expects all 15 slots hidden.
    QTest::addRow("no spread prints no card") << 0 << Punkty{};
    QTest::addRow("unknown spread prints no card") << 17 << Punkty{};
}

void TestUkladWydruku::pasmoTytuluMaTyleKartIleRozklad()
{
    QFETCH(int, uklad);
    QFETCH(Punkty, miejsca);
    const auto nazwy = Nazwy();
    const ElementyWydruku e = UstawWydruk(uklad, nazwy);
    // All 15 positions are checked, not just the spread's own, so leftovers in higher slots are
    // caught too.
    for (int p = 1; p <= 15; ++p) {
        const auto &obraz = e.ObrazyWydruku[size_t(p)];
        const auto &nazwa = e.NazwyWydruku[size_t(p)];
        const auto &numer = e.NumeryWydruku[size_t(p)];
        if (p <= miejsca.size()) {
            const QPoint m = miejsca.at(p - 1);
            QVERIFY2(obraz.widoczny, qPrintable(QString::number(p)));
            QCOMPARE(obraz.miejsce, m);
            // MiejsceObrazu must give the same place as the full layout, so both must be changed
            // together.
            QCOMPARE(MiejsceObrazu(uklad, p), m);
            QCOMPARE(nazwa.tekst, nazwy[size_t(p)]);
            // The name sits 6 units above the picture and the number 25 right and 73 down; for the
            // picture at (190, 205), the name is at (190, 199) and the number at (215, 278).
            QCOMPARE(nazwa.miejsce, m + QPoint(0, -6));
            QCOMPARE(numer.tekst, QString::number(p));
            QCOMPARE(numer.miejsce, m + QPoint(25, 73));
            // Every card stays inside the title band, below the title.
            QVERIFY(m.x() >= 0 && m.x() + SzerokoscObrazu <= SzerokoscPasma);
            // y of at least 15 keeps each card below the title; the bottom bound includes the
            // label height under the picture.
            QVERIFY(m.y() >= 15 && m.y() + WysokoscObrazu + WysokoscEtykiety <= WysokoscTytulu);
        } else {
            QVERIFY2(!obraz.widoczny, qPrintable(QString::number(p)));
            // Hidden pictures are expected back at (10, 30), whatever the spread.
            QCOMPARE(obraz.miejsce, QPoint(10, 30));
            QVERIFY(nazwa.tekst.isEmpty());
            QVERIFY(numer.tekst.isEmpty());
        }
    }
}

// Where each card picture of every spread stands in the title band.
void TestUkladWydruku::miejscaObrazowKazdegoRozkladu_data()
{
    QTest::addColumn<int>("uklad");
    QTest::addColumn<Punkty>("miejsca");
    // Each list is in position order: the first point is position 1.
    QTest::addRow("spread 1 Podkowa puts its 8 pictures at the fixed places")
        << 1 << Punkty{{183, 30}, {48, 30}, {88, 116}, {120, 202}, {180, 202}, {240, 202}, {275, 116}, {318, 30}};
    QTest::addRow("spread 2 Trzy karty puts its 4 pictures at the fixed places")
        << 2 << Punkty{{170, 30}, {104, 120}, {170, 120}, {236, 120}};
    QTest::addRow("spread 3 Wyrocznia puts its 8 pictures at the fixed places")
        << 3 << Punkty{{200, 30}, {128, 119}, {56, 119}, {128, 30}, {128, 207}, {200, 119}, {264, 30}, {264, 207}};
    QTest::addRow("spread 4 Obecny związek puts its 6 pictures at the fixed places")
        << 4 << Punkty{{168, 190}, {140, 105}, {196, 105}, {48, 105}, {168, 20}, {288, 105}};
    QTest::addRow("spread 5 Zdrowie puts its 9 pictures at the fixed places")
        << 5 << Punkty{{195, 120}, {15, 120},  {75, 40},   {75, 200}, {315, 200},
                       {315, 40},  {375, 120}, {135, 120}, {255, 120}};
    QTest::addRow("spread 6 Ambasada puts its 5 pictures at the fixed places")
        << 6 << Punkty{{188, 20}, {100, 20}, {276, 20}, {148, 105}, {236, 105}};
    QTest::addRow("spread 7 Decyzja puts its 7 pictures at the fixed places")
        << 7 << Punkty{{188, 105}, {284, 20}, {284, 105}, {284, 192}, {92, 20}, {92, 105}, {92, 192}};
    QTest::addRow("spread 8 Błąd puts its 6 pictures at the fixed places")
        << 8 << Punkty{{188, 70}, {132, 20}, {244, 20}, {40, 155}, {188, 155}, {316, 155}};
    QTest::addRow("spread 9 Obciążenia karmiczne puts its 6 pictures at the fixed places")
        << 9 << Punkty{{44, 91}, {116, 20}, {180, 91}, {244, 20}, {308, 91}, {116, 162}};
    QTest::addRow("spread 10 Piramida Wenus puts its 11 pictures at the fixed places")
        << 10 << Punkty{{188, 203}, {83, 120},  {240, 62}, {136, 62},  {188, 22}, {130, 203},
                        {348, 203}, {188, 120}, {28, 203}, {294, 120}, {247, 203}};
    QTest::addRow("spread 11 Życie rodzinne puts its 7 pictures at the fixed places")
        << 11 << Punkty{{188, 22}, {136, 57}, {240, 57}, {188, 107}, {293, 107}, {108, 193}, {188, 193}};
    QTest::addRow("spread 12 Trzydzieści srebrników puts its 7 pictures at the fixed places")
        << 12 << Punkty{{48, 129}, {48, 42}, {291, 42}, {168, 20}, {104, 87}, {232, 87}, {291, 129}};
    QTest::addRow("spread 13 Praca i pieniądze puts its 9 pictures at the fixed places")
        << 13
        << Punkty{{145, 25}, {15, 25}, {80, 85}, {210, 85}, {275, 25}, {15, 145}, {275, 145}, {80, 205}, {210, 205}};
    QTest::addRow("spread 14 Zmiana pracy puts its 9 pictures at the fixed places")
        << 14 << Punkty{{192, 34},  {128, 34}, {128, 119}, {128, 205}, {192, 119},
                        {192, 205}, {256, 34}, {256, 119}, {256, 205}};
    QTest::addRow("spread 15 Jedna karta puts its 1 picture at the fixed places") << 15 << Punkty{{190, 205}};
    // No fixed places exist for this one: a row, position 1 on the right.
    QTest::addRow("spread 16 Los człowieczy puts its 3 pictures in a row at the middle")
        << 16 << Punkty{{256, 120}, {190, 120}, {124, 120}};
}

// Only visibility and places are checked here; labels are covered by
// pasmoTytuluMaTyleKartIleRozklad.
void TestUkladWydruku::miejscaObrazowKazdegoRozkladu()
{
    QFETCH(int, uklad);
    QFETCH(Punkty, miejsca);
    const ElementyWydruku e = UstawWydruk(uklad, Nazwy());
    for (int p = 1; p <= 15; ++p) {
        const auto &obraz = e.ObrazyWydruku[size_t(p)];
        const QString gdzie = QStringLiteral("position %1").arg(p);
        if (p <= miejsca.size()) {
            QVERIFY2(obraz.widoczny, qPrintable(gdzie));
            QCOMPARE(obraz.miejsce, miejsca.at(p - 1));
            QCOMPARE(MiejsceObrazu(uklad, p), miejsca.at(p - 1));
        } else {
            QVERIFY2(!obraz.widoczny, qPrintable(gdzie));
        }
    }
}

// Lays out spread 1 (8 cards) and then spread 2 (4 cards) into the same variable; positions 5 to 8
// must come back hidden and unnamed, so nothing of the larger spread survives.
void TestUkladWydruku::mniejszyRozkladNieZostawiaSladowPoWiekszym()
{
    ElementyWydruku e = UstawWydruk(1, Nazwy());
    QVERIFY(e.ObrazyWydruku[8].widoczny);
    e = UstawWydruk(2, Nazwy());
    for (int p = 5; p <= 8; ++p) {
        QVERIFY(!e.ObrazyWydruku[size_t(p)].widoczny);
        QVERIFY(e.NazwyWydruku[size_t(p)].tekst.isEmpty());
        QVERIFY(e.NumeryWydruku[size_t(p)].tekst.isEmpty());
    }
    // Position 4 belongs to spread 2 and must still carry its name.
    QCOMPARE(e.NazwyWydruku[4].tekst, QStringLiteral("Karta 4"));
}

void TestUkladWydruku::nazwyKartNieNachodzaNaNic_data()
{
    QTest::addColumn<int>("uklad");
    // One row for each spread 1 to 16, titled with its NazwaUkladu.
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("names in \"%s\" touch no other name, number or picture", qPrintable(NazwaUkladu(n))) << n;
}

// Every shipped name, reversed, at every position: the names wrap within the
// room their card has and their ink meets nothing else on the title band.
void TestUkladWydruku::nazwyKartNieNachodzaNaNic()
{
    QFETCH(int, uklad);
    const QStringList nazwy = NazwyOdwrocone();
    // Fails at once if runy.tsv could not be read or holds other than 24 usable rows.
    QCOMPARE(nazwy.size(), 24);
    const int n = LiczbaKart(uklad);
    // Rotates the names so that each one lands at each position; position p gets index (p - 1 +
    // przesuniecie) % 24, so with shift 23 position 2 gets index 0.
    for (int przesuniecie = 0; przesuniecie < nazwy.size(); ++przesuniecie) {
        std::array<QString, 16> karty;
        for (int p = 1; p <= n; ++p)
            karty[size_t(p)] = nazwy.at((p - 1 + przesuniecie) % nazwy.size());
        const ElementyWydruku e = UstawWydruk(uklad, karty);

        // One occupied rectangle and what it is, used to name the culprit when an overlap fails.
        struct Element
        {
            QString co;
            QRectF r;
        };
        std::vector<Element> elementy;
        // Pictures and number ink go in first, since every name is checked against all of them.
        for (int p = 1; p <= n; ++p) {
            const QPointF o = e.ObrazyWydruku[size_t(p)].miejsce;
            elementy.push_back(
                {QStringLiteral("picture %1").arg(p), QRectF(o, QSizeF(SzerokoscObrazu, WysokoscObrazu))});
            for (const QRectF &r : TuszEtykiety(e.NumeryWydruku[size_t(p)]))
                elementy.push_back({QStringLiteral("number %1").arg(p), r});
        }
        // Each name is checked against everything recorded so far and then added, so each pair of
        // names is compared once, the later name against the earlier one.
        for (int p = 1; p <= n; ++p) {
            const EtykietaWydruku &nazwa = e.NazwyWydruku[size_t(p)];
            const QString opis = QStringLiteral("name %1 \"%2\"").arg(p).arg(nazwa.tekst);
            // Whole words, nothing cut off, at a size still to be read.
            QCOMPARE(nazwa.wiersze.join(QLatin1Char(' ')), nazwa.tekst);
            // Wrapping may shrink the text, but never below 4.5 points.
            QVERIFY2(nazwa.punkty >= 4.5, qPrintable(opis));
            // Its last line starts where the name always stood.
            QCOMPARE(nazwa.obszar.left(), double(nazwa.miejsce.x()));
            // The block's bottom is the label's y plus one line height at the full label size, so
            // extra wrapped lines grow upward from the old single-line spot.
            QVERIFY2(qAbs(nazwa.obszar.bottom() - (nazwa.miejsce.y() + WysokoscWiersza(RozmiarEtykiety))) < 0.01,
                     qPrintable(opis));
            const std::vector<QRectF> tusz = TuszEtykiety(nazwa);
            // One ink rectangle for each wrapped line.
            QCOMPARE(int(tusz.size()), nazwa.wiersze.size());
            for (const QRectF &r : tusz) {
                // Ink must stay within the band's width and not rise above its top edge.
                QVERIFY2(r.left() >= 0 && r.right() <= SzerokoscPasma && r.top() >= 0, qPrintable(opis));
                for (const Element &x : elementy)
                    QVERIFY2(!r.intersects(x.r), qPrintable(opis + QStringLiteral(" runs into ") + x.co));
            }
            for (const QRectF &r : tusz)
                elementy.push_back({opis, r});
        }
    }
}

// A name short enough for one line keeps the full label size and stands at the picture place minus
// 6 in y: (190, 205) gives (190, 199).
void TestUkladWydruku::krotkaNazwaStoiJakDotad()
{
    std::array<QString, 16> karty;
    karty[1] = QStringLiteral("Uruz – siła");
    const ElementyWydruku e = UstawWydruk(15, karty);
    const EtykietaWydruku &nazwa = e.NazwyWydruku[1];
    QCOMPARE(nazwa.wiersze, QStringList{karty[1]});
    QCOMPARE(nazwa.punkty, RozmiarEtykiety);
    QCOMPARE(nazwa.obszar.topLeft(), QPointF(190, 199));
    QVERIFY(qAbs(nazwa.obszar.width() - SzerokoscTekstu(karty[1], RozmiarEtykiety)) < 0.01);
}

// strony 0 means the page count is unknown; then the lines decide: up to 26 is one page, 27 to 75
// two, 76 and more three. A nonzero count, as these rows show, wins over the line count.
void TestUkladWydruku::znakStron_data()
{
    QTest::addColumn<int>("wiersze");
    QTest::addColumn<int>("strony");
    QTest::addColumn<QString>("znak");
    QTest::addRow("an empty reading is one page") << 0 << 1 << "/ 1";
    QTest::addRow("26 lines are one page") << 26 << 0 << "/ 1";
    QTest::addRow("exactly 27 lines count as two pages") << 27 << 0 << "/ 2";
    QTest::addRow("28 lines are two pages") << 28 << 0 << "/ 2";
    QTest::addRow("75 lines are still two pages") << 75 << 2 << "/ 2";
    QTest::addRow("76 lines are three pages") << 76 << 0 << "/ 3";
    QTest::addRow("100 lines still read three pages") << 100 << 3 << "/ 3";
    QTest::addRow("a reading of four real pages reads four") << 200 << 4 << "/ 4";
    QTest::addRow("a short text spilling onto page two reads two") << 20 << 2 << "/ 2";
    QTest::addRow("unknown page count follows the lines") << 80 << 0 << "/ 3";
    QTest::addRow("80 lines printed on two pages read two, not three") << 80 << 2 << "/ 2";
    QTest::addRow("30 lines printed on one page read one") << 30 << 1 << "/ 1";
}

void TestUkladWydruku::znakStron()
{
    QFETCH(int, wiersze);
    QFETCH(int, strony);
    QFETCH(QString, znak);
    QCOMPARE(ZnakStron(wiersze, strony), znak);
}

void TestUkladWydruku::pusteWiersze_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("oczekiwane"); // laid-out lines afterwards

    // Builds the expected laid-out lines from the same numbering Tekst uses.
    auto linie = [](int liczba, const QMap<int, QString> &zmienione, QList<int> wstawione) {
        // wstawione: original line numbers before which " " appears, ascending.
        QStringList wynik;
        for (int i = 1; i <= liczba; ++i) {
            if (wstawione.contains(i))
                wynik << QStringLiteral(" ");
            wynik << zmienione.value(i, QStringLiteral("w%1").arg(i));
        }
        return wynik;
    };
    const QMap<int, QString> pusty25{{25, QString()}};
    const QMap<int, QString> spacje25{{25, QStringLiteral("   ")}};
    const QMap<int, QString> pusty79{{79, QString()}};
    const QMap<int, QString> pusty25i78{{25, QString()}, {78, QString()}};
    const QMap<int, QString> pusty24{{24, QString()}};

    QTest::addRow("an empty line 25 gains a blank line before it") << Tekst(30, pusty25) << linie(30, pusty25, {25});
    QTest::addRow("a line 25 of blanks only gains a blank line before it")
        << Tekst(30, spacje25) << linie(30, spacje25, {25});
    QTest::addRow("a line 25 with text is left alone") << Tekst(30, {}) << linie(30, {}, {});
    QTest::addRow("a blank line 24 is left alone") << Tekst(30, pusty24) << linie(30, pusty24, {});
    QTest::addRow("a text of 24 lines is left alone") << Tekst(24, {}) << linie(24, {}, {});
    QTest::addRow("an empty line 79 gains a blank line before it") << Tekst(90, pusty79) << linie(90, pusty79, {79});
    QTest::addRow("line 79 is counted after the insertion at 25")
        << Tekst(90, pusty25i78) << linie(90, pusty25i78, {25, 78});
}

void TestUkladWydruku::pusteWiersze()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, oczekiwane);
    QTextDocument doc;
    // PogrubNaglowki must run first: it is what puts the text into the document that
    // WstawPusteWiersze then edits.
    PogrubNaglowki(doc, tekst);
    WstawPusteWiersze(doc);
    QCOMPARE(WierszeUlozone(doc), oczekiwane);
}

void TestUkladWydruku::wstawienieZachowujePogrubienie()
{
    QMap<int, QString> zmienione{{25, QString()}};
    zmienione[26] = QStringLiteral("[5] Nagłówek");
    zmienione[1] = QStringLiteral("[1] Sygnifikator: Fehu");
    QTextDocument doc;
    PogrubNaglowki(doc, Tekst(30, zmienione));
    WstawPusteWiersze(doc);
    const QStringList wiersze = WierszeUlozone(doc);
    QCOMPARE(wiersze.at(24), QStringLiteral(" "));
    QCOMPARE(wiersze.at(26), QStringLiteral("[5] Nagłówek"));
    // Reads the weight of the first fragment of a block only.
    auto gruby = [&](int blok) {
        const QTextBlock b = doc.findBlockByNumber(blok);
        return b.begin().fragment().charFormat().fontWeight() == QFont::Bold;
    };
    QVERIFY(gruby(0));
    QVERIFY(gruby(26));
    QVERIFY(!gruby(1));
    // Blocks 1 and 27 are plain lines right after the headings, so bold must not have spread to
    // them.
    QVERIFY(!gruby(27));
}

// Creates the application object, runs every private slot and needs the moc output included below,
// since the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestUkladWydruku)
#include "tst_ukladwydruku.moc"
