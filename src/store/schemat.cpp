/*
 * Defines the card store's tables and indexes as SQL statements for a fresh store, and checks an
 * open store for the column of sharp pictures. The statement list runs in order, so each table is
 * created before the index built on it.
 */
#include "store/schemat.h"

#include <QSqlDatabase>
#include <QSqlQuery>

QStringList Schemat::instrukcjeTworzenia()
{
    // SQLite matches table and column names without regard to case, which the
    // program's statements rely on ("KartyGraf", "numertalii", ...).
    return {
        "CREATE TABLE kartygraf (ID INTEGER NOT NULL, NrKarty INTEGER NOT NULL, "
        "NumerTalii INTEGER NOT NULL, NazwaTalii VARCHAR(50), NazwaKarty VARCHAR(50), "
        "Obrazek800 BLOB, Obrazek1024 BLOB, ObrazekBig BLOB, ObrazekMaly BLOB, Obrazek2x BLOB)",
        "CREATE INDEX kartygraf_talia ON kartygraf (NumerTalii, NrKarty)",
        "CREATE TABLE Koszulki (NumerTalii INTEGER PRIMARY KEY, Koszulka BLOB)",
        "CREATE TABLE Tla (ID INTEGER PRIMARY KEY, Nazwa VARCHAR(30), Tlo BLOB, MaleTlo BLOB)",
        "CREATE TABLE Karty (NrUkladu INTEGER NOT NULL, NrKarty INTEGER NOT NULL, Opis TEXT, "
        "PRIMARY KEY (NrUkladu, NrKarty))",
        "CREATE TABLE pary (NrPierwszej INTEGER NOT NULL, Czy1wszaOdwrocona BOOLEAN NOT NULL, "
        "NrDrugiej INTEGER NOT NULL, Czy2gaOdwrocona BOOLEAN NOT NULL, opis TEXT)",
        "CREATE INDEX pary_karta ON pary (NrPierwszej, Czy1wszaOdwrocona, NrDrugiej, Czy2gaOdwrocona)",
    };
}

bool Schemat::MaKolumneOstra(const QSqlDatabase &b, const QString &schemat)
{
    QSqlQuery q(b);
    // table_info gives one row per column of kartygraf; the schema name goes into the statement
    // text, so "main" or an attached name selects the store.
    if (!q.exec(QStringLiteral("PRAGMA %1.table_info(kartygraf)").arg(schemat)))
        return false;
    // Field 1 of each row is the column name, matched without case: a column named "obrazek2x"
    // counts.
    while (q.next())
        if (q.value(1).toString().compare(QLatin1String(KolumnaOstra), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
