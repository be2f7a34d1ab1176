/*
 * Loads the journal for the statistics and picks the readings that go into the chance test.
 * WczytajDoStatystyki reads the entries ordered by id and then the cards ordered by entry and
 * position. It merges the two in one forward walk into per-entry bitmasks of runes and reversals.
 * DoTestu filters by date, kind, spread and origin, and OdczytyDoTestu turns the masks back into
 * card lists. DoWynikow maps an entry summary to an outcome record, with daily runes filed under
 * spread 17.
 */
#include "journal/danestatystyki.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The local date of keeping: the stored instant moved by the offset of that moment.
QDate DataLokalna(qint64 ms, int strefaS)
{
    // This division rounds down for negative values too, so an instant 1 ms before the epoch gives
    // -((1 + 86399999) / 86400000), which is -1, the day before. An offset of 3600 seconds moves
    // the instant by one hour before the day is taken.
    constexpr qint64 MsDnia = 86'400'000;
    const qint64 t = ms + qint64(strefaS) * 1000;
    const qint64 dni = t >= 0 ? t / MsDnia : -((-t + MsDnia - 1) / MsDnia);
    return QDate(1970, 1, 1).addDays(dni);
}

} // namespace

QVector<WpisStatystyki> WczytajDoStatystyki(const QSqlDatabase &baza, QString *blad)
{
    QVector<WpisStatystyki> wpisy;
    QSqlQuery q(baza);
    q.setForwardOnly(true);
    // On failure the result is empty and the error text goes to blad when it is given.
    if (!q.exec(QStringLiteral("SELECT id, rodzaj, czas, strefa, uklad, pochodzenie FROM wpisy ORDER BY id"))) {
        if (blad)
            *blad = q.lastError().text();
        return wpisy;
    }
    while (q.next()) {
        WpisStatystyki w;
        w.Id = q.value(0).toLongLong();
        w.Rodzaj = static_cast<RodzajWpisu>(q.value(1).toInt());
        w.Data = DataLokalna(q.value(2).toLongLong(), q.value(3).toInt());
        w.NumerUkladu = q.value(4).toInt();
        w.Pochodzenie = static_cast<PochodzenieKart>(q.value(5).toInt());
        wpisy.append(w);
    }
    // Cards in the order of their key (entry, position), walked beside the
    // entries in the order of their ids: no lookup per card.
    // Number and orientation in one value: a third fewer values to fetch.
    if (!q.exec(QStringLiteral("SELECT wpis, nr * 2 + (odwrocona <> 0) FROM karty ORDER BY wpis, pozycja"))) {
        // If the card query fails, the entries come back without runes.
        if (blad)
            *blad = q.lastError().text();
        return wpisy;
    }
    qsizetype i = 0;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // Both lists are sorted by id, so i only ever moves forward. A card whose entry id is
        // absent fails the equality check below.
        while (i < wpisy.size() && wpisy[i].Id < id)
            ++i;
        // Cards after the last entry can match nothing, so the walk stops.
        if (i == wpisy.size())
            break;
        const qint64 karta = q.value(1).toLongLong();
        // This undoes nr * 2 + reversed: a value of 7 gives rune 3, reversed.
        const qint64 nr = karta >> 1;
        // Rune r sets bit r, and numbers outside 1..LiczbaRun are dropped.
        if (wpisy[i].Id != id || nr < 1 || nr > LiczbaRun)
            continue;
        const quint32 bit = 1u << nr;
        WpisStatystyki &w = wpisy[i];
        if (w.Runy & bit) // a repeat in a damaged entry: the first one stands
            continue;
        w.Runy |= bit;
        if (karta & 1)
            w.Odwrocone |= bit;
    }
    return wpisy;
}

bool DoTestu(const WpisStatystyki &w, const WyborDoTestu &wybor)
{
    // An invalid date means no bound on that side.
    if ((wybor.Od.isValid() && w.Data < wybor.Od) || (wybor.Do.isValid() && w.Data > wybor.Do))
        return false;
    if (w.Rodzaj == RodzajWpisu::RunaDnia)
        return wybor.Uklad == 0; // a spread filter of its own
    // Kinds other than a reading are left out, and so are all readings when only daily runes are
    // wanted.
    if (w.Rodzaj != RodzajWpisu::Odczyt || wybor.TylkoRunyDni)
        return false;
    if (wybor.Uklad != 0 && w.NumerUkladu != wybor.Uklad)
        return false;
    // Drawn cards always count; cards laid by hand count only with TakzeReczne; any other origin
    // never counts.
    return w.Pochodzenie == PochodzenieKart::Losowo || (wybor.TakzeReczne && w.Pochodzenie == PochodzenieKart::Recznie);
}

QList<OdczytTestowany> OdczytyDoTestu(const QVector<WpisStatystyki> &wpisy, const WyborDoTestu &wybor)
{
    QList<OdczytTestowany> odczyty;
    for (const WpisStatystyki &w : wpisy) {
        if (!DoTestu(w, wybor))
            continue;
        OdczytTestowany o;
        o.recznie = w.Rodzaj == RodzajWpisu::Odczyt && w.Pochodzenie == PochodzenieKart::Recznie;
        // The cards come back in rune order, not table order, each rune at most once because the
        // mask holds one bit per rune.
        for (int r = 1; r <= LiczbaRun; ++r)
            if (w.Runy & (1u << r))
                o.karty.append(TPozycja{r, (w.Odwrocone & (1u << r)) != 0});
        odczyty.append(std::move(o));
    }
    return odczyty;
}

OdczytWyniku DoWynikow(const SkrotWpisu &s)
{
    OdczytWyniku o;
    if (s.Rodzaj == RodzajWpisu::RunaDnia) {
        // 17 is the same number as TFDziennik::FiltrRunDni, so daily runes form a spread of their
        // own in the outcomes.
        o.nrUkladu = 17;
        o.uklad = QStringLiteral("Runa dnia");
    } else {
        o.nrUkladu = s.NumerUkladu;
        o.uklad = s.NazwaUkladu;
    }
    for (int r = 1; r <= LiczbaRun; ++r)
        if (s.MaskaKart & (1u << r))
            o.runy << r;
    // Every outcome other than ZaWczesnie counts as decided, and only Sprawdzilo counts as having
    // come true.
    o.rozstrzygniety = s.Wynik != WynikWpisu::ZaWczesnie;
    o.sprawdzilo = s.Wynik == WynikWpisu::Sprawdzilo;
    return o;
}
