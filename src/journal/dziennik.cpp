/*
 * Keeps the reading journal in a SQLite file through Qt's SQL module. Otworz checks the path,
 * opens a connection with its own name, finds damage on the first read and moves a damaged file
 * aside once, then creates or brings forward the schema inside a write transaction. Every write
 * (adding, replacing, setting one field, deleting, importing, keeping the day's rune) goes through
 * Zmiana, which wraps a callback in BEGIN IMMEDIATE and COMMIT and rolls back on any failure.
 * Wstaw, ZapiszKarty and OdswiezSzukanie are the steps those callbacks combine. Entries live in
 * wpisy, their cards in karty keyed by entry and position, and each row carries a folded search
 * text that is rebuilt whenever its question, note or text changes.
 */
#include "journal/dziennik.h"

#include "journal/szukanie.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <atomic>

// The value comes from an integer column cast back to the enum. ZaWczesnie and any value not
// listed above fall through to the "Za wcześnie" label.
QString NazwaWyniku(WynikWpisu w)
{
    switch (w) {
    case WynikWpisu::Sprawdzilo:
        return QStringLiteral("Sprawdziło się");
    case WynikWpisu::Czesciowo:
        return QStringLiteral("Częściowo");
    case WynikWpisu::NieSprawdzilo:
        return QStringLiteral("Nie sprawdziło się");
    case WynikWpisu::ZaWczesnie:
        break;
    }
    return QStringLiteral("Za wcześnie");
}

// This follows the same pattern: Losowo and any unlisted value read back from the pochodzenie
// column give "wylosowane".
QString NazwaPochodzenia(PochodzenieKart p)
{
    switch (p) {
    case PochodzenieKart::LosowoZmienione:
        return QStringLiteral("wylosowane i zmienione ręcznie");
    case PochodzenieKart::Recznie:
        return QStringLiteral("ułożone ręcznie");
    case PochodzenieKart::ZPliku:
        return QStringLiteral("otwarte z pliku");
    case PochodzenieKart::ZDziennika:
        return QStringLiteral("otwarte z dziennika");
    case PochodzenieKart::Losowo:
        break;
    }
    return QStringLiteral("wylosowane");
}

QString NazwaRodzaju(RodzajWpisu r)
{
    return r == RodzajWpisu::RunaDnia ? QStringLiteral("Runa dnia") : QStringLiteral("Rozkład");
}

