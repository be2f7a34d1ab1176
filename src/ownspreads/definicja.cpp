/*
 * Checks own spread definitions, picks free names and tells spread identities apart. sprawdz runs
 * every check in a fixed order: name, description, number of positions, each position's heading
 * and bounds, then overlaps. SprawdzDefinicje keeps only its first fault, while BledyDefinicji
 * keeps them all. Overlaps are judged with the slightly larger spacing box from odstep, whereas
 * bounds and KrzyzowanaPozycja use the card box from ProstokatKarty. TozsamoscUkladu's factories
 * and equality identify a shipped spread by number, a stored one by id, and a carried one by its
 * definition.
 */
#include "ownspreads/definicja.h"

namespace {

bool zachodza(const ProstokatWzorcowy &a, const ProstokatWzorcowy &b)
{
    // Boxes that only share an edge do not overlap: a at x 0, w 82 and b at x 82 give 82 < 82,
    // which is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The box kept free around a card: 82 x 124 upright, 124 x 82 across.
ProstokatWzorcowy odstep(const PozycjaWlasna &p)
{
    // The box grows right and down from the card's own corner L, T, two units wider and taller
    // than the card.
    if (p.WPoprzek)
        return {p.L, p.T, WysokoscOdstepu, SzerokoscOdstepu};
    return {p.L, p.T, SzerokoscOdstepu, WysokoscOdstepu};
}

// An empty string passes. Any surrogate unit is refused, so every character outside the Basic
// Multilingual Plane is refused. U+FFFD is the mark left by text that failed to decode.
bool tekstDozwolony(const QString &s, bool wieleWierszy)
{
    for (const QChar c : s) {
        if (c.unicode() == 0 || c.unicode() == 0xFFFD)
            return false;
        if (c.category() == QChar::Other_Control && !(wieleWierszy && (c == u'\n' || c == u'\r' || c == u'\t')))
            return false;
        if (c.isSurrogate())
            return false;
    }
    return true;
}

WynikSprawdzenia blad(BladDefinicji b, int pozycja, int druga, const QString &powod)
{
    WynikSprawdzenia w;
    w.blad = b;
    w.pozycja = pozycja;
    w.druga = druga;
    w.powod = powod;
    return w;
}

// Every fault; stops after the first when pierwszy is set.
QList<WynikSprawdzenia> sprawdz(const DefinicjaRozkladu &d, bool pierwszy)
{
    QList<WynikSprawdzenia> wynik;
    // dodaj returns pierwszy, so "fault && dodaj(...)" returns early only in first-fault mode. In
    // full mode the checks go on past each fault.
    auto dodaj = [&](const WynikSprawdzenia &w) {
        wynik.append(w);
        return pierwszy;
    };

    const WynikSprawdzenia nazwa = SprawdzNazwe(d.Nazwa);
    if (!nazwa.ok() && dodaj(nazwa))
        return wynik;
    // Length is counted in UTF-16 units, as QString::size counts.
    if ((d.Opis.size() > MaksDlugoscTekstu || !tekstDozwolony(d.Opis, true))
        && dodaj(blad(BladDefinicji::OpisZaDlugi, 0, 0,
                      QStringLiteral("Opis jest za długi (najwyżej %1 znaków) albo zawiera niedozwolone znaki.")
                          .arg(MaksDlugoscTekstu))))
        return wynik;

    const int n = d.Pozycje.size();
    // Without a sound number of positions nothing more is worth checking.
    if (n == 0) {
        dodaj(blad(BladDefinicji::ZaMaloPozycji, 0, 0, QStringLiteral("Rozkład nie ma żadnej pozycji.")));
        return wynik;
    }
    if (n > MaksPozycjiRozkladu) {
        dodaj(blad(BladDefinicji::ZaDuzoPozycji, 0, 0,
                   QStringLiteral("Rozkład ma %1 pozycji, a może mieć najwyżej %2.").arg(n).arg(MaksPozycjiRozkladu)));
        return wynik;
    }

    for (int i = 0; i < n; ++i) {
        const PozycjaWlasna &p = d.Pozycje[i];
        if ((p.Naglowek.size() > MaksDlugoscTekstu || !tekstDozwolony(p.Naglowek, true))
            && dodaj(
                blad(BladDefinicji::OpisZaDlugi, i + 1, 0,
                     QStringLiteral("Nagłówek pozycji %1 jest za długi albo zawiera niedozwolone znaki.").arg(i + 1))))
            return wynik;
        const ProstokatWzorcowy r = ProstokatKarty(p);
        // Compared in 64 bits: a file may hold any int.
        if ((p.T < 0 || p.L < 0 || qint64(r.x) + r.w > SzerokoscStoluWzorcowego
             || qint64(r.y) + r.h > WysokoscStoluWzorcowego)
            && dodaj(blad(BladDefinicji::PozaStolem, i + 1, 0,
                          QStringLiteral("Pozycja %1 wychodzi poza stolik (%2 × %3).")
                              .arg(i + 1)
                              .arg(SzerokoscStoluWzorcowego)
                              .arg(WysokoscStoluWzorcowego))))
            return wynik;
    }

    // Each upright pair is tested once (j > i). Upright against across is left to the across side
    // below.
    for (int i = 0; i < n; ++i) {
        const PozycjaWlasna &a = d.Pozycje[i];
        if (!a.WPoprzek) {
            for (int j = i + 1; j < n; ++j) {
                const PozycjaWlasna &b = d.Pozycje[j];
                if (!b.WPoprzek && zachodza(odstep(a), odstep(b))
                    && dodaj(blad(BladDefinicji::Nakladanie, i + 1, j + 1,
                                  QStringLiteral("Pozycje %1 i %2 nachodzą na siebie.").arg(i + 1).arg(j + 1))))
                    return wynik;
            }
            continue;
        }
        // A card across may lie over one upright card (a cross), but not two. pod and drugaPod
        // keep the first two uprights it covers; a third is not needed to report the fault.
        int pod = 0, drugaPod = 0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const PozycjaWlasna &b = d.Pozycje[j];
            if (!zachodza(odstep(a), odstep(b)))
                continue;
            if (b.WPoprzek) {
                // Two across positions are reported once, from the lower index.
                if (j > i
                    && dodaj(
                        blad(BladDefinicji::PoprzecznaNadPoprzeczna, i + 1, j + 1,
                             QStringLiteral("Pozycje %1 i %2 leżą w poprzek jedna na drugiej.").arg(i + 1).arg(j + 1))))
                    return wynik;
            } else if (pod == 0) {
                pod = j + 1;
            } else if (drugaPod == 0) {
                drugaPod = j + 1;
            }
        }
        // Example: across position 3 covering uprights 1 and 2 gives pod 1 and drugaPod 2, so the
        // fault is reported as (3, 2).
        if (drugaPod
            && dodaj(blad(BladDefinicji::PoprzecznaNadWieloma, i + 1, drugaPod,
                          QStringLiteral("Pozycja %1 leży w poprzek na więcej niż jednej karcie (%2 i %3).")
                              .arg(i + 1)
                              .arg(pod)
                              .arg(drugaPod))))
            return wynik;
    }
    return wynik;
}

} // namespace

