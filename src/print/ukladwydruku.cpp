#include "print/ukladwydruku.h"

#include "spread/katalog.h"
#include "spread/pogrubienie.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

const QPoint MiejsceDomyslne(10, 30);

// Card places of the printout, left/top in layout units, spread by spread.
const std::vector<std::vector<QPoint>> MiejscaUkladow = {
    /*  1 */ {{183, 30}, {48, 30}, {88, 116}, {120, 202}, {180, 202}, {240, 202}, {275, 116}, {318, 30}},
    /*  2 */ {{170, 30}, {104, 120}, {170, 120}, {236, 120}},
    /*  3 */ {{200, 30}, {128, 119}, {56, 119}, {128, 30}, {128, 207}, {200, 119}, {264, 30}, {264, 207}},
    /*  4 */ {{168, 190}, {140, 105}, {196, 105}, {48, 105}, {168, 20}, {288, 105}},
    /*  5 */ {{195, 120}, {15, 120}, {75, 40}, {75, 200}, {315, 200}, {315, 40}, {375, 120}, {135, 120}, {255, 120}},
    /*  6 */ {{188, 20}, {100, 20}, {276, 20}, {148, 105}, {236, 105}},
    /*  7 */ {{188, 105}, {284, 20}, {284, 105}, {284, 192}, {92, 20}, {92, 105}, {92, 192}},
    /*  8 */ {{188, 70}, {132, 20}, {244, 20}, {40, 155}, {188, 155}, {316, 155}},
    /*  9 */ {{44, 91}, {116, 20}, {180, 91}, {244, 20}, {308, 91}, {116, 162}},
    /* 10 */
    {{188, 203},
     {83, 120},
     {240, 62},
     {136, 62},
     {188, 22},
     {130, 203},
     {348, 203},
     {188, 120},
     {28, 203},
     {294, 120},
     {247, 203}},
    /* 11 */ {{188, 22}, {136, 57}, {240, 57}, {188, 107}, {293, 107}, {108, 193}, {188, 193}},
    /* 12 */ {{48, 129}, {48, 42}, {291, 42}, {168, 20}, {104, 87}, {232, 87}, {291, 129}},
    /* 13 */ {{145, 25}, {15, 25}, {80, 85}, {210, 85}, {275, 25}, {15, 145}, {275, 145}, {80, 205}, {210, 205}},
    /* 14 */ {{192, 34}, {128, 34}, {128, 119}, {128, 205}, {192, 119}, {192, 205}, {256, 34}, {256, 119}, {256, 205}},
    /* 15 */ {{190, 205}},
    // "Los człowieczy" has no printed places of its own: its three cards stand
    // in one row across the middle of the band, position 1 on the right as on
    // the table, spaced like "Trzy karty".
    /* 16 */ {{256, 120}, {190, 120}, {124, 120}},
};

// Start of laid-out line nr (1-based) as a document position, or -1 when the
// text has fewer lines. Counts lines the same way as WierszeUlozone.
int PoczatekWiersza(QTextDocument &doc, int nr, int *poczatekWBloku)
{
    int licznik = 0;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        if (!blok.next().isValid() && blok.text().isEmpty())
            break;
        const QTextLayout *uklad = blok.layout();
        const int linie = (uklad && uklad->lineCount() > 0) ? uklad->lineCount() : 1;
        if (licznik + linie >= nr) {
            const int wBloku = (uklad && uklad->lineCount() > 0) ? uklad->lineAt(nr - licznik - 1).textStart() : 0;
            *poczatekWBloku = wBloku;
            return blok.position() + wBloku;
        }
        licznik += linie;
    }
    return -1;
}

// Text is measured on a device of ten pixels per layout unit.
constexpr double PikseleNaJednostke = 10;

const QImage &Miernik()
{
    static const QImage obraz = [] {
        QImage o(1, 1, QImage::Format_RGB32);
        const int dpm = int(PikseleNaJednostke * JednostkiNaCal / 0.0254 + 0.5);
        o.setDotsPerMeterX(dpm);
        o.setDotsPerMeterY(dpm);
        return o;
    }();
    return obraz;
}

