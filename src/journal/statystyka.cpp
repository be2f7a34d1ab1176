/*
 * Builds the chance distribution of one rune's count over a set of readings and turns the counts
 * into Holm-corrected verdicts and Polish sentences. Each group of readings of equal size gives a
 * binomial built outward from its mode. The binomials are convolved into one distribution, trimmed
 * of negligible tail values, and given cumulative tails summed from both ends. ZbadajOdczyty
 * supplies how many readings hold each number of distinct valid runes. A separate exact test
 * against one half covers reversals of drawn cards. ZliczWyniki tallies outcomes per spread and
 * per rune without any test.
 */
#include "journal/statystyka.h"

#include <QLocale>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace {

// Far-tail values below this are dropped as the groups are convolved: no
// threshold anyone reads lies within thirty orders of magnitude of them, and
// the stretch kept is a third as wide as a double's whole range would be, so
// the chart of a large journal is drawn at once. The extreme counts 0 and N
// keep their exact values from the closed form.
constexpr double Pomijalne = 1e-40;

// A stretch of a distribution: P(X = od + i) = masa[i].
struct Odcinek
{
    int od = 0;
    // The default stretch is the point mass at 0, the identity for Splot.
    std::vector<double> masa{1.0};
};

void Przytnij(Odcinek &o)
{
    auto &m = o.masa;
    // Values outside the first and last kept ones are dropped, and od moves by the count cut from
    // the front, e.g. {1e-50, 0.2, 0.8, 1e-45} at od 3 becomes {0.2, 0.8} at od 4.
    const auto pierwszy = std::find_if(m.begin(), m.end(), [](double v) { return v >= Pomijalne; });
    if (pierwszy == m.end()) // cannot happen for a distribution; keep it one anyway
        return;
    const auto ostatni = std::find_if(m.rbegin(), m.rend(), [](double v) { return v >= Pomijalne; }).base();
    o.od += int(pierwszy - m.begin());
    m = std::vector<double>(pierwszy, ostatni);
}

double LogDwumian(int n, int j)
{
    // Log of n choose j through lgamma, so large n cannot overflow; e.g. n = 4, j = 2 gives log 6.
    return std::lgamma(n + 1.0) - std::lgamma(j + 1.0) - std::lgamma(n - j + 1.0);
}

// Binomial(n, q) for 0 < q < 1, its far tails trimmed: from the mode
// outwards by the ratio of neighbouring terms, until they no longer count.
Odcinek Dwumianowy(int n, double q)
{
    // The mode of Binomial(n, q) is floor((n + 1) q), capped at n; e.g. n = 10, q = 3/24 gives
    // floor(1.375) = 1.
    const int moda = std::min(n, int(std::floor((n + 1) * q)));
    // Built from logs, so the factors for large n do not underflow or overflow before they
    // combine.
    const double szczyt = std::exp(LogDwumian(n, moda) + moda * std::log(q) + (n - moda) * std::log1p(-q));
    const double iloraz = q / (1 - q);
    std::vector<double> gora{szczyt}, dol; // from the mode up, and down from just below it
    for (int j = moda; j < n;) {
        // P(j + 1) = P(j) (n - j)/(j + 1) q/(1 - q): one multiplication per step. Terms only fall
        // away from the mode, so the first one under the cut ends the walk.
        const double v = gora.back() * double(n - j) / double(j + 1) * iloraz;
        if (v < Pomijalne)
            break;
        gora.push_back(v);
        ++j;
    }
    double v = szczyt;
    for (int j = moda; j > 0; --j) {
        // The inverse step: P(j - 1) = P(j) j/(n - j + 1) (1 - q)/q.
        v *= double(j) / double(n - j + 1) / iloraz;
        if (v < Pomijalne)
            break;
        dol.push_back(v);
    }
    Odcinek o;
    // dol runs from the mode downward, so it is reversed before the upward run is appended, and od
    // is the lowest x kept.
    o.od = moda - int(dol.size());
    o.masa.assign(dol.rbegin(), dol.rend());
    o.masa.insert(o.masa.end(), gora.begin(), gora.end());
    return o;
}

Odcinek Splot(const Odcinek &a, const Odcinek &b)
{
    Odcinek w;
    w.od = a.od + b.od;
    // Supports of sizes a and b give a + b - 1 values, starting at a.od + b.od.
    w.masa.assign(a.masa.size() + b.masa.size() - 1, 0.0);
    const double *__restrict bm = b.masa.data();
    const size_t nb = b.masa.size();
    // Each value of a adds a scaled copy of b shifted by i.
    for (size_t i = 0; i < a.masa.size(); ++i) {
        const double ai = a.masa[i];
        double *__restrict cel = w.masa.data() + i;
        for (size_t j = 0; j < nb; ++j)
            cel[j] += ai * bm[j];
    }
    Przytnij(w);
    return w;
}

