#include "journal/danestatystyki.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The local date of keeping: the stored instant moved by the offset of that moment.
QDate DataLokalna(qint64 ms, int strefaS)
{
    constexpr qint64 MsDnia = 86'400'000;
    const qint64 t = ms + qint64(strefaS) * 1000;
    const qint64 dni = t >= 0 ? t / MsDnia : -((-t + MsDnia - 1) / MsDnia);
    return QDate(1970, 1, 1).addDays(dni);
}

} // namespace

QVector<WpisStatystyki> WczytajDoStatystyki(const QSqlDatabase &baza, QString *blad)
{
    QVector<WpisStatystyki> wpisy;
    QHash<qint64, qsizetype> indeks;
    QSqlQuery q(baza);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, rodzaj, czas, strefa, uklad, nazwa_ukladu, pochodzenie, wynik FROM wpisy "
                               "ORDER BY id"))) {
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
        w.NazwaUkladu = q.value(5).toString();
        w.Pochodzenie = static_cast<PochodzenieKart>(q.value(6).toInt());
        w.Wynik = static_cast<WynikWpisu>(q.value(7).toInt());
        indeks.insert(w.Id, wpisy.size());
        wpisy.append(std::move(w));
    }
    if (!q.exec(QStringLiteral("SELECT wpis, nr, odwrocona FROM karty ORDER BY wpis, pozycja"))) {
        if (blad)
            *blad = q.lastError().text();
        return wpisy;
    }
    qint64 poprzedni = -1;
    WpisStatystyki *biezacy = nullptr;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (id != poprzedni) {
            poprzedni = id;
            const auto i = indeks.constFind(id);
            biezacy = i == indeks.constEnd() ? nullptr : &wpisy[*i];
        }
        if (biezacy)
            biezacy->Karty.append(TPozycja{q.value(1).toInt(), q.value(2).toBool()});
    }
    return wpisy;
}

bool DoTestu(const WpisStatystyki &w, const WyborDoTestu &wybor)
{
    if ((wybor.Od.isValid() && w.Data < wybor.Od) || (wybor.Do.isValid() && w.Data > wybor.Do))
        return false;
    if (w.Rodzaj == RodzajWpisu::RunaDnia)
        return wybor.Uklad == 0; // a spread filter of its own
    if (w.Rodzaj != RodzajWpisu::Odczyt || wybor.TylkoRunyDni)
        return false;
    if (wybor.Uklad != 0 && w.NumerUkladu != wybor.Uklad)
        return false;
    return w.Pochodzenie == PochodzenieKart::Losowo || (wybor.TakzeReczne && w.Pochodzenie == PochodzenieKart::Recznie);
}

QList<OdczytTestowany> OdczytyDoTestu(const QVector<WpisStatystyki> &wpisy, const WyborDoTestu &wybor)
{
    QList<OdczytTestowany> odczyty;
    for (const WpisStatystyki &w : wpisy)
        if (DoTestu(w, wybor))
            odczyty.append(
                OdczytTestowany{w.Karty, w.Rodzaj == RodzajWpisu::Odczyt && w.Pochodzenie == PochodzenieKart::Recznie});
    return odczyty;
}

OdczytWyniku DoWynikow(const SkrotWpisu &s)
{
    OdczytWyniku o;
    if (s.Rodzaj == RodzajWpisu::RunaDnia) {
        o.nrUkladu = 17;
        o.uklad = QStringLiteral("Runa dnia");
    } else {
        o.nrUkladu = s.NumerUkladu;
        o.uklad = s.NazwaUkladu;
    }
    for (int r = 1; r <= LiczbaRun; ++r)
        if (s.MaskaKart & (1u << r))
            o.runy << r;
    o.rozstrzygniety = s.Wynik != WynikWpisu::ZaWczesnie;
    o.sprawdzilo = s.Wynik == WynikWpisu::Sprawdzilo;
    return o;
}
