/*
 * Keeps the user's own spreads in an SQLite file, one row per spread holding its name and its
 * definition as compact JSON. Each instance owns a Qt connection under a name of its own. Otworz
 * must succeed before Lista, Definicja, Nazwy or any write does anything; until then they return
 * empty or fail. Otworz makes the schema on first use and moves a damaged file aside once, then
 * starts a new one. Every write goes through Wykonaj as one statement in its own transaction, and
 * Dodaj and Zmien check the definition and its name before writing. Reads skip rows whose JSON
 * does not yield a definition.
 */
#include "ownspreads/magazynrozkladow.h"

#include "ownspreads/wymiana.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared by all stores, so each gets a distinct connection name. Qt looks connections up by name,
// so two stores sharing one would close and remove each other's.
QAtomicInt licznik;

// SQLite's result codes as Qt hands them over in nativeErrorCode().
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

int kod(const QSqlError &e)
{
    bool ok = false;
    const int k = e.nativeErrorCode().toInt(&ok);
    // Example: 261 & 0xff = 5, which counts as busy. Text that is not a number gives -1, which
    // matches no code below.
    return ok ? (k & 0xff) : -1; // extended codes keep the primary code in the low byte
}

bool uszkodzony(const QSqlError &e)
{
    const int k = kod(e);
    return k == SqliteCorrupt || k == SqliteNotADb;
}

bool zajety(const QSqlError &e)
{
    const int k = kod(e);
    return k == SqliteBusy || k == SqliteLocked;
}

} // namespace

MagazynRozkladow::MagazynRozkladow()
    : m_polaczenie(QStringLiteral("lomi-rozklady-%1").arg(licznik.fetchAndAddRelaxed(1)))
{
}

MagazynRozkladow::~MagazynRozkladow()
{
    if (QSqlDatabase::contains(m_polaczenie)) {
        // database(…, false) only fetches the handle without opening it. The temporary is gone
        // before removeDatabase runs.
        QSqlDatabase::database(m_polaczenie, false).close();
        QSqlDatabase::removeDatabase(m_polaczenie);
    }
}

