/*
 * Keeps a writable copy of the shipped card store in the user's folder and brings it up to date
 * when the shipped file changes. PrzygotujMagazynUzytkownika holds a lock file while it works.
 * With no copy yet, it reads the shipped deck and background numbers and copies the file whole.
 * Otherwise it compares the shipped file's size and time with the sign kept in a side file, and
 * when they differ, Aktualizuj moves the shipped content in through an attached database in one
 * transaction. The side file maps shipped numbers to the user's, so later updates replace the same
 * rows and leave the user's imports alone.
 */
#include "store/magazynuzytkownika.h"

#include "store/schemat.h"

#include "disk/zapisbezpieczny.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <unistd.h>

namespace {

// Numbers the temporary connections of this file; each is used once and then removed.
QAtomicInt licznik;

// Which shipped store the user's store was last brought up to date with, and
// under which numbers its shipped decks and backgrounds live there.
struct Pochodzenie
{
    QString znak;
    QMap<int, int> talie; // shipped deck number -> the user's
    QMap<int, int> tla;   // shipped background ID -> the user's
};

QString PlikPochodzenia(const QString &folder)
{
    return folder + QLatin1String(Schemat::PlikMagazynu) + QStringLiteral(".pochodzenie");
}

// Only lines with three space-separated fields are used. "wysylany a b" gives the sign "a b", and
// "talia 3 7" maps shipped deck 3 to user deck 7; a later line for the same number wins. Only the
// first 64 KiB are read. A missing file gives no mappings and no sign, so the comparison in
// PrzygotujMagazynUzytkownika fails and an update runs.
Pochodzenie CzytajPochodzenie(const QString &plik)
{
    Pochodzenie p;
    QFile f(plik);
    if (!QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly))
        return p;
    const QList<QByteArray> wiersze = f.read(64 * 1024).split('\n');
    for (const QByteArray &w : wiersze) {
        const QList<QByteArray> pola = w.trimmed().split(' ');
        if (pola.size() == 3 && pola[0] == "wysylany") {
            p.znak = QString::fromLatin1(pola[1] + ' ' + pola[2]);
        } else if (pola.size() == 3 && (pola[0] == "talia" || pola[0] == "tlo")) {
            bool ok1 = false, ok2 = false;
            const int z = pola[1].toInt(&ok1), na = pola[2].toInt(&ok2);
            if (ok1 && ok2)
                (pola[0] == "talia" ? p.talie : p.tla).insert(z, na);
        }
    }
    return p;
}

bool ZapiszPochodzenie(const QString &plik, const Pochodzenie &p, QString *blad)
{
    // Writes the format CzytajPochodzenie reads, with the maps in ascending key order; a failure
    // of ZapiszBezpiecznie is reported only when blad is given.
    QByteArray t = "wysylany " + p.znak.toLatin1() + '\n';
    for (auto i = p.talie.cbegin(); i != p.talie.cend(); ++i)
        t += "talia " + QByteArray::number(i.key()) + ' ' + QByteArray::number(i.value()) + '\n';
    for (auto i = p.tla.cbegin(); i != p.tla.cend(); ++i)
        t += "tlo " + QByteArray::number(i.key()) + ' ' + QByteArray::number(i.value()) + '\n';
    QString powod;
    if (ZapiszBezpiecznie(plik, t, &powod))
        return true;
    if (blad)
        *blad = QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(QDir::toNativeSeparators(plik), powod);
    return false;
}

QString ZnakPliku(const QFileInfo &i)
{
    // Two numbers, the size in bytes and the modification time in milliseconds; a change in either
    // counts as a new shipped store.
    return QStringLiteral("%1 %2").arg(i.size()).arg(i.lastModified().toMSecsSinceEpoch());
}

// A copy that is either whole under its final name or not there at all.
bool KopiujCaly(const QString &z, const QString &do_, QString *blad)
{
    // The process ID keeps two running copies of the program from sharing a temporary name.
    const QString tymczasowy = do_ + QStringLiteral(".kopia-%1").arg(QCoreApplication::applicationPid());
    // QFile::copy refuses to overwrite an existing file, so a leftover from an earlier run is
    // removed first.
    QFile::remove(tymczasowy);
    bool ok = QFile::copy(z, tymczasowy);
    QString powod = ok ? QString() : QStringLiteral("Kopiowanie nie powiodło się.");
    if (ok) {
        QFile f(tymczasowy);
        // fsync pushes the copied data to disk before the rename makes it visible under the final
        // name.
        ok = f.open(QIODevice::ReadWrite) && ::fsync(f.handle()) == 0;
        if (!ok)
            powod = f.errorString();
    }
    // On POSIX, rename replaces the target in one step, so readers see either the old state or the
    // whole copy.
    if (ok && std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(do_).constData()) != 0) {
        ok = false;
        powod = QString::fromLocal8Bit(strerror(errno));
    }
    if (!ok) {
        // On any failure the temporary file goes, leaving nothing half made under either name.
        QFile::remove(tymczasowy);
        if (blad)
            *blad = QStringLiteral("Nie można skopiować magazynu kart \"%1\" do \"%2\".\n%3")
                        .arg(QDir::toNativeSeparators(z), QDir::toNativeSeparators(do_), powod);
    }
    return ok;
}

