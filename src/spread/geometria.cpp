/*
 * Places a spread's cards on the table. UstawPozycjeObliczenia shifts each position's constants by
 * offsets derived from the table size, clamps negative corners, and enlarges everything by 1.4 on
 * a wide screen. UlozNaStole starts from that result; if a card or its number would leave the
 * table or cover another card, it shrinks and recentres the whole spread instead. Positions count
 * from 1, so these functions never write index 0 of the 16-element arrays. The int overloads wrap
 * built-in spread numbers and do the same.
 */
#include "spread/geometria.h"

#include "spread/katalog.h"

#include <algorithm>
#include <cmath>

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
int ZaokraglijR(double x)
{
    // Banker's rounding: nearbyint follows the default round-to-nearest-even mode.
    return static_cast<int>(std::nearbyint(x));
}

bool SzerokiEkran(int szerokoscEkranu)
{
    return szerokoscEkranu > ProgEkranu;
}

void UstawPozycjeObliczenia(int n, int aktualnyUklad, QSize stol, int szerokoscEkranu,
                            std::array<QPoint, 16> &lewyGorny)
{
    UstawPozycjeObliczenia(TozsamoscUkladu::Wbudowany(n), TozsamoscUkladu::Wbudowany(aktualnyUklad), stol,
                           szerokoscEkranu, lewyGorny);
}

void UstawPozycjeObliczenia(const TozsamoscUkladu &n, const TozsamoscUkladu &aktualnyUklad, QSize stol,
                            int szerokoscEkranu, std::array<QPoint, 16> &lewyGorny)
{
    // The table's size beyond 900 × 640 becomes the offsets. A 1020 × 800 table gives A =
    // round(160 / 4) = 40 and B = round(120 / 6) = 20, so a position with L = 100, T = 50 lands at
    // (120, 90). A smaller table gives negative offsets.
    const int A = ZaokraglijR((stol.height() - 640) / 4.0);
    const int B = ZaokraglijR((stol.width() - 900) / 6.0);

    for (int p = 1; p <= LiczbaKart(n); ++p) {
        const StalaPozycji s = StalaUkladu(n, p);
        lewyGorny[p] = QPoint(B + s.L, A + s.T);
    }

    // The clamp and the wide-screen step use the card count of aktualnyUklad, not of n. The test p
    // < 16 keeps the index inside the array.
    const int liczba = LiczbaKart(aktualnyUklad);
    for (int p = 1; p <= liczba && p < 16; ++p) {
        QPoint &q = lewyGorny[p];
        if (q.x() < 0)
            q.setX(10);
        if (q.y() < 0)
            q.setY(10);
    }

    // For example, a corner at (100, 50) becomes (140 - 5, 70 - 20) = (135, 50).
    if (SzerokiEkran(szerokoscEkranu)) {
        for (int p = 1; p <= liczba && p < 16; ++p) {
            QPoint &q = lewyGorny[p];
            q = QPoint(ZaokraglijR(q.x() * 1.4) - 5, ZaokraglijR(q.y() * 1.4) - 20);
        }
    }
}

QPoint PrzesuniecieEtykiety(int szerokoscEkranu)
{
    return SzerokiEkran(szerokoscEkranu) ? QPoint(55, 175) : QPoint(35, 122);
}

QSize RozmiarRamki(int szerokoscEkranu)
{
    return SzerokiEkran(szerokoscEkranu) ? QSize(114, 173) : QSize(80, 122);
}

// The number sits 4 pixels right of a card lying across, centred on its height. The halving is
// integer division, so an odd difference drops half a pixel.
QPoint PrzesuniecieEtykietyPoprzecznej(QSize kartaPoprzeczna, int wysokoscEtykiety)
{
    return QPoint(kartaPoprzeczna.width() + 4, (kartaPoprzeczna.height() - wysokoscEtykiety) / 2);
}