namespace {

// SQLite's own result codes, as the driver reports them.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

// nativeErrorCode is the driver's number as text. An extended code such as 267 gives 267 & 0xff =
// 11, the corrupt code. An empty code, when there is no error, reads as 0 and matches neither
// damage code.
int KodBledu(const QSqlError &e)
{
    return e.nativeErrorCode().toInt() & 0xff; // extended codes keep the primary one in the low byte
}

// These run in order, only when a file's user_version is below 1, inside the same transaction that
// then sets the version. Because karty is keyed by (wpis, pozycja), an entry holds at most one
// card per position. The czas index serves the newest-first listings.
const char *const Schemat[] = {
    "CREATE TABLE wpisy ("
    " id INTEGER PRIMARY KEY,"
    " uuid TEXT NOT NULL UNIQUE,"
    " rodzaj INTEGER NOT NULL DEFAULT 0," // 0 reading, 1 day's rune
    " czas INTEGER NOT NULL,"             // ms since 1970 UTC
    " strefa INTEGER NOT NULL DEFAULT 0," // the local offset then, seconds
    " dzien TEXT,"                        // the day's rune's date
    " talia INTEGER NOT NULL,"
    " nazwa_talii TEXT NOT NULL DEFAULT '',"
    " uklad INTEGER NOT NULL," // 1..16 shipped, 0 own
    " nazwa_ukladu TEXT NOT NULL DEFAULT '',"
    " definicja_ukladu TEXT," // copy of an own spread, JSON
    " pochodzenie INTEGER NOT NULL DEFAULT 0,"
    " pytanie TEXT NOT NULL DEFAULT '',"
    " tekst TEXT NOT NULL DEFAULT '',"
    " notatka TEXT NOT NULL DEFAULT '',"
    " wynik INTEGER NOT NULL DEFAULT 0,"
    " szukane BLOB NOT NULL DEFAULT x'')",
    "CREATE TABLE karty ("
    " wpis INTEGER NOT NULL REFERENCES wpisy(id) ON DELETE CASCADE,"
    " pozycja INTEGER NOT NULL,"
    " nr INTEGER NOT NULL,"
    " odwrocona INTEGER NOT NULL,"
    " nazwa TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (wpis, pozycja)) WITHOUT ROWID",
    "CREATE INDEX wpisy_czas ON wpisy(czas)",
    // One day's rune per date, whatever copy of the program keeps it.
    "CREATE UNIQUE INDEX runy_dni ON wpisy(dzien) WHERE rodzaj = 1",
};

// Qt keys connections by name, so each Dziennik, and each retry inside Otworz, takes a fresh
// number. The counter is atomic, so opens on different threads never get the same name.
std::atomic<int> licznikPolaczen{0};

// Text columns are NOT NULL: an empty question is kept as empty text.
QVariant Tekst(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// When the cause is empty the text stands alone; otherwise the cause follows on its own line.
QString ZPrzyczyna(const QString &tekst, const QString &przyczyna)
{
    return przyczyna.isEmpty() ? tekst : tekst + QStringLiteral("\n") + przyczyna;
}

// The time is rebuilt at the offset stored beside it, so an entry shows the local clock time at
// which it was kept, whatever the zone is now.
WpisDziennika WpisZWiersza(const QSqlQuery &q)
{
    // Column order of KolumnyWpisu.
    WpisDziennika w;
    w.Id = q.value(0).toLongLong();
    w.Uuid = q.value(1).toString();
    w.Rodzaj = static_cast<RodzajWpisu>(q.value(2).toInt());
    w.Czas = QDateTime::fromMSecsSinceEpoch(q.value(3).toLongLong(), Qt::OffsetFromUTC, q.value(4).toInt());
    w.Dzien = q.value(5).toString();
    w.NumerTalii = q.value(6).toInt();
    w.NazwaTalii = q.value(7).toString();
    w.NumerUkladu = q.value(8).toInt();
    w.NazwaUkladu = q.value(9).toString();
    w.DefinicjaUkladu = q.value(10).toString();
    w.Pochodzenie = static_cast<PochodzenieKart>(q.value(11).toInt());
    w.Pytanie = q.value(12).toString();
    w.Tekst = q.value(13).toString();
    w.Notatka = q.value(14).toString();
    w.Wynik = static_cast<WynikWpisu>(q.value(15).toInt());
    return w;
}

// These are listed in the order WpisZWiersza reads them, indexes 0 to 15, so adding a column means
// changing both.
const QString KolumnyWpisu =
    QStringLiteral("id, uuid, rodzaj, czas, strefa, dzien, talia, nazwa_talii, uklad, nazwa_ukladu, definicja_ukladu, "
                   "pochodzenie, pytanie, tekst, notatka, wynik");

// A name beside the file that nothing holds yet: dziennik-uszkodzony-<date>.db,
// then -2, -3, ...
QString NazwaOdsunietego(const QString &plik)
{
    // For dziennik.db the first choice is dziennik-uszkodzony-<today>.db, then
    // dziennik-uszkodzony-<today>-2.db and so on. A name is also passed over when a -journal file
    // by that name exists, so the old rollback journal, moved beside it, never lands on another
    // file.
    const QFileInfo fi(plik);
    const QString podstawa = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("-uszkodzony-")
                                               + QDate::currentDate().toString(Qt::ISODate));
    const QString rozszerzenie = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    QString nazwa = podstawa + rozszerzenie;
    for (int n = 2; QFileInfo::exists(nazwa) || QFileInfo::exists(nazwa + QStringLiteral("-journal")); ++n)
        nazwa = podstawa + QStringLiteral("-%1").arg(n) + rozszerzenie;
    return nazwa;
}

} // namespace