// The numbers the shipped decks and backgrounds have in a fresh copy.
bool ZawartoscWysylana(const QString &plik, Pochodzenie &p, QString *blad)
{
    // Opened read only. In a fresh copy each shipped number maps to itself, for example deck 4 to
    // 4, and that is what the first record stores.
    const QString nazwa = QStringLiteral("lomi-wysylany-%1").arg(licznik.fetchAndAddRelaxed(1));
    bool ok = true;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        b.setDatabaseName(plik);
        b.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(b);
        ok = b.open() && q.exec(QStringLiteral("select distinct NumerTalii from kartygraf"));
        while (ok && q.next())
            p.talie.insert(q.value(0).toInt(), q.value(0).toInt());
        ok = ok && q.exec(QStringLiteral("select ID from Tla"));
        while (ok && q.next())
            p.tla.insert(q.value(0).toInt(), q.value(0).toInt());
        if (!ok && blad)
            *blad = QStringLiteral("Nie można odczytać magazynu kart \"%1\".\n%2")
                        .arg(QDir::toNativeSeparators(plik), q.lastError().text());
        b.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
    return ok;
}

// Runs the update's statements on one connection and throws the driver's error text as a QString,
// which Aktualizuj catches.
class Aktualizacja
{
public:
    explicit Aktualizacja(QSqlDatabase b) : m_b(b) {}

    QSqlQuery Wykonaj(const QString &tekst, const QVariantList &wartosci = {})
    {
        QSqlQuery q(m_b);
        if (!q.prepare(tekst))
            throw q.lastError().text();
        for (const QVariant &v : wartosci)
            q.addBindValue(v);
        if (!q.exec())
            throw q.lastError().text();
        return q;
    }
    // True when the statement yields at least one row.
    bool Jest(const QString &tekst, const QVariantList &wartosci)
    {
        QSqlQuery q = Wykonaj(tekst, wartosci);
        return q.next();
    }
    // One more than the first column of the first row: max 5 gives 6. Max over an empty set yields
    // NULL, which toInt reads as 0, so the result is 1.
    int Nastepny(const QString &tekst)
    {
        QSqlQuery q = Wykonaj(tekst);
        return q.next() ? q.value(0).toInt() + 1 : 1;
    }

