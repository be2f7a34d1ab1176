/*
 * Checks the journal's search in two layers: ZlozDoSzukania folds text so that case and Polish
 * diacritics stop mattering, and ModelDziennika filters loaded entry summaries by spread, day's
 * rune, card, date range and folded text. Each filter row loads the same three summaries with a
 * text provider, applies one FiltrDziennika, and compares the visible ids in row order. The last
 * test counts calls to the text provider. It checks that texts are fetched lazily and only once,
 * and that narrowing, widening, editing a searched text and deleting a row each leave the visible
 * list right.
 */
#include "journal/modeldziennika.h"
#include "journal/szukanie.h"

#include <QtTest>

// Without this declaration FiltrDziennika could not be a QTest data column or be read back with
// QFETCH.
Q_DECLARE_METATYPE(FiltrDziennika)

class TstSzukanie : public QObject
{
    Q_OBJECT
private slots:
    void skladanie_data();
    void skladanie();
    void filtry_data();
    void filtry();
    void pisanieDalejZawezaIWracaPoSkasowaniu();
};

// Both the text and the query go through the same folding, so a row passes only when folding turns
// the query into a substring of the folded text.
void TstSzukanie::skladanie_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("szukane");
    QTest::addColumn<bool>("znajduje");
    QTest::newRow("\"laguz\" finds \"Laguz\"") << QStringLiteral("Runa Laguz") << QStringLiteral("laguz") << true;
    QTest::newRow("\"ŹRÓDŁO\" finds \"źródło\"") << QStringLiteral("To źródło") << QStringLiteral("ŹRÓDŁO") << true;
    QTest::newRow("\"zrodlo\" finds \"źródło\"") << QStringLiteral("To źródło") << QStringLiteral("zrodlo") << true;
    // Ł and ł have no Unicode decomposition, so stripping combining marks would leave them alone;
    // this row shows the folding maps them by itself.
    QTest::newRow("ł typed as l finds it (no Unicode decomposition)")
        << QStringLiteral("Łódź, małe") << QStringLiteral("lodz, male") << true;
    QTest::newRow("every Polish letter folds")
        << QStringLiteral("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż") << QStringLiteral("acelnoszz acelnoszz") << true;
    QTest::newRow("a different word is not found") << QStringLiteral("Laguz") << QStringLiteral("lagus") << false;
    // Guards against folding ł too broadly: "mała" folds to "mala", which must still not contain
    // "maka".
    QTest::newRow("folding does not make l match other letters")
        << QStringLiteral("mała") << QStringLiteral("maka") << false;
}

void TstSzukanie::skladanie()
{
    QFETCH(QString, tekst);
    QFETCH(QString, szukane);
    QFETCH(bool, znajduje);
    // Comparing against the expected bool makes the negative rows fail if folding makes unrelated
    // letters equal.
    QCOMPARE(ZlozDoSzukania(tekst).contains(ZlozDoSzukania(szukane)), znajduje);
}

namespace {

// Three entries: a reading of spread 3 with Laguz (card 21), a day's rune, an
// older reading of spread 5.
QVector<SkrotWpisu> Skroty()
{
    SkrotWpisu a;
    a.Id = 1;
    a.Czas = QDateTime(QDate(2026, 5, 10), QTime(12, 0));
    a.NumerUkladu = 3;
    a.NazwaUkladu = QStringLiteral("Trzy");
    a.Pytanie = QStringLiteral("Czy źródło?");
    // The card mask holds one bit per card number; the rune filter with 23 finds only entry 3,
    // whose mask is 1u << 23.
    a.MaskaKart = (1u << 21) | (1u << 2);
    SkrotWpisu b = a;
    b.Id = 2;
    b.Rodzaj = RodzajWpisu::RunaDnia;
    b.NumerUkladu = 16;
    b.Czas = QDateTime(QDate(2026, 5, 12), QTime(8, 0));
    b.MaskaKart = 1u << 24;
    b.Pytanie.clear();
    SkrotWpisu c = a;
    c.Id = 3;
    c.NumerUkladu = 5;
    c.Czas = QDateTime(QDate(2026, 4, 1), QTime(23, 59));
    c.MaskaKart = 1u << 23;
    c.Pytanie = QStringLiteral("Praca");
    // Returned as b, a, c, which is not time order, so the model's own sorting is what the "no
    // filter" row checks.
    return {b, a, c};
}

// The texts are already folded, in the same form ZmienSzukane receives, so the model compares
// folded bytes with a folded query.
QVector<QPair<qint64, QByteArray>> Teksty()
{
    return {{1, ZlozDoSzukania(QStringLiteral("Czy źródło?\x01\x01Laguz – woda"))},
            {2, ZlozDoSzukania(QStringLiteral("\x01Notatka: Dagaz\x01Dagaz"))},
            {3, ZlozDoSzukania(QStringLiteral("Praca\x01\x01Othala"))}};
}

// Reads ids in displayed row order, so the comparisons check both membership and sort order.
QList<qint64> Widoczne(const ModelDziennika &m)
{
    QList<qint64> ids;
    for (int w = 0; w < m.rowCount(); ++w)
        ids << m.IdWiersza(w);
    return ids;
}

} // namespace

