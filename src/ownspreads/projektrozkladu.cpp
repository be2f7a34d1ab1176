// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownspreads/projektrozkladu.h"

#include <algorithm>
#include <cmath>

namespace {

// Half-open overlap test: both axes must overlap at once. Rectangles that only touch along an
// edge, with a.x + a.w == b.x, do not count.
bool zachodza(const ProstokatWzorcowy &a, const ProstokatWzorcowy &b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The box kept free around a card, as the rule of a whole definition has it.
ProstokatWzorcowy odstep(const PozycjaWlasna &p)
{
    // Across swaps the box's width and height, but the corner stays at (L, T).
    return p.WPoprzek ? ProstokatWzorcowy{p.L, p.T, WysokoscOdstepu, SzerokoscOdstepu}
                      : ProstokatWzorcowy{p.L, p.T, SzerokoscOdstepu, WysokoscOdstepu};
}

} // namespace

// ---------------------------------------------------------------- the picture

WidokStolu WidokStolu::Dopasuj(QSize obraz)
{
    // The area that is scaled is the table plus a margin on every side, so a card pushed into the
    // margin stays in the picture.
    const double szer = SzerokoscStoluWzorcowego + 2 * MarginesProjektu;
    const double wys = WysokoscStoluWzorcowego + 2 * MarginesProjektu;
    WidokStolu w;
    // The smaller of the two ratios makes both directions fit. The 0.01 floor keeps skala positive
    // even for a 0×0 picture, so NaJednostki never divides by zero.
    w.skala = std::max(0.01, std::min(obraz.width() / szer, obraz.height() / wys));
    // Centred in the picture.
    w.poczatek = QPointF((obraz.width() - w.skala * szer) / 2 + w.skala * MarginesProjektu,
                         (obraz.height() - w.skala * wys) / 2 + w.skala * MarginesProjektu);
    return w;
}

QRectF WidokStolu::NaPiksele(const ProstokatWzorcowy &r) const
{
    // Linear map from units to pixels. For example, with skala 2 and poczatek (80, 80), a unit x
    // of 10 lands on pixel 100.
    return QRectF(poczatek.x() + r.x * skala, poczatek.y() + r.y * skala, r.w * skala, r.h * skala);
}

QRectF WidokStolu::Stol() const
{
    return NaPiksele({0, 0, SzerokoscStoluWzorcowego, WysokoscStoluWzorcowego});
}

QPointF WidokStolu::NaJednostki(QPointF piksel) const
{
    // The inverse of NaPiksele. With the same view, pixel (100, 80) maps back to unit (10, 0).
    return (piksel - poczatek) / skala;
}

// ---------------------------------------------------------------- the definition

ProjektRozkladu::ProjektRozkladu(DefinicjaRozkladu d, QStringList zajete)
    : m_d(std::move(d)), m_zajete(std::move(zajete))
{
    // Each position present at the start carries its own 1-based number, so Pochodzenie begins as
    // 1..n and later edits move these numbers along with their positions.
    for (int k = 1; k <= Liczba(); ++k)
        m_pochodzenie.append(k);
    m_wybrana = Liczba() > 0 ? 1 : 0;
}

DefinicjaRozkladu ProjektRozkladu::NowaDefinicja()
{
    DefinicjaRozkladu d;
    PozycjaWlasna p;
    // Corner at half the difference between the table's and the card's sides, which centres an
    // upright card.
    p.L = (SzerokoscStoluWzorcowego - SzerokoscKartyWzorcowej) / 2;
    p.T = (WysokoscStoluWzorcowego - WysokoscKartyWzorcowej) / 2;
    d.Pozycje.append(p);
    return d;
}

DefinicjaRozkladu ProjektRozkladu::Kopia(const DefinicjaRozkladu &wzor, const QStringList &zajete)
{
    // Only the name changes. WolnaNazwa gets the original name and the taken names.
    DefinicjaRozkladu d = wzor;
    d.Nazwa = WolnaNazwa(wzor.Nazwa, zajete);
    return d;
}

void ProjektRozkladu::Wybierz(int k)
{
    // Any k out of range, including 0 and negatives, clears the choice.
    m_wybrana = wZakresie(k) ? k : 0;
}

void ProjektRozkladu::UstawNaglowek(int k, const QString &naglowek)
{
    if (wZakresie(k))
        m_d.Pozycje[k - 1].Naglowek = naglowek;
}

int ProjektRozkladu::Dodaj()
{
    // Returning 0 tells the caller that nothing was added because the spread is full.
    if (Liczba() >= MaksPozycjiRozkladu)
        return 0;
    PozycjaWlasna nowa;
    // The first place, row by row, that keeps clear of every card; the middle
    // of the table when none is left (the checks then show the overlap).
    nowa.L = (SzerokoscStoluWzorcowego - SzerokoscKartyWzorcowej) / 2;
    nowa.T = (WysokoscStoluWzorcowego - WysokoscKartyWzorcowej) / 2;
    bool znaleziona = false;
    // Rows step by 10 units from T = 10 and columns from L = 10. Each candidate is an upright
    // card's free box that must fit wholly on the table. The first free spot wins: break ends the
    // inner loop and the flag ends the outer one.
    for (int T = 10; !znaleziona && T + WysokoscOdstepu <= WysokoscStoluWzorcowego; T += 10) {
        for (int L = 10; L + SzerokoscOdstepu <= SzerokoscStoluWzorcowego; L += 10) {
            const ProstokatWzorcowy r{L, T, SzerokoscOdstepu, WysokoscOdstepu};
            // Each existing position's free box is tested with its sides swapped if it lies
            // across. With no positions, the first candidate (10, 10) is free.
            const bool wolne = std::none_of(m_d.Pozycje.cbegin(), m_d.Pozycje.cend(),
                                            [&](const PozycjaWlasna &p) { return zachodza(r, odstep(p)); });
            if (wolne) {
                nowa.L = L;
                nowa.T = T;
                znaleziona = true;
                break;
            }
        }
    }
    m_d.Pozycje.append(nowa);
    // Origin 0 marks a position that held no card before. m_pochodzenie must grow in step with
    // Pozycje, because PrzeniesKarty reads the two lists as parallel.
    m_pochodzenie.append(0);
    m_wybrana = Liczba();
    return m_wybrana;
}

bool ProjektRozkladu::Usun(int k)
{
    if (!wZakresie(k))
        return false;
    // Both lists lose the same index, so they stay parallel.
    m_d.Pozycje.removeAt(k - 1);
    m_pochodzenie.removeAt(k - 1);
    // The choice stays on number k, which now holds the former k+1. When k was the last, it falls
    // to the new last: removing 3 of 3 chooses 2.
    m_wybrana = Liczba() == 0 ? 0 : std::min(k, Liczba());
    return true;
}

bool ProjektRozkladu::WGore(int k)
{
    if (!wZakresie(k) || k == 1)
        return false;
    // The same swap on both lists keeps each position paired with its origin number.
    m_d.Pozycje.swapItemsAt(k - 1, k - 2);
    m_pochodzenie.swapItemsAt(k - 1, k - 2);
    m_wybrana = k - 1;
    return true;
}

bool ProjektRozkladu::WDol(int k)
{
    if (!wZakresie(k) || k == Liczba())
        return false;
    // Same pairing as in WGore, one step down.
    m_d.Pozycje.swapItemsAt(k - 1, k);
    m_pochodzenie.swapItemsAt(k - 1, k);
    m_wybrana = k + 1;
    return true;
}

QPoint ProjektRozkladu::wGranicach(const PozycjaWlasna &p, int L, int T) const
{
    const ProstokatWzorcowy r = ProstokatKarty(p);
    // The corner may go MarginesProjektu beyond each edge. The far limit subtracts the card's own
    // size, which ProstokatKarty gives for its current orientation. With a margin of 40, L ranges
    // from -40 to the table width + 40 - card width.
    L = std::clamp(L, -MarginesProjektu, SzerokoscStoluWzorcowego + MarginesProjektu - r.w);
    T = std::clamp(T, -MarginesProjektu, WysokoscStoluWzorcowego + MarginesProjektu - r.h);
    return QPoint(L, T);
}

bool ProjektRozkladu::UstawMiejsce(int k, int L, int T)
{
    if (!wZakresie(k))
        return false;
    PozycjaWlasna &p = m_d.Pozycje[k - 1];
    const QPoint q = wGranicach(p, L, T);
    // False when the clamped place equals the current one, for example when a move pushes against
    // the margin.
    if (q.x() == p.L && q.y() == p.T)
        return false;
    p.L = q.x();
    p.T = q.y();
    return true;
}

bool ProjektRozkladu::Przesun(int k, int dx, int dy)
{
    if (!wZakresie(k))
        return false;
    const PozycjaWlasna &p = m_d.Pozycje[k - 1];
    // In 64 bits: a place read from a file may lie anywhere.
    const auto dodaj = [](int a, int b) { return int(std::clamp<qint64>(qint64(a) + b, -1000000, 1000000)); };
    return UstawMiejsce(k, dodaj(p.L, dx), dodaj(p.T, dy));
}

bool ProjektRozkladu::Obroc(int k)
{
    if (!wZakresie(k))
        return false;
    PozycjaWlasna &p = m_d.Pozycje[k - 1];
    // About the centre: a card turned across over an upright one crosses it
    // in the middle. The half difference of the sides is 21 units either way.
    const int d = (WysokoscKartyWzorcowej - SzerokoscKartyWzorcowej) / 2;
    // Turning across moves the corner left by d and down by d, and turning back undoes that, so
    // the centre stays put. Near an edge the clamp may shift it. The turn itself always happens,
    // so the result is true.
    p.WPoprzek = !p.WPoprzek;
    const int L = p.WPoprzek ? p.L - d : p.L + d;
    const int T = p.WPoprzek ? p.T + d : p.T - d;
    const QPoint q = wGranicach(p, L, T);
    p.L = q.x();
    p.T = q.y();
    return true;
}

QList<int> ProjektRozkladu::KolejnoscRysowania() const
{
    QList<int> kolejnosc;
    // Two passes: upright positions in number order, then the across ones. Painting in this order
    // puts across cards above upright ones and later numbers above earlier ones.
    for (bool wPoprzek : {false, true})
        for (int k = 1; k <= Liczba(); ++k)
            if (Pozycja(k).WPoprzek == wPoprzek)
                kolejnosc.append(k);
    return kolejnosc;
}

int ProjektRozkladu::Trafiona(QPointF punkt) const
{
    const QList<int> kolejnosc = KolejnoscRysowania();
    // Walks the painting order backwards so the topmost card is found first. The test is
    // half-open, and 0 means no card was hit.
    for (auto it = kolejnosc.crbegin(); it != kolejnosc.crend(); ++it) {
        const ProstokatWzorcowy r = ProstokatKarty(Pozycja(*it));
        if (punkt.x() >= r.x && punkt.x() < r.x + r.w && punkt.y() >= r.y && punkt.y() < r.y + r.h)
            return *it;
    }
    return 0;
}

// ---------------------------------------------------------------- checks

StanProjektu ProjektRozkladu::Sprawdz() const
{
    StanProjektu s;
    // Name faults go only to powodNazwy; continue skips powody, and with several name faults the
    // last one stays. Place faults turn their position red, plus the second position when one is
    // named. Every fault that is not about the name is added to powody.
    for (const WynikSprawdzenia &w : BledyDefinicji(m_d)) {
        switch (w.blad) {
        case BladDefinicji::BrakNazwy:
        case BladDefinicji::NazwaZaDluga:
        case BladDefinicji::NazwaNiedozwolona:
            s.powodNazwy = w.powod;
            continue;
        case BladDefinicji::PozaStolem:
        case BladDefinicji::Nakladanie:
        case BladDefinicji::PoprzecznaNadWieloma:
        case BladDefinicji::PoprzecznaNadPoprzeczna:
            s.czerwone.insert(w.pozycja);
            if (w.druga > 0)
                s.czerwone.insert(w.druga);
            break;
        default:
            break;
        }
        s.powody.append(w.powod);
    }
    // The taken-name check runs only when the name itself passed. It compares against every other
    // spread's name with TaSamaNazwa.
    if (s.powodNazwy.isEmpty()) {
        for (const QString &z : m_zajete) {
            if (TaSamaNazwa(z, m_d.Nazwa)) {
                s.powodNazwy = QStringLiteral("Nazwa „%1” jest już zajęta.").arg(m_d.Nazwa.trimmed());
                break;
            }
        }
    }
    // Complete also requires SprawdzDefinicje to pass, on top of the listed faults.
    s.kompletny = s.powodNazwy.isEmpty() && s.powody.isEmpty() && SprawdzDefinicje(m_d).ok();
    return s;
}

// ---------------------------------------------------------------- texts

QString ProjektRozkladu::WierszListy(int k) const
{
    if (!wZakresie(k))
        return {};
    const PozycjaWlasna &p = Pozycja(k);
    // With the significator on, position 1 is always labelled as such, whatever its heading. Other
    // headings have their whitespace simplified, and an empty one gets a placeholder.
    QString naglowek = k == 1 && m_d.Sygnifikator ? QStringLiteral("Sygnifikator") : p.Naglowek.simplified();
    if (naglowek.isEmpty())
        naglowek = QStringLiteral("(bez nagłówka)");
    QString w = QStringLiteral("%1. %2").arg(k).arg(naglowek);
    if (p.WPoprzek)
        w += QStringLiteral(" — w poprzek");
    return w;
}

QString ProjektRozkladu::OpisDostepny(int k) const
{
    if (!wZakresie(k))
        return {};
    const PozycjaWlasna &p = Pozycja(k);
    // Same heading rule as WierszListy, with the corner added in units.
    QString naglowek = k == 1 && m_d.Sygnifikator ? QStringLiteral("Sygnifikator") : p.Naglowek.simplified();
    if (naglowek.isEmpty())
        naglowek = QStringLiteral("bez nagłówka");
    QString w =
        QStringLiteral("Pozycja %1: %2, miejsce: od lewej %3, od góry %4").arg(k).arg(naglowek).arg(p.L).arg(p.T);
    if (p.WPoprzek)
        w += QStringLiteral(", w poprzek");
    return w;
}

// ---------------------------------------------------------------- the table

KartyPoZmianie PrzeniesKarty(const TablicaPozycji &stare, int staraLiczba, const QList<int> &pochodzenie,
                             const std::function<int(int)> &losuj)
{
    KartyPoZmianie w;
    // Both counts are clamped to the table's slots, so indexing stare and w.pozycje stays within
    // LiczbaPozycjiStolu.
    staraLiczba = std::clamp(staraLiczba, 0, LiczbaPozycjiStolu);
    const int n = std::min(int(pochodzenie.size()), LiczbaPozycjiStolu);
    // A slot holds a card only when its number lies in 1..LiczbaKartTalii; -1 marks an empty slot.
    auto maKarte = [](const TPozycja &p) { return p.NrKarty >= 1 && p.NrKarty <= LiczbaKartTalii; };
    // An old position holding a card that no new position comes from stops the function. Only
    // these are listed and pozycje stays default, so the caller can ask before clearing the table.
    for (int o = 1; o <= staraLiczba; ++o)
        if (maKarte(stare[o]) && !pochodzenie.contains(o))
            w.usunieteZKartami.append(o);
    if (!w.usunieteZKartami.isEmpty())
        return w;

    QSet<int> naStole;
    // Kept positions take their old slot whole, card and reversal. Added ones start empty. naStole
    // collects the cards already placed so that none is placed twice.
    for (int k = 1; k <= n; ++k) {
        const int o = pochodzenie[k - 1];
        if (o >= 1 && o <= staraLiczba) {
            w.pozycje[k] = stare[o];
            if (maKarte(stare[o]))
                naStole.insert(stare[o].NrKarty);
        } else {
            w.pozycje[k] = TPozycja{-1, false};
        }
    }
    // The deal drew fifteen different cards: those beyond the old count come first.
    QList<TPozycja> zapas;
    // The spares are the cards in slots beyond the old count, in slot order. With an old count of
    // 3, they come from slots 4..15.
    for (int o = staraLiczba + 1; o <= LiczbaPozycjiStolu; ++o)
        if (maKarte(stare[o]))
            zapas.append(stare[o]);
    for (int k = 1; k <= n; ++k) {
        if (pochodzenie[k - 1] >= 1 && pochodzenie[k - 1] <= staraLiczba)
            continue;
        // Spares already on the table are dropped before one is taken.
        while (!zapas.isEmpty() && naStole.contains(zapas.first().NrKarty))
            zapas.removeFirst();
        if (!zapas.isEmpty()) {
            w.pozycje[k] = zapas.takeFirst();
        } else {
            // As a random deal draws: cards 1 to 22, none twice.
            QList<int> wolne;
            // No spare is left, so a card is drawn from 1..22 among those not on the table. The
            // clamp keeps the index within wolne whatever losuj returns, and losuj(2) == 1 sets
            // the reversal.
            for (int c = 1; c <= 22; ++c)
                if (!naStole.contains(c))
                    wolne.append(c);
            const int i = std::clamp(losuj(int(wolne.size())), 0, int(wolne.size()) - 1);
            w.pozycje[k] = TPozycja{wolne[i], losuj(2) == 1};
        }
        // Recorded so that later added positions cannot draw the same card.
        naStole.insert(w.pozycje[k].NrKarty);
    }
    // Beyond the new count: what is left of the deal, as a deal leaves it.
    for (int k = n + 1; k <= LiczbaPozycjiStolu; ++k) {
        // Slots after the new count take the remaining spares in order, or -1 once none are left.
        while (!zapas.isEmpty() && naStole.contains(zapas.first().NrKarty))
            zapas.removeFirst();
        w.pozycje[k] = zapas.isEmpty() ? TPozycja{-1, false} : zapas.takeFirst();
    }
    return w;
}
