#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>

// One entry of the journal as the program and the exchange file see it.

// What an entry is. Stored as a number; new kinds only ever get new numbers.
enum class RodzajWpisu
{
    Odczyt = 0,   // a reading laid on the table
    RunaDnia = 1, // the day's rune
};

// How the cards of a reading came on the table.
enum class PochodzenieKart
{
    Losowo = 0,          // dealt at random
    LosowoZmienione = 1, // dealt at random, then turned or replaced by hand
    Recznie = 2,         // laid by hand (a reading cast with real stones)
    ZPliku = 3,          // opened from a spread file
    ZDziennika = 4,      // opened from the journal
};

// What became of the reading; the journal starts every entry as "too early".
enum class WynikWpisu
{
    ZaWczesnie = 0,
    Sprawdzilo = 1,
    Czesciowo = 2,
    NieSprawdzilo = 3,
};

QString NazwaWyniku(WynikWpisu w); // the caption the journal window shows
QString NazwaPochodzenia(PochodzenieKart p);
QString NazwaRodzaju(RodzajWpisu r);

struct KartaWpisu
{
    int Pozycja = 0; // 1..15
    int NrKarty = 0; // 1..24
    bool Odwrocona = false;
    QString Nazwa; // the display name as it read when the entry was kept
    bool operator==(const KartaWpisu &) const = default;
};

struct WpisDziennika
{
    qint64 Id = 0; // the row in this journal; 0 before it is kept
    QString Uuid;  // the identity that travels with the entry (exchange files)
    RodzajWpisu Rodzaj = RodzajWpisu::Odczyt;
    QDateTime Czas; // when it was kept, with the local offset of that moment
    QString Dzien;  // the day's rune's date (yyyy-MM-dd); empty for readings
    int NumerTalii = 0;
    QString NazwaTalii;
    // A shipped spread has its number 1..16 and no definition; an own spread
    // has number 0 and a copy of its definition (JSON text, kept as given).
    int NumerUkladu = 0;
    QString NazwaUkladu;
    QString DefinicjaUkladu;
    PochodzenieKart Pochodzenie = PochodzenieKart::Losowo;
    QString Pytanie;
    QString Tekst; // the text area's text as it stood
    QString Notatka;
    WynikWpisu Wynik = WynikWpisu::ZaWczesnie;
    QVector<KartaWpisu> Karty; // in position order

    bool operator==(const WpisDziennika &) const = default;
};
