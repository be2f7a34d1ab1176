/*
 * Qt Test cases that drive the main window of a running TProgram through its help, about,
 * questionnaire, minimise and print commands, then check what each one shows. initTestCase
 * installs hooks that collect message texts and the URLs handed to the desktop into two lists, and
 * init empties them before every test. Most tests end by requiring both lists to be empty or to
 * hold exactly the expected entry. One program, started in a temporary folder, is shared by all
 * tests, so tests that change window state, settings or the working folder put them back; a few
 * start a second TProgram in a folder of their own. Modal dialogs are answered by a timer that is
 * armed before the command that opens them.
 */
#include "app/Ankieta.h"
#include "app/Program.h"
#include "app/UAbout.h"
#include "app/UPomoc.h"
#include "app/komunikaty.h"
#include "app/obszarpowiadomien.h"
#include "app/ustawieniadodatkow.h"
#include "dialogdruku.h"
#include "print/Uwydruki.h"
#include "settings/UUstawienia.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

// The main window's commands that are not about the spread itself: help
// window, F1, about box, questionnaire, minimising, print preview.
class TestPolecenia : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Program folder created under dir, in which the shared program runs; the help, Save and
    // ankieta.rtf paths are built from it.
    QString folder;
    // Created once in initTestCase and shared by every test.
    std::unique_ptr<TProgram> program;
    // Message texts caught by the hook instead of being shown to the user.
    QStringList komunikaty;
    // URLs the program asked the desktop to open; the hook returns true, so the program takes each
    // one as opened.
    QList<QUrl> dokumenty;

    // Valid only after initTestCase has started the program.
    TForm1 *f() { return program->Form1(); }

    // Closes the next modal dialog that appears.
    static void zamknijNastepnyDialog(std::function<void(QDialog *)> zrob = {})
    {
        // The timer has to be armed before the command, because the dialog's exec blocks until it
        // closes; this lambda then runs inside that dialog's event loop. A failing QVERIFY inside
        // zrob returns only from zrob, so the dialog is still rejected and the failure is
        // recorded. If the active modal widget is not a QDialog, nothing is closed.
        QTimer::singleShot(50, [zrob] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                if (zrob)
                    zrob(d);
                d->reject();
            }
        });
    }

