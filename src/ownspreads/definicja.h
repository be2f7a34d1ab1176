#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A spread of the user's own: what the catalogue needs to deal, read, print and
// save it like a shipped one. Places are in the 900 x 640 reference table in
// which the shipped spreads' constants T (top) and L (left) are given.

inline constexpr int SzerokoscStoluWzorcowego = 900;
inline constexpr int WysokoscStoluWzorcowego = 640;
// A card lying upright; across it is 122 x 80 and T, L are the corner of that box.
inline constexpr int SzerokoscKartyWzorcowej = 80;
inline constexpr int WysokoscKartyWzorcowej = 122;
// Cards are kept apart with this box, so that they stay apart after the wide
// screen's scale (frames of 114 x 173 against 1.4 x 80 x 122).
inline constexpr int SzerokoscOdstepu = 82;
inline constexpr int WysokoscOdstepu = 124;
// Like a deck's name.
inline constexpr int MaksDlugoscNazwyRozkladu = 50;
inline constexpr int MaksPozycjiRozkladu = 15;

// One position of an own spread.
struct PozycjaWlasna
{
    QString Naglowek;      // written before the card's name in the interpretation
    int T = 0;             // top, reference units
    int L = 0;             // left, reference units
    bool WPoprzek = false; // lies across (turned 90 degrees)

    bool operator==(const PozycjaWlasna &) const = default;
};

// A whole own spread: position k is Pozycje[k - 1].
struct DefinicjaRozkladu
{
    QString Nazwa;
    QString Opis;              // opens the interpretation
    bool Sygnifikator = false; // position 1 gets the significator line
    QList<PozycjaWlasna> Pozycje;

    bool operator==(const DefinicjaRozkladu &) const = default;
};

// The box a position's card covers in reference units (122 x 80 across).
struct ProstokatWzorcowy
{
    int x = 0, y = 0, w = 0, h = 0;
};
ProstokatWzorcowy ProstokatKarty(const PozycjaWlasna &p);

// What keeps a definition from being whole.
enum class BladDefinicji
{
    Brak,
    BrakNazwy,               // empty or only blanks
    NazwaZaDluga,            // more than MaksDlugoscNazwyRozkladu characters
    NazwaNiedozwolona,       // control characters, NULs or broken text
    ZaMaloPozycji,           // none
    ZaDuzoPozycji,           // more than MaksPozycjiRozkladu
    PozaStolem,              // the card does not lie wholly inside the reference table
    Nakladanie,              // two upright positions overlap
    PoprzecznaNadWieloma,    // a card across lies over more than one upright card
    PoprzecznaNadPoprzeczna, // a card across lies over another card across
    OpisZaDlugi,             // description or heading beyond MaksDlugoscTekstu
};

// Descriptions and headings longer than this are refused (a file of ours is small).
inline constexpr int MaksDlugoscTekstu = 20000;

struct WynikSprawdzenia
{
    BladDefinicji blad = BladDefinicji::Brak;
    int pozycja = 0; // position at fault, 1-based; 0 for the name or the whole list
    int druga = 0;   // the other position of an overlap; 0 otherwise
    QString powod;   // for the user, in Polish; empty when whole

    bool ok() const { return blad == BladDefinicji::Brak; }
};

// Whether the definition is whole, and if not the first reason why
// (name, then number of positions, then each position in order).
WynikSprawdzenia SprawdzDefinicje(const DefinicjaRozkladu &d);

// Every fault of the definition (for a designer that marks all of them);
// empty when whole.
QList<WynikSprawdzenia> BledyDefinicji(const DefinicjaRozkladu &d);

// The name's own fault (empty, too long, forbidden characters), uniqueness aside.
WynikSprawdzenia SprawdzNazwe(const QString &nazwa);

// Whether the two names are the same spread name (compared as the user sees them:
// case folded, blanks at the ends ignored).
bool TaSamaNazwa(const QString &a, const QString &b);

// nazwa when no name in zajete is the same; otherwise nazwa with " (2)", " (3)", ...
// appended, the name cut first so that the result stays within the length limit.
QString WolnaNazwa(const QString &nazwa, const QStringList &zajete);

// The upright position a card across at position k (1-based) lies over; 0 when
// it lies over none or is upright.
int KrzyzowanaPozycja(const DefinicjaRozkladu &d, int k);

// Which spread: a shipped one (1..16), the user's own (an id in rozklady.db),
// or a definition carried by a reading (a reading file or the journal) that
// needs no store.
struct TozsamoscUkladu
{
    enum class Rodzaj
    {
        Brak,
        Wbudowany,
        Wlasny,
        Niesiony,
    };

    Rodzaj rodzaj = Rodzaj::Brak;
    int numer = 0; // 1..16 for Wbudowany
    qint64 id = 0; // for Wlasny
    // The definition for Niesiony; for Wlasny a copy as it was read from the store.
    std::shared_ptr<const DefinicjaRozkladu> definicja;

    static TozsamoscUkladu Wbudowany(int n);
    static TozsamoscUkladu Wlasny(qint64 id, std::shared_ptr<const DefinicjaRozkladu> d = {});
    static TozsamoscUkladu Niesiony(DefinicjaRozkladu d);

    bool jestWbudowany() const { return rodzaj == Rodzaj::Wbudowany; }
    bool jestWlasny() const { return rodzaj == Rodzaj::Wlasny || rodzaj == Rodzaj::Niesiony; }
    bool pusty() const { return rodzaj == Rodzaj::Brak; }
    // Same spread: same number, same id, or equal carried definitions.
    bool operator==(const TozsamoscUkladu &o) const;
};