    // Copies the shipped content from the attached w into main and rewrites p's maps with the
    // numbers used; it runs inside the transaction Aktualizuj opens, so a throw midway leaves no
    // part applied.
    void Przenies(Pochodzenie &p)
    {
        // Headings and meanings are shipped content alone: imports add none.
        Wykonaj(QStringLiteral("delete from main.Karty"));
        Wykonaj(QStringLiteral("insert into main.Karty (NrUkladu, NrKarty, Opis) "
                               "select NrUkladu, NrKarty, Opis from w.Karty"));
        Wykonaj(QStringLiteral("delete from main.pary"));
        Wykonaj(QStringLiteral("insert into main.pary (NrPierwszej, Czy1wszaOdwrocona, NrDrugiej, "
                               "Czy2gaOdwrocona, opis) select NrPierwszej, Czy1wszaOdwrocona, NrDrugiej, "
                               "Czy2gaOdwrocona, opis from w.pary"));

        // Sharp pictures came after the first stores: a store without their
        // column gains it here, with the rest of the update or not at all.
        if (!Schemat::MaKolumneOstra(m_b))
            Wykonaj(QStringLiteral("alter table main.kartygraf add column %1 BLOB")
                        .arg(QLatin1String(Schemat::KolumnaOstra)));
        // Copies the shipped sharp pictures when the shipped store has their column, otherwise
        // fills NULL.
        const QString ostre = Schemat::MaKolumneOstra(m_b, QStringLiteral("w")) ? QLatin1String(Schemat::KolumnaOstra)
                                                                                : QStringLiteral("NULL");

        // Built anew from the shipped decks alone: a deck the shipped store no longer has drops
        // out of the record, while its rows stay in the user's store.
        QMap<int, int> talie;
        // min picks one name where a number carries several.
        QSqlQuery wt = Wykonaj(QStringLiteral("select NumerTalii, min(NazwaTalii) from w.kartygraf "
                                              "group by NumerTalii order by NumerTalii"));
        while (wt.next()) {
            const int n = wt.value(0).toInt();
            // Without a record of where it went, a shipped deck is the one
            // under its own number and name.
            int u = p.talie.value(n, -1);
            if (u < 0
                && Jest(QStringLiteral("select 1 from main.kartygraf where NumerTalii = ? and NazwaTalii = ?"),
                        {n, wt.value(1)}))
                u = n;
            // A recorded or found deck that still has cards is emptied, back included, and
            // refilled under its number. Otherwise the shipped number is used unless cards or a
            // back already take it; in that case the deck gets one above the highest number in
            // either table.
            if (u >= 0 && Jest(QStringLiteral("select 1 from main.kartygraf where NumerTalii = ?"), {u})) {
                Wykonaj(QStringLiteral("delete from main.kartygraf where NumerTalii = ?"), {u});
                Wykonaj(QStringLiteral("delete from main.Koszulki where NumerTalii = ?"), {u});
            } else if (Jest(QStringLiteral("select 1 from main.kartygraf where NumerTalii = ?"), {n})
                       || Jest(QStringLiteral("select 1 from main.Koszulki where NumerTalii = ?"), {n})) {
                u = Nastepny(QStringLiteral("select max(NumerTalii) from (select NumerTalii from main.kartygraf "
                                            "union select NumerTalii from main.Koszulki)"));
            } else {
                // Under its own number, the insert below keeps the shipped IDs; under another
                // number u, card k gets 24u + k, so deck 5, card 3 gets 123.
                u = n;
            }
            // Card k of deck n has ID 24n + k, as an import would give it.
            Wykonaj(QStringLiteral("insert into main.kartygraf (ID, NrKarty, NumerTalii, NazwaTalii, NazwaKarty, "
                                   "Obrazek800, Obrazek1024, ObrazekBig, ObrazekMaly, %1) "
                                   "select case when NumerTalii = ? then ID else 24 * ? + NrKarty end, NrKarty, ?, "
                                   "NazwaTalii, NazwaKarty, Obrazek800, Obrazek1024, ObrazekBig, ObrazekMaly, %2 "
                                   "from w.kartygraf where NumerTalii = ?")
                        .arg(QLatin1String(Schemat::KolumnaOstra), ostre),
                    {u, u, u, n});
            // The back is replaced even when deck u had none, and it is copied only if the shipped
            // store has one for n.
            Wykonaj(QStringLiteral("delete from main.Koszulki where NumerTalii = ?"), {u});
            Wykonaj(QStringLiteral("insert into main.Koszulki (NumerTalii, Koszulka) "
                                   "select ?, Koszulka from w.Koszulki where NumerTalii = ?"),
                    {u, n});
            talie.insert(n, u);
        }

        // Backgrounds follow the same choice, but only Tla's IDs count as taken.
        QMap<int, int> tla;
        QSqlQuery wb = Wykonaj(QStringLiteral("select ID, Nazwa from w.Tla order by ID"));
        while (wb.next()) {
            const int n = wb.value(0).toInt();
            int u = p.tla.value(n, -1);
            if (u < 0 && Jest(QStringLiteral("select 1 from main.Tla where ID = ? and Nazwa = ?"), {n, wb.value(1)}))
                u = n;
            if (u >= 0 && Jest(QStringLiteral("select 1 from main.Tla where ID = ?"), {u}))
                Wykonaj(QStringLiteral("delete from main.Tla where ID = ?"), {u});
            else if (Jest(QStringLiteral("select 1 from main.Tla where ID = ?"), {n}))
                u = Nastepny(QStringLiteral("select max(ID) from main.Tla"));
            else
                u = n;
            Wykonaj(QStringLiteral("insert into main.Tla (ID, Nazwa, Tlo, MaleTlo) "
                                   "select ?, Nazwa, Tlo, MaleTlo from w.Tla where ID = ?"),
                    {u, n});
            tla.insert(n, u);
        }
        // p changes only after every step has succeeded; Aktualizuj passes a copy, so a failure
        // leaves its caller's record as it was.
        p.talie = talie;
        p.tla = tla;
    }

private:
    QSqlDatabase m_b;
};

