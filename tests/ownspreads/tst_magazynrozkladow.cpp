/*
 * Checks MagazynRozkladow, the SQLite store of own spread definitions. Otworz must succeed before
 * Dodaj, Zmien, Usun, Definicja, Lista or Nazwy do anything, and it reports trouble through its
 * message argument. Dodaj picks a free name against both the stored names and the names passed in.
 * Zmien refuses a taken name or a failing definition and leaves the stored row unchanged. The
 * opening tests cover a file that is not a database (kept under a new name and replaced with a
 * fresh store), a folder or pipe at the path, a file locked by another connection, and a read-only
 * file.
 */
#include "ownspreads/magazynrozkladow.h"

#include "bezuprawnien.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>

namespace {

// One position at the given T; T 9999 is off the table, so def(…, 9999) fails the definition
// check.
DefinicjaRozkladu def(const QString &nazwa, int T = 100)
{
    DefinicjaRozkladu d;
    d.Nazwa = nazwa;
    d.Opis = QStringLiteral("Opis");
    d.Pozycje = {PozycjaWlasna{QStringLiteral("Jedyna"), T, 100, false}};
    return d;
}

} // namespace

class TstMagazynRozkladow : public QObject
{
    Q_OBJECT
private slots:
    void dodajZmienUsun();
    void trwaPoPonownymOtwarciu();
    void uszkodzonyPrzeniesiony();
    void zlaSciezka_data();
    void zlaSciezka();
    void zajetyNieJestUszkodzony();
    void tylkoDoOdczytu();
};

void TstMagazynRozkladow::dodajZmienUsun()
{
    QTemporaryDir dir;
    MagazynRozkladow m;
    QString k;
    QVERIFY2(m.Otworz(dir.filePath("rozklady.db"), &k), qPrintable(k));
    // A clean open leaves the message empty.
    QVERIFY(k.isEmpty());
    QString blad, nadana;
    // A shipped name is taken, so the import gets a free one.
    const qint64 a = m.Dodaj(def("Podkowa"), {"Podkowa"}, &blad, &nadana);
    QVERIFY2(a > 0, qPrintable(blad));
    QCOMPARE(nadana, QStringLiteral("Podkowa (2)"));
    // "Podkowa (2)" now belongs to a, so the next free name is "(3)".
    const qint64 b = m.Dodaj(def("Podkowa"), {"Podkowa"}, &blad, &nadana);
    QCOMPARE(nadana, QStringLiteral("Podkowa (3)"));
    // Nazwy lists only stored names, not the ones passed in.
    QCOMPARE(m.Nazwy(), (QStringList{"Podkowa (2)", "Podkowa (3)"}));

    QVERIFY(m.Zmien(a, def("Nowa", 200), {}, &blad));
    QCOMPARE(m.Definicja(a)->Pozycje[0].T, 200);
    // Renaming onto a taken name or keeping a broken definition changes nothing.
    QVERIFY(!m.Zmien(a, def("podkowa (3)"), {}, &blad));
    QVERIFY(blad.contains("zajęta"));
    // The definition fails its check at T 9999, so neither that change nor the name "Zła" is kept.
    QVERIFY(!m.Zmien(a, def("Zła", 9999), {}, &blad));
    QCOMPARE(m.Definicja(a)->Nazwa, QStringLiteral("Nowa"));
    // Too long is not refused here: the name is cut to 50 characters, which are free.
    QVERIFY(m.Dodaj(def(QString(51, 'x')), {}, &blad) > 0); // cut to a free name of 50
    // Dodaj reports failure by returning 0.
    QVERIFY(m.Dodaj(def("Zła", 9999), {}, &blad) == 0);

    QVERIFY(m.Usun(b, &blad));
    QVERIFY(!m.Definicja(b));
    QVERIFY(!m.Usun(b, &blad)); // already gone
    // a and the 50-character definition remain.
    QCOMPARE(m.Lista().size(), 2);
}

void TstMagazynRozkladow::trwaPoPonownymOtwarciu()
{
    QTemporaryDir dir;
    qint64 id = 0;
    {
        MagazynRozkladow m;
        QVERIFY(m.Otworz(dir.filePath("rozklady.db"), nullptr));
        // The block ends the first store before the same file is opened again.
        id = m.Dodaj(def("Trwały"), {}, nullptr);
    }
    MagazynRozkladow m;
    QVERIFY(m.Otworz(dir.filePath("rozklady.db"), nullptr));
    // std::optional equality requires the whole definition to come back as stored.
    QCOMPARE(m.Definicja(id), std::optional<DefinicjaRozkladu>(def("Trwały")));
    // A separate connection reads user_version to check that the store stamps its schema version.
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "spr");
    b.setDatabaseName(dir.filePath("rozklady.db"));
    QVERIFY(b.open());
    QSqlQuery q(b);
    QVERIFY(q.exec("PRAGMA user_version") && q.next());
    QCOMPARE(q.value(0).toInt(), MagazynRozkladow::WersjaSchematu);
}