QFontMetricsF Miara(double punkty, bool gruba)
{
    return QFontMetricsF(CzcionkaEtykiety(punkty, gruba), &Miernik());
}

// Words of tekst in lines no wider than szerokosc; empty when a word is wider.
QStringList Zawin(const QString &tekst, double szerokosc)
{
    QStringList wiersze;
    QString biezacy;
    for (const QString &slowo : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString dluzszy = biezacy.isEmpty() ? slowo : biezacy + QLatin1Char(' ') + slowo;
        if (SzerokoscTekstu(dluzszy, RozmiarEtykiety) <= szerokosc) {
            biezacy = dluzszy;
            continue;
        }
        if (biezacy.isEmpty() || SzerokoscTekstu(slowo, RozmiarEtykiety) > szerokosc)
            return {};
        wiersze << biezacy;
        biezacy = slowo;
    }
    if (!biezacy.isEmpty())
        wiersze << biezacy;
    return wiersze;
}

double NajszerszyWiersz(const QStringList &wiersze)
{
    double w = 0;
    for (const QString &wiersz : wiersze)
        w = qMax(w, SzerokoscTekstu(wiersz, RozmiarEtykiety));
    return w;
}

// Boxes of lines set from gora down at x, one line height apart.
std::vector<QRectF> Wiersze(const QStringList &wiersze, double x, double gora)
{
    const double h = WysokoscWiersza(RozmiarEtykiety);
    std::vector<QRectF> wynik;
    for (int i = 0; i < wiersze.size(); ++i)
        wynik.emplace_back(x, gora + i * h, SzerokoscTekstu(wiersze.at(i), RozmiarEtykiety), h);
    return wynik;
}

void Ustaw(EtykietaWydruku &e, const QStringList &wiersze, double x, double gora, MiejsceNazwy gdzie)
{
    e.wiersze = wiersze;
    e.obszar = QRectF(x, gora, NajszerszyWiersz(wiersze), wiersze.size() * WysokoscWiersza(RozmiarEtykiety));
    e.gdzie = gdzie;
}

// A name's possible places: its lines and where they start.
struct Propozycja
{
    QStringList wiersze;
    double x = 0;
    double gora = 0;
};

// What a name must keep clear of, and whose it is (0: nobody's).
struct Przeszkoda
{
    QRectF r;
    int karta = 0;
    bool obraz = false;
};

class Pasmo
{
public:
    Pasmo(const QString &tytul, const std::vector<QRect> &obrazy, ElementyWydruku &e) : obrazy(obrazy), e(e)
    {
        const double h = WysokoscWiersza(RozmiarTytulu, true);
        const double w = SzerokoscTekstu(tytul, RozmiarTytulu, true);
        przeszkody.push_back({QRectF((SzerokoscPasma - w) / 2, 0, w, h)});
        for (int p = 1; p <= int(obrazy.size()); ++p) {
            przeszkody.push_back({QRectF(obrazy[size_t(p - 1)]), p, true});
            for (const QRectF &r : WierszeEtykiety(e.NumeryWydruku[size_t(p)]))
                przeszkody.push_back({r});
        }
    }

    // The lines keep inside the band and clear of everything but their own picture,
    // which they only must not cover.
    bool wolne(const std::vector<QRectF> &wiersze, int p) const
    {
        for (const QRectF &r : wiersze) {
            if (r.left() < 0 || r.right() > SzerokoscPasma || r.top() < 0 || r.bottom() > WysokoscTytulu)
                return false;
            const QRectF zOdstepem = r.adjusted(-OdstepEtykiet, -OdstepEtykiet, OdstepEtykiet, OdstepEtykiet);
            for (const Przeszkoda &x : przeszkody) {
                if (x.karta == p && x.obraz ? r.intersects(x.r) : zOdstepem.intersects(x.r))
                    return false;
            }
        }
        return true;
    }

    bool wolne(const Propozycja &m, int p) const
    {
        return !m.wiersze.isEmpty() && wolne(Wiersze(m.wiersze, m.x, m.gora), p);
    }

