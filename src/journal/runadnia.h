#pragma once
#include "journal/dziennik.h"

#include <QDate>
#include <QHash>
#include <functional>
#include <random>

// The day's rune: drawn once for a calendar day (local time), uniformly from
// the deck's 24 and reversed with chance one half, then the same for the
// rest of that day. Kept in the journal at once; where the journal cannot be
// written, it stays the same for the program's run.
class RunyDni
{
public:
    struct Wynik
    {
        WpisDziennika Wpis;
        bool Zachowana = false; // kept in the journal (now or earlier)
        QString Blad;           // why it could not be kept
    };
    // nazwaKarty(nr, odwrocona): the display name of a card of the deck.
    Wynik Daj(Dziennik *dziennik, const QDateTime &teraz, int talia, const QString &nazwaTalii,
              const std::function<QString(int, bool)> &nazwaKarty);
    // The draw itself, from a given generator.
    static KartaWpisu Losuj(std::mt19937 &gen);

private:
    QHash<QString, WpisDziennika> m_tejSesji; // days whose rune could not be kept
    std::mt19937 m_gen{std::random_device{}()};
};
