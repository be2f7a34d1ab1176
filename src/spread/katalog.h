#pragma once
#include "ownspreads/definicja.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The sixteen spreads the program knows, numbered 1..16; 0 means no spread.

// Number of positions of spread n; -1 for any n outside 1..16.
int LiczbaKart(int n);

// Description opening the interpretation; empty for spread 15 and outside 1..16.
QString OpisUkladu(int n);

// Name of spread n; empty outside 1..16.
QString NazwaUkladu(int n);

// The 16 names in spread order (item k-1 names spread k).
QStringList NazwyUkladow();

// Layout constants of one position on the table: top T and left L in pixels.
struct StalaPozycji
{
    int T;
    int L;
};

// Constants of position p of spread n; {0, 0} for a spread or position outside the catalogue.
StalaPozycji StalaUkladu(int n, int p);

// ---- the same questions for any spread: shipped, the user's own, or carried by a reading ----
// For a shipped identity each answers as the functions above; an own or carried
// one answers from its definition (TozsamoscUkladu::definicja), so the table,
// the interpretation, the export and the printout need no second path.

// Number of positions; -1 for no spread or an own one without its definition.
int LiczbaKart(const TozsamoscUkladu &u);
QString OpisUkladu(const TozsamoscUkladu &u);
QString NazwaUkladu(const TozsamoscUkladu &u);
StalaPozycji StalaUkladu(const TozsamoscUkladu &u, int p);
// Whether position p lies across; never for the shipped spreads.
bool PozycjaWPoprzek(const TozsamoscUkladu &u, int p);
// The upright position the card across at p lies over; 0 when none.
int PozycjaKrzyzowana(const TozsamoscUkladu &u, int p);
// Whether position 1 gets the significator line ("[1] Sygnifikator: ").
bool MaSygnifikator(const TozsamoscUkladu &u);
// Heading of position p of an own spread (empty when it has none); nullopt for
// a shipped spread, whose headings live in the card store.
std::optional<QString> NaglowekWlasny(const TozsamoscUkladu &u, int p);
// The spread as a definition (to start a new own spread from it). naglowek
// gives a shipped spread's headings (the card store's), when there is one.
DefinicjaRozkladu DefinicjaUkladu(const TozsamoscUkladu &u,
                                  const std::function<std::optional<QString>(int n, int k)> &naglowek = {});
