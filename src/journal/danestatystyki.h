#pragma once
#include "journal/dziennik.h"
#include "journal/statystyka.h"
#include "journal/wpis.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// What the chart and the outcomes need of one journal entry.
struct WpisStatystyki
{
    qint64 Id = 0;
    RodzajWpisu Rodzaj = RodzajWpisu::Odczyt;
    PochodzenieKart Pochodzenie = PochodzenieKart::Losowo;
    QDate Data; // the local date it was kept, as the list's date filter sees it
    int NumerUkladu = 0;
    // Bit n set: rune n (1..24) came up, or came up reversed. A rune is in a
    // reading at most once, so this is all the test needs of its cards.
    quint32 Runy = 0, Odwrocone = 0;
};

// All entries of the journal, read in two passes (entries, then cards); an
// error leaves *blad set and what was read so far.
QVector<WpisStatystyki> WczytajDoStatystyki(const QSqlDatabase &baza, QString *blad = nullptr);

// The readings the test counts, narrowed as the journal's filters say.
struct WyborDoTestu
{
    bool TakzeReczne = false; // "także ułożone ręcznie"
    int Uklad = 0;            // 1..16: that shipped spread only
    bool TylkoRunyDni = false;
    QDate Od, Do; // inclusive; invalid: open
};

// Only draws are compared with chance: readings dealt at random and left as
// dealt and the days' runes; readings laid by hand (stones from a bag) when
// ticked. Cards changed by hand after a deal, or opened from a file or from
// the journal, were chosen by a person and never count.
bool DoTestu(const WpisStatystyki &w, const WyborDoTestu &wybor);

// The tested readings of the journal, ready for ZbadajOdczyty.
QList<OdczytTestowany> OdczytyDoTestu(const QVector<WpisStatystyki> &wpisy, const WyborDoTestu &wybor);

// The outcome of an entry as the outcomes view counts it; a day's rune is
// shown as a spread of its own, "Runa dnia", after the shipped ones.
OdczytWyniku DoWynikow(const SkrotWpisu &s);
