/*
 * Checks the statistics behind the rune chart without any window: the null distribution of how
 * many readings hold a given rune (RozkladZerowy), the two-sided test for reversals at an even
 * chance, Holm's step-down over the 24 runes, the counting and sentences of ZbadajOdczyty,
 * ZdaniaOdchylen and ZdanieOdwrocen, and the outcome tallies of ZliczWyniki. Data-driven rows
 * carry the expected p-values and sentences, and helpers in the anonymous namespace turn short
 * descriptions into card-count groups or lists of readings. A fixed-seed random journal checks
 * that pure chance names no rune and that one planted excess is found.
 */
#include "journal/statystyka.h"

#include <QtTest>

#include <random>

class TstStatystyka : public QObject
{
    Q_OBJECT
private slots:
    void pWartosci_data();
    void pWartosci();
    void odwrocenia_data();
    void odwrocenia();
    void holm_data();
    void holm();
    void zaMaloOdczytow_data();
    void zaMaloOdczytow();
    void zliczanieIZdania();
    void dziesiecTysiecyOdczytow();
    void wynikiSprawdzen();
};

namespace {

using Grupy = std::array<int, LiczbaPozycjiStolu + 1>;

// "40x1 30x3": 40 readings of one card and 30 of three.
Grupy Grupuj(const QString &opis)
{
    // Index is the number of cards in a reading, value how many readings have that many;
    // zero-initialised so unlisted sizes count none.
    Grupy g{};
    for (const QString &czesc : opis.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        g[size_t(czesc.section(QLatin1Char('x'), 1).toInt())] += czesc.section(QLatin1Char('x'), 0, 0).toInt();
    return g;
}

// One reading holding the given runes, all upright unless listed in odwrocone.
OdczytTestowany Odczyt(const QList<int> &runy, const QList<int> &odwrocone = {}, bool recznie = false)
{
    OdczytTestowany o;
    // Reversal is decided by rune value, so a rune listed twice is reversed in both places or in
    // neither.
    for (int r : runy)
        o.karty << TPozycja{r, odwrocone.contains(r)};
    o.recznie = recznie;
    return o;
}

// n readings of k cards: rune `stala` (if any) in every one, the other
// positions going round the remaining runes in turn, so that their counts
// differ by at most one.
QList<OdczytTestowany> Kolejka(int n, int k, int stala = 0)
{
    // With stala 0 no rune is left out and all 24 take turns.
    QList<int> reszta;
    for (int r = 1; r <= LiczbaRun; ++r)
        if (r != stala)
            reszta << r;
    QList<OdczytTestowany> odczyty;
    // The counter runs on across readings, so Kolejka(2, 3, 1) gives {1, 2, 3} then {1, 4, 5}; no
    // rune repeats within a reading as long as the positions taken from reszta do not exceed its
    // size.
    int nastepna = 0;
    for (int i = 0; i < n; ++i) {
        QList<int> runy;
        if (stala)
            runy << stala;
        while (runy.size() < k)
            runy << reszta[nastepna++ % reszta.size()];
        odczyty << Odczyt(runy);
    }
    return odczyty;
}

// n one-card readings going round runes 1..23: Othala never comes up.
QList<OdczytTestowany> BezOthali(int n)
{
    QList<OdczytTestowany> odczyty;
    for (int i = 0; i < n; ++i)
        odczyty << Odczyt({1 + i % 23});
    return odczyty;
}

// Far tails below 1e-30 may be dropped (read as 0), never overstated.
void PorownajP(double wynik, double oczekiwane)
{
    // Below 1e-30 an exact 0 is accepted; any nonzero result must still match to the relative
    // tolerance.
    if (oczekiwane < 1e-30 && wynik == 0)
        return;
    // An expected 0 demands exactly 0; elsewhere the bound 1e-9 * expected is relative, so rows
    // near 1e-40 are checked as tightly as rows near 1.
    if (oczekiwane == 0)
        QCOMPARE(wynik, 0.0);
    else
        QVERIFY2(qAbs(wynik - oczekiwane) <= 1e-9 * oczekiwane,
                 qPrintable(QStringLiteral("%1, expected %2").arg(wynik, 0, 'g', 17).arg(oczekiwane, 0, 'g', 17)));
}

} // namespace

// Reference values: exact rational arithmetic in wartosci_p.py beside this
// file (Python integers and fractions, nothing shared with the program), or
// by hand where the row says so.
void TstStatystyka::pWartosci_data()
{
    // Each row: reading sizes as for Grupuj, x the number of readings that hold the rune, p the
    // expected two-sided value.
    QTest::addColumn<QString>("grupy");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("p");

    // By hand: P(X = 3) = 1*3*5 / 24^3 = 15/13824, doubled.
    QTest::addRow("readings of 1, 3 and 5 cards with the rune in all three") << "1x1 1x3 1x5" << 3 << 30.0 / 13824;
    // By hand: P(X = 2) = (1*3*19 + 1*21*5 + 23*3*5) / 24^3 = 507/13824; the upper tail 522/13824.
    QTest::addRow("readings of 1, 3 and 5 cards with the rune in two") << "1x1 1x3 1x5" << 2 << 1044.0 / 13824;
    // 2 * (23/24)^161 = 0.002114 against 0.05/24 = 0.0020833; one more reading multiplies by 23/24
    // and drops it under.
    QTest::addRow("161 one-card readings without the rune stay above 0.05/24") << "161x1" << 0 << 0.002114470735914812;
    QTest::addRow("162 one-card readings without the rune fall below 0.05/24") << "162x1" << 0 << 0.002026367788585028;
    // 2 * (15/24)^14 = 0.002776, and once more times 15/24 gives 0.001735: the point where a rune
    // present in every reading can first be named, relied on by zaMaloOdczytow below.
    QTest::addRow("14 readings of 15 cards with the rune in each stay above 0.05/24")
        << "14x15" << 14 << 0.0027755575615628914;
    QTest::addRow("15 readings of 15 cards with the rune in each fall below 0.05/24")
        << "15x15" << 15 << 0.001734723475976807;

    // The cards total 40 + 90 + 125 + 140 + 135 + 110 + 65 + 75 = 780, and 780 / 24 = 32.5.
    const QString mieszane = QStringLiteral("40x1 30x3 25x5 20x7 15x9 10x11 5x13 5x15"); // N = 150, mean 32.5
    QTest::addRow("mixed k, far lower tail") << mieszane << 14 << 3.02510041181961e-05;
    QTest::addRow("mixed k, lower tail near the thresholds") << mieszane << 18 << 0.0015170907797672556;
    QTest::addRow("mixed k, just below the mean: capped by the upper tail") << mieszane << 31 << 0.840339936921432;
    QTest::addRow("mixed k, just above the mean") << mieszane << 35 << 0.6579070321119856;
    // A normal approximation gives 0.00178 here and would name the rune.
    QTest::addRow("mixed k, upper tail where a normal curve would flip the verdict")
        << mieszane << 47 << 0.003480774802444436;
    QTest::addRow("mixed k, upper tail near the thresholds") << mieszane << 48 << 0.0017920952304321522;
    QTest::addRow("mixed k, far upper tail") << mieszane << 67 << 8.283342714735631e-12;

    // 5000 + 5000 * 11 = 60,000 cards, and 60,000 / 24 = 2500.
    const QString duze = QStringLiteral("5000x1 5000x11"); // N = 10,000, mean 2500
    QTest::addRow("10,000 readings, lower tail") << duze << 2350 << 7.757961304981668e-05;
    QTest::addRow("10,000 readings, lower tail nearer") << duze << 2360 << 0.00022742376551513938;
    // At the mean the expected value is exactly 1.
    QTest::addRow("10,000 readings, at the mean") << duze << 2500 << 1.0;
    QTest::addRow("10,000 readings, upper tail") << duze << 2640 << 0.00024775432768342476;
    QTest::addRow("10,000 readings, upper tail further") << duze << 2650 << 8.62310862091825e-05;
    QTest::addRow("10,000 readings, far lower tail") << duze << 2200 << 1.8704550709188227e-15;
    QTest::addRow("10,000 readings, beyond anything a reader sees") << duze << 2000 << 1.361491069924315e-40;
    QTest::addRow("10,000 readings, far upper tail") << duze << 2900 << 1.601527594811973e-25;
    // About 3e-185 is still a normal double, so this tail must be kept, not read as 0.
    QTest::addRow("10,000 one-card readings without the rune keep their tiny tail")
        << "10000x1" << 0 << 2.9307114126200495e-185;
    // 2 * (15/24)^10000 is about 1e-2041: below what a double holds.
    QTest::addRow("10,000 readings of 15 cards with the rune in each") << "10000x15" << 10000 << 0.0;
    QTest::addRow("10,000 readings of 15 cards, none without the rune: 2 * (9/24)^10000 is below a double too")
        << "10000x15" << 0 << 0.0;
    // With no readings X can only be 0, so p is 1.
    QTest::addRow("no readings") << "" << 0 << 1.0;
}

void TstStatystyka::pWartosci()
{
    QFETCH(QString, grupy);
    QFETCH(int, x);
    QFETCH(double, p);
    // Besides the p-value, the masses over 0..number of readings must add up to 1 within 1e-9, for
    // 10,000 readings too.
    const RozkladZerowy rozklad(Grupuj(grupy));
    PorownajP(rozklad.pDwustronne(x), p);
    double suma = 0;
    for (int i = 0; i <= rozklad.liczbaOdczytow(); ++i)
        suma += rozklad.masa(i);
    QVERIFY2(qAbs(suma - 1) < 1e-9, qPrintable(QString::number(suma, 'g', 17)));
}

void TstStatystyka::odwrocenia_data()
{
    // m cards drawn at random, r of them reversed, p the two-sided value under an even chance of
    // reversal.
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("p");

    QTest::addRow("none of ten reversed: 2/1024 by hand") << 10 << 0 << 2.0 / 1024;
    // By count: (15504 + 4845 + 1140 + 190 + 20 + 1) / 2^20 = 21700 / 1048576 = 0.020695, doubled
    // 0.041389.
    QTest::addRow("15 of 20 reversed") << 20 << 15 << 0.04138946533203125;
    QTest::addRow("5 of 20 reversed mirrors 15 of 20") << 20 << 5 << 0.04138946533203125;
    // P(X <= 10) for 21 cards is exactly 1/2, so doubling gives 1.
    QTest::addRow("the middle of an odd count is capped at one") << 21 << 10 << 1.0;
    // The same 531 of 1000 is read back in zliczanieIZdania as p = 0,054.
    QTest::addRow("531 of 1000 reversed, just above 0.05") << 1000 << 531 << 0.053677849645010205;
    QTest::addRow("no cards at all") << 0 << 0 << 1.0;
}

void TstStatystyka::odwrocenia()
{
    QFETCH(int, m);
    QFETCH(int, r);
    QFETCH(double, p);
    PorownajP(PDwustronnePolowy(m, r), p);
}

void TstStatystyka::holm_data()
{
    // p holds one value per rune in rune order; odrzucone lists the indices Holm must mark.
    QTest::addColumn<QList<double>>("p");
    QTest::addColumn<QList<int>>("odrzucone");

    // Pads with 0.5 to 24 entries; 0.5 fails even the last threshold, alfa/1 = 0.05, so padding is
    // never named.
    auto zReszta = [](QList<double> p) {
        while (p.size() < LiczbaRun)
            p << 0.5;
        return p;
    };
    // alfa/24 = 0.0020833, alfa/23 = 0.0021739, alfa/22 = 0.0022727, alfa/21 = 0.0023810
    QTest::addRow("a rune at 0.01 is not named among 24, though below 0.05 on its own")
        << zReszta({0.01}) << QList<int>{};
    QTest::addRow("the second smallest meets alfa/23 once the first has gone")
        << zReszta({0.0005, 0.0021}) << QList<int>{0, 1};
    QTest::addRow("the second smallest alone above alfa/24 would not be named without the first")
        << zReszta({0.0021}) << QList<int>{};
    // Sorted: 0.0005 < alfa/24, 0.0021 < alfa/23, then 0.0023 > alfa/22 = 0.0022727 stops the
    // walk, so the fourth 0.0023, though below alfa/21, is not named.
    QTest::addRow("the step-down stops at the first failure, later ones below their own threshold too")
        << zReszta({0.0005, 0.0021, 0.0023, 0.0023}) << QList<int>{0, 1};
    // After 23 values of 0.001 pass, the 24th faces alfa/1 = 0.05, and 0.04 passes.
    QTest::addRow("0.04 is named only as the last step, after 23 smaller ones")
        << QList<double>(LiczbaRun - 1, 0.001) + QList<double>{0.04} << [] {
               QList<int> l;
               for (int i = 0; i < LiczbaRun; ++i)
                   l << i;
               return l;
           }();
    // The step-down row in another order: index 3 (0.0005) and index 2 (0.0021) pass, index 1
    // (0.0023) fails at alfa/22.
    QTest::addRow("order of the runes does not matter") << zReszta({0.5, 0.0023, 0.0021, 0.0005}) << QList<int>{2, 3};
    QTest::addRow("ties at a passing threshold are both named") << zReszta({0.002, 0.002}) << QList<int>{0, 1};
    QList<double> wszystkie(LiczbaRun, 0.002);
    QTest::addRow("all 24 below alfa/24 are all named") << wszystkie << [] {
        QList<int> l;
        for (int i = 0; i < LiczbaRun; ++i)
            l << i;
        return l;
    }();
}

void TstStatystyka::holm()
{
    QFETCH(QList<double>, p);
    QFETCH(QList<int>, odrzucone);
    // Holm returns one flag per input position; the flagged indices are gathered in ascending
    // order before comparing.
    const QList<bool> wynik = Holm(p);
    QList<int> nazwane;
    for (int i = 0; i < wynik.size(); ++i)
        if (wynik[i])
            nazwane << i;
    QCOMPARE(nazwane, odrzucone);
}

void TstStatystyka::zaMaloOdczytow_data()
{
    // Each row gives readings and the exact list of sentences ZdaniaOdchylen must return.
    QTest::addColumn<QList<OdczytTestowany>>("odczyty");
    QTest::addColumn<QStringList>("zdania");

    const QString zaMalo = QStringLiteral("Za mało odczytów, by cokolwiek stwierdzić.");
    const QString bezBraku = QStringLiteral("Za mało odczytów, by zauważyć runę, która nie wypada wcale.");
    const QString bezObecnosci = QStringLiteral("Za mało odczytów, by zauważyć runę, która wypada w każdym odczycie.");
    const QString zadna = QStringLiteral("Żadna runa nie odbiega od przypadku.");

    QTest::addRow("no readings at all: too few") << QList<OdczytTestowany>{} << QStringList{zaMalo};
    // A rune in none of nine 12-card readings, or in all of them, has p = 2 * (1/2)^9 = 0.0039,
    // above alfa/24 = 0.0020833, so neither end can ever be named.
    QTest::addRow("nine readings of 12 cards: neither end could be seen") << Kolejka(9, 12) << QStringList{zaMalo};
    // 161 readings miss the absent-rune bound of the pWartosci row above, while a rune in all of
    // them could still be seen, so only the absent side gets its sentence.
    QTest::addRow("161 one-card readings without Othala: a missing rune cannot be seen yet")
        << BezOthali(161) << QStringList{zadna, bezBraku};
    QTest::addRow("14 readings of 15 cards with Fehu in each: an ever-present rune cannot be seen yet")
        << Kolejka(14, 15, 1) << QStringList{zadna, bezObecnosci};
    // 2 * (15/24)^15 = 0.001735 is below alfa/24, so Fehu in every reading is named.
    QTest::addRow("15 readings of 15 cards with Fehu in each: Fehu is named")
        << Kolejka(15, 15, 1) << QStringList{QStringLiteral("Częściej, niż wynikałoby z przypadku: Fehu.")};
    QTest::addRow("162 one-card readings without Othala: Othala is named")
        << BezOthali(162) << QStringList{QStringLiteral("Rzadziej: Othala.")};
}

void TstStatystyka::zaMaloOdczytow()
{
    QFETCH(QList<OdczytTestowany>, odczyty);
    QFETCH(QStringList, zdania);
    QCOMPARE(ZdaniaOdchylen(ZbadajOdczyty(odczyty)), zdania);
}

void TstStatystyka::zliczanieIZdania()
{
    // 40 readings of 5 cards: Ansuz (4) in all of them, reversed in 30;
    // Berkano (18) and Dagaz (23) never; the other positions go round the rest.
    QList<int> reszta;
    // 21 runes remain; 160 positions over them give 13 runes 8 times and 8 runes 7 times.
    for (int r = 1; r <= LiczbaRun; ++r)
        if (r != 4 && r != 18 && r != 23)
            reszta << r;
    QList<OdczytTestowany> odczyty;
    for (int i = 0; i < 40; ++i) {
        QList<int> runy{4};
        for (int j = 0; j < 4; ++j)
            runy << reszta[(i * 4 + j) % reszta.size()];
        odczyty << Odczyt(runy, i < 30 ? QList<int>{4} : QList<int>{});
    }
    // Laid by hand: counted for the runes, reversed stones not for the reversals.
    odczyty << Odczyt({4, 5}, {4, 5}, true);
    // Damaged cards: out of range and a repeat are not counted, an empty
    // reading is no reading.
    odczyty << Odczyt({0, 25, 7, 7, -1}) << Odczyt({}) << Odczyt({99});

    const WynikTestu w = ZbadajOdczyty(odczyty);
    // 40 dealt, the hand-laid one, and among the three damaged only the one with a valid 7; the
    // empty one and the one holding just 99 are no readings.
    QCOMPARE(w.odczytow, 42);
    // Only valid, distinct cards count: 200 dealt, 2 hand-laid and the single 7.
    QCOMPARE(w.kart, 40 * 5 + 2 + 1);
    QCOMPARE(w.proste[4], 10);
    // 30 reversed dealt plus the reversed hand-laid Ansuz: the counts per rune include hand-laid
    // cards, reversed ones too.
    QCOMPARE(w.odwrocone[4], 31);
    QCOMPARE(w.liczba(18), 0);
    QCOMPARE(w.liczba(23), 0);
    QCOMPARE(w.liczba(7), 8 + 1); // 160 round-robin positions over 21 runes: 7 or 8 each, 7 is among the 8s
    QCOMPARE(w.odwrocone[5], 1);
    // Expected count per rune: all 203 cards over 24 runes, about 8.46, against 10 + 31 = 41 for
    // Ansuz.
    QVERIFY(qAbs(w.oczekiwana - 203.0 / 24) < 1e-12);
    // Reversals: only the 203 - 2 cards dealt at random, 30 of them reversed.
    QCOMPARE(w.kartLosowych, 201);
    QCOMPARE(w.odwroconychLosowych, 30);
    // 30 reversed of 201 is 14.9%, far below half, which the sentence below words as p < 0,0001.
    QVERIFY(w.pOdwrocen < 1e-20);
    QCOMPARE(w.czesciej, QList<int>{4});
    QCOMPARE(w.rzadziej, (QList<int>{18, 23}));
    QVERIFY(w.odbiega[4] && w.odbiega[18] && w.odbiega[23] && !w.odbiega[7]);
    QCOMPARE(ZdaniaOdchylen(w),
             (QStringList{QStringLiteral("Częściej, niż wynikałoby z przypadku: Ansuz."),
                          QStringLiteral("Rzadziej: Berkano, Dagaz.")}));
    QCOMPARE(ZdanieOdwrocen(w),
             QStringLiteral("Odwróconych było 30 z 201 kart wylosowanych przez program (14,9%), "
                            "to mniej, niż wynikałoby z przypadku (p < 0,0001)."));

    // Only the fields ZdanieOdwrocen reads are set; the sentence writes percentages and p with a
    // decimal comma.
    WynikTestu polowa;
    polowa.kartLosowych = 1000;
    polowa.odwroconychLosowych = 531;
    polowa.pOdwrocen = PDwustronnePolowy(1000, 531);
    QCOMPARE(ZdanieOdwrocen(polowa),
             QStringLiteral("Odwróconych było 531 z 1000 kart wylosowanych przez program "
                            "(53,1%), to w granicach przypadku (p = 0,054)."));
    polowa.odwroconychLosowych = 540;
    polowa.pOdwrocen = PDwustronnePolowy(1000, 540);
    QVERIFY(ZdanieOdwrocen(polowa).contains(QStringLiteral("to więcej, niż wynikałoby z przypadku (p = 0,012)")));
    // A single hand-laid reading leaves no dealt cards, so the reversal test has nothing to work
    // on.
    QCOMPARE(ZdanieOdwrocen(ZbadajOdczyty({Odczyt({1, 2}, {1}, true)})),
             QStringLiteral("Odwróceń nie ma na czym sprawdzić: wśród tych odczytów nie ma kart wylosowanych przez "
                            "program."));
}

void TstStatystyka::dziesiecTysiecyOdczytow()
{
    // A journal of pure chance: spreads of 1..15 cards, runes drawn without repeats.
    std::mt19937 gen(2024);
    QList<OdczytTestowany> odczyty;
    for (int i = 0; i < 10000; ++i) {
        QList<int> talia;
        for (int r = 1; r <= LiczbaRun; ++r)
            talia << r;
        const int k = 1 + int(gen() % 15);
        OdczytTestowany o;
        for (int j = 0; j < k; ++j) {
            // Picks from the places not yet used, j..23, and swaps the pick into place j, so a
            // reading never holds a rune twice.
            const int wybrana = j + int(gen() % unsigned(LiczbaRun - j));
            std::swap(talia[j], talia[wybrana]);
            o.karty << TPozycja{talia[j], gen() % 2 == 1};
        }
        odczyty << o;
    }
    const WynikTestu czysty = ZbadajOdczyty(odczyty);
    QCOMPARE(czysty.odczytow, 10000);
    // With 10,000 readings both ends can be seen, so the only sentence is that no rune departs
    // from chance.
    QVERIFY(czysty.wykrywalnyBrak && czysty.wykrywalnaObecnosc);
    QCOMPARE(ZdaniaOdchylen(czysty), QStringList{QStringLiteral("Żadna runa nie odbiega od przypadku.")});
    // Reversals come from gen() % 2, so their share must stay within chance at the level
    // PoziomIstotnosci.
    QVERIFY(czysty.pOdwrocen > PoziomIstotnosci);

    // 250 more one-card readings of Dagaz (about 10 expected of them): five
    // standard deviations over ~3300, named, and only Dagaz.
    for (int i = 0; i < 250; ++i)
        odczyty << Odczyt({23});
    const WynikTestu zDagaz = ZbadajOdczyty(odczyty);
    QCOMPARE(zDagaz.czesciej, QList<int>{23});
    QVERIFY(zDagaz.rzadziej.isEmpty());
}

void TstStatystyka::wynikiSprawdzen()
{
    // Arguments: spread number and name, runes, whether the outcome is decided, and whether it
    // came true.
    auto odczyt = [](int nr, const QString &uklad, QList<int> runy, bool rozstrzygniety, bool sprawdzilo) {
        return OdczytWyniku{nr, uklad, std::move(runy), rozstrzygniety, sprawdzilo};
    };
    const WynikiSprawdzen w = ZliczWyniki({
        odczyt(3, u"Trzy runy"_qs, {1, 2, 3}, true, true),
        odczyt(3, u"Trzy runy"_qs, {1, 4, 5}, true, false),  // "Częściowo" or "Nie sprawdziło się"
        odczyt(3, u"Trzy runy"_qs, {1, 2, 6}, false, false), // "Za wcześnie"
        odczyt(0, u"Mój krzyż"_qs, {1, 1, 30}, true, true),  // a repeat and a damaged card count once / not at all
        odczyt(1, u"Runa"_qs, {24}, true, true),
        odczyt(0, u"Łuk"_qs, {24}, false, false),
    });
    // Spreads numbered 1 and 3 come first, then the two numbered 0; the three "Trzy runy" readings
    // make one row.
    QCOMPARE(w.uklady.size(), 4);
    QCOMPARE(w.uklady[0].nazwa, u"Runa"_qs);
    QCOMPARE(w.uklady[1].nazwa, u"Trzy runy"_qs);
    QCOMPARE(w.uklady[2].nazwa, u"Mój krzyż"_qs);
    QCOMPARE(w.uklady[3].nazwa, u"Łuk"_qs);
    QCOMPARE(w.uklady[1].odczytow, 3);
    QCOMPARE(w.uklady[1].rozstrzygniete, 2);
    QCOMPARE(w.uklady[1].sprawdzone, 1);
    // 1 came true of 2 decided; the undecided third reading counts in odczytow only.
    QCOMPARE(OpiszUdzial(w.uklady[1]), u"1 z 2 (50%)"_qs);
    QCOMPARE(OpiszUdzial(w.uklady[3]), u"brak rozstrzygniętych"_qs);

    QCOMPARE(w.runy.size(), LiczbaRun);
    QCOMPARE(w.runy[0].nazwa, u"Fehu"_qs);
    // Fehu: three "Trzy runy" readings plus "Mój krzyż", where the repeated 1 counts once; 3
    // decided, 2 came true, shown as 67%.
    QCOMPARE(w.runy[0].odczytow, 4);
    QCOMPARE(w.runy[0].rozstrzygniete, 3);
    QCOMPARE(w.runy[0].sprawdzone, 2);
    QCOMPARE(OpiszUdzial(w.runy[0]), u"2 z 3 (67%)"_qs);
    // Othala is in "Runa" (decided, came true) and "Łuk" (undecided): 1 of 1.
    QCOMPARE(w.runy[23].odczytow, 2);
    QCOMPARE(OpiszUdzial(w.runy[23]), u"1 z 1 (100%)"_qs);
    // Rune 7 appears nowhere and still has its row.
    QCOMPARE(w.runy[6].odczytow, 0);
}

QTEST_APPLESS_MAIN(TstStatystyka)
#include "tst_statystyka.moc"