// A scale of 1 or more never enlarges. Shrinking floors both sides, so 114 × 173 at 0.5 gives 57 ×
// 86.
QSize WSkali(QSize rozmiar, double skala)
{
    if (skala >= 1.0)
        return rozmiar;
    return QSize(static_cast<int>(std::floor(rozmiar.width() * skala)),
                 static_cast<int>(std::floor(rozmiar.height() * skala)));
}

namespace {

// The shrunk spread keeps this far from the table's edges, as the clamp does.
constexpr int MarginesStolu = 10;

// Edges are inclusive: a rectangle touching the table's border still counts as inside.
bool wSrodku(const QRect &stol, const QRect &r)
{
    return r.x() >= stol.x() && r.y() >= stol.y() && r.x() + r.width() <= stol.x() + stol.width()
        && r.y() + r.height() <= stol.y() + stol.height();
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool zachodza(const QRect &a, const QRect &b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height()
        && b.y() < a.y() + a.height();
}

QSize kartaNa(const TozsamoscUkladu &n, int p, QSize karta)
{
    return PozycjaWPoprzek(n, p) ? Poprzecznie(karta) : karta;
}

QPoint etykietaNa(const TozsamoscUkladu &n, int p, QSize karta, QPoint przesuniecie, int wysokoscEtykiety)
{
    return PozycjaWPoprzek(n, p) ? PrzesuniecieEtykietyPoprzecznej(Poprzecznie(karta), wysokoscEtykiety) : przesuniecie;
}

// Every card and its number inside the table, no card on another but a card
// across on the one it crosses.
bool wszystkoWidac(const TozsamoscUkladu &n, int liczba, const QRect &stol, const std::array<QPoint, 16> &lewyGorny,
                   const QSize &karta, const QPoint &przesuniecie, const std::array<QSize, 16> &etykiety)
{
    for (int p = 1; p <= liczba; ++p) {
        const QRect k(lewyGorny[p], kartaNa(n, p, karta));
        const QPoint d = etykietaNa(n, p, karta, przesuniecie, WysokoscEtykietyStolu);
        if (!wSrodku(stol, k) || !wSrodku(stol, QRect(lewyGorny[p] + d, etykiety[p])))
            return false;
        // Each pair is tested once. An overlap is allowed only when one of the two is the card the
        // other crosses.
        for (int q = p + 1; q <= liczba; ++q)
            if (zachodza(k, QRect(lewyGorny[q], kartaNa(n, q, karta))) && PozycjaKrzyzowana(n, p) != q
                && PozycjaKrzyzowana(n, q) != p)
                return false;
    }
    return true;
}

}

UlozenieNaStole UlozNaStole(int n, int aktualnyUklad, QRect stol, int szerokoscEkranu,
                            const std::array<QSize, 16> &etykiety, std::array<QPoint, 16> &lewyGorny)
{
    return UlozNaStole(TozsamoscUkladu::Wbudowany(n), TozsamoscUkladu::Wbudowany(aktualnyUklad), stol, szerokoscEkranu,
                       etykiety, lewyGorny);
}

UlozenieNaStole UlozNaStole(const TozsamoscUkladu &n, const TozsamoscUkladu &aktualnyUklad, QRect stol,
                            int szerokoscEkranu, const std::array<QSize, 16> &etykiety,
                            std::array<QPoint, 16> &lewyGorny)
{
    UlozenieNaStole u;
    u.karta = RozmiarRamki(szerokoscEkranu);
    u.przesuniecieEtykiety = PrzesuniecieEtykiety(szerokoscEkranu);
    UstawPozycjeObliczenia(n, aktualnyUklad, stol.size(), szerokoscEkranu, lewyGorny);

    const int liczba = LiczbaKart(n);
    // A spread other than the current one, an empty spread, or a table with no area keeps the
    // computed positions unscaled.
    if (!(n == aktualnyUklad) || liczba < 1 || stol.width() <= 0 || stol.height() <= 0)
        return u;
    std::array<QSize, 16> naPelno;
    for (int p = 1; p <= liczba; ++p)
        naPelno[p] = etykiety[p].expandedTo(QSize(0, 0));
    if (wszystkoWidac(n, liczba, stol, lewyGorny, u.karta, u.przesuniecieEtykiety, naPelno))
        return u;

    // The spread's own arrangement, before the table's shifts and the clamp:
    // its cards never overlap.
    const bool szeroki = SzerokiEkran(szerokoscEkranu);
    const double k = szeroki ? 1.4 : 1.0;
    const QPointF d(u.przesuniecieEtykiety);
    std::array<QPointF, 16> wzor{};
    // The bounding box covers each card and its number, in the spread's unshifted coordinates.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int p = 1; p <= liczba; ++p) {
        const StalaPozycji s = StalaUkladu(n, p);
        wzor[p] = QPointF(k * s.L, k * s.T);
        const QSize karta = kartaNa(n, p, u.karta);
        const QPointF dp(etykietaNa(n, p, u.karta, u.przesuniecieEtykiety, WysokoscEtykietyStolu));
        x0 = std::min(x0, wzor[p].x());
        y0 = std::min(y0, wzor[p].y());
        x1 = std::max({x1, wzor[p].x() + karta.width(), wzor[p].x() + dp.x() + naPelno[p].width()});
        y1 = std::max({y1, wzor[p].y() + karta.height(), wzor[p].y() + dp.y() + naPelno[p].height()});
    }
    const double szer = x1 - x0, wys = y1 - y0;

