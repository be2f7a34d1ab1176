/*
 * Tests how FolderyProgramu lays out the program's paths in its two modes: portable, with
 * everything under the program folder, and installed, split between the shipped folder and the
 * user's own config, data and documents folders. Paths come from Przenosne and Zainstalowane,
 * which take fixed folders, and from Wykryj, which chooses the mode from what lies on disk.
 * initTestCase must run first: it points HOME and the XDG variables at a scratch home, so the
 * installed paths Wykryj builds fall there. One case re-runs this test binary as another user to
 * see a folder it cannot write, and one checks that UtworzFolderyUzytkownika names the folder it
 * could not make.
 */
#include "app/foldery.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Creates the parent folders and an empty file; failures are not checked, so a bad path shows up
// only in the assertions that follow.
void Utworz(const QString &plik)
{
    // QFileInfo::path() is the folder part, e.g. "x/budowa/Lomi/Data" for
    // "x/budowa/Lomi/Data/karty.db".
    QDir().mkpath(QFileInfo(plik).path());
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
}

}

class TestFoldery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The fake home under the scratch folder; every installed path the tests expect from Wykryj is
    // built on it.
    QString Dom() const { return m_dir.filePath("dom"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Lets other users read and enter the scratch folder but not write to it, so the
        // unprivileged re-run can reach the folder made by root while still being unable to write
        // there.
        QFile::setPermissions(m_dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        // QStandardPaths reads these variables, so the config and data folders become
        // Dom()/.config and Dom()/.local/share.
        qputenv("HOME", Dom().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (Dom() + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (Dom() + "/.local/share").toLocal8Bit());
        // Cleared so that no value from the calling environment decides the documents folder.
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    void sciezki_data()
    {
        QTest::addColumn<bool>("zainstalowany");
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("oczekiwana");
        const QString k = "/opt/lomi";
        // Portable: every path below hangs off the single folder k.
        const FolderyProgramu p = FolderyProgramu::Przenosne(k);
        // The arguments stand for the executable folder, the shipped folder, the user's config,
        // data and documents folders, as the expected paths below show.
        const FolderyProgramu z = FolderyProgramu::Zainstalowane("/usr/bin", "/usr/share/lomi", "/h/.config/lomi",
                                                                 "/h/.local/share/lomi", "/h/Documents/Lomi");
        auto wiersz = [](const char *opis, const FolderyProgramu &f, const QString &s, const QString &o) {
            // Each row keeps the path already computed, so sciezki only compares two strings.
            QTest::newRow(opis) << !f.Przenosny() << s << o;
        };
        wiersz("portable settings lie in the program folder", p, p.PlikUstawien(), k + "/Lomi.ini");
        wiersz("portable store is the program's Data folder", p, p.FolderMagazynu(), k + "/Data/");
        wiersz("portable background cache lies in the program folder", p, p.PlikTla(), k + "/tmptlo.bmp");
        wiersz("portable dialogs open in Save", p, p.FolderZapisu(), k + "/Save/");
        wiersz("portable help lies in help", p, p.Dokument(DokumentPomocy::Pomoc), k + "/help/Lomihlp.html");
        wiersz("portable miniature lies in miniatury", p, p.Miniatura(16), k + "/miniatury/16uklad.jpg");
        // The list is joined with '|' to compare as one string: the program folder's copy first,
        // then the bare name, which resolves against the working folder.
        wiersz("portable questionnaire is looked for in the program folder, then in the working folder", p,
               p.MiejscaAnkiety().join('|'), k + "/ankieta.rtf|ankieta.rtf");
        wiersz("installed settings lie in the config folder", z, z.PlikUstawien(), "/h/.config/lomi/Lomi.ini");
        wiersz("installed store is the user's copy", z, z.FolderMagazynu(), "/h/.local/share/lomi/Data/");
        wiersz("installed shipped store is read where installed", z, z.FolderMagazynuWysylanego(),
               "/usr/share/lomi/Data/");
        wiersz("installed background cache is the user's", z, z.PlikTla(), "/h/.local/share/lomi/tmptlo.bmp");
        wiersz("installed background falls back to the shipped one", z, z.PlikTlaDoOdczytu(),
               "/usr/share/lomi/tmptlo.bmp");
        wiersz("installed dialogs open in the documents folder", z, z.FolderZapisu(), "/h/Documents/Lomi/");
        wiersz("installed help is read where installed", z, z.Dokument(DokumentPomocy::Dodatki),
               "/usr/share/lomi/help/dodatki.html");
        // Installed mode gives a single place, the shipped folder.
        wiersz("installed questionnaire is read where installed", z, z.MiejscaAnkiety().join('|'),
               "/usr/share/lomi/ankieta.rtf");
        wiersz("installed miniature is read where installed", z, z.Miniatura(1),
               "/usr/share/lomi/miniatury/1uklad.jpg");
    }
    void sciezki()
    {
        QFETCH(QString, sciezka);
        QFETCH(QString, oczekiwana);
        QCOMPARE(sciezka, oczekiwana);
    }

    void wykrywanie_data()
    {
        // Each layout holds one file; the folders on its path are made along with it.
        QTest::addColumn<QString>("uklad"); // files to create, relative to the scratch folder
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("przenosny");
        QTest::addColumn<QString>("wysylany");
        // The store lies in the program folder's own Data, so the folder is portable and ships its
        // own store.
        QTest::newRow("a build folder with its store is portable") << "budowa/Lomi/Data/karty.db"
                                                                   << "budowa/Lomi" << true << "budowa/Lomi";
        // A program folder named bin, with share/lomi/Data/karty.db beside it, is taken as
        // installed, and the shipped folder is pref/share/lomi.
        QTest::newRow("bin beside share/lomi is installed") << "pref/share/lomi/Data/karty.db"
                                                            << "pref/bin" << false << "pref/share/lomi";
        // No store anywhere, but the folder can be written, so the mode stays portable.
        QTest::newRow("a writable folder without any store stays portable") << "pusty/x"
                                                                            << "pusty" << true << "pusty";
    }
    void wykrywanie()
    {
        QFETCH(QString, uklad);
        QFETCH(QString, program);
        QFETCH(bool, przenosny);
        QFETCH(QString, wysylany);
        // The file is made first and the program folder afterwards, because the program folder may
        // have no file of its own, as in the "pusty" row.
        Utworz(m_dir.filePath(uklad));
        QDir().mkpath(m_dir.filePath(program));
        const FolderyProgramu f = FolderyProgramu::Wykryj(m_dir.filePath(program));
        QCOMPARE(f.Przenosny(), przenosny);
        // In both modes the shipped store folder is the expected folder plus "/Data/", e.g.
        // budowa/Lomi/Data/ or pref/share/lomi/Data/.
        QCOMPARE(f.FolderMagazynuWysylanego(), m_dir.filePath(wysylany) + "/Data/");
        if (!przenosny) {
            QCOMPARE(f.PlikUstawien(), Dom() + "/.config/lomi/Lomi.ini");
            QCOMPARE(f.FolderMagazynu(), Dom() + "/.local/share/lomi/Data/");
            // The documents folder is only required to lie under the fake home, because its exact
            // name is left to QStandardPaths.
            QVERIFY2(f.FolderZapisu().startsWith(Dom() + "/"), qPrintable(f.FolderZapisu()));
        }
    }

    // A copy of the program folder the user may not write (read-only media,
    // another user's folder): installed mode with the shipped files beside
    // the executable. Root writes anywhere, so the case runs as nobody.
    void folderTylkoDoOdczytuJestZainstalowany()
    {
        // As root, the test makes a folder owned by root. It then runs this same binary and this
        // one test as nobody through setpriv, passing the folder in LOMI_TST_FOLDER. The child's
        // exit code becomes this run's result.
        if (geteuid() == 0) {
            const QString program = m_dir.filePath("cudzy");
            Utworz(program + "/Data/karty.db");
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LOMI_TST_FOLDER", program);
            // Gives the child a home it cannot write, so that settings cannot fall back on a home
            // that works.
            env.insert("HOME", "/nonexistent");
            p.setProcessEnvironment(env);
            p.start("setpriv",
                    {"--reuid=nobody", "--regid=nogroup", "--clear-groups", QCoreApplication::applicationFilePath(),
                     "folderTylkoDoOdczytuJestZainstalowany"});
            QVERIFY(p.waitForFinished(30000));
            // A failure whose error output names setpriv comes from setpriv itself rather than
            // from the test, so the case is skipped instead of failed.
            if (p.exitCode() != 0 && p.readAllStandardError().contains("setpriv"))
                QSKIP("this machine cannot drop privileges (setpriv)");
            QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput().constData());
            return;
        }
        // Only the child run started by root gets the variable; an ordinary user's run has none
        // and skips.
        const QString program = qEnvironmentVariable("LOMI_TST_FOLDER");
        if (program.isEmpty())
            QSKIP("the folder made by the root run is not there; as an ordinary user no folder is read-only to us");
        const FolderyProgramu f = FolderyProgramu::Wykryj(program);
        QVERIFY(!f.Przenosny());
        QCOMPARE(f.FolderMagazynuWysylanego(), program + "/Data/");
        // In installed mode the settings must not be placed in the program folder, which the child
        // cannot write.
        QVERIFY(!f.PlikUstawien().startsWith(program));
    }

    void folderUzytkownikaNieDoUtworzeniaJestNazwany()
    {
        // A plain file named "plik" makes "plik/konfiguracja" impossible to create.
        Utworz(m_dir.filePath("plik"));
        const FolderyProgramu f =
            FolderyProgramu::Zainstalowane("/usr/bin", "/usr/share/lomi", m_dir.filePath("plik/konfiguracja"),
                                           m_dir.filePath("dane"), m_dir.filePath("dokumenty"));
        // The message names the folders that could not be made; it is empty when every folder was
        // made.
        const QString komunikat = UtworzFolderyUzytkownika(f);
        QVERIFY2(komunikat.contains(m_dir.filePath("plik/konfiguracja")), qPrintable(komunikat));
        // The data folder can be made, so it is neither named in the message nor skipped:
        // dane/Data exists afterwards even though the config folder failed.
        QVERIFY(!komunikat.contains(m_dir.filePath("dane")));
        QVERIFY(QFileInfo(m_dir.filePath("dane/Data")).isDir());
        // Portable mode has no user folders to make, so the message stays empty even for a path
        // that does not exist.
        QVERIFY(UtworzFolderyUzytkownika(FolderyProgramu::Przenosne("/nie/ma")).isEmpty());
    }
};

// Uses a QCoreApplication main, with no widgets.
QTEST_GUILESS_MAIN(TestFoldery)
#include "tst_foldery.moc"
