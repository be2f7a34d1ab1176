/*
 * Tests for the print window TFWydruki, run through the real Qt print and preview dialogs. Each
 * test fills the window with a reading built by Odczyt through Przygotuj. It then queues a
 * callback with GdyOtwarty before calling WybierzDrukarke or Podglad, because those calls open a
 * modal dialog and only return once it closes. The callbacks read or change the dialog's state and
 * then accept or reject it. Afterwards the test checks the printer's settings, the files written,
 * the page counts returned by Drukuj and the folder the window remembers.
 */
#include "dialogdruku.h"
#include "print/Uwydruki.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Builds a reading for layout uklad: a name and a 20×30 dark green picture for every one of the 15
// positions, the deck title, and wiersze numbered lines joined with CRLF. For example, wiersze 2
// gives "[1] wiersz\r\n[2] wiersz".
DaneWydruku Odczyt(int uklad, int wiersze)
{
    DaneWydruku d;
    d.uklad = uklad;
    // All 15 positions are filled whatever the layout, so a test can check that positions the
    // layout does not use are left out. With layout 10, position 12 gets no name.
    for (int p = 1; p <= 15; ++p) {
        d.nazwyKart[size_t(p)] = QStringLiteral("Runa%1").arg(p);
        QImage obraz(20, 30, QImage::Format_RGB32);
        obraz.fill(Qt::darkGreen);
        d.obrazy[size_t(p)] = obraz;
    }
    d.tytulTalii = QStringLiteral("Talia próbna");
    QStringList tekst;
    for (int i = 1; i <= wiersze; ++i)
        tekst << QStringLiteral("[%1] wiersz").arg(i);
    d.interpretacja = tekst.join(QStringLiteral("\r\n"));
    return d;
}

// Runs akcja on the first modal dialog of type T once it is open.
template <typename T> void GdyOtwarty(std::function<void(T *)> akcja)
{
    // The timer fires inside the modal dialog's own event loop, so the dialog is already open when
    // the search runs. Until a visible T turns up, the lambda re-arms itself every 50 ms.
    QTimer::singleShot(50, [akcja] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The isVisible check skips a dialog that has been constructed but not yet shown.
            if (auto *d = qobject_cast<T *>(w); d && d->isVisible()) {
                // The action runs once and polling stops, so it is this callback's job to close
                // the dialog.
                akcja(d);
                return;
            }
        }
        GdyOtwarty<T>(akcja);
    });
}

} // namespace

using namespace TestSupport;

// Each private slot is one test case, run in order by QTEST_MAIN below.
class TestOknoWydruki : public QObject
{
    Q_OBJECT
private slots:
    void podgladPokazujeTenSamRaport();
    void drukNaPlikBezNazwyTrafiaDoZapisu();
    void drukNaPlikProponujeNazweRozkladu();
    void anulowanieDrukarkiNicNieZmienia();
    void dialogZaczynaOdJednejKopiiWszystkichStron();
};

void TestOknoWydruki::podgladPokazujeTenSamRaport()
{
    // The page-count marker that Przygotuj sets must match the number of pages the preview
    // actually renders.
    TFWydruki okno;
    okno.Przygotuj(Odczyt(10, 100));
    QCOMPARE(okno.ObrazyWydruku[11].miejsce, QPoint(247, 203));
    QCOMPARE(okno.NazwyWydruku[11].tekst, QStringLiteral("Runa11"));
    QVERIFY(okno.NazwyWydruku[12].tekst.isEmpty());
    // The marker is read right after Przygotuj and before the preview lays out any pages.
    const QString znak = okno.QuickRep1.znakStron;
    int strony = -1;
    // This is queued before Podglad, which blocks inside the preview dialog until the callback
    // rejects it.
    GdyOtwarty<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        // If no preview widget is found, strony stays -1 and both checks below fail.
        if (auto *w = d->findChild<QPrintPreviewWidget *>())
            strony = w->pageCount();
        d->reject();
    });
    okno.Podglad(nullptr);
    // Three rendered pages, for example, must give the marker "/ 3".
    QCOMPARE(QStringLiteral("/ %1").arg(strony), znak);
    QVERIFY(strony >= 2);
}