// The message names the file, as "<co> (<native path>)", with the cause on the next line.
QString Dziennik::Blad(const QString &co, const QString &przyczyna) const
{
    return ZPrzyczyna(co + QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(m_plik)), przyczyna);
}

QByteArray Dziennik::TekstSzukania(const QString &pytanie, const QString &notatka, const QString &tekst)
{
    // Separators that no folded text holds, so that a search never matches
    // across the end of the question into the note.
    return ZlozDoSzukania(pytanie) + '\x01' + ZlozDoSzukania(notatka) + '\x01' + ZlozDoSzukania(tekst);
}

std::unique_ptr<Dziennik> Dziennik::Otworz(const QString &plik, QString *komunikat)
{
    const QString nazwa = QDir::toNativeSeparators(plik);
    auto niedostepny = [&](const QString &przyczyna) {
        if (komunikat)
            *komunikat = ZPrzyczyna(
                QStringLiteral("Dziennik jest niedostępny do końca tej sesji: nie można używać pliku\n%1").arg(nazwa),
                przyczyna);
        return std::unique_ptr<Dziennik>();
    };
    if (komunikat)
        komunikat->clear();

    // Paths SQLite would block on or refuse only after touching them.
    const QFileInfo fi(plik);
    // This is remembered for the cleanup after a failed first write: only a file that this call
    // brought into being may be removed.
    const bool istnial = fi.exists();
    if (istnial && fi.isDir())
        return niedostepny(QStringLiteral("To jest folder."));
    if (istnial && !fi.isFile())
        return niedostepny(QStringLiteral("To nie jest zwykły plik."));
    if (istnial && !fi.isWritable())
        return niedostepny(QStringLiteral("Plik jest tylko do odczytu."));
    const QFileInfo folder(fi.absolutePath());
    if (!folder.isDir())
        return niedostepny(QStringLiteral("Folder nie istnieje."));
    // SQLite writes its rollback journal beside the file.
    if (!folder.isWritable())
        return niedostepny(QStringLiteral("Folder jest tylko do odczytu."));

    QString odsuniety;
    // There are at most two attempts. The first may move a damaged file aside and continue; on the
    // second any error ends in niedostepny, so a file is never moved twice.
    for (int proba = 0; proba < 2; ++proba) {
        std::unique_ptr<Dziennik> d(new Dziennik);
        d->m_plik = plik;
        d->m_polaczenie = QStringLiteral("lomi-dziennik-%1").arg(++licznikPolaczen);
        d->m_baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->m_polaczenie);
        d->m_baza.setDatabaseName(plik);
        // With the busy timeout, SQLite waits up to CzasOczekiwaniaMs for another copy's lock
        // before a statement fails as busy.
        d->m_baza.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(CzasOczekiwaniaMs));
        // SQLite's open does not read the file's header, so a damaged or foreign file can open
        // here and show its fault only on the first query below.
        if (!d->m_baza.open())
            return niedostepny(d->m_baza.lastError().text());

        QSqlQuery q(d->m_baza);
        int wersja = -1;
        int obiektow = 0;
        QSqlError blad;
        // user_version is 0 for a new or empty file and for any SQLite file that never set it.
        // Counting sqlite_master then tells an empty file (0 objects) from another program's
        // database.
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) {
            wersja = q.value(0).toInt();
            if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next())
                obiektow = q.value(0).toInt();
            else
                blad = q.lastError();
        } else {
            blad = q.lastError();
        }
        if (blad.isValid() || wersja < 0) {
            const int kod = KodBledu(blad);
            if ((kod == SqliteNotADb || kod == SqliteCorrupt) && proba == 0) {
                // Damaged: moved aside whole (with a rollback journal that
                // belongs to it) and a new journal started in its place.
                q = QSqlQuery();
                d.reset();
                odsuniety = NazwaOdsunietego(plik);
                if (!QFile::rename(plik, odsuniety))
                    return niedostepny(QStringLiteral("Plik jest uszkodzony i nie można go przenieść."));
                // Moving the journal file is best effort: its result is not checked, and the next
                // attempt opens a fresh file at the original path.
                if (QFileInfo::exists(plik + QStringLiteral("-journal")))
                    QFile::rename(plik + QStringLiteral("-journal"), odsuniety + QStringLiteral("-journal"));
                continue;
            }
            return niedostepny(blad.text());
        }
        // A read left open would hold its lock into the write below, where two
        // copies opening at once would deadlock instead of waiting.
        q.finish();
        // A file at user_version 2, with WersjaSchematu 1, is refused rather than written over.
        if (wersja > WersjaSchematu)
            return niedostepny(QStringLiteral("Plik zapisała nowsza wersja programu."));
        if (wersja == 0 && obiektow > 0)
            return niedostepny(QStringLiteral("Plik nie jest dziennikiem programu."));

        // Brings an older file forward in one transaction; the write also
        // proves the file and its folder take writes (a full disk does not).
        QString przyczyna;
        const bool ok = d->Zmiana(
            [&](QString *b) {
                QSqlQuery m(d->m_baza);
                if (wersja < 1) {
                    for (const char *polecenie : Schemat)
                        if (!m.exec(QString::fromLatin1(polecenie))) {
                            *b = m.lastError().text();
                            return false;
                        }
                }
                if (!m.exec(QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematu))) {
                    *b = m.lastError().text();
                    return false;
                }
                return true;
            },
            &przyczyna);
        if (!ok) {
            q = QSqlQuery();
            d.reset();
            // A file this attempt made, and could not fill, goes again.
            if (!istnial && odsuniety.isEmpty() && QFileInfo(plik).size() == 0)
                QFile::remove(plik);
            return niedostepny(przyczyna);
        }
        // foreign_keys is set per connection and has no effect inside a transaction, so it is
        // switched on after the schema has committed. The ON DELETE CASCADE on karty depends on
        // it.
        QSqlQuery(d->m_baza).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Even on success, a moved damaged file fills *komunikat with both paths, so the caller
        // has something to show.
        if (komunikat && !odsuniety.isEmpty())
            *komunikat = QStringLiteral("Plik dziennika był uszkodzony. Przeniesiono go do\n%1\ni rozpoczęto nowy "
                                        "dziennik\n%2")
                             .arg(QDir::toNativeSeparators(odsuniety), nazwa);
        return d;
    }
    return niedostepny({});
}

