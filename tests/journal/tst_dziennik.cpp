/*
 * Tests the journal store against real SQLite files on disk. The cases cover entries coming back
 * exactly, edits and deletes, bringing an empty file up to the schema, and refusing foreign or
 * newer files without touching them. They also cover bad paths, a full disk, damaged files moved
 * aside, a writer process killed mid-write, two processes writing at once, and the once-a-day
 * entry. Each test works in its own QTemporaryDir. Several tests start the helper program named by
 * LOMI_PISARZ_DZIENNIKA and drive it through its first argument: "petla", "trzymaj" or "dodaj".
 */
#include "bezuprawnien.h"
#include "journal/dziennik.h"
#include "wpisytestowe.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>

using TestSupport::WpisCaly;
using TestSupport::WpisProbny;

class TstDziennik : public QObject
{
    Q_OBJECT
private slots:
    void zachowanyWpisWracaDokladnie_data();
    void zachowanyWpisWracaDokladnie();
    void zmianyWpisu();
    void schematOtwieraStarszeWersje();
    void obcyLubNowszyPlikZostajeNietkniety_data();
    void obcyLubNowszyPlikZostajeNietkniety();
    void zlaSciezkaDajeJedenKomunikat_data();
    void zlaSciezkaDajeJedenKomunikat();
    void pelnyDysk();
    void uszkodzonyPlikIdzieNaBok();
    void zabityPisarzNieZostawiaPolowy();
    void drugaKopiaCzekaINicNieGinie();
    void runaDniaRazNaDzien();
};