void TstSzukanie::filtry_data()
{
    QTest::addColumn<FiltrDziennika>("filtr");
    QTest::addColumn<QList<qint64>>("widoczne");
    // 2, 1, 3 follows Czas from newest: 12 May 08:00, 10 May 12:00, 1 April 23:59.
    QTest::newRow("no filter shows all, newest first") << FiltrDziennika{} << QList<qint64>{2, 1, 3};
    QTest::newRow("the spread filter keeps that spread's readings")
        << FiltrDziennika{{}, 3, false, 0, {}, {}} << QList<qint64>{1};
    QTest::newRow("days' runes alone") << FiltrDziennika{{}, 0, true, 0, {}, {}} << QList<qint64>{2};
    QTest::newRow("the rune filter finds entries where Othala came up")
        << FiltrDziennika{{}, 0, false, 23, {}, {}} << QList<qint64>{3};
    // Entry 3 at 23:59 on the first day and entry 1 at noon on the last day both count, so each
    // end covers its whole day; entry 2 on 12 May falls outside.
    QTest::newRow("the date range includes both ends")
        << FiltrDziennika{{}, 0, false, 0, QDate(2026, 4, 1), QDate(2026, 5, 10)} << QList<qint64>{1, 3};
    QTest::newRow("search looks in the note")
        << FiltrDziennika{QStringLiteral("NOTATKA"), 0, false, 0, {}, {}} << QList<qint64>{2};
    QTest::newRow("search looks in the text, folded")
        << FiltrDziennika{QStringLiteral("LAGUZ"), 0, false, 0, {}, {}} << QList<qint64>{1};
    // "zrodlo" matches only entry 1's question, while spread 5 is entry 3, so conditions combine
    // by AND and nothing remains.
    QTest::newRow("search and a filter together")
        << FiltrDziennika{QStringLiteral("zrodlo"), 5, false, 0, {}, {}} << QList<qint64>{};
}

void TstSzukanie::filtry()
{
    QFETCH(FiltrDziennika, filtr);
    QFETCH(QList<qint64>, widoczne);
    ModelDziennika m;
    // Teksty is passed as a callable, not called here, so the model decides when to fetch the
    // texts.
    m.Zaladuj(Skroty(), Teksty);
    m.Filtruj(filtr);
    QCOMPARE(Widoczne(m), widoczne);
}

void TstSzukanie::pisanieDalejZawezaIWracaPoSkasowaniu()
{
    ModelDziennika m;
    int ladowania = 0;
    m.Zaladuj(Skroty(), [&] {
        ++ladowania;
        return Teksty();
    });
    // Loading alone must not call the provider; the list can be shown before any text is fetched.
    QCOMPARE(ladowania, 0); // the list shows without the texts
    FiltrDziennika f;
    // Each longer query narrows the previous result, as happens while a user types.
    for (const QString &s : {QStringLiteral("d"), QStringLiteral("da"), QStringLiteral("dag")}) {
        f.Szukaj = s;
        m.Filtruj(f);
    }
    // Only entry 2's text contains "dag" (from Dagaz).
    QCOMPARE(Widoczne(m), QList<qint64>{2});
    // Shortening back to "d" must bring entries back, so filtering cannot work only from the last
    // narrowed result.
    f.Szukaj = QStringLiteral("d");
    m.Filtruj(f);
    QCOMPARE(Widoczne(m), (QList<qint64>{2, 1})); // "źródło" has a d too
    // An edit of a note is searched at once.
    m.ZmienSzukane(3, ZlozDoSzukania(QStringLiteral("Dom")));
    m.Filtruj(f);
    QCOMPARE(Widoczne(m), (QList<qint64>{2, 1, 3}));
    // A single provider call served every filter above; ZmienSzukane updates the held text instead
    // of forcing a fetch.
    QCOMPARE(ladowania, 1);
    // Usun removes the row from the visible list without a further Filtruj call.
    m.Usun(1);
    QCOMPARE(Widoczne(m), (QList<qint64>{2, 3}));
}

QTEST_GUILESS_MAIN(TstSzukanie)
#include "tst_szukanie.moc"