void TestOknoWydruki::drukNaPlikBezNazwyTrafiaDoZapisu()
{
    QTemporaryDir katalog;
    TFWydruki okno;
    bool wybrany = false;
    GdyOtwarty<QPrintDialog>([&](QPrintDialog *d) {
        // wybrany records both that output was switched and that the file field exists. The dialog
        // is accepted either way so the test cannot hang, and the QVERIFY below reports the
        // failure.
        wybrany = WybierzWyjscie(d) && PolePliku(d);
        if (wybrany)
            PolePliku(d)->clear();
        d->accept();
    });
    // The folder passed here is where an empty file name is sent. The expected result is
    // wydruk.pdf inside it.
    QVERIFY(okno.WybierzDrukarke(nullptr, katalog.path()));
    QVERIFY(wybrany);
    const QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
    QCOMPARE(okno.Drukarka().outputFileName(), plik);
    okno.Przygotuj(Odczyt(2, 10));
    // Drukuj returns the number of pages printed; ten lines fit on one page.
    QCOMPARE(okno.Drukuj(), 1);
    QFile pdf(plik);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Every PDF file starts with "%PDF-", so this shows a real PDF was written.
    QVERIFY(pdf.read(5) == "%PDF-");

    // The folder "brak" is never created, so the file cannot be opened and Drukuj must throw
    // instead of reporting pages.
    okno.Drukarka().setOutputFileName(katalog.filePath(QStringLiteral("brak/wydruk.pdf")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, okno.Drukuj());
}

// The printout is named after the spread: the job and the PDF's title, and
// the file print to file proposes in the folder given, which is remembered.
void TestOknoWydruki::drukNaPlikProponujeNazweRozkladu()
{
    QTemporaryDir katalog;
    TFWydruki okno;
    okno.Przygotuj(Odczyt(2, 10));
    // The document name that Przygotuj sets for layout 2 must come out exactly as this string.
    const QString nazwa = QStringLiteral("Lomi – Trzy karty");
    QCOMPARE(okno.Drukarka().docName(), nazwa);
    QString proponowany;
    GdyOtwarty<QPrintDialog>([&](QPrintDialog *d) {
        // The proposed name is read and left unchanged, so accepting the dialog writes to the
        // proposed file.
        if (WybierzWyjscie(d) && PolePliku(d))
            proponowany = PolePliku(d)->text();
        d->accept();
    });
    QVERIFY(okno.WybierzDrukarke(nullptr, katalog.path()));
    const QString plik = katalog.filePath(nazwa + QStringLiteral(".pdf"));
    QCOMPARE(proponowany, plik);
    QCOMPARE(okno.Drukarka().outputFileName(), plik);
    // After a file is chosen, its folder is remembered.
    QCOMPARE(okno.FolderOstatniegoPliku(), katalog.path());
    QCOMPARE(okno.Drukuj(), 1);
    QProcess pdfinfo;
    // pdfinfo prints the PDF's metadata. The Title line must be exactly the document name, and
    // MultilineOption lets ^ and $ match at each line.
    pdfinfo.start(QStringLiteral("pdfinfo"), {plik});
    QVERIFY(pdfinfo.waitForFinished());
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+") + nazwa + QStringLiteral("$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));

    // The preview's print to file starts from the same proposal.
    QTemporaryDir inny;
    QString wPodgladzie;
    GdyOtwarty<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        wPodgladzie = d->printer()->outputFileName();
        d->reject();
    });
    // The second argument is the folder whose file the preview proposes.
    okno.Podglad(nullptr, inny.path());
    QCOMPARE(wPodgladzie, inny.filePath(nazwa + QStringLiteral(".pdf")));
    QVERIFY(okno.FolderOstatniegoPliku().isEmpty()); // nothing written from the preview

    // Printed from the preview into a third folder, that folder is the one to
    // remember; the preview's print dialog proposed the same file first.
    QTemporaryDir trzeci;
    // A file in a third folder, with a space and a Polish letter in its name.
    const QString zPodgladu = trzeci.filePath(QStringLiteral("z podglądu.pdf"));
    bool wydrukowany = false;
    QString wDialoguPodgladu;
    GdyOtwarty<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        // The preview's own print button (no translation is loaded here).
        QAction *drukuj = nullptr;
        // The button is found by its untranslated text; if several actions match, the last one
        // wins.
        for (QAction *a : d->findChildren<QAction *>())
            if (a->text() == QStringLiteral("Print"))
                drukuj = a;
        // Without the button, rejecting lets Podglad return, and QVERIFY(wydrukowany) then fails
        // instead of hanging.
        if (!drukuj) {
            d->reject();
            return;
        }
        // This must be queued before trigger, because trigger opens the print dialog modally
        // inside the preview's event loop. The references stay valid because the test function is
        // still running.
        GdyOtwarty<QPrintDialog>([&](QPrintDialog *dialog) {
            if (WybierzWyjscie(dialog) && PolePliku(dialog)) {
                wDialoguPodgladu = PolePliku(dialog)->text();
                // Replacing the proposed file sends the output to the third folder, which then
                // becomes the remembered one.
                PolePliku(dialog)->setText(zPodgladu);
                dialog->accept();
            } else {
                // If file output cannot be chosen, rejecting prints nothing, and the size check
                // below fails.
                dialog->reject();
            }
        });
        drukuj->trigger(); // returns once the file is written and the preview has closed
        wydrukowany = true;
    });
    okno.Podglad(nullptr, inny.path());
    QVERIFY(wydrukowany);
    QCOMPARE(wDialoguPodgladu, inny.filePath(nazwa + QStringLiteral(".pdf")));
    // A non-zero size shows that printing from the preview actually wrote the file.
    QVERIFY(QFileInfo(zPodgladu).size() > 0);
    QCOMPARE(okno.FolderOstatniegoPliku(), trzeci.path());
}

