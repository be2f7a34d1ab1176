#include "journal/runadnia.h"

#include "spread/katalog.h"
#include "spread/pozycje.h"

KartaWpisu RunyDni::Losuj(std::mt19937 &gen)
{
    std::uniform_int_distribution<int> karta(1, LiczbaKartTalii), strona(0, 1);
    KartaWpisu k;
    k.Pozycja = 1;
    k.NrKarty = karta(gen);
    k.Odwrocona = strona(gen) == 1;
    return k;
}

RunyDni::Wynik RunyDni::Daj(Dziennik *dziennik, const QDateTime &teraz, int talia, const QString &nazwaTalii,
                            const std::function<QString(int, bool)> &nazwaKarty)
{
    Wynik w;
    const QString dzien = teraz.date().toString(Qt::ISODate);
    // A rune kept for this date, also one kept before the clock was turned
    // back, is the rune of the day and is never drawn over.
    if (dziennik) {
        if (auto kept = dziennik->RunaDnia(dzien, &w.Blad)) {
            w.Wpis = *kept;
            w.Zachowana = true;
            return w;
        }
    }
    if (m_tejSesji.contains(dzien)) {
        w.Wpis = m_tejSesji.value(dzien);
        w.Blad = QStringLiteral("Nie można zachować runy dnia w dzienniku.");
        return w;
    }
    WpisDziennika nowy;
    nowy.Rodzaj = RodzajWpisu::RunaDnia;
    nowy.Dzien = dzien;
    nowy.Czas = teraz;
    nowy.NumerTalii = talia;
    nowy.NazwaTalii = nazwaTalii;
    // One position: laid again, it is the one-card spread.
    for (int n = 1; n <= 16; ++n)
        if (LiczbaKart(n) == 1)
            nowy.NumerUkladu = n;
    nowy.NazwaUkladu = NazwaUkladu(nowy.NumerUkladu);
    nowy.Pochodzenie = PochodzenieKart::Losowo;
    KartaWpisu k = Losuj(m_gen);
    k.Nazwa = nazwaKarty ? nazwaKarty(k.NrKarty, k.Odwrocona) : QString();
    nowy.Karty = {k};
    if (dziennik) {
        QString blad;
        // Another copy may have kept the day's rune meanwhile: the journal
        // keeps the first and hands it back.
        if (auto kept = dziennik->ZachowajRuneDnia(nowy, &blad)) {
            w.Wpis = *kept;
            w.Zachowana = true;
            return w;
        }
        w.Blad = blad;
    }
    if (w.Blad.isEmpty())
        w.Blad = QStringLiteral("Nie można zachować runy dnia w dzienniku.");
    m_tejSesji.insert(dzien, nowy);
    w.Wpis = nowy;
    return w;
}