const QLocale &Polski()
{
    static const QLocale l(QLocale::Polish, QLocale::Poland);
    return l;
}

QString Wymien(const QList<int> &runy)
{
    QStringList nazwy;
    for (int r : runy)
        nazwy << NazwaRuny(r);
    return nazwy.join(QStringLiteral(", "));
}

} // namespace

QString NazwaRuny(int n)
{
    static const char *const nazwy[LiczbaRun] = {"Fehu",   "Uruz",    "Thurisaz", "Ansuz",   "Raidho", "Kenaz",
                                                 "Gebo",   "Wunjo",   "Hagalaz",  "Nauthiz", "Isa",    "Jera",
                                                 "Eihwaz", "Perthro", "Elhaz",    "Sowilo",  "Tiwaz",  "Berkano",
                                                 "Ehwaz",  "Mannaz",  "Laguz",    "Ingwaz",  "Dagaz",  "Othala"};
    // A number outside 1..24 yields an empty string instead of reading past the table.
    return n >= 1 && n <= LiczbaRun ? QString::fromLatin1(nazwy[n - 1]) : QString();
}

RozkladZerowy::RozkladZerowy(const std::array<int, LiczbaPozycjiStolu + 1> &odczytow)
{
    // suma absorbs one binomial per group; a reading of k positions holds a given rune with chance
    // k/24, e.g. 6/24 = 0.25.
    Odcinek suma;
    double logZera = 0, logWszystkich = 0; // log P(X = 0), log P(X = N)
    for (int k = 1; k <= LiczbaPozycjiStolu; ++k) {
        const int ile = odczytow[size_t(k)];
        if (ile <= 0)
            continue;
        const double q = double(k) / LiczbaRun;
        n += ile;
        srednia += ile * q;
        // The logs of P(X = 0) and P(X = N) are kept apart so both ends can be restored exactly
        // after trimming.
        logZera += ile * std::log1p(-q);
        logWszystkich += ile * std::log(q);
        suma = Splot(suma, Dwumianowy(ile, q));
    }
    // p spans 0..N; trimmed stretches stay 0 and the kept one is copied in at its offset.
    p.assign(size_t(n) + 1, 0.0);
    std::copy(suma.masa.begin(), suma.masa.end(), p.begin() + suma.od);
    // With no readings p holds only x = 0, with value exp(0) = 1.
    p.front() = std::exp(logZera);
    if (n > 0)
        p.back() = std::exp(logWszystkich);
    // Each tail summed from its far end, so small tails keep their digits.
    ogonDolny.assign(p.size(), 0.0);
    ogonGorny.assign(p.size(), 0.0);
    double s = 0;
    for (size_t x = 0; x < p.size(); ++x)
        ogonDolny[x] = std::min(1.0, s += p[x]);
    s = 0;
    for (size_t x = p.size(); x-- > 0;)
        ogonGorny[x] = std::min(1.0, s += p[x]);
}

double RozkladZerowy::masa(int x) const
{
    return x >= 0 && x <= n ? p[size_t(x)] : 0.0;
}

double RozkladZerowy::dolny(int x) const
{
    // Below 0 nothing lies at or under x; from N up everything does.
    return x < 0 ? 0.0 : x >= n ? 1.0 : ogonDolny[size_t(x)];
}

double RozkladZerowy::gorny(int x) const
{
    return x <= 0 ? 1.0 : x > n ? 0.0 : ogonGorny[size_t(x)];
}

double RozkladZerowy::pDwustronne(int x) const
{
    // A count outside 0..N gets 1 and so is never named.
    if (x < 0 || x > n)
        return 1.0;
    return std::min(1.0, 2 * std::min(dolny(x), gorny(x)));
}

double PDwustronnePolowy(int m, int r)
{
    if (m <= 0 || r < 0 || r > m)
        return 1.0;
    // The distribution is symmetric: the nearer tail is the one towards 0 of
    // t = min(r, m - r), summed downwards from t until the terms no longer count.
    const int t = std::min(r, m - r);
    // An even m with r at exactly half: both tails hold the centre and the p-value is 1.
    if (2 * t == m)
        return 1.0;
    // log of C(m, t)/2^m; when even this largest tail term is under the cut, the tail is taken as
    // 0.
    const double logT = LogDwumian(m, t) - m * std::log(2.0);
    if (logT < std::log(Pomijalne))
        return 0.0;
    double wyraz = std::exp(logT), ogon = 0;
    // Terms shrink as j falls; summing stops once a term is under 1e-18 of the sum. E.g. m = 10, r
    // = 2: 45, 10 and 1 over 1024 sum to 56/1024, giving p ≈ 0.109.
    for (int j = t; j >= 0 && wyraz > ogon * 1e-18; --j) {
        ogon += wyraz;
        wyraz *= double(j) / double(m - j + 1);
    }
    return std::min(1.0, 2 * ogon);
}