ProstokatWzorcowy ProstokatKarty(const PozycjaWlasna &p)
{
    // Across swaps width and height but keeps the corner L, T.
    if (p.WPoprzek)
        return {p.L, p.T, WysokoscKartyWzorcowej, SzerokoscKartyWzorcowej};
    return {p.L, p.T, SzerokoscKartyWzorcowej, WysokoscKartyWzorcowej};
}

// The order of tests is blank after trimming, then length of the untrimmed text, then characters.
// Single-line rules refuse newlines and tabs as well. Example: "   " gives BrakNazwy.
WynikSprawdzenia SprawdzNazwe(const QString &nazwa)
{
    if (nazwa.trimmed().isEmpty())
        return blad(BladDefinicji::BrakNazwy, 0, 0, QStringLiteral("Rozkład nie ma nazwy."));
    if (nazwa.size() > MaksDlugoscNazwyRozkladu)
        return blad(BladDefinicji::NazwaZaDluga, 0, 0,
                    QStringLiteral("Nazwa jest za długa (najwyżej %1 znaków).").arg(MaksDlugoscNazwyRozkladu));
    if (!tekstDozwolony(nazwa, false))
        return blad(BladDefinicji::NazwaNiedozwolona, 0, 0, QStringLiteral("Nazwa zawiera niedozwolone znaki."));
    return {};
}