// The handle copy is dropped before removeDatabase, because Qt expects no QSqlDatabase or query to
// be using a connection when it is removed.
Dziennik::~Dziennik()
{
    m_baza.close();
    m_baza = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_polaczenie);
}

// The callback runs on m_baza inside the transaction. If it returns false, or COMMIT fails,
// everything is rolled back. The callback's own message in przyczyna wins; otherwise the query's
// last error, from COMMIT, is used. blad may be null.
bool Dziennik::Zmiana(const std::function<bool(QString *)> &praca, QString *blad)
{
    QString przyczyna;
    QSqlQuery q(m_baza);
    // IMMEDIATE takes the write lock at once, so a second copy waits here
    // (busy timeout) rather than failing half-way through the change.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można zapisać w dzienniku"), q.lastError().text());
        return false;
    }
    if (praca(&przyczyna) && q.exec(QStringLiteral("COMMIT")))
        return true;
    if (przyczyna.isEmpty())
        przyczyna = q.lastError().text();
    q.exec(QStringLiteral("ROLLBACK"));
    if (blad)
        *blad = Blad(QStringLiteral("Nie można zapisać w dzienniku"), przyczyna);
    return false;
}

// An entry's cards are replaced whole: the old rows go first, so a shorter list leaves no stale
// positions, and an empty list leaves the entry with no cards. Every caller passes the non-null
// buffer from Zmiana as blad.
bool Dziennik::ZapiszKarty(qint64 id, const QVector<KartaWpisu> &karty, QString *blad)
{
    QSqlQuery q(m_baza);
    q.prepare(QStringLiteral("DELETE FROM karty WHERE wpis = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        *blad = q.lastError().text();
        return false;
    }
    q.prepare(QStringLiteral("INSERT INTO karty (wpis, pozycja, nr, odwrocona, nazwa) VALUES (?, ?, ?, ?, ?)"));
    for (const KartaWpisu &k : karty) {
        q.addBindValue(id);
        q.addBindValue(k.Pozycja);
        q.addBindValue(k.NrKarty);
        q.addBindValue(k.Odwrocona ? 1 : 0);
        q.addBindValue(Tekst(k.Nazwa));
        if (!q.exec()) {
            *blad = q.lastError().text();
            return false;
        }
    }
    return true;
}

// A missing Uuid and time are filled on w itself, so the caller sees them. With lubPomin the
// insert is OR IGNORE: a clash on the unique uuid, or on the one-rune-per-date index, changes no
// row. *wstawiony is then false, the call still succeeds and no cards are written.
bool Dziennik::Wstaw(WpisDziennika &w, bool lubPomin, bool *wstawiony, QString *blad)
{
    if (w.Uuid.isEmpty())
        w.Uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!w.Czas.isValid())
        w.Czas = QDateTime::currentDateTime();
    QSqlQuery q(m_baza);
    q.prepare(QStringLiteral("INSERT %1 INTO wpisy (uuid, rodzaj, czas, strefa, dzien, talia, nazwa_talii, uklad, "
                             "nazwa_ukladu, definicja_ukladu, pochodzenie, pytanie, tekst, notatka, wynik, szukane) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(lubPomin ? QStringLiteral("OR IGNORE") : QString()));
    q.addBindValue(w.Uuid);
    q.addBindValue(static_cast<int>(w.Rodzaj));
    q.addBindValue(w.Czas.toMSecsSinceEpoch());
    q.addBindValue(w.Czas.offsetFromUtc());
    // An empty day, like an empty spread definition below, is stored as NULL rather than as empty
    // text.
    q.addBindValue(w.Dzien.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(w.Dzien));
    q.addBindValue(w.NumerTalii);
    q.addBindValue(Tekst(w.NazwaTalii));
    q.addBindValue(w.NumerUkladu);
    q.addBindValue(Tekst(w.NazwaUkladu));
    q.addBindValue(w.DefinicjaUkladu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(w.DefinicjaUkladu));
    q.addBindValue(static_cast<int>(w.Pochodzenie));
    q.addBindValue(Tekst(w.Pytanie));
    q.addBindValue(Tekst(w.Tekst));
    q.addBindValue(Tekst(w.Notatka));
    q.addBindValue(static_cast<int>(w.Wynik));
    // The search text is built from the same question, note and text bound above, so a new row is
    // searchable at once.
    q.addBindValue(TekstSzukania(w.Pytanie, w.Notatka, w.Tekst));
    if (!q.exec()) {
        *blad = q.lastError().text();
        return false;
    }
    if (q.numRowsAffected() == 0) {
        *wstawiony = false;
        return true;
    }
    *wstawiony = true;
    // The new row's id is needed to key its cards in karty.
    w.Id = q.lastInsertId().toLongLong();
    return ZapiszKarty(w.Id, w.Karty, blad);
}

bool Dziennik::Dodaj(WpisDziennika &w, QString *blad)
{
    // The work is done on a copy, so w gets its Id, Uuid and time only after the transaction has
    // committed; on failure w stays as it was.
    WpisDziennika nowy = w;
    nowy.Id = 0;
    bool wstawiony = false;
    if (!Zmiana([&](QString *b) { return Wstaw(nowy, false, &wstawiony, b); }, blad))
        return false;
    w = nowy;
    return true;
}

bool Dziennik::Zastap(const WpisDziennika &w, QString *blad)
{
    // uuid, rodzaj, dzien, notatka and wynik stay as stored. A row count other than 1 means the id
    // is gone. The search text is then rebuilt from the row, so the stored note joins the new
    // question and text.
    return Zmiana(
        [&](QString *b) {
            QSqlQuery q(m_baza);
            q.prepare(QStringLiteral("UPDATE wpisy SET czas = ?, strefa = ?, talia = ?, nazwa_talii = ?, uklad = ?, "
                                     "nazwa_ukladu = ?, definicja_ukladu = ?, pochodzenie = ?, pytanie = ?, "
                                     "tekst = ? WHERE id = ?"));
            q.addBindValue(w.Czas.toMSecsSinceEpoch());
            q.addBindValue(w.Czas.offsetFromUtc());
            q.addBindValue(w.NumerTalii);
            q.addBindValue(Tekst(w.NazwaTalii));
            q.addBindValue(w.NumerUkladu);
            q.addBindValue(Tekst(w.NazwaUkladu));
            q.addBindValue(w.DefinicjaUkladu.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                       : QVariant(w.DefinicjaUkladu));
            q.addBindValue(static_cast<int>(w.Pochodzenie));
            q.addBindValue(Tekst(w.Pytanie));
            q.addBindValue(Tekst(w.Tekst));
            q.addBindValue(w.Id);
            if (!q.exec()) {
                *b = q.lastError().text();
                return false;
            }
            if (q.numRowsAffected() != 1) {
                *b = QStringLiteral("Wpisu nie ma już w dzienniku.");
                return false;
            }
            return ZapiszKarty(w.Id, w.Karty, b) && OdswiezSzukanie(w.Id, b);
        },
        blad);
}

// Question, note and text are read back from the row rather than taken as arguments, so after a
// change to any one field the text is rebuilt from all three as stored. It runs on the same
// connection inside the caller's transaction, so it sees that uncommitted change.
bool Dziennik::OdswiezSzukanie(qint64 id, QString *blad)
{
    QSqlQuery q(m_baza);
    q.prepare(QStringLiteral("SELECT pytanie, notatka, tekst FROM wpisy WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        *blad = q.lastError().isValid() ? q.lastError().text() : QStringLiteral("Wpisu nie ma już w dzienniku.");
        return false;
    }
    const QByteArray szukane = TekstSzukania(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    q.prepare(QStringLiteral("UPDATE wpisy SET szukane = ? WHERE id = ?"));
    q.addBindValue(szukane);
    q.addBindValue(id);
    if (!q.exec()) {
        *blad = q.lastError().text();
        return false;
    }
    return true;
}

namespace {
// The column name is spliced into the SQL text because identifiers cannot be bound; the callers
// here pass fixed literals. Exactly one row has to change, otherwise the entry is reported as
// gone.
bool UstawPole(QSqlDatabase baza, const char *kolumna, qint64 id, const QVariant &wartosc, QString *b)
{
    QSqlQuery q(baza);
    q.prepare(QStringLiteral("UPDATE wpisy SET %1 = ? WHERE id = ?").arg(QLatin1String(kolumna)));
    q.addBindValue(wartosc);
    q.addBindValue(id);
    if (!q.exec()) {
        *b = q.lastError().text();
        return false;
    }
    if (q.numRowsAffected() != 1) {
        *b = QStringLiteral("Wpisu nie ma już w dzienniku.");
        return false;
    }
    return true;
}
} // namespace

bool Dziennik::UstawPytanie(qint64 id, const QString &pytanie, QString *blad)
{
    return Zmiana(
        [&](QString *b) { return UstawPole(m_baza, "pytanie", id, Tekst(pytanie), b) && OdswiezSzukanie(id, b); },
        blad);
}

bool Dziennik::UstawNotatke(qint64 id, const QString &notatka, QString *blad)
{
    return Zmiana(
        [&](QString *b) { return UstawPole(m_baza, "notatka", id, Tekst(notatka), b) && OdswiezSzukanie(id, b); },
        blad);
}

// wynik has no part in the search text, so no refresh follows.
bool Dziennik::UstawWynik(qint64 id, WynikWpisu wynik, QString *blad)
{
    return Zmiana([&](QString *b) { return UstawPole(m_baza, "wynik", id, static_cast<int>(wynik), b); }, blad);
}

// Cards are deleted explicitly before the entry. A missing id deletes nothing and still succeeds.
bool Dziennik::Usun(qint64 id, QString *blad)
{
    return Zmiana(
        [&](QString *b) {
            QSqlQuery q(m_baza);
            q.prepare(QStringLiteral("DELETE FROM karty WHERE wpis = ?"));
            q.addBindValue(id);
            if (!q.exec()) {
                *b = q.lastError().text();
                return false;
            }
            q.prepare(QStringLiteral("DELETE FROM wpisy WHERE id = ?"));
            q.addBindValue(id);
            if (!q.exec()) {
                *b = q.lastError().text();
                return false;
            }
            return true;
        },
        blad);
}

// Returns nullopt both when a query fails and when no entry has that id. Only a failure sets
// *blad.
std::optional<WpisDziennika> Dziennik::Wpis(qint64 id, QString *blad)
{
    QSqlQuery q(m_baza);
    q.prepare(QStringLiteral("SELECT %1 FROM wpisy WHERE id = ?").arg(KolumnyWpisu));
    q.addBindValue(id);
    if (!q.exec()) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    WpisDziennika w = WpisZWiersza(q);
    // Cards come ordered by position, so Karty is in spread order.
    q.prepare(QStringLiteral("SELECT pozycja, nr, odwrocona, nazwa FROM karty WHERE wpis = ? ORDER BY pozycja"));
    q.addBindValue(id);
    if (!q.exec()) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return std::nullopt;
    }
    while (q.next())
        w.Karty.append(
            KartaWpisu{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() != 0, q.value(3).toString()});
    return w;
}

// In the mask, cards 3 and 5 give 8 + 32 = 40. DISTINCT counts a repeated card once, and numbers
// outside 1..24 are left out, so the value fits a quint32. Entries with equal times are ordered by
// id, the later insert first.
QVector<SkrotWpisu> Dziennik::Skroty(QString *blad)
{
    QVector<SkrotWpisu> wynik;
    QSqlQuery q(m_baza);
    q.setForwardOnly(true);
    // The cards come as one mask per entry, so the list costs one pass.
    if (!q.exec(QStringLiteral("SELECT w.id, w.rodzaj, w.czas, w.strefa, w.dzien, w.uklad, w.nazwa_ukladu, "
                               "w.nazwa_talii, w.pytanie, w.wynik, "
                               "(SELECT coalesce(sum(DISTINCT 1 << k.nr), 0) FROM karty k WHERE k.wpis = w.id "
                               "AND k.nr BETWEEN 1 AND 24) "
                               "FROM wpisy w ORDER BY w.czas DESC, w.id DESC"))) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return wynik;
    }
    while (q.next()) {
        SkrotWpisu s;
        s.Id = q.value(0).toLongLong();
        s.Rodzaj = static_cast<RodzajWpisu>(q.value(1).toInt());
        s.Czas = QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong(), Qt::OffsetFromUTC, q.value(3).toInt());
        s.Dzien = q.value(4).toString();
        s.NumerUkladu = q.value(5).toInt();
        s.NazwaUkladu = q.value(6).toString();
        s.NazwaTalii = q.value(7).toString();
        s.Pytanie = q.value(8).toString();
        s.Wynik = static_cast<WynikWpisu>(q.value(9).toInt());
        s.MaskaKart = static_cast<quint32>(q.value(10).toLongLong());
        wynik.append(s);
    }
    return wynik;
}

QVector<QPair<qint64, QByteArray>> Dziennik::TekstyDoSzukania(QString *blad)
{
    QVector<QPair<qint64, QByteArray>> wynik;
    QSqlQuery q(m_baza);
    q.setForwardOnly(true);
    // No order is asked for, so pairs come in whatever order SQLite returns them.
    if (!q.exec(QStringLiteral("SELECT id, szukane FROM wpisy"))) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return wynik;
    }
    while (q.next())
        wynik.append({q.value(0).toLongLong(), q.value(1).toByteArray()});
    return wynik;
}