    // Right edge of the nearest thing left of x, and left edge of the nearest
    // right of it, among those that reach into [gora, dol]; the band's edges
    // where there is nothing. Only pictures count when tylkoObrazy.
    std::pair<double, double> sasiedzi(int p, double lewa, double prawa, double gora, double dol,
                                       bool tylkoObrazy) const
    {
        double l = 0, r = SzerokoscPasma;
        for (const Przeszkoda &x : przeszkody) {
            if ((tylkoObrazy && !x.obraz) || (x.obraz && x.karta == p))
                continue;
            if (x.r.bottom() <= gora || x.r.top() >= dol)
                continue;
            if (x.r.right() <= lewa)
                l = qMax(l, x.r.right());
            if (x.r.left() >= prawa)
                r = qMin(r, x.r.left());
        }
        return {l, r};
    }

    // Over the card, its last line where the template puts the name: from the
    // card's left edge, or centred over the card when that takes fewer lines.
    bool nadKarta(int p)
    {
        EtykietaWydruku &nazwa = e.NazwyWydruku[size_t(p)];
        const QRectF k(obrazy[size_t(p - 1)]);
        const double h = WysokoscWiersza(RozmiarEtykiety);
        const auto [l, r] = sasiedzi(p, k.left(), k.right(), k.top() - 4 * h, k.bottom(), true);
        const double lewa = qMax(0.0, k.left() - (k.left() - l) / 2);
        const double prawa = qMin(double(SzerokoscPasma), k.right() + (r - k.right()) / 2);
        const double ostatni = nazwa.miejsce.y();
        std::vector<Propozycja> propozycje;
        for (const double szerokosc : {prawa - k.left(), prawa - lewa}) {
            Propozycja m;
            m.wiersze = Zawin(nazwa.tekst, szerokosc);
            if (m.wiersze.isEmpty())
                continue;
            const double w = NajszerszyWiersz(m.wiersze);
            m.x = szerokosc == prawa - k.left() ? k.left() : qBound(lewa, k.center().x() - w / 2, prawa - w);
            m.gora = ostatni - (m.wiersze.size() - 1) * h;
            propozycje.push_back(m);
        }
        return wybierz(p, propozycje, MiejsceNazwy::NadKarta);
    }

    // Beside the card, from its top down: on the right, else on the left.
    bool obokKarty(int p)
    {
        const QRectF k(obrazy[size_t(p - 1)]);
        const QString &tekst = e.NazwyWydruku[size_t(p)].tekst;
        const auto [l, r] =
            sasiedzi(p, k.left(), k.right(), k.top() - OdstepEtykiet, k.bottom() + OdstepEtykiet, false);
        std::vector<Propozycja> propozycje;
        Propozycja prawa;
        prawa.x = k.right() + OdstepEtykiet;
        prawa.wiersze = Zawin(tekst, r - OdstepEtykiet - prawa.x);
        prawa.gora = k.top();
        propozycje.push_back(prawa);
        Propozycja lewa;
        lewa.wiersze = Zawin(tekst, k.left() - OdstepEtykiet - (l + OdstepEtykiet));
        lewa.x = k.left() - OdstepEtykiet - NajszerszyWiersz(lewa.wiersze);
        lewa.gora = k.top();
        propozycje.push_back(lewa);
        return wybierz(p, propozycje, MiejsceNazwy::ObokKarty);
    }

    // Until it is laid out, a name keeps one line of its room over its card.
    void zarezerwuj(int p)
    {
        const EtykietaWydruku &nazwa = e.NazwyWydruku[size_t(p)];
        const double w = qMin(SzerokoscTekstu(nazwa.tekst, RozmiarEtykiety), double(obrazy[size_t(p - 1)].width()));
        przeszkody.push_back({QRectF(nazwa.miejsce, QSizeF(w, WysokoscWiersza(RozmiarEtykiety))), -p});
    }
    void zwolnij(int p)
    {
        std::erase_if(przeszkody, [p](const Przeszkoda &x) { return x.karta == -p; });
    }

private:
    // The free proposal with the fewest lines, the earlier one on a tie.
    bool wybierz(int p, const std::vector<Propozycja> &propozycje, MiejsceNazwy gdzie)
    {
        zwolnij(p);
        const Propozycja *najlepsza = nullptr;
        for (const Propozycja &m : propozycje)
            if (wolne(m, p) && (!najlepsza || m.wiersze.size() < najlepsza->wiersze.size()))
                najlepsza = &m;
        if (!najlepsza)
            return false;
        Ustaw(e.NazwyWydruku[size_t(p)], najlepsza->wiersze, najlepsza->x, najlepsza->gora, gdzie);
        for (const QRectF &r : WierszeEtykiety(e.NazwyWydruku[size_t(p)]))
            przeszkody.push_back({r, p});
        return true;
    }

