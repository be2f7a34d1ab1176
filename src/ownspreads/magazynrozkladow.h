#pragma once
#include "ownspreads/definicja.h"

#include <QList>
#include <QString>

#include <optional>

// The user's own spreads, in rozklady.db (SQLite). Each change is one
// transaction. A file that is busy (another copy of the program) is waited for
// and never counted as damaged; a path that cannot be used (a folder, a pipe,
// read-only, a full disk) leaves the file as it is and the store unavailable;
// only a file SQLite calls not a database or corrupt is moved aside (renamed
// beside itself with the date) and a new one started.

struct WpisRozkladu
{
    qint64 id = 0;
    DefinicjaRozkladu definicja;
};

class MagazynRozkladow
{
public:
    static constexpr int WersjaSchematu = 1;

    MagazynRozkladow();
    ~MagazynRozkladow();
    MagazynRozkladow(const MagazynRozkladow &) = delete;
    MagazynRozkladow &operator=(const MagazynRozkladow &) = delete;

    // False when the store is unavailable, with *komunikat naming the file.
    // True with a non-empty *komunikat when a damaged file was moved aside.
    bool Otworz(const QString &sciezka, QString *komunikat);
    bool Otwarty() const { return m_otwarty; }
    QString Sciezka() const { return m_sciezka; }

    // Ordered by name; rows that do not hold a whole definition are left out.
    QList<WpisRozkladu> Lista() const;
    std::optional<DefinicjaRozkladu> Definicja(qint64 id) const;
    // Names of the own spreads (for the free-name rule).
    QStringList Nazwy() const;

    // Adds a whole definition under a free name (among zajete and the store's
    // own names); 0 with *blad when refused or not written.
    qint64 Dodaj(DefinicjaRozkladu d, const QStringList &zajete, QString *blad, QString *nadanaNazwa = nullptr);
    // Replaces the definition kept under id; its name must stay free.
    bool Zmien(qint64 id, const DefinicjaRozkladu &d, const QStringList &zajete, QString *blad);
    bool Usun(qint64 id, QString *blad);

private:
    bool Wykonaj(const QString &sql, const QVariantList &wartosci, QString *blad, qint64 *noweId = nullptr);

    QString m_polaczenie;
    QString m_sciezka;
    bool m_otwarty = false;
};