namespace {

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file and
// an empty file compare equal; tests use it to prove a file's bytes did not change.
QByteArray Bajty(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prints the failure message before returning null, so that a failing QVERIFY(d) in a test shows
// why the journal did not open.
std::unique_ptr<Dziennik> Otworz(const QString &plik)
{
    QString komunikat;
    auto d = Dziennik::Otworz(plik, &komunikat);
    if (!d)
        qWarning("%s", qPrintable(komunikat));
    return d;
}

} // namespace

void TstDziennik::zachowanyWpisWracaDokladnie_data()
{
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<QString>("notatka");
    QTest::newRow("a plain question and note come back as kept")
        << QStringLiteral("Czy źródło wyschnie?") << QStringLiteral("Łąka");
    // The long row puts a NUL at index 500 and a non-Latin-1 character at the last index, 99,999.
    // A store that cut text at a NUL, or lost characters near the end, would fail the size or
    // content check.
    QString dlugie(100'000, QLatin1Char('q'));
    dlugie[500] = QChar(0);
    dlugie[99'999] = QChar(0x0142);
    QTest::newRow("100,000 characters holding a NUL come back whole") << dlugie << dlugie;
    QTest::newRow("quotes and SQL are kept as text")
        << QStringLiteral("'); DROP TABLE wpisy; -- \"x\"") << QStringLiteral("' OR 1=1 --\\%_");
    // An empty literal and a default QString both stand for empty text here, covering the empty
    // question and the empty note together.
    QTest::newRow("an empty question stays empty") << QStringLiteral("") << QString();
}

void TstDziennik::zachowanyWpisWracaDokladnie()
{
    QFETCH(QString, pytanie);
    QFETCH(QString, notatka);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    WpisDziennika w = WpisProbny(5, 7, pytanie);
    w.Notatka = notatka;
    w.Pochodzenie = PochodzenieKart::LosowoZmienione;
    w.DefinicjaUkladu = QStringLiteral("{\"name\":\"x\"}");
    {
        auto d = Otworz(plik);
        QVERIFY(d);
        QVERIFY(d->Dodaj(w));
        // Dodaj fills in the new entry's Id, Uuid and Czas through the reference, and later checks
        // rely on all three.
        QVERIFY(w.Id > 0);
        QVERIFY(!w.Uuid.isEmpty());
        QVERIFY(w.Czas.isValid());
    }
    auto d = Otworz(plik); // read back by a new opening, as after a restart
    QVERIFY(d);
    const auto z = d->Wpis(w.Id);
    QVERIFY(z);
    // The sizes are compared first, so a cut string shows up as a length mismatch instead of a
    // diff of 100,000 characters.
    QCOMPARE(z->Pytanie.size(), pytanie.size());
    QCOMPARE(z->Pytanie, pytanie);
    QCOMPARE(z->Notatka, notatka);
    // The time is checked only by its instant and its UTC offset. The expected copy then takes the
    // stored Czas, so the whole-entry compare below checks every other field without failing on
    // any other difference in how the time is held.
    QCOMPARE(z->Czas.toMSecsSinceEpoch(), w.Czas.toMSecsSinceEpoch());
    QCOMPARE(z->Czas.offsetFromUtc(), w.Czas.offsetFromUtc());
    WpisDziennika oczekiwany = w;
    oczekiwany.Czas = z->Czas;
    QCOMPARE(*z, oczekiwany);
    // One kept entry gives exactly one summary, and that summary carries the same question.
    QCOMPARE(d->Skroty().size(), 1);
    QCOMPARE(d->Skroty().first().Pytanie, pytanie);
}

void TstDziennik::zmianyWpisu()
{
    QTemporaryDir dir;
    auto d = Otworz(dir.filePath(QStringLiteral("dziennik.db")));
    QVERIFY(d);
    WpisDziennika a = WpisProbny(3, 1), b = WpisProbny(16, 2);
    QVERIFY(d->Dodaj(a));
    QVERIFY(d->Dodaj(b));
    QVERIFY(d->UstawPytanie(a.Id, QStringLiteral("Nowe pytanie")));
    QVERIFY(d->UstawNotatke(a.Id, QStringLiteral("Notatka ŹRÓDŁO")));
    QVERIFY(d->UstawWynik(a.Id, WynikWpisu::Czesciowo));
    auto z = d->Wpis(a.Id);
    QCOMPARE(z->Pytanie, QStringLiteral("Nowe pytanie"));
    QCOMPARE(z->Notatka, QStringLiteral("Notatka ŹRÓDŁO"));
    QCOMPARE(z->Wynik, WynikWpisu::Czesciowo);
    // The search text follows every edit.
    bool znaleziony = false;
    // Each pair holds an entry id and its search text. The expected substrings are lowercase with
    // diacritics removed, so "Notatka ŹRÓDŁO" has to appear as "notatka zrodlo".
    for (const auto &[id, tekst] : d->TekstyDoSzukania())
        znaleziony |= id == a.Id && tekst.contains("notatka zrodlo") && tekst.contains("nowe pytanie");
    QVERIFY(znaleziony);

    // Keeping the same deal again replaces cards, text and origin, keeps the note.
    WpisDziennika nowy = WpisProbny(2, 9);
    // Zastap finds the entry by the Id copied from a. Uuid and note must survive, while cards and
    // text come from the new deal.
    nowy.Id = a.Id;
    nowy.Czas = QDateTime::currentDateTime();
    QVERIFY(d->Zastap(nowy));
    z = d->Wpis(a.Id);
    QCOMPARE(z->Karty, nowy.Karty);
    QCOMPARE(z->Tekst, nowy.Tekst);
    QCOMPARE(z->Notatka, QStringLiteral("Notatka ŹRÓDŁO"));
    QCOMPARE(z->Uuid, a.Uuid);

    QVERIFY(d->Usun(a.Id));
    QVERIFY(!d->Wpis(a.Id));
    QCOMPARE(d->Liczba(), 1);
    // After a is deleted, the karty table holds only b's card rows, so deleting an entry also
    // removes its cards.
    QSqlQuery q(d->Baza());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM karty")) && q.next());
    QCOMPARE(q.value(0).toInt(), b.Karty.size());
    QString blad;
    // Editing a deleted id fails, and the error text names the journal file.
    QVERIFY(!d->UstawNotatke(a.Id, QStringLiteral("x"), &blad));
    QVERIFY(blad.contains(QStringLiteral("dziennik.db")));
}

void TstDziennik::schematOtwieraStarszeWersje()
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    // An empty SQLite file (version 0) is brought forward.
    {
        // Opening for writing creates a zero-length file, which the journal must accept and bring
        // up to WersjaSchematu.
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    auto d = Otworz(plik);
    QVERIFY(d);
    QSqlQuery q(d->Baza());
    QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    QCOMPARE(q.value(0).toInt(), Dziennik::WersjaSchematu);
    // Reserved from the first version: the kind, the own spread's copy, the day.
    QVERIFY(q.exec(QStringLiteral("SELECT rodzaj, definicja_ukladu, dzien, pochodzenie FROM wpisy")));
}

void TstDziennik::obcyLubNowszyPlikZostajeNietkniety_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("a journal of a newer version is refused")
        << QStringLiteral("CREATE TABLE wpisy(x); PRAGMA user_version = 99");
    QTest::newRow("another program's database is refused") << QStringLiteral("CREATE TABLE ceny(x)");
}

void TstDziennik::obcyLubNowszyPlikZostajeNietkniety()
{
    QFETCH(QString, sql);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    {
        // A separately named connection keeps this setup apart from the journal's own. The handle
        // is closed and goes out of scope before removeDatabase, so no copy of it is still in use
        // when it is removed.
        auto baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("obcy"));
        baza.setDatabaseName(plik);
        QVERIFY(baza.open());
        // Each statement runs through its own exec, because the SQLite driver runs one statement
        // per call.
        for (const QString &s : sql.split(QLatin1Char(';')))
            QVERIFY(QSqlQuery(baza).exec(s));
        baza.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("obcy"));
    const QByteArray przed = Bajty(plik);
    QString komunikat;
    QVERIFY(!Dziennik::Otworz(plik, &komunikat));
    QVERIFY2(komunikat.contains(plik), qPrintable(komunikat));
    // Unchanged bytes and a directory holding only the original file show the refusal wrote
    // nothing, renamed nothing and left no side files behind.
    QCOMPARE(Bajty(plik), przed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dziennik.db")});
}

void TstDziennik::zlaSciezkaDajeJedenKomunikat_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("a folder in the journal's place") << QStringLiteral("folder");
    QTest::newRow("a FIFO in the journal's place is never opened") << QStringLiteral("fifo");
    QTest::newRow("a read-only journal (as an unprivileged user)") << QStringLiteral("plik tylko do odczytu");
    QTest::newRow("a read-only folder (as an unprivileged user)") << QStringLiteral("folder tylko do odczytu");
}

void TstDziennik::zlaSciezkaDajeJedenKomunikat()
{
    QFETCH(QString, rodzaj);
    // The read-only rows depend on file permissions being enforced, which is not the case for the
    // superuser.
    if (rodzaj.contains(QStringLiteral("tylko do odczytu")))
        BEZ_UPRAWNIEN_ROOTA();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dane"));
    QVERIFY(QDir().mkpath(folder));
    const QString plik = folder + QStringLiteral("/dziennik.db");
    QByteArray przed;
    if (rodzaj == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(plik));
    } else if (rodzaj == QLatin1String("fifo")) {
        // Opening a FIFO for reading blocks until a writer appears, so this row would hang if the
        // journal opened the path before rejecting it.
        QCOMPARE(mkfifo(QFile::encodeName(plik).constData(), 0600), 0);
    } else {
        {
            WpisDziennika w = WpisProbny(4, 1);
            auto d = Otworz(plik);
            QVERIFY(d);
            QVERIFY(d->Dodaj(w));
        }
        przed = Bajty(plik);
        if (rodzaj.startsWith(QLatin1String("plik")))
            QVERIFY(QFile::setPermissions(plik, QFile::ReadOwner));
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    QString komunikat;
    QVERIFY(!Dziennik::Otworz(plik, &komunikat));
    QVERIFY2(komunikat.contains(plik), qPrintable(komunikat));
    QVERIFY(komunikat.contains(QStringLiteral("niedostępny")));
    // The before bytes are empty only for the folder and FIFO rows, so the content checks run just
    // for the read-only rows. Write permission on the folder is restored first so the temporary
    // directory can be removed afterwards.
    if (!przed.isEmpty()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(Bajty(plik), przed); // nothing already kept is lost or moved
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("dziennik.db")});
    }
}

