#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownspreads/definicja.h"
#include "spread/pozycje.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// The designer's work on one definition, without any window: positions are
// added, removed, reordered, moved and turned here, and the live checks are
// read from here. The window only paints and forwards input.

// How far (reference units) a card may be moved beyond the table's edge: it
// stays in sight and can be taken back, but lies outside and is refused.
inline constexpr int MarginesProjektu = 40;
// Arrow keys move the chosen position by this much; with Shift by 1.
inline constexpr int KrokKlawisza = 5;

// The reduced table in a picture of some size: the reference table plus the
// margin, scaled as a whole to fit.
struct WidokStolu
{
    double skala = 1.0;
    QPointF poczatek; // pixel where the table's corner (0, 0) lies

    static WidokStolu Dopasuj(QSize obraz);
    QRectF NaPiksele(const ProstokatWzorcowy &r) const;
    QRectF Stol() const; // the table itself, in pixels
    QPointF NaJednostki(QPointF piksel) const;
};

// The outcome of the live checks.
struct StanProjektu
{
    QString powodNazwy;     // empty when the name is fine
    QStringList powody;     // the positions' faults, one line each, in position order
    QSet<int> czerwone;     // positions (1-based) drawn red
    bool kompletny = false; // whole, and its name is free
};

class ProjektRozkladu
{
public:
    // zajete: names of every other spread (the shipped ones and the other own).
    explicit ProjektRozkladu(DefinicjaRozkladu d = {}, QStringList zajete = {});

    // A new spread: no name yet, one upright position in the middle of the table.
    static DefinicjaRozkladu NowaDefinicja();
    // A copy to start from: the same places, headings and description under
    // a name not yet taken.
    static DefinicjaRozkladu Kopia(const DefinicjaRozkladu &wzor, const QStringList &zajete);

    const DefinicjaRozkladu &Definicja() const { return m_d; }
    int Liczba() const { return int(m_d.Pozycje.size()); }
    const PozycjaWlasna &Pozycja(int k) const { return m_d.Pozycje[k - 1]; }
    // For each position now (1-based), its number when the designer opened; 0 for added ones.
    const QList<int> &Pochodzenie() const { return m_pochodzenie; }

    int Wybrana() const { return m_wybrana; }
    void Wybierz(int k); // 0 or out of range: none

    void UstawNazwe(const QString &nazwa) { m_d.Nazwa = nazwa; }
    void UstawOpis(const QString &opis) { m_d.Opis = opis; }
    void UstawSygnifikator(bool tak) { m_d.Sygnifikator = tak; }
    void UstawNaglowek(int k, const QString &naglowek);

    // Adds an upright position after the last, on the first free place of the
    // table, and chooses it; 0 when the spread has all its positions already.
    int Dodaj();
    // Removes position k; those after it move up by one. The choice stays on
    // the same number (or the new last one).
    bool Usun(int k);
    // Swaps position k with the one before or after it; the choice follows.
    bool WGore(int k);
    bool WDol(int k);

    // Moves position k by (dx, dy) units from where it lies, or puts its
    // corner at (L, T); kept within the margin around the table. False when
    // it did not move.
    bool Przesun(int k, int dx, int dy);
    bool UstawMiejsce(int k, int L, int T);
    // Turns position k across or back about its own centre.
    bool Obroc(int k);

    // The position whose card lies at a point (units), the one on top first:
    // cards across lie above upright ones, later numbers above earlier ones.
    int Trafiona(QPointF punkt) const;
    // Numbers in the order they are painted (the last on top).
    QList<int> KolejnoscRysowania() const;

    // The live checks; the name is also checked against the taken names.
    StanProjektu Sprawdz() const;

    // What a screen reader says of position k: number, heading, place, across.
    QString OpisDostepny(int k) const;
    // The list's line for position k.
    QString WierszListy(int k) const;

private:
    bool wZakresie(int k) const { return k >= 1 && k <= Liczba(); }
    QPoint wGranicach(const PozycjaWlasna &p, int L, int T) const;

    DefinicjaRozkladu m_d;
    QStringList m_zajete;
    QList<int> m_pochodzenie;
    int m_wybrana = 0;
};

// The cards of a spread lying on the table, carried into its changed definition.
struct KartyPoZmianie
{
    // Numbers (before the change) of removed positions that hold a card: the
    // table cannot keep them and is cleared instead, after a question.
    QList<int> usunieteZKartami;
    // The new positions: each keeps the card of the position it came from;
    // an added one takes the next card the deal drew beyond the spread's
    // count, or a card drawn now that is not on the table yet.
    TablicaPozycji pozycje{};
};
// pochodzenie as ProjektRozkladu::Pochodzenie(); losuj(n) gives 0..n-1 at random.
KartyPoZmianie PrzeniesKarty(const TablicaPozycji &stare, int staraLiczba, const QList<int> &pochodzenie,
                             const std::function<int(int)> &losuj);