private slots:
    // The hooks are installed before the program starts, so messages and document requests made
    // during startup are caught as well.
    void initTestCase()
    {
        UstawOdbiorceKomunikatow([this](const QString &t, const QString &) { komunikaty << t; });
        UstawOtwieraczDokumentow([this](const QUrl &u) {
            dokumenty << u;
            return true;
        });
        folder = TestSupport::UtworzFolderProgramu(dir.path());
        program = std::make_unique<TProgram>();
        QVERIFY(program->Uruchom(folder, nullptr));
    }
    void init()
    {
        // Each test checks only what its own commands produced.
        komunikaty.clear();
        dokumenty.clear();
    }

    // The help pages the build ships, copied into the test's program folder,
    // and one page of the test's own with links of every kind.
    void skopiujPomoc()
    {
        // QFile::copy does not overwrite an existing file, so repeated calls keep the first copy.
        // proba.html is opened WriteOnly, which truncates it, so it is rewritten each time.
        const QDir zrodlo(TestSupport::programDir() + "/help");
        for (const QString &nazwa : zrodlo.entryList({"*.html"}, QDir::Files))
            QFile::copy(zrodlo.filePath(nazwa), folder + "/help/" + nazwa);
        QFile proba(folder + "/help/proba.html");
        QVERIFY(proba.open(QIODevice::WriteOnly));
        // Each link text occurs once in the page, so kliknijLink finds the right link. The
        // trailing paragraphs place the anchor target below the links.
        proba.write("<html><head><title>Próba</title></head><body>"
                    "<p><a href=\"Lomihlp.html#druk\">wewnetrzny</a></p>"
                    "<p><a href=\"#koniec\">kotwica</a></p>"
                    "<p><a href=\"https://example.org/runy\">zewnetrzny</a></p>"
                    "<p><a href=\"mailto:autor@example.org\">poczta</a></p>"
                    "<p><a href=\"../Data/inny.html\">pozafolderem</a></p>"
                    "<p><a href=\"brakujaca.html\">martwy</a></p>"
                    "<p>1</p><p>2</p><p>3</p><p id=\"koniec\">koniec</p></body></html>");
    }

    // Clicks the link whose text is tekst, as the mouse does.
    static void kliknijLink(QTextBrowser *przegladarka, const QString &tekst)
    {
        // find returns a cursor selecting the first occurrence, or a null cursor when there is
        // none.
        const QTextCursor c = przegladarka->document()->find(tekst);
        QVERIFY2(!c.isNull(), qPrintable(tekst));
        QTextCursor srodek(przegladarka->document());
        // Aiming at the middle of the match keeps the click inside the link, not on its edge. For
        // example, a match at 10..17 gives position 13.
        srodek.setPosition((c.selectionStart() + c.selectionEnd()) / 2);
        przegladarka->ensureCursorVisible();
        const QPoint punkt = przegladarka->cursorRect(srodek).center();
        // cursorRect gives viewport coordinates, and QTextBrowser takes mouse input on its
        // viewport, so the click goes there.
        QTest::mouseClick(przegladarka->viewport(), Qt::LeftButton, {}, punkt);
    }

    void dokumentyPomocy_data()
    {
        // polecenie names the command to run; plik is the page path relative to a program folder.
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("plik");
        QTest::addRow("menu Pomoc shows the manual") << "Help2"
                                                     << "/help/Lomihlp.html";
        QTest::addRow("toolbar Pomoc shows the manual") << "SpeedButton9"
                                                        << "/help/Lomihlp.html";
        QTest::addRow("F1 shows the manual") << "F1"
                                             << "/help/Lomihlp.html";
        QTest::addRow("Shift+F1 shows the manual") << "Shift+F1"
                                                   << "/help/Lomihlp.html";
        QTest::addRow("Samouczek shows the tutorial") << "Samouczek1"
                                                      << "/help/samouczek.html";
        QTest::addRow("Literatura shows the reading list") << "Literatura1"
                                                           << "/help/literatura.html";
    }
    void dokumentyPomocy()
    {
        QFETCH(QString, polecenie);
        QFETCH(QString, plik);
        // This checks the build's folder, before skopiujPomoc copies the page into the test
        // folder.
        QVERIFY(QFile::exists(TestSupport::programDir() + plik)); // the build ships the page
        skopiujPomoc();
        // The help window survives between rows, so it is hidden first; otherwise isVisible below
        // would not prove that the command showed it.
        if (f()->OknoPomocy())
            f()->OknoPomocy()->hide();
        // The F1 and Shift+F1 rows send the key to Memo1, so it needs the focus inside the active
        // main window.
        f()->activateWindow();
        f()->Memo1->setFocus();
        if (polecenie == "Help2")
            f()->Help2->trigger();
        if (polecenie == "SpeedButton9")
            f()->SpeedButton9->click();
        if (polecenie == "F1")
            QTest::keyClick(f()->Memo1, Qt::Key_F1);
        if (polecenie == "Shift+F1")
            QTest::keyClick(f()->Memo1, Qt::Key_F1, Qt::ShiftModifier);
        if (polecenie == "Samouczek1")
            f()->Samouczek1->trigger();
        if (polecenie == "Literatura1")
            f()->Literatura1->trigger();
        // Shown in the program's own window, without asking the desktop.
        TFPomoc *pomoc = f()->OknoPomocy();
        QVERIFY(pomoc && pomoc->isVisible());
        QCOMPARE(pomoc->windowTitle(), QString("Pomoc"));
        // The source is the copy in the test folder, not the page in the build folder. The window
        // therefore reads pages from the folder the program was started with.
        QCOMPARE(pomoc->Przegladarka->source(), QUrl::fromLocalFile(folder + plik));
        QVERIFY(!pomoc->Przegladarka->documentTitle().isEmpty()); // the page itself, not an empty view
        QVERIFY(dokumenty.isEmpty());
        QVERIFY(komunikaty.isEmpty());
    }

    void linkiPomocy_data()
    {
        QTest::addColumn<QString>("link");
        // These data functions run after initTestCase, so folder is already set when help is built
        // from it.
        QTest::addColumn<QUrl>("wOknie"); // the page then shown, or empty
        QTest::addColumn<QUrl>("pulpit"); // what the desktop is asked to open, or empty
        const QString help = folder + "/help/";
        // The lambdas are called at once, so that each URL can carry a fragment.
        QTest::addRow("a link to another help page opens it in the window") << "wewnetrzny" << [&] {
            QUrl u = QUrl::fromLocalFile(help + "Lomihlp.html");
            u.setFragment("druk");
            return u;
        }() << QUrl();
        QTest::addRow("a link to a place on the same page stays in the window") << "kotwica" << [&] {
            QUrl u = QUrl::fromLocalFile(help + "proba.html");
            u.setFragment("koniec");
            return u;
        }() << QUrl();
        // For links handed to the desktop, the window stays on proba.html.
        QTest::addRow("a web link goes to the desktop browser")
            << "zewnetrzny" << QUrl::fromLocalFile(help + "proba.html") << QUrl("https://example.org/runy");
        QTest::addRow("a mail link goes to the desktop")
            << "poczta" << QUrl::fromLocalFile(help + "proba.html") << QUrl("mailto:autor@example.org");
        QTest::addRow("a page outside the help folder goes to the desktop")
            << "pozafolderem" << QUrl::fromLocalFile(help + "proba.html")
            << QUrl::fromLocalFile(folder + "/Data/inny.html");
        // A dead link leaves the window on the same page and asks the desktop for nothing.
        QTest::addRow("a missing help page changes nothing")
            << "martwy" << QUrl::fromLocalFile(help + "proba.html") << QUrl();
    }
    void linkiPomocy()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, wOknie);
        QFETCH(QUrl, pulpit);
        skopiujPomoc();
        // Triggering Help2 makes sure the help window exists before OknoPomocy is dereferenced.
        f()->Help2->trigger();
        TFPomoc *pomoc = f()->OknoPomocy();
        QVERIFY(pomoc);
        pomoc->Pokaz(folder + "/help/proba.html");
        // The click coordinates come from the laid-out page, so the window has to be exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(pomoc));
        kliknijLink(pomoc->Przegladarka, link);
        QCOMPARE(pomoc->Przegladarka->source(), wOknie);
        // The desktop gets either exactly the expected URL or nothing.
        QCOMPARE(dokumenty, pulpit.isEmpty() ? QList<QUrl>{} : QList<QUrl>{pulpit});
        QVERIFY(komunikaty.isEmpty());
        // A page followed inside the window can be left again with "Wstecz".
        if (wOknie.fileName() == "Lomihlp.html") {
            QVERIFY(pomoc->Wstecz->isEnabled());
            pomoc->Wstecz->click();
            QCOMPARE(pomoc->Przegladarka->source(), QUrl::fromLocalFile(folder + "/help/proba.html"));
        }
    }

    void brakujacyDokumentBezKomunikatu()
    {
        // An empty help folder: the window says so, no message box comes up.
        QTemporaryDir inny;
        // A second program in a fresh folder, whose help folder is empty as the test expects,
        // while the shared program is left as it is.
        const QString pusty = TestSupport::UtworzFolderProgramu(inny.path());
        TProgram drugi;
        QVERIFY(drugi.Uruchom(pusty, nullptr));
        drugi.Form1()->Help2->trigger();
        TFPomoc *pomoc = drugi.Form1()->OknoPomocy();
        QVERIFY(pomoc && pomoc->isVisible());
        // Instead of a dialog, the browser text names the page it could not find.
        QVERIFY(pomoc->Przegladarka->toPlainText().contains("Lomihlp.html"));
        QVERIFY(komunikaty.isEmpty());
        QVERIFY(dokumenty.isEmpty());
    }

    void pomocZamykaSieZOknemGlownym()
    {
        QTemporaryDir inny;
        const QString drugiFolder = TestSupport::UtworzFolderProgramu(inny.path());
        TProgram drugi;
        QVERIFY(drugi.Uruchom(drugiFolder, nullptr));
        drugi.Form1()->SpeedButton9->click();
        QVERIFY(drugi.Form1()->OknoPomocy()->isVisible());
        // close returns true once the main window has accepted the close; the help window has to
        // be hidden with it.
        QVERIFY(drugi.Form1()->close());
        QVERIFY(!drugi.Form1()->OknoPomocy()->isVisible());
    }

    void oProgramieIZamknij()
    {
        // Stays false if no dialog appeared or the dialog was not a TFAbout. It is read after
        // trigger returns, by which time the dialog has been rejected.
        bool widoczne = false;
        zamknijNastepnyDialog([&](QDialog *d) {
            widoczne = qobject_cast<TFAbout *>(d) != nullptr;
            const auto przyciski = d->findChildren<QPushButton *>();
            QVERIFY(
                std::any_of(przyciski.begin(), przyciski.end(), [](QPushButton *b) { return b->text() == "Zamknij"; }));
        });
        f()->About1->trigger();
        QVERIFY(widoczne);
    }

    void ankietaBezPlikuZglaszaBlad()
    {
        // An empty working folder, so the questionnaire file cannot be found there.
        QTemporaryDir pusty;
        const QString stary = QDir::currentPath();
        QDir::setCurrent(pusty.path());
        zamknijNastepnyDialog([](QDialog *d) {
            QCOMPARE(d->windowTitle(), QString("Ankieta"));
            // Otworz is clicked while the dialog is open; afterwards zamknijNastepnyDialog rejects
            // the dialog.
            static_cast<TFormAnkieta *>(d)->Otworz->click();
        });
        f()->Ankieta1->trigger();
        // The working folder is restored before any assertion can return early.
        QDir::setCurrent(stary);
        // Exactly one message, naming the missing file, and no document opened.
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY(komunikaty.first().contains("ankieta.rtf"));
        QVERIFY(dokumenty.isEmpty());
    }

    void ankietaZFolderuProgramuPotemRoboczego_data()
    {
        QTest::addColumn<bool>("wProgramie");
        QTest::addColumn<bool>("wRoboczym");
        QTest::addRow("started from another folder, the copy beside the program opens") << true << false;
        QTest::addRow("in both folders, the program's own copy wins") << true << true;
        QTest::addRow("only in the working folder, that copy opens") << false << true;
    }
    void ankietaZFolderuProgramuPotemRoboczego()
    {
        QFETCH(bool, wProgramie);
        QFETCH(bool, wRoboczym);
        QTemporaryDir roboczy;
        const QString wlasny = folder + "/ankieta.rtf", obcy = roboczy.filePath("ankieta.rtf");
        // Each file is written only where the row asks for it. Because !jest short-circuits, rows
        // without the file neither open nor write it.
        for (const auto &[sciezka, jest] : {std::pair{wlasny, wProgramie}, std::pair{obcy, wRoboczym}}) {
            QFile plik(sciezka);
            QVERIFY(!jest || (plik.open(QIODevice::WriteOnly) && plik.write("{\\rtf1 x}") > 0));
        }
        const QString stary = QDir::currentPath();
        // The working folder is changed so that the lookup there sees roboczy, and it is restored
        // on the next line but one, before any check.
        QDir::setCurrent(roboczy.path());
        dokumenty.clear();
        const bool otwarta = f()->Okna().Ankieta->OtworzAnkiete();
        QDir::setCurrent(stary);
        // The program-folder copy is removed before the checks, so neither the next row nor later
        // tests find it.
        QFile::remove(wlasny);
        QVERIFY(otwarta);
        // For example, the row with both files present expects wlasny, and the row with only the
        // working copy expects obcy.
        QCOMPARE(dokumenty, QList<QUrl>{QUrl::fromLocalFile(wProgramie ? wlasny : obcy)});
        dokumenty.clear();
    }

    void minimalizacjaBezObszaruPowiadomienZostajeNaPasku()
    {
        // Hiding the window with no notification area would leave no way
        // back: the ordinary minimise stands.
        UstawObszarPowiadomien(0);
        // After the test, the index is set back to 1 and the notification-area override to -1, so
        // later tests see the shared program as before.
        f()->Okna().Ustawienia->UstawIndeksMinimalizacji(0);
        f()->showMinimized();
        QTest::qWait(50);
        // A minimised window still counts as visible; only a hidden one does not.
        QVERIFY(f()->isVisible());
        f()->Okna().Ustawienia->UstawIndeksMinimalizacji(1);
        f()->showMaximized();
        UstawObszarPowiadomien(-1);
    }

    void zwyklaMinimalizacjaNieWypelniaUstawien()
    {
        // A choice left in the settings window with Anuluj: spread 6, while
        // the setting stays at 1.
        f()->NastUklad = 1;
        // Index 5 and NastUklad 1 differ, so any refill of the settings window shows up as a
        // changed index.
        f()->Okna().Ustawienia->UstawIndeksUkladu(5);
        // The window system's show after an ordinary minimise and restore.
        QShowEvent przywrocenie;
        // Marking the event spontaneous makes it look like a show from the window system rather
        // than from the program.
        QSpontaneKeyEvent::setSpontaneous(&przywrocenie);
        // QWidget::event is protected, and the cast calls it through QObject's public declaration.
        static_cast<QObject *>(f())->event(&przywrocenie);
        QCOMPARE(f()->Okna().Ustawienia->IndeksUkladu(), 5);
        // Shown again by the program after it was hidden: filled again.
        f()->hide();
        f()->show();
        // A non-spontaneous show refills the index from NastUklad, so NastUklad 1 gives index 0.
        QCOMPARE(f()->Okna().Ustawienia->IndeksUkladu(), 0);
    }

    void powrotZObszaruPowiadomienJakPrzedMinimalizacja_data()
    {
        QTest::addColumn<bool>("zmaksymalizowane");
        QTest::addRow("a restored window comes back restored") << false;
        QTest::addRow("a maximised window comes back maximised") << true;
    }
    void powrotZObszaruPowiadomienJakPrzedMinimalizacja()
    {
        QFETCH(bool, zmaksymalizowane);
        if (zmaksymalizowane)
            f()->showMaximized();
        else
            f()->showNormal();
        QCOMPARE(f()->isMaximized(), zmaksymalizowane);
        f()->showMinimized();
        // Hiding may happen later, so QTRY_VERIFY polls until the window is hidden or the timeout
        // expires.
        f()->SchowajDoTraya();
        QTRY_VERIFY(!f()->isVisible());
        // The index is spoiled on purpose, so the check below proves that WrocZTraya refills it.
        f()->Okna().Ustawienia->UstawIndeksUkladu(5);
        f()->WrocZTraya();
        QVERIFY(f()->isVisible());
        QVERIFY(!f()->isMinimized());
        QCOMPARE(f()->isMaximized(), zmaksymalizowane);
        QCOMPARE(f()->Okna().Ustawienia->IndeksUkladu(), f()->NastUklad - 1); // filled on the way back
        // The shared window is left maximised, as the other tests expect.
        f()->showMaximized();
    }

    void podpisyOkienToIchWlasneTeksty()
    {
        // The desktop appends the application's display name to a caption
        // once one is set; the program leaves it unset, so that each
        // caption stays its own text alone.
        const QString nazwa = QCoreApplication::applicationName();
        // When no display name is set, Qt derives the display name from applicationName. The name
        // is restored before the checks, so a failure does not leave it changed.
        QCoreApplication::setApplicationName(QStringLiteral("inna nazwa"));
        const QString wyswietlana = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(nazwa);
        QCOMPARE(wyswietlana, QStringLiteral("inna nazwa"));
        QCOMPARE(f()->windowTitle(), QString("Lomi"));
        QCOMPARE(f()->Okna().Ustawienia->windowTitle(), QString("Ustawienia"));
        QCOMPARE(f()->Okna().About->windowTitle(), QString("O programie"));
        QCOMPARE(f()->Okna().Ankieta->windowTitle(), QString("Ankieta"));
    }

    void podgladWydrukuPokazujeRozklad()
    {
        // A new random spread is laid out and interpreted, which enables the preview button
        // checked below.
        f()->NastUklad = 15;
        f()->UlozenieLosowo = true;
        f()->NowyRozklad();
        f()->Interpretacja();
        QVERIFY(f()->SpeedButton5->isEnabled());
        // Stays -1 if no dialog appeared or it had no preview widget, so either case fails the
        // page-count check.
        int strony = -1;
        zamknijNastepnyDialog([&](QDialog *d) {
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(d));
            strony = d->findChild<QPrintPreviewWidget *>() ? d->findChild<QPrintPreviewWidget *>()->pageCount() : -1;
        });
        f()->SpeedButton5->click();
        QCOMPARE(strony, 1);
        QCOMPARE(f()->Okna().Wydruki->QuickRep1.tytul, QString("Rozkład \"Jedna karta\""));
        QVERIFY(komunikaty.isEmpty());
    }

    // Print to file proposes the spread's name in the save folder, then in
    // the folder chosen last, which Dodatki.ini keeps for the next run.
    void drukNaPlikZapamietujeFolder()
    {
        f()->NastUklad = 15;
        f()->NowyRozklad();
        const QString nazwa = QStringLiteral("Lomi – Jedna karta.pdf");
        QTemporaryDir inny;
        QString proponowany;
        // A plain timer is used instead of zamknijNastepnyDialog, because this dialog must be
        // accepted so that a file is written, not rejected.
        QTimer::singleShot(50, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog && TestSupport::WybierzWyjscie(dialog) && TestSupport::PolePliku(dialog));
            proponowany = TestSupport::PolePliku(dialog)->text();
            TestSupport::PolePliku(dialog)->setText(inny.filePath("moj wydruk.pdf"));
            dialog->accept();
        });
        f()->SpeedButton4->click();
        // The first proposal is the spread's file name in the save folder.
        QCOMPARE(proponowany, QDir(f()->Foldery().FolderZapisu()).filePath(nazwa));
        QVERIFY(QFileInfo(inny.filePath("moj wydruk.pdf")).size() > 0);
        // The chosen folder is kept in memory, and a fresh UstawieniaDodatkow read from the file
        // shows it was also written to disk.
        QCOMPARE(f()->Dodatki.OstatniFolder("wydruk"), inny.path());
        UstawieniaDodatkow zapisane(f()->Foldery().PlikDodatkow());
        zapisane.Wczytaj();
        QCOMPARE(zapisane.OstatniFolder("wydruk"), inny.path());

        // The second dialog is only read and then rejected.
        zamknijNastepnyDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<QPrintDialog *>(d);
            QVERIFY(dialog && TestSupport::WybierzWyjscie(dialog) && TestSupport::PolePliku(dialog));
            proponowany = TestSupport::PolePliku(dialog)->text();
        });
        f()->SpeedButton4->click();
        QCOMPARE(proponowany, QDir(inny.path()).filePath(nazwa));
        // The preview's print starts there too.
        zamknijNastepnyDialog([&](QDialog *d) {
            auto *podglad = qobject_cast<QPrintPreviewDialog *>(d);
            QVERIFY(podglad);
            // The printer behind the preview already carries the proposed file name.
            proponowany = podglad->printer()->outputFileName();
        });
        f()->SpeedButton5->click();
        QCOMPARE(proponowany, QDir(inny.path()).filePath(nazwa));
        QVERIFY(komunikaty.isEmpty());
    }

    void drukowanieAnulowaneNicNieDrukuje()
    {
        zamknijNastepnyDialog();
        f()->SpeedButton4->click();
        // Rejecting the print dialog leaves no PDF in the Save folder.
        QVERIFY(QDir(folder + "/Save").entryList({"*.pdf"}).isEmpty());
        QVERIFY(komunikaty.isEmpty());
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the generated moc file must be included after
// it.
QTEST_MAIN(TestPolecenia)
#include "tst_okno_polecenia.moc"