    const std::vector<QRect> &obrazy;
    ElementyWydruku &e;
    std::vector<Przeszkoda> przeszkody;
};

// Every name of the spread, "p. name", in as many columns as the widest
// allows, filled down first; a name wider than the text wraps.
void UlozLegende(ElementyWydruku &e, int liczba)
{
    const double h = WysokoscWiersza(RozmiarEtykiety);
    const double miedzyKolumnami = 4 * OdstepEtykiet;
    QStringList wpisy;
    for (int p = 1; p <= liczba; ++p)
        if (!e.NazwyWydruku[size_t(p)].tekst.trimmed().isEmpty())
            wpisy << QStringLiteral("%1. %2").arg(p).arg(e.NazwyWydruku[size_t(p)].tekst.trimmed());
    if (wpisy.isEmpty())
        return;
    const double najszerszy = NajszerszyWiersz(wpisy);
    const int kolumny =
        std::clamp(int((TekstSzerokosc + miedzyKolumnami) / (najszerszy + miedzyKolumnami)), 1, int(wpisy.size()));
    const int wierszy = (int(wpisy.size()) + kolumny - 1) / kolumny;
    const double szerokoscKolumny = qMin(double(TekstSzerokosc), najszerszy);
    std::vector<double> dolKolumny(size_t(kolumny), TekstGora);
    for (int i = 0; i < wpisy.size(); ++i) {
        const int k = i / wierszy;
        EtykietaWydruku wpis;
        wpis.tekst = wpisy.at(i);
        QStringList wiersze = Zawin(wpis.tekst, szerokoscKolumny);
        if (wiersze.isEmpty())
            wiersze = QStringList{wpis.tekst};
        const double x = TekstLewo + k * (szerokoscKolumny + miedzyKolumnami);
        Ustaw(wpis, wiersze, x, dolKolumny[size_t(k)], MiejsceNazwy::WLegendzie);
        wpis.miejsce = wpis.obszar.topLeft().toPoint();
        // Entries, like names on the band, keep their distance from one another.
        dolKolumny[size_t(k)] += wiersze.size() * h + OdstepEtykiet;
        e.legenda.push_back(wpis);
    }
    e.wysokoscLegendy =
        *std::max_element(dolKolumny.begin(), dolKolumny.end()) - OdstepEtykiet - TekstGora + LegendaPonizejTekstu;
}

void WstawPustyPrzed(QTextDocument &doc, int nr)
{
    const QStringList wiersze = WierszeUlozone(doc); // also finishes the layout
    if (wiersze.size() < nr || !wiersze.at(nr - 1).trimmed().isEmpty())
        return;
    int wBloku = 0;
    const int poczatek = PoczatekWiersza(doc, nr, &wBloku);
    if (poczatek < 0)
        return;
    QTextCursor kursor(&doc);
    kursor.setPosition(poczatek);
    kursor.beginEditBlock();
    // A blank line that is the wrapped tail of a paragraph first gets a break of its own.
    if (wBloku > 0)
        kursor.insertBlock();
    kursor.insertText(QStringLiteral(" "));
    kursor.insertBlock();
    kursor.endEditBlock();
}

} // namespace