bool MagazynRozkladow::Otworz(const QString &sciezka, QString *komunikat)
{
    m_sciezka = sciezka;
    m_otwarty = false;
    if (komunikat)
        komunikat->clear();
    const QString nazwa = QDir::toNativeSeparators(sciezka);
    auto niedostepny = [&](const QString &powod) {
        if (komunikat)
            *komunikat =
                QStringLiteral("Własne rozkłady są niedostępne: nie można użyć pliku \"%1\".\n%2").arg(nazwa, powod);
        if (QSqlDatabase::contains(m_polaczenie)) {
            QSqlDatabase::database(m_polaczenie, false).close();
            QSqlDatabase::removeDatabase(m_polaczenie);
        }
        return false;
    };
    const QFileInfo info(sciezka);
    // Before touching SQLite the path must be a writable regular file, or a folder that can be
    // made for a new one.
    if (info.exists() && !info.isFile())
        return niedostepny(QStringLiteral("To nie jest zwykły plik."));
    if (info.exists() && !info.isWritable())
        return niedostepny(QStringLiteral("Plik jest tylko do odczytu."));
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        return niedostepny(QStringLiteral("Nie można utworzyć folderu."));

    bool przeniesiony = false;
    QString przeniesionyDo;
    // The second try runs only after a damaged file was moved away. If that try finds damage
    // again, the file is not moved a second time.
    for (int proba = 0; proba < 2; ++proba) {
        {
            QSqlDatabase b = QSqlDatabase::contains(m_polaczenie)
                ? QSqlDatabase::database(m_polaczenie, false)
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_polaczenie);
            b.setDatabaseName(sciezka);
            // Waits up to 3000 ms for a lock held by another copy before reporting busy.
            b.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
            if (!b.open())
                return niedostepny(b.lastError().text());
            QSqlQuery q(b);
            QSqlError blad;
            int wersja = -1;
            // A fresh file reads 0. A failure leaves -1 and keeps the error for the tests below.
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                wersja = q.value(0).toInt();
            else
                blad = q.lastError();
            if (wersja == 0) {
                // A new file, or one another copy is making: make the schema in one transaction.
                if (!b.transaction()) {
                    blad = b.lastError();
                } else if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS rozklady (id INTEGER PRIMARY KEY "
                                                  "AUTOINCREMENT, nazwa TEXT NOT NULL, definicja TEXT NOT NULL)"))
                           || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(WersjaSchematu))) {
                    blad = q.lastError();
                    b.rollback();
                } else if (!b.commit()) {
                    blad = b.lastError();
                    b.rollback();
                } else {
                    wersja = WersjaSchematu;
                }
            } else if (wersja > 0 && !q.exec(QStringLiteral("SELECT count(*) FROM rozklady"))) {
                blad = q.lastError();
                wersja = -1;
            }
            // A newer schema is refused and left as it is.
            if (wersja > WersjaSchematu) {
                b.close();
                return niedostepny(QStringLiteral("Plik pochodzi z nowszej wersji programu."));
            }
            if (wersja >= 1) {
                m_otwarty = true;
                if (przeniesiony && komunikat)
                    *komunikat = QStringLiteral("Plik własnych rozkładów \"%1\" był uszkodzony. Przeniesiono go do "
                                                "\"%2\" i założono nowy.")
                                     .arg(nazwa, QDir::toNativeSeparators(przeniesionyDo));
                return true;
            }
            b.close();
            // A busy file is reported and never moved. Only damage, and only on the first try,
            // goes on to the move.
            if (zajety(blad))
                return niedostepny(QStringLiteral("Plik jest zajęty przez inną kopię programu."));
            if (!uszkodzony(blad) || przeniesiony)
                return niedostepny(blad.text());
        }
        // Damaged: keep it beside itself under a name that is free, and start anew.
        const QString znacznik = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        przeniesionyDo = sciezka + QStringLiteral(".uszkodzony-") + znacznik;
        // A taken name gets -2, -3, … after the time stamp.
        for (int k = 2; QFileInfo::exists(przeniesionyDo); ++k)
            przeniesionyDo = sciezka + QStringLiteral(".uszkodzony-%1-%2").arg(znacznik).arg(k);
        if (!QFile::rename(sciezka, przeniesionyDo))
            return niedostepny(QStringLiteral("Plik jest uszkodzony i nie można go przenieść."));
        // SQLite's journal of the damaged file belongs to it, not to the new one.
        for (const char *dopisek : {"-journal", "-wal", "-shm"})
            if (QFileInfo::exists(sciezka + QLatin1String(dopisek)))
                QFile::rename(sciezka + QLatin1String(dopisek), przeniesionyDo + QLatin1String(dopisek));
        przeniesiony = true;
    }
    return niedostepny(QString());
}

// Sorted by name without regard to ASCII case, with id breaking ties. Gives an empty list when the
// store is closed or the query fails.
QList<WpisRozkladu> MagazynRozkladow::Lista() const
{
    QList<WpisRozkladu> wynik;
    if (!m_otwarty)
        return wynik;
    QSqlQuery q(QSqlDatabase::database(m_polaczenie, false));
    if (!q.exec(QStringLiteral("SELECT id, definicja FROM rozklady ORDER BY nazwa COLLATE NOCASE, id")))
        return wynik;
    while (q.next()) {
        WpisRozkladu w;
        w.id = q.value(0).toLongLong();
        const QJsonDocument doc = QJsonDocument::fromJson(q.value(1).toString().toUtf8());
        // Rows that fail to parse are skipped silently.
        if (doc.isObject() && DefinicjaZJson(doc.object(), w.definicja, nullptr))
            wynik.append(w);
    }
    return wynik;
}