void TestOknoWydruki::anulowanieDrukarkiNicNieZmienia()
{
    QTemporaryDir katalog;
    TFWydruki okno;
    okno.Przygotuj(Odczyt(2, 10));
    const QString przed = okno.Drukarka().outputFileName();
    // The dialog is rejected at once, so WybierzDrukarke must return false and leave every setting
    // as it was.
    GdyOtwarty<QPrintDialog>([](QPrintDialog *d) { d->reject(); });
    QVERIFY(!okno.WybierzDrukarke(nullptr, katalog.path()));
    QCOMPARE(okno.Drukarka().outputFileName(), przed);
    // The report prepared before the dialog keeps the title of layout 2.
    QCOMPARE(okno.QuickRep1.tytul, QStringLiteral("Rozkład \"Trzy karty\""));
    // Nothing is written into the folder that was offered.
    QVERIFY(!QFile::exists(katalog.filePath(QStringLiteral("wydruk.pdf"))));
}

// Copies and a page range chosen for one print are not carried over unseen to
// the next; what the dialog offers, the printout honours.
void TestOknoWydruki::dialogZaczynaOdJednejKopiiWszystkichStron()
{
    QTemporaryDir katalog;
    TFWydruki okno;
    // Three copies and page range 2–2 are set beforehand, to show that WybierzDrukarke resets them
    // before the dialog opens.
    okno.Drukarka().setOutputFileName(katalog.filePath(QStringLiteral("a.pdf")));
    okno.Drukarka().setCopyCount(3);
    okno.Drukarka().setPrintRange(QPrinter::PageRange);
    okno.Drukarka().setFromTo(2, 2);
    int kopie = -1;
    // Each flag starts at the opposite of its expected value, so passing checks prove the callback
    // ran and read the dialog.
    bool zakres = false, zaznaczenie = true, biezaca = true;
    QPrinter::PrintRange wybor = QPrinter::PageRange;
    GdyOtwarty<QPrintDialog>([&](QPrintDialog *d) {
        kopie = d->printer()->copyCount();
        wybor = d->printer()->printRange();
        // The dialog offers a page range, but neither a selection nor a current page.
        zakres = d->testOption(QAbstractPrintDialog::PrintPageRange);
        zaznaczenie = d->testOption(QAbstractPrintDialog::PrintSelection);
        biezaca = d->testOption(QAbstractPrintDialog::PrintCurrentPage);
        // If switching output fails, the dialog is rejected, WybierzDrukarke returns false and the
        // QVERIFY below fails.
        if (WybierzWyjscie(d))
            d->accept();
        else
            d->reject();
    });
    QVERIFY(okno.WybierzDrukarke(nullptr, katalog.path()));
    QCOMPARE(kopie, 1);
    QCOMPARE(wybor, QPrinter::AllPages);
    QVERIFY(zakres);
    QVERIFY(!zaznaczenie);
    QVERIFY(!biezaca);
    QCOMPARE(okno.Drukarka().copyCount(), 1);
    okno.Przygotuj(Odczyt(10, 100));
    // Layout 10 with 100 lines needs at least two pages. That total is the reference for the range
    // checks that follow.
    const int wszystkie = okno.Drukuj();
    QVERIFY(wszystkie >= 2);

    // A range chosen there is printed as chosen; one beyond the printout is an error, not a blank success.
    okno.Drukarka().setPrintRange(QPrinter::PageRange);
    // Range 2–2 prints exactly one page.
    okno.Drukarka().setFromTo(2, 2);
    QCOMPARE(okno.Drukuj(), 1);
    // A page one past the last is outside the printout, so Drukuj must throw.
    okno.Drukarka().setFromTo(wszystkie + 1, wszystkie + 1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, okno.Drukuj());

    // The preview always shows every page.
    int podglad = -1;
    // The range 2–2 left on the printer must not shrink the preview; it shows the full page count.
    GdyOtwarty<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        if (auto *w = d->findChild<QPrintPreviewWidget *>())
            podglad = w->pageCount();
        d->reject();
    });
    okno.Podglad(nullptr);
    QCOMPARE(podglad, wszystkie);
}

QTEST_MAIN(TestOknoWydruki)
#include "tst_okno_wydruki.moc"