// There are two passes: entries first, recording each id's index, then every card in one query
// attached through that map. A card whose entry is not in the list is skipped. If the card pass
// fails, the whole result is empty, not merely without cards.
QVector<WpisDziennika> Dziennik::Wszystkie(QString *blad)
{
    QVector<WpisDziennika> wynik;
    QSqlQuery q(m_baza);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM wpisy ORDER BY czas DESC, id DESC").arg(KolumnyWpisu))) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return wynik;
    }
    QHash<qint64, int> indeks;
    while (q.next()) {
        indeks.insert(q.value(0).toLongLong(), wynik.size());
        wynik.append(WpisZWiersza(q));
    }
    QSqlQuery k(m_baza);
    k.setForwardOnly(true);
    if (!k.exec(QStringLiteral("SELECT wpis, pozycja, nr, odwrocona, nazwa FROM karty ORDER BY wpis, pozycja"))) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), k.lastError().text());
        return {};
    }
    while (k.next()) {
        const auto i = indeks.constFind(k.value(0).toLongLong());
        if (i != indeks.constEnd())
            wynik[*i].Karty.append(
                KartaWpisu{k.value(1).toInt(), k.value(2).toInt(), k.value(3).toInt() != 0, k.value(4).toString()});
    }
    return wynik;
}

