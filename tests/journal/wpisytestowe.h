#pragma once
// Entries for the journal's tests and its writer process.
#include "journal/wpis.h"
#include "spread/katalog.h"

#include <QCryptographicHash>

namespace TestSupport {

// A whole reading of spread `uklad`; its text tells its cards, so that a
// reader can check an entry is whole without knowing how it was made.
inline WpisDziennika WpisProbny(int uklad, int ziarno, const QString &pytanie = {})
{
    WpisDziennika w;
    w.NumerTalii = 1 + ziarno % 3;
    w.NazwaTalii = QStringLiteral("Talia %1").arg(w.NumerTalii);
    w.NumerUkladu = uklad;
    w.NazwaUkladu = NazwaUkladu(uklad);
    w.Pochodzenie = static_cast<PochodzenieKart>(ziarno % 5);
    w.Pytanie = pytanie.isNull() ? QStringLiteral("Pytanie %1").arg(ziarno) : pytanie;
    for (int p = 1; p <= LiczbaKart(uklad); ++p) {
        const int nr = (ziarno + p * 5) % 24 + 1;
        w.Karty.append(KartaWpisu{p, nr, (ziarno + p) % 2 == 1, QStringLiteral("Karta %1").arg(nr)});
    }
    QStringList opis;
    for (const KartaWpisu &k : w.Karty)
        opis << QStringLiteral("%1:%2%3").arg(k.Pozycja).arg(k.NrKarty).arg(k.Odwrocona ? "R" : "");
    w.Tekst = opis.join(QLatin1Char(' ')) + QStringLiteral("\n") + QString(500 + ziarno % 700, QLatin1Char('x'));
    return w;
}

// True when an entry read back is whole: its text names exactly its cards.
inline bool WpisCaly(const WpisDziennika &w)
{
    if (w.Karty.size() != LiczbaKart(w.NumerUkladu))
        return false;
    QStringList opis;
    for (const KartaWpisu &k : w.Karty)
        opis << QStringLiteral("%1:%2%3").arg(k.Pozycja).arg(k.NrKarty).arg(k.Odwrocona ? "R" : "");
    return w.Tekst.section(QLatin1Char('\n'), 0, 0) == opis.join(QLatin1Char(' '));
}

} // namespace TestSupport