// A closed store, a missing id and an unreadable row all give nullopt alike.
std::optional<DefinicjaRozkladu> MagazynRozkladow::Definicja(qint64 id) const
{
    if (!m_otwarty)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_polaczenie, false));
    q.prepare(QStringLiteral("SELECT definicja FROM rozklady WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    DefinicjaRozkladu d;
    const QJsonDocument doc = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    if (!doc.isObject() || !DefinicjaZJson(doc.object(), d, nullptr))
        return std::nullopt;
    return d;
}

// Names come from the parsed definitions, so the names of unreadable rows are not included.
QStringList MagazynRozkladow::Nazwy() const
{
    QStringList n;
    for (const WpisRozkladu &w : Lista())
        n.append(w.definicja.Nazwa);
    return n;
}

// Values are bound by position, in order. Without noweId (update, delete) exactly one row must
// change, else the write is rolled back with "no such spread". Inserts skip that count and return
// the new id instead. Every error is prefixed with the file's path.
bool MagazynRozkladow::Wykonaj(const QString &sql, const QVariantList &wartosci, QString *blad, qint64 *noweId)
{
    auto zle = [&](const QString &t) {
        if (blad)
            *blad = QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(QDir::toNativeSeparators(m_sciezka), t);
        return false;
    };
    if (!m_otwarty)
        return zle(QStringLiteral("Własne rozkłady są niedostępne."));
    QSqlDatabase b = QSqlDatabase::database(m_polaczenie, false);
    if (!b.transaction())
        return zle(b.lastError().text());
    QSqlQuery q(b);
    q.prepare(sql);
    for (int i = 0; i < wartosci.size(); ++i)
        q.bindValue(i, wartosci[i]);
    // numRowsAffected is compared only when noweId is null.
    if (!q.exec() || (noweId == nullptr && q.numRowsAffected() != 1)) {
        const QString t = q.lastError().isValid() ? q.lastError().text() : QStringLiteral("Nie ma takiego rozkładu.");
        b.rollback();
        return zle(t);
    }
    if (noweId)
        *noweId = q.lastInsertId().toLongLong();
    if (!b.commit()) {
        const QString t = b.lastError().text();
        b.rollback();
        return zle(t);
    }
    return true;
}

// The name is first made free against the given names and the stored ones, so a duplicate is
// renamed rather than refused; a blank name still fails the check. Example: "Krzyż" with "krzyż"
// stored becomes "Krzyż (2)". Returns 0 on failure, which is never an AUTOINCREMENT id.
qint64 MagazynRozkladow::Dodaj(DefinicjaRozkladu d, const QStringList &zajete, QString *blad, QString *nadanaNazwa)
{
    d.Nazwa = WolnaNazwa(d.Nazwa, zajete + Nazwy());
    const WynikSprawdzenia s = SprawdzDefinicje(d);
    if (!s.ok()) {
        if (blad)
            *blad = s.powod;
        return 0;
    }
    const QString json = QString::fromUtf8(QJsonDocument(DefinicjaDoJson(d)).toJson(QJsonDocument::Compact));
    qint64 id = 0;
    if (!Wykonaj(QStringLiteral("INSERT INTO rozklady (nazwa, definicja) VALUES (?, ?)"), {d.Nazwa, json}, blad, &id))
        return 0;
    if (nadanaNazwa)
        *nadanaNazwa = d.Nazwa;
    return id;
}

// Unlike Dodaj, a taken name is refused, not renamed. The spread's own row is left out by id, so a
// change of case alone, such as "krzyż" to "Krzyż", is accepted. An id that is gone changes no
// row, and Wykonaj then fails.
bool MagazynRozkladow::Zmien(qint64 id, const DefinicjaRozkladu &d, const QStringList &zajete, QString *blad)
{
    const WynikSprawdzenia s = SprawdzDefinicje(d);
    if (!s.ok()) {
        if (blad)
            *blad = s.powod;
        return false;
    }
    QStringList inne = zajete;
    for (const WpisRozkladu &w : Lista())
        if (w.id != id)
            inne.append(w.definicja.Nazwa);
    for (const QString &n : inne)
        if (TaSamaNazwa(n, d.Nazwa)) {
            if (blad)
                *blad = QStringLiteral("Nazwa \"%1\" jest już zajęta.").arg(d.Nazwa);
            return false;
        }
    const QString json = QString::fromUtf8(QJsonDocument(DefinicjaDoJson(d)).toJson(QJsonDocument::Compact));
    return Wykonaj(QStringLiteral("UPDATE rozklady SET nazwa = ?, definicja = ? WHERE id = ?"), {d.Nazwa, json, id},
                   blad);
}

bool MagazynRozkladow::Usun(qint64 id, QString *blad)
{
    // Deleting an id that is gone fails in the same way, with "no such spread".
    return Wykonaj(QStringLiteral("DELETE FROM rozklady WHERE id = ?"), {id}, blad);
}