int Dziennik::Liczba()
{
    QSqlQuery q(m_baza);
    // Returns 0 on failure too, the same as for an empty journal.
    return q.exec(QStringLiteral("SELECT count(*) FROM wpisy")) && q.next() ? q.value(0).toInt() : 0;
}

// Finds the id by the date text as given, then loads the full entry, cards included, through Wpis.
std::optional<WpisDziennika> Dziennik::RunaDnia(const QString &dzien, QString *blad)
{
    QSqlQuery q(m_baza);
    q.prepare(QStringLiteral("SELECT id FROM wpisy WHERE rodzaj = 1 AND dzien = ?"));
    q.addBindValue(dzien);
    if (!q.exec()) {
        if (blad)
            *blad = Blad(QStringLiteral("Nie można czytać dziennika"), q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return Wpis(q.value(0).toLongLong(), blad);
}

// When two copies both insert for one date, the second's OR IGNORE changes no row, and both then
// read back the one row kept for that date. The entry returned may therefore differ from w.
std::optional<WpisDziennika> Dziennik::ZachowajRuneDnia(WpisDziennika w, QString *blad)
{
    w.Rodzaj = RodzajWpisu::RunaDnia;
    w.Id = 0;
    bool wstawiony = false;
    // The unique index on the date decides: a rune kept meanwhile by another
    // copy stays, and this one is dropped.
    if (!Zmiana([&](QString *b) { return Wstaw(w, true, &wstawiony, b); }, blad))
        return std::nullopt;
    return RunaDnia(w.Dzien, blad);
}

bool Dziennik::Importuj(const QVector<WpisDziennika> &wpisy, WynikImportu *wynik, QString *blad)
{
    WynikImportu w;
    const bool ok = Zmiana(
        [&](QString *b) {
            QSqlQuery q(m_baza);
            // Each entry is taken by value, because Wstaw fills a missing Uuid and time on it.
            for (WpisDziennika wpis : wpisy) {
                q.prepare(QStringLiteral("SELECT 1 FROM wpisy WHERE uuid = ?"));
                q.addBindValue(wpis.Uuid);
                if (!q.exec()) {
                    *b = q.lastError().text();
                    return false;
                }
                // Uuids already kept are counted as present before any insert is tried.
                if (q.next()) {
                    ++w.Obecne;
                    continue;
                }
                bool wstawiony = false;
                // Only a day's rune uses OR IGNORE. Since its uuid was just checked, an ignored
                // insert here means its date is already kept, and it counts as skipped.
                if (!Wstaw(wpis, wpis.Rodzaj == RodzajWpisu::RunaDnia, &wstawiony, b))
                    return false;
                if (wstawiony)
                    ++w.Dodane;
                else
                    ++w.PominieteRunyDni;
            }
            return true;
        },
        blad);
    // A failure anywhere rolls back the whole import and leaves *wynik untouched.
    if (ok && wynik)
        *wynik = w;
    return ok;
}
