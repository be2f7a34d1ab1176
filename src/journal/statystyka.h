#pragma once
#include "spread/pozycje.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Whether the runes of the journal come up as chance would have them.
//
// A tested reading of k positions holds k distinct runes of 24, so it holds a
// given rune with chance k/24. A rune's count over the tested readings is then
// a sum of independent Bernoulli(k_i/24), the same distribution for all 24
// runes. Each rune gets an exact two-sided p-value from it, and Holm's
// step-down over the 24 decides which runes are named: it holds the chance of
// naming any rune in a journal of pure chance to 5% whatever the dependence
// between the counts (they always sum to the number of cards).
//
// Pure functions over counts: no database and no window, so that tests can
// feed them numbers.

inline constexpr int LiczbaRun = LiczbaKartTalii;
inline constexpr double PoziomIstotnosci = 0.05;

// Name of rune n (1..24) in card order: "Fehu" .. "Othala"; empty outside.
QString NazwaRuny(int n);

// Null distribution of one rune's count: P(X = x) for x = 0..N, where
// odczytow[k] readings have k positions (k = 1..15; index 0 is unused).
// Convolved group by group of equal k; values below 1e-40 in the far tails
// are dropped (they read as 0), which moves no p-value anywhere near a
// threshold. P(X = 0) and P(X = N) are always exact.
class RozkladZerowy
{
public:
    explicit RozkladZerowy(const std::array<int, LiczbaPozycjiStolu + 1> &odczytow);

    int liczbaOdczytow() const { return n; }
    double oczekiwana() const { return srednia; } // sum of k_i / 24
    double masa(int x) const;                     // P(X = x)
    double dolny(int x) const;                    // P(X <= x)
    double gorny(int x) const;                    // P(X >= x)
    // min(1, 2 min(P(X <= x), P(X >= x))); 1 outside 0..N.
    double pDwustronne(int x) const;

private:
    int n = 0;
    double srednia = 0;
    std::vector<double> p, ogonDolny, ogonGorny;
};

// Two-sided exact test of r reversed cards among m against one half:
// min(1, 2 min(P(R <= r), P(R >= r))) with R ~ Binomial(m, 1/2); 1 for m = 0.
double PDwustronnePolowy(int m, int r);

// Holm's step-down at level alfa over the p-values: which hypotheses it
// rejects. The i-th smallest p (i from 0) is compared with alfa / (n - i),
// and the first one that fails stops the procedure.
QList<bool> Holm(const QList<double> &p, double alfa = PoziomIstotnosci);

// One reading as the test takes it.
struct OdczytTestowany
{
    QList<TPozycja> karty;
    // Laid by hand from a real bag: counted for the runes, but its orientations
    // say nothing of a random draw (a symmetric stone cannot lie reversed).
    bool recznie = false;
};

struct WynikTestu
{
    int odczytow = 0;                                     // N: the readings tested
    int kart = 0;                                         // sum of k_i
    std::array<int, LiczbaRun + 1> proste{}, odwrocone{}; // per rune 1..24
    double oczekiwana = 0;                                // each rune's expected count
    std::array<double, LiczbaRun + 1> p{};                // two-sided p-value per rune
    std::array<bool, LiczbaRun + 1> odbiega{};            // named by Holm's step-down
    QList<int> czesciej, rzadziej;                        // the named runes, in card order
    // Whether a rune absent from every reading (count 0), or present in every
    // one (count N), would reach significance at all.
    bool wykrywalnyBrak = false, wykrywalnaObecnosc = false;
    // The reversal test: cards of the readings dealt at random only.
    int kartLosowych = 0, odwroconychLosowych = 0;
    double pOdwrocen = 1;

    int liczba(int runa) const { return proste[runa] + odwrocone[runa]; }
};

// Counts and tests the readings. A card outside 1..24 or repeated within a
// reading is not counted (the model needs k distinct runes), and a reading
// left with no card is not a reading.
WynikTestu ZbadajOdczyty(const QList<OdczytTestowany> &odczyty);

// The sentences under the chart, in order: either that there are too few
// readings, or which runes depart (or that none does) followed, when only one
// side cannot be seen, by which.
QStringList ZdaniaOdchylen(const WynikTestu &w);

// The one sentence on the reversed share.
QString ZdanieOdwrocen(const WynikTestu &w);

// Why the test is off while a rune filter or a search picks the readings:
// either picks them because of what came up, so the counts cannot be chance.
QString ZdanieBezTestu(bool filtrRuny, bool szukanie);

// p for a reader: two significant digits, Polish decimal comma, "< 0,0001" below.
QString OpiszP(double p);

// The outcomes view. A reading is decided once its outcome is anything but
// "Za wcześnie"; the share is of those marked "Sprawdziło się".
struct OdczytWyniku
{
    int nrUkladu = 0; // shipped spread 1..16, 0 for an own spread
    QString uklad;    // the spread's name
    QList<int> runy;  // the runes that came up
    bool rozstrzygniety = false;
    bool sprawdzilo = false;
};

struct WierszWynikow
{
    QString nazwa;
    int odczytow = 0; // all readings
    int rozstrzygniete = 0;
    int sprawdzone = 0; // of the decided, marked "Sprawdziło się"
};

struct WynikiSprawdzen
{
    QList<WierszWynikow> uklady; // shipped spreads in their order, then own ones by name
    QList<WierszWynikow> runy;   // 24 rows, rune 1 first; a rune counts once per reading
};

WynikiSprawdzen ZliczWyniki(const QList<OdczytWyniku> &odczyty);

// "3 z 5 (60%)" or "0 rozstrzygniętych" for a row of the outcomes view.
QString OpiszUdzial(const WierszWynikow &w);