    // Shrink just enough to fit within the margin (none on a table too small for it).
    const int m = std::min({MarginesStolu, stol.width() / 4, stol.height() / 4});
    // Example: a 600 × 400 table with an 800 × 500 bounding box gives skala = min(1, 580 / 800,
    // 380 / 500) = 0.725. A box that already fits keeps 1.
    const double skala = std::min({1.0, (stol.width() - 2 * m) / szer, (stol.height() - 2 * m) / wys});

    // Centred where the computed layout would centre it without the clamp,
    // then moved inside the table.
    const double sx = szeroki ? 5 : 0, sy = szeroki ? 20 : 0;
    // These are the same offsets as in UstawPozycjeObliczenia. Because wzor already holds k * L,
    // the sum k * B - sx + k * L equals the wide-screen corner 1.4 * (B + L) - 5.
    const double A = ZaokraglijR((stol.height() - 640) / 4.0), B = ZaokraglijR((stol.width() - 900) / 6.0);
    const double srodekX = k * B - sx + (x0 + x1) / 2, srodekY = k * A - sy + (y0 + y1) / 2;
    // The upper bound is never below the lower one, as std::clamp requires. A spread still wider
    // than the table therefore starts at the left margin.
    const double lewy = std::clamp(srodekX - skala * szer / 2, double(stol.x() + m),
                                   std::max(double(stol.x() + m), stol.x() + stol.width() - m - skala * szer));
    const double gora = std::clamp(srodekY - skala * wys / 2, double(stol.y() + m),
                                   std::max(double(stol.y() + m), stol.y() + stol.height() - m - skala * wys));
    const QPoint poczatek(ZaokraglijR(lewy), ZaokraglijR(gora));
    for (int p = 1; p <= liczba; ++p)
        lewyGorny[p] =
            poczatek + QPoint(ZaokraglijR(skala * (wzor[p].x() - x0)), ZaokraglijR(skala * (wzor[p].y() - y0)));

    u.skala = skala;
    u.karta = WSkali(u.karta, skala);
    u.przesuniecieEtykiety = QPoint(ZaokraglijR(d.x() * skala), ZaokraglijR(d.y() * skala));
    // The label height never drops below 1 pixel.
    u.wysokoscEtykiety = std::max(1, ZaokraglijR(WysokoscEtykietyStolu * skala));
    return u;
}