QList<bool> Holm(const QList<double> &p, double alfa)
{
    QList<int> kolejnosc(p.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // stable_sort keeps ties in input order, so equal p-values are taken in rune order.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) { return p[a] < p[b]; });
    QList<bool> odrzucone(p.size(), false);
    for (qsizetype i = 0; i < kolejnosc.size(); ++i) {
        // E.g. with 24 p-values at 0.05 the smallest must be at most 0.05/24 ≈ 0.00208, the next
        // at most 0.05/23 ≈ 0.00217; the negated test also stops on NaN.
        if (!(p[kolejnosc[i]] <= alfa / double(p.size() - i)))
            break;
        odrzucone[kolejnosc[i]] = true;
    }
    return odrzucone;
}

WynikTestu ZbadajOdczyty(const QList<OdczytTestowany> &odczyty)
{
    WynikTestu w;
    std::array<int, LiczbaPozycjiStolu + 1> grupy{};
    for (const OdczytTestowany &o : odczyty) {
        // Fresh per reading: marks runes already counted there, so repeats are skipped.
        std::bitset<LiczbaRun + 1> byla;
        int k = 0, odwr = 0;
        for (const TPozycja &c : o.karty) {
            if (k == LiczbaPozycjiStolu)
                break;
            if (c.NrKarty < 1 || c.NrKarty > LiczbaRun || byla[size_t(c.NrKarty)])
                continue;
            byla[size_t(c.NrKarty)] = true;
            ++k;
            if (c.Odwrocona) {
                ++w.odwrocone[size_t(c.NrKarty)];
                ++odwr;
            } else {
                ++w.proste[size_t(c.NrKarty)];
            }
        }
        // A reading with no valid card joins no group and no total.
        if (k == 0)
            continue;
        ++grupy[size_t(k)];
        ++w.odczytow;
        w.kart += k;
        // Hand-laid readings count for rune frequencies but not for the reversal test.
        if (!o.recznie) {
            w.kartLosowych += k;
            w.odwroconychLosowych += odwr;
        }
    }

    // One null distribution serves all 24 runes.
    const RozkladZerowy rozklad(grupy);
    w.oczekiwana = rozklad.oczekiwana();
    QList<double> p;
    for (int r = 1; r <= LiczbaRun; ++r)
        p << (w.p[size_t(r)] = rozklad.pDwustronne(w.liczba(r)));
    const QList<bool> odrzucone = Holm(p);
    for (int r = 1; r <= LiczbaRun; ++r) {
        if (!(w.odbiega[size_t(r)] = odrzucone[r - 1]))
            continue;
        (w.liczba(r) > w.oczekiwana ? w.czesciej : w.rzadziej) << r;
    }
    // A count's p-value only falls towards either end, so the ends tell
    // whether any count on that side could be named at all.
    const double prog = PoziomIstotnosci / LiczbaRun;
    // prog is the level the smallest p-value must meet in Holm's step-down, so an end that misses
    // it cannot name any rune.
    w.wykrywalnyBrak = rozklad.pDwustronne(0) <= prog;
    w.wykrywalnaObecnosc = rozklad.pDwustronne(w.odczytow) <= prog;
    w.pOdwrocen = PDwustronnePolowy(w.kartLosowych, w.odwroconychLosowych);
    return w;
}

QStringList ZdaniaOdchylen(const WynikTestu &w)
{
    // Neither end can reach significance, so no rune could be named.
    if (!w.wykrywalnyBrak && !w.wykrywalnaObecnosc)
        return {QStringLiteral("Za mało odczytów, by cokolwiek stwierdzić.")};
    QStringList z;
    if (!w.czesciej.isEmpty())
        z << QStringLiteral("Częściej, niż wynikałoby z przypadku: %1.").arg(Wymien(w.czesciej));
    if (!w.rzadziej.isEmpty())
        z << QStringLiteral("Rzadziej: %1.").arg(Wymien(w.rzadziej));
    if (z.isEmpty())
        z << QStringLiteral("Żadna runa nie odbiega od przypadku.");
    // These follow the verdict, naming each side that cannot be seen.
    if (!w.wykrywalnyBrak)
        z << QStringLiteral("Za mało odczytów, by zauważyć runę, która nie wypada wcale.");
    if (!w.wykrywalnaObecnosc)
        z << QStringLiteral("Za mało odczytów, by zauważyć runę, która wypada w każdym odczycie.");
    return z;
}

QString ZdanieBezTestu(bool filtrRuny, bool szukanie)
{
    if (filtrRuny && szukanie)
        return QStringLiteral("Test jest wyłączony: filtr runy i wyszukiwanie wybierają odczyty po tym, co w nich "
                              "wypadło lub co o nich napisano, więc liczby nie mogą wyglądać jak przypadek.");
    if (filtrRuny)
        return QStringLiteral("Test jest wyłączony: filtr runy wybiera odczyty właśnie dlatego, że ta runa w nich "
                              "wypadła, więc liczby nie mogą wyglądać jak przypadek.");
    if (szukanie)
        return QStringLiteral("Test jest wyłączony podczas wyszukiwania: wyszukiwanie wybiera odczyty po tym, co w "
                              "nich wypadło lub co o nich napisano, więc liczby nie mogą wyglądać jak przypadek.");
    // Empty when nothing picks readings, meaning the test runs.
    return {};
}

QString OpiszP(double p)
{
    // Two significant digits with a decimal comma, e.g. 0.0123 gives "p = 0,012"; below 1e-4 a
    // bound is shown.
    if (p < 1e-4)
        return QStringLiteral("p < %1").arg(Polski().toString(0.0001, 'f', 4));
    return QStringLiteral("p = %1").arg(Polski().toString(p, 'g', 2));
}

QString ZdanieOdwrocen(const WynikTestu &w)
{
    if (w.kartLosowych == 0)
        return QStringLiteral("Odwróceń nie ma na czym sprawdzić: wśród tych odczytów nie ma kart wylosowanych przez "
                              "program.");
    // kartLosowych is nonzero here, as checked above.
    const double udzial = 100.0 * w.odwroconychLosowych / w.kartLosowych;
    QString ocena;
    // Beyond the level the share reads as chance; otherwise the side follows whether over half
    // were reversed, e.g. 60 of 100 gives "more".
    if (w.pOdwrocen > PoziomIstotnosci)
        ocena = QStringLiteral("to w granicach przypadku");
    else if (2 * w.odwroconychLosowych > w.kartLosowych)
        ocena = QStringLiteral("to więcej, niż wynikałoby z przypadku");
    else
        ocena = QStringLiteral("to mniej, niż wynikałoby z przypadku");
    return QStringLiteral("Odwróconych było %1 z %2 kart wylosowanych przez program (%3%), %4 (%5).")
        .arg(w.odwroconychLosowych)
        .arg(w.kartLosowych)
        .arg(Polski().toString(udzial, 'f', 1), ocena, OpiszP(w.pOdwrocen));
}

WynikiSprawdzen ZliczWyniki(const QList<OdczytWyniku> &odczyty)
{
    // Shipped spreads first in their own order, then own spreads by name.
    std::map<std::pair<int, QString>, WierszWynikow> uklady;
    WynikiSprawdzen w;
    for (int r = 1; r <= LiczbaRun; ++r)
        w.runy << WierszWynikow{NazwaRuny(r)};
    auto dolicz = [](WierszWynikow &wiersz, const OdczytWyniku &o) {
        ++wiersz.odczytow;
        wiersz.rozstrzygniete += o.rozstrzygniety;
        // Only decided readings marked confirmed count, so sprawdzone never exceeds
        // rozstrzygniete.
        wiersz.sprawdzone += o.rozstrzygniety && o.sprawdzilo;
    };
    for (const OdczytWyniku &o : odczyty) {
        // Own spreads take order 1000 to sort after shipped ones; the map key then orders them by
        // name.
        const int porzadek = o.nrUkladu >= 1 ? o.nrUkladu : 1000;
        WierszWynikow &u = uklady[{porzadek, o.uklad}];
        u.nazwa = o.uklad;
        dolicz(u, o);
        std::bitset<LiczbaRun + 1> byla;
        // A rune counts once per reading; numbers outside 1..24 are skipped.
        for (int r : o.runy) {
            if (r < 1 || r > LiczbaRun || byla[size_t(r)])
                continue;
            byla[size_t(r)] = true;
            dolicz(w.runy[r - 1], o);
        }
    }
    for (const auto &[klucz, wiersz] : uklady)
        w.uklady << wiersz;
    return w;
}

QString OpiszUdzial(const WierszWynikow &w)
{
    // A phrase stands in when nothing is decided, so the share never divides by zero.
    if (w.rozstrzygniete == 0)
        return QStringLiteral("brak rozstrzygniętych");
    return QStringLiteral("%1 z %2 (%3%)")
        .arg(w.sprawdzone)
        .arg(w.rozstrzygniete)
        .arg(Polski().toString(100.0 * w.sprawdzone / w.rozstrzygniete, 'f', 0));
}