WynikSprawdzenia SprawdzDefinicje(const DefinicjaRozkladu &d)
{
    // An empty list yields the default result, whose ok() is true.
    const QList<WynikSprawdzenia> b = sprawdz(d, true);
    return b.isEmpty() ? WynikSprawdzenia{} : b.first();
}

QList<WynikSprawdzenia> BledyDefinicji(const DefinicjaRozkladu &d)
{
    return sprawdz(d, false);
}

bool TaSamaNazwa(const QString &a, const QString &b)
{
    // Example: "Krzyż " and "krzyż" are the same name.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A trimmed name that is free and fits is returned as it is. A free name that is too long also
// goes to the loop and gets " (2)".
QString WolnaNazwa(const QString &nazwa, const QStringList &zajete)
{
    auto zajeta = [&](const QString &n) {
        for (const QString &z : zajete)
            if (TaSamaNazwa(n, z))
                return true;
        return false;
    };
    const QString baza = nazwa.trimmed();
    if (!zajeta(baza) && baza.size() <= MaksDlugoscNazwyRozkladu)
        return baza;
    // The loop ends because zajete is finite and each k gives a new candidate.
    for (int k = 2;; ++k) {
        const QString dopisek = QStringLiteral(" (%1)").arg(k);
        // Room is left for the suffix: " (2)" is 4 units, so 46 are kept to make 50, and " (10)"
        // leaves 45. Trimming the cut part can make the result shorter.
        QString cz = baza.left(MaksDlugoscNazwyRozkladu - dopisek.size());
        // Never cut between the two halves of a surrogate pair.
        if (!cz.isEmpty() && cz.back().isHighSurrogate())
            cz.chop(1);
        const QString kandydat = cz.trimmed() + dopisek;
        if (!zajeta(kandydat))
            return kandydat;
    }
}

// Uses card boxes, not spacing boxes, and returns the first overlapping upright in list order. A k
// out of range, or an upright k, gives 0.
int KrzyzowanaPozycja(const DefinicjaRozkladu &d, int k)
{
    if (k < 1 || k > d.Pozycje.size() || !d.Pozycje[k - 1].WPoprzek)
        return 0;
    const ProstokatWzorcowy a = ProstokatKarty(d.Pozycje[k - 1]);
    for (int j = 0; j < d.Pozycje.size(); ++j) {
        const PozycjaWlasna &b = d.Pozycje[j];
        if (j != k - 1 && !b.WPoprzek && zachodza(a, ProstokatKarty(b)))
            return j + 1;
    }
    return 0;
}

TozsamoscUkladu TozsamoscUkladu::Wbudowany(int n)
{
    TozsamoscUkladu t;
    t.rodzaj = Rodzaj::Wbudowany;
    t.numer = n;
    return t;
}

// The definition may be left null. Niesiony below always gets one.
TozsamoscUkladu TozsamoscUkladu::Wlasny(qint64 id, std::shared_ptr<const DefinicjaRozkladu> d)
{
    TozsamoscUkladu t;
    t.rodzaj = Rodzaj::Wlasny;
    t.id = id;
    t.definicja = std::move(d);
    return t;
}

TozsamoscUkladu TozsamoscUkladu::Niesiony(DefinicjaRozkladu d)
{
    TozsamoscUkladu t;
    t.rodzaj = Rodzaj::Niesiony;
    t.definicja = std::make_shared<const DefinicjaRozkladu>(std::move(d));
    return t;
}

// Kinds must match first, so a Wlasny and a Niesiony with equal definitions are never equal.
bool TozsamoscUkladu::operator==(const TozsamoscUkladu &o) const
{
    if (rodzaj != o.rodzaj)
        return false;
    switch (rodzaj) {
    case Rodzaj::Brak:
        return true;
    case Rodzaj::Wbudowany:
        return numer == o.numer;
    case Rodzaj::Wlasny:
        // Only the id counts here, not the copy of the definition.
        return id == o.id;
    case Rodzaj::Niesiony:
        // The same pointer, or equal contents when both are set.
        return definicja == o.definicja || (definicja && o.definicja && *definicja == *o.definicja);
    }
    return false;
}