void TstDziennik::pelnyDysk()
{
    // Mounting a 256 KiB tmpfs needs root, and the test skips when the mount is not allowed.
    if (geteuid() != 0)
        QSKIP("a small file system can be mounted only as root");
    QTemporaryDir dir;
    const QString punkt = dir.filePath(QStringLiteral("maly"));
    QVERIFY(QDir().mkpath(punkt));
    if (mount("tmpfs", QFile::encodeName(punkt).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("tmpfs cannot be mounted here");
    // The guard unmounts on every exit, including the early returns made by a failed QVERIFY.
    auto odmontuj = qScopeGuard([&] { umount(QFile::encodeName(punkt).constData()); });
    const QString plik = punkt + QStringLiteral("/dziennik.db");
    WpisDziennika w = WpisProbny(1, 1);
    {
        auto d = Otworz(plik);
        QVERIFY(d);
        QVERIFY(d->Dodaj(w));
    }
    const QByteArray przed = Bajty(plik);
    {
        QFile wypelnienie(punkt + QStringLiteral("/fill"));
        QVERIFY(wypelnienie.open(QIODevice::WriteOnly));
        const QByteArray mb(4096, 'x');
        // Writes 4096-byte blocks until a write comes up short or a flush fails, which leaves the
        // small file system full.
        while (wypelnienie.write(mb) == mb.size() && wypelnienie.flush()) {
        }
    }
    // A kept journal on a full disk: keeping fails with the file named,
    // the entry kept before stays whole.
    {
        QString komunikat;
        auto d = Dziennik::Otworz(plik, &komunikat);
        // On a full disk the open itself may fail. Either outcome is accepted, as long as the
        // message names the file.
        if (d) {
            // A 200,000-character question cannot fit in the space left, so the keep must fail.
            WpisDziennika duzy = WpisProbny(1, 2, QString(200'000, QLatin1Char('z')));
            QString blad;
            QVERIFY(!d->Dodaj(duzy, &blad));
            QVERIFY2(blad.contains(plik), qPrintable(blad));
        } else {
            QVERIFY2(komunikat.contains(plik), qPrintable(komunikat));
        }
    }
    QCOMPARE(Bajty(plik), przed);
    // A new journal on the full disk is unavailable, and no empty file stays.
    const QString nowy = punkt + QStringLiteral("/drugi.db");
    QString komunikat;
    QVERIFY(!Dziennik::Otworz(nowy, &komunikat));
    QVERIFY2(komunikat.contains(nowy), qPrintable(komunikat));
    // A failed open of a new journal must not leave an empty file behind.
    QVERIFY(!QFileInfo::exists(nowy));
}

void TstDziennik::uszkodzonyPlikIdzieNaBok()
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    // Fills the file with bytes that are not a database, which the open treats as damage.
    QByteArray smieci(8192, '\0');
    for (int i = 0; i < smieci.size(); ++i)
        smieci[i] = static_cast<char>(i * 7 + 3);
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(smieci);
    }
    QString komunikat;
    auto d = Dziennik::Otworz(plik, &komunikat);
    QVERIFY(d);
    // The expected aside name carries today's date in ISO form next to the journal.
    const QString odsuniety =
        dir.filePath(QStringLiteral("dziennik-uszkodzony-%1.db").arg(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY2(komunikat.contains(plik) && komunikat.contains(odsuniety), qPrintable(komunikat));
    // The damaged file must be renamed with its bytes intact, and the journal then opens fresh in
    // its place.
    QCOMPARE(Bajty(odsuniety), smieci); // moved whole, never deleted
    WpisDziennika w = WpisProbny(2, 2);
    QVERIFY(d->Dodaj(w));
    // The journal is closed so that its file can be overwritten with damage again.
    d.reset();
    // A second damaged file the same day does not overwrite the first.
    {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(smieci.left(4096));
    }
    // The second damaged file, 4096 bytes long, must go to another name. The first aside copy
    // keeps the full 8192 bytes.
    QVERIFY(Dziennik::Otworz(plik, &komunikat));
    QCOMPARE(Bajty(odsuniety), smieci);
    // Three files remain: the new journal and the two aside copies.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void TstDziennik::zabityPisarzNieZostawiaPolowy()
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    int poprzednio = 0;
    for (int runda = 0; runda < 6; ++runda) {
        QProcess p;
        // In "petla" mode the helper keeps entries in a loop and writes one stdout line for each
        // entry it has confirmed.
        p.start(QStringLiteral(LOMI_PISARZ_DZIENNIKA), {QStringLiteral("petla"), plik});
        QVERIFY(p.waitForStarted());
        // Let it keep a few entries, then kill it at a moment it does not choose.
        QVERIFY(p.waitForReadyRead(10000));
        // A random wait of 20 to 99 ms, so the kill lands at a different point in the write cycle
        // each round.
        QTest::qWait(20 + QRandomGenerator::global()->bounded(80));
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished(10000));
        // Each non-empty line counts as one confirmed entry.
        const int potwierdzone = QString::fromLatin1(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size();
        auto d = Otworz(plik);
        QVERIFY(d);
        const auto wszystkie = d->Wszystkie();
        // Every entry it reported kept is there; at most the one in flight more.
        QVERIFY2(wszystkie.size() >= poprzednio + potwierdzone && wszystkie.size() <= poprzednio + potwierdzone + 1,
                 qPrintable(QStringLiteral("%1 kept, %2 before, %3 reported")
                                .arg(wszystkie.size())
                                .arg(poprzednio)
                                .arg(potwierdzone)));
        // Every stored entry must also be complete, so a half-written entry fails even when the
        // count is right.
        for (const WpisDziennika &w : wszystkie)
            QVERIFY2(WpisCaly(w), qPrintable(w.Uuid));
        poprzednio = wszystkie.size();
    }
    // Six rounds keeping more than six entries in total shows the kills did not always land before
    // the first write.
    QVERIFY(poprzednio > 6);
}

void TstDziennik::drugaKopiaCzekaINicNieGinie()
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dziennik.db"));
    auto d = Otworz(plik);
    QVERIFY(d);
    // The other copy holds a write for a while: this one waits, then keeps.
    QProcess trzyma;
    // The "trzymaj" helper holds a write while this process keeps an entry, so Dodaj has to wait
    // and then succeed rather than fail.
    trzyma.start(QStringLiteral(LOMI_PISARZ_DZIENNIKA), {QStringLiteral("trzymaj"), plik, QStringLiteral("700")});
    QVERIFY(trzyma.waitForReadyRead(10000));
    WpisDziennika w = WpisProbny(6, 1);
    QString blad;
    QVERIFY2(d->Dodaj(w, &blad), qPrintable(blad));
    QVERIFY(trzyma.waitForFinished(10000));
    QCOMPARE(trzyma.exitCode(), 0);
    // Both copies keep entries at the same time; none is lost.
    QProcess drugi;
    drugi.start(QStringLiteral(LOMI_PISARZ_DZIENNIKA), {QStringLiteral("dodaj"), plik, QStringLiteral("40")});
    QVERIFY(drugi.waitForStarted());
    for (int i = 0; i < 40; ++i) {
        WpisDziennika v = WpisProbny(1 + i % 16, i);
        QVERIFY2(d->Dodaj(v, &blad), qPrintable(blad));
    }
    QVERIFY(drugi.waitForFinished(30000));
    QVERIFY2(drugi.exitCode() == 0, drugi.readAllStandardError().constData());
    // 1 entry kept during the held write, plus 40 from the helper, plus 40 from this loop, gives
    // 81.
    QCOMPARE(d->Liczba(), 81);
}

void TstDziennik::runaDniaRazNaDzien()
{
    QTemporaryDir dir;
    auto d = Otworz(dir.filePath(QStringLiteral("dziennik.db")));
    QVERIFY(d);
    WpisDziennika a = WpisProbny(15, 3);
    a.Dzien = QStringLiteral("2026-03-01");
    WpisDziennika b = WpisProbny(15, 4);
    b.Dzien = a.Dzien;
    // A second entry for the same Dzien returns the first entry, id and cards of a, and b's cards
    // are dropped. Only a different Dzien adds a new entry.
    const auto pierwsza = d->ZachowajRuneDnia(a);
    QVERIFY(pierwsza);
    const auto druga = d->ZachowajRuneDnia(b);
    QVERIFY(druga);
    QCOMPARE(druga->Id, pierwsza->Id);
    QCOMPARE(druga->Karty, a.Karty);
    QCOMPARE(d->Liczba(), 1);
    b.Dzien = QStringLiteral("2026-03-02");
    QVERIFY(d->ZachowajRuneDnia(b)->Id != pierwsza->Id);
    // Readings are not held to one a day.
    WpisDziennika r1 = WpisProbny(1, 1), r2 = WpisProbny(1, 2);
    QVERIFY(d->Dodaj(r1) && d->Dodaj(r2));
    // Two day entries and two ordinary entries give 4.
    QCOMPARE(d->Liczba(), 4);
}

// Runs without a GUI application, since only the store is tested.
QTEST_GUILESS_MAIN(TstDziennik)
#include "tst_dziennik.moc"