bool Aktualizuj(const QString &uzytkownika, const QString &wysylany, Pochodzenie &p, QString *blad)
{
    const QString nazwa = QStringLiteral("lomi-aktualizacja-%1").arg(licznik.fetchAndAddRelaxed(1));
    QString powod;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        b.setDatabaseName(uzytkownika);
        // Waits up to 10 s for another connection's lock instead of failing at once.
        b.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!b.open()) {
            powod = b.lastError().text();
        } else {
            Aktualizacja a(b);
            bool wTransakcji = false;
            try {
                // SQLite cannot attach a database inside a transaction, so the shipped file is
                // attached first; begin immediate then takes the write lock before any row is
                // read.
                a.Wykonaj(QStringLiteral("attach database ? as w"), {wysylany});
                a.Wykonaj(QStringLiteral("begin immediate"));
                wTransakcji = true;
                Pochodzenie nowe = p;
                a.Przenies(nowe);
                a.Wykonaj(QStringLiteral("commit"));
                wTransakcji = false;
                p = nowe;
            } catch (const QString &e) {
                powod = e.isEmpty() ? QStringLiteral("Błąd magazynu kart.") : e;
                // Rolls back only when begin succeeded; the detach below runs either way.
                if (wTransakcji)
                    QSqlQuery(b).exec(QStringLiteral("rollback"));
            }
            QSqlQuery(b).exec(QStringLiteral("detach database w"));
            b.close();
        }
    }
    QSqlDatabase::removeDatabase(nazwa);
    if (!powod.isEmpty() && blad)
        *blad = QStringLiteral("Nie można uzupełnić magazynu kart \"%1\" treścią nowej wersji programu.\n%2")
                    .arg(QDir::toNativeSeparators(uzytkownika), powod);
    return powod.isEmpty();
}

}

bool PrzygotujMagazynUzytkownika(const QString &folderWysylany, const QString &folderUzytkownika, QString *blad)
{
    const QString nazwa = QLatin1String(Schemat::PlikMagazynu);
    const QString wysylany = folderWysylany + nazwa;
    const QString wlasny = folderUzytkownika + nazwa;
    const QFileInfo info(wysylany);
    if (!info.isFile()) {
        if (blad)
            *blad = QStringLiteral("Nie można otworzyć magazynu kart \"%1\".\nPlik nie istnieje.")
                        .arg(QDir::toNativeSeparators(wysylany));
        return false;
    }
    if (!QDir().mkpath(folderUzytkownika)) {
        if (blad)
            *blad =
                QStringLiteral("Nie można utworzyć folderu \"%1\".").arg(QDir::toNativeSeparators(folderUzytkownika));
        return false;
    }
    // Keeps copies of the program starting on the same folder from working at once. It waits up to
    // a minute, and the lock is released when blokada goes out of scope on any return.
    QLockFile blokada(folderUzytkownika + nazwa + QStringLiteral(".blokada"));
    if (!blokada.tryLock(60000)) {
        if (blad)
            *blad = QStringLiteral("Magazyn kart \"%1\" jest zajęty przez inną kopię programu.")
                        .arg(QDir::toNativeSeparators(wlasny));
        return false;
    }
    const QString znak = ZnakPliku(info);
    const QString plikPochodzenia = PlikPochodzenia(folderUzytkownika);
    // On the first run, the copy is made whole after the shipped numbers are read, and either
    // failure returns before anything is recorded.
    if (!QFileInfo::exists(wlasny)) {
        // Copies left by a start that was killed half way.
        for (const QString &stara :
             QDir(folderUzytkownika).entryList({nazwa + QStringLiteral(".kopia-*")}, QDir::Files))
            QFile::remove(folderUzytkownika + stara);
        Pochodzenie p;
        p.znak = znak;
        if (!ZawartoscWysylana(wysylany, p, blad) || !KopiujCaly(wysylany, wlasny, blad))
            return false;
        // Without this record the next start finds the same content by number and name.
        ZapiszPochodzenie(plikPochodzenia, p, nullptr);
        return true;
    }
    Pochodzenie p = CzytajPochodzenie(plikPochodzenia);
    // The sign matches the record, so the copy already holds this shipped content.
    if (p.znak == znak)
        return true;
    if (!Aktualizuj(wlasny, wysylany, p, blad))
        return false;
    // The new sign is recorded only after the update has committed, so a failed update is tried
    // again on the next start.
    p.znak = znak;
    return ZapiszPochodzenie(plikPochodzenia, p, blad);
}