void TstMagazynRozkladow::uszkodzonyPrzeniesiony()
{
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("rozklady.db");
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x' are not a SQLite file.
    f.write(QByteArray(8192, 'x'));
    f.close();
    MagazynRozkladow m;
    QString k;
    QVERIFY(m.Otworz(sciezka, &k));
    // The message must say the file was damaged and give the name it was moved to.
    QVERIFY2(k.contains("uszkodzony") && k.contains("rozklady.db.uszkodzony-"), qPrintable(k));
    const QStringList obok = QDir(dir.path()).entryList({"rozklady.db.uszkodzony-*"});
    QCOMPARE(obok.size(), 1);
    QFile stary(dir.filePath(obok[0]));
    QVERIFY(stary.open(QIODevice::ReadOnly));
    // The moved file still holds the original bytes.
    QCOMPARE(stary.readAll(), QByteArray(8192, 'x')); // kept whole
    // After moving the damaged file away, the store works on a fresh one.
    QVERIFY(m.Dodaj(def("Nowy"), {}, nullptr) > 0);
}

void TstMagazynRozkladow::zlaSciezka_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addRow("a folder in place of the file leaves the addition unavailable") << "folder";
    QTest::addRow("a pipe in place of the file is never opened") << "fifo";
}

void TstMagazynRozkladow::zlaSciezka()
{
    QFETCH(QString, rodzaj);
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("rozklady.db");
    // A folder or a named pipe takes the file's place; a pipe must not be opened, since opening it
    // for reading could block.
    if (rodzaj == "folder")
        QVERIFY(QDir().mkdir(sciezka));
    else
        QCOMPARE(mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
    MagazynRozkladow m;
    QString k;
    QVERIFY(!m.Otworz(sciezka, &k));
    // The message names the file and says it is unavailable.
    QVERIFY2(k.contains("rozklady.db") && k.contains("niedostępne"), qPrintable(k));
    QVERIFY(!m.Otwarty());
    QVERIFY(m.Lista().isEmpty());
    QString blad;
    QCOMPARE(m.Dodaj(def("A"), {}, &blad), 0);
    // The path's own entry is the only one in the directory: no damaged copy and no side files
    // were created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(),
             1); // nothing beside it
}

void TstMagazynRozkladow::zajetyNieJestUszkodzony()
{
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("rozklady.db");
    {
        MagazynRozkladow m;
        QVERIFY(m.Otworz(sciezka, nullptr));
        QVERIFY(m.Dodaj(def("A"), {}, nullptr) > 0);
    }
    // Another copy holds a write lock while this one opens and writes.
    QSqlDatabase inna = QSqlDatabase::addDatabase("QSQLITE", "inna");
    inna.setDatabaseName(sciezka);
    QVERIFY(inna.open());
    QSqlQuery q(inna);
    // The exclusive transaction holds a write lock on the file until COMMIT.
    QVERIFY(q.exec("BEGIN EXCLUSIVE"));
    MagazynRozkladow m;
    QString k;
    // Opening may succeed or fail while the lock is held; either way, a locked file must not be
    // treated as damaged.
    const bool otwarty = m.Otworz(sciezka, &k);
    QVERIFY(!k.contains("uszkodzony"));
    if (otwarty) {
        QString blad;
        // An addition under the lock must fail with 0 rather than wait or write.
        QCOMPARE(m.Dodaj(def("B"), {}, &blad), 0);
    }
    QVERIFY(q.exec("COMMIT"));
    QVERIFY(QDir(dir.path()).entryList({"*uszkodzony*"}).isEmpty());
    MagazynRozkladow po;
    QVERIFY(po.Otworz(sciezka, nullptr));
    // After COMMIT a fresh store still holds only A: the lock neither lost data nor let B in.
    QCOMPARE(po.Nazwy(), QStringList{"A"});
}

// A read-only file: one message naming it, the store unavailable, the file as it was.
void TstMagazynRozkladow::tylkoDoOdczytu()
{
    BEZ_UPRAWNIEN_ROOTA();
    QTemporaryDir dir;
    const QString sciezka = dir.filePath("rozklady.db");
    {
        MagazynRozkladow m;
        QVERIFY(m.Otworz(sciezka, nullptr));
        QVERIFY(m.Dodaj(def("A"), {}, nullptr) > 0);
    }
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray przed = f.readAll();
    f.close();
    // The owner may only read, so Otworz cannot write to the file.
    QVERIFY(QFile::setPermissions(sciezka, QFileDevice::ReadOwner));
    MagazynRozkladow m;
    QString k;
    QVERIFY(!m.Otworz(sciezka, &k));
    QVERIFY2(k.contains("rozklady.db") && k.contains("tylko do odczytu"), qPrintable(k));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are unchanged and no other file appeared beside it.
    QCOMPARE(f.readAll(), przed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"rozklady.db"});
}

QTEST_GUILESS_MAIN(TstMagazynRozkladow)
#include "tst_magazynrozkladow.moc"