QFont CzcionkaEtykiety(double punkty, bool gruba)
{
    QFont f(QStringLiteral("Arial"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(gruba);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double WysokoscWiersza(double punkty, bool gruba)
{
    return Miara(punkty, gruba).height() / PikseleNaJednostke;
}

double SzerokoscTekstu(const QString &tekst, double punkty, bool gruba)
{
    return Miara(punkty, gruba).horizontalAdvance(tekst) / PikseleNaJednostke;
}

QString TytulUkladu(int n)
{
    return QStringLiteral("Rozkład \"") + NazwaUkladu(n) + QLatin1Char('"');
}

QString TytulUkladu(const TozsamoscUkladu &u)
{
    return QStringLiteral("Rozkład \"") + NazwaUkladu(u) + QLatin1Char('"');
}

std::vector<QRectF> WierszeEtykiety(const EtykietaWydruku &e)
{
    return Wiersze(e.wiersze, e.obszar.x(), e.obszar.y());
}

QPoint MiejsceObrazu(int n, int p)
{
    if (n < 1 || n > int(MiejscaUkladow.size()))
        return MiejsceDomyslne;
    const auto &miejsca = MiejscaUkladow[size_t(n - 1)];
    if (p < 1 || p > int(miejsca.size()))
        return MiejsceDomyslne;
    return miejsca[size_t(p - 1)];
}

ElementyWydruku UstawWydruk(int n, const std::array<QString, 16> &nazwyKart)
{
    std::vector<QRect> obrazy;
    const int liczba = qBound(0, LiczbaKart(n), 15);
    for (int p = 1; p <= liczba; ++p)
        obrazy.emplace_back(MiejsceObrazu(n, p), QSize(SzerokoscObrazu, WysokoscObrazu));
    return UlozPasmoTytulu(TytulUkladu(n), obrazy, nazwyKart);
}

ElementyWydruku UlozPasmoTytulu(const QString &tytul, const std::vector<QRect> &obrazy,
                                const std::array<QString, 16> &nazwyKart)
{
    ElementyWydruku e; // every position starts empty, its picture at (10, 30)
    const int liczba = qBound(0, int(obrazy.size()), 15);
    for (int p = 1; p <= liczba; ++p) {
        const QRect &k = obrazy[size_t(p - 1)];
        e.ObrazyWydruku[p] = {k.topLeft(), true, k.size()};
        e.NazwyWydruku[p].tekst = nazwyKart[size_t(p)];
        e.NazwyWydruku[p].miejsce = k.topLeft() - QPoint(0, NazwaNadObrazem);
        EtykietaWydruku &numer = e.NumeryWydruku[p];
        numer.tekst = QString::number(p);
        // A turned card lying over another has its number beside it, as on
        // the table: under it lies the card it crosses.
        bool naInnej = false;
        for (int q = 1; q <= liczba; ++q)
            naInnej = naInnej || (q != p && k.intersects(obrazy[size_t(q - 1)]));
        if (naInnej && k.width() > k.height())
            numer.miejsce = QPoint(k.right() + 3, k.center().y());
        else
            numer.miejsce = k.topLeft() + QPoint((k.width() + 1) / 2, k.height());
        Ustaw(numer, QStringList{numer.tekst}, numer.miejsce.x(), numer.miejsce.y(), MiejsceNazwy::NadKarta);
    }
    std::vector<QRect> pasmo(obrazy.begin(), obrazy.begin() + liczba);
    Pasmo uklad(tytul, pasmo, e);
    auto pusta = [&](int p) { return e.NazwyWydruku[size_t(p)].tekst.trimmed().isEmpty(); };
    // A card lying across one drawn before it covers that card's top; a
    // turned (landscape) card lies over the one it crosses whatever their
    // numbers.
    auto wPoprzek = [&](int p) {
        const QRect &k = pasmo[size_t(p - 1)];
        for (int q = 1; q <= liczba; ++q)
            if (q != p && k.intersects(pasmo[size_t(q - 1)]) && (q < p || k.width() > k.height()))
                return true;
        return false;
    };
    for (int p = 1; p <= liczba; ++p)
        if (!pusta(p) && !wPoprzek(p))
            uklad.zarezerwuj(p);
    std::vector<int> bezMiejsca;
    for (int p = 1; p <= liczba; ++p)
        if (!pusta(p) && (wPoprzek(p) || !uklad.nadKarta(p)))
            bezMiejsca.push_back(p);
    bool wszystkie = true;
    for (const int p : bezMiejsca)
        uklad.zwolnij(p);
    for (const int p : bezMiejsca)
        wszystkie = uklad.obokKarty(p) && wszystkie;
    for (int p = 1; p <= liczba; ++p)
        if (pusta(p) || !wszystkie)
            Ustaw(e.NazwyWydruku[size_t(p)], {}, e.NazwyWydruku[size_t(p)].miejsce.x(),
                  e.NazwyWydruku[size_t(p)].miejsce.y(), wszystkie ? MiejsceNazwy::NadKarta : MiejsceNazwy::WLegendzie);
    if (!wszystkie)
        UlozLegende(e, liczba);
    return e;
}

ElementyWydruku UstawWydruk(const TozsamoscUkladu &u, const std::array<QString, 16> &nazwyKart)
{
    if (!u.jestWlasny())
        return UstawWydruk(u.jestWbudowany() ? u.numer : 0, nazwyKart);
    const int liczba = qBound(0, LiczbaKart(u), 15);
    if (liczba < 1)
        return ElementyWydruku();
    // The spread's boxes in reference units.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    bool poprzeczne = false;
    for (int p = 1; p <= liczba; ++p) {
        const StalaPozycji s = StalaUkladu(u, p);
        const bool wp = PozycjaWPoprzek(u, p);
        poprzeczne = poprzeczne || wp;
        const double w = wp ? WysokoscKartyWzorcowej : SzerokoscKartyWzorcowej;
        const double h = wp ? SzerokoscKartyWzorcowej : WysokoscKartyWzorcowej;
        x0 = std::min(x0, double(s.L));
        y0 = std::min(y0, double(s.T));
        x1 = std::max(x1, s.L + w);
        y1 = std::max(y1, s.T + h);
    }
    // Room: below the title and a name's line, above the last number's line;
    // a card across keeps room for its labels on its right.
    constexpr int Lewo = 10, Gora = 34, Dol = WysokoscTytulu - WysokoscEtykiety - 4;
    const int prawo = SzerokoscPasma - 10 - (poprzeczne ? 14 : 0);
    const double f = std::min(
        {double(SzerokoscObrazu) / SzerokoscKartyWzorcowej, (prawo - Lewo) / (x1 - x0), (Dol - Gora) / (y1 - y0)});
    const double przesuniecieX = Lewo + ((prawo - Lewo) - f * (x1 - x0)) / 2;
    const QSize prosta(int(std::floor(SzerokoscKartyWzorcowej * f)), int(std::floor(WysokoscKartyWzorcowej * f)));
    std::vector<QRect> obrazy;
    for (int p = 1; p <= liczba; ++p) {
        const StalaPozycji s = StalaUkladu(u, p);
        const QPoint obraz(int(std::lround(przesuniecieX + f * (s.L - x0))), int(std::lround(Gora + f * (s.T - y0))));
        obrazy.emplace_back(obraz, PozycjaWPoprzek(u, p) ? prosta.transposed() : prosta);
    }
    ElementyWydruku e = UlozPasmoTytulu(TytulUkladu(u), obrazy, nazwyKart);
    for (int p = 1; p <= liczba; ++p)
        e.ObrazyWydruku[size_t(p)].wPoprzek = PozycjaWPoprzek(u, p);
    return e;
}

QString ZnakStron(int liczbaWierszy, int rzeczywisteStrony)
{
    if (rzeczywisteStrony > 0)
        return QStringLiteral("/ ") + QString::number(rzeczywisteStrony);
    // Without a page count the line count guesses it; exactly 27 lines is
    // taken as two pages: the first page holds about 26.
    int strony = 1;
    if (liczbaWierszy > 75)
        strony = 3;
    else if (liczbaWierszy >= 27)
        strony = 2;
    return QStringLiteral("/ ") + QString::number(strony);
}

void WstawPusteWiersze(QTextDocument &doc)
{
    WstawPustyPrzed(doc, 25);
    WstawPustyPrzed(doc, 79);
}
