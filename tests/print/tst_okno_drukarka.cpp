// The printout through a real print queue: the suite's own cupsd
// (tests/print/cups.sh) with its default queue "PDF", which cups-pdf turns
// into a file in its output folder.
#include "dialogdruku.h"
#include "print/Uwydruki.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// The output folder from cups-pdf's configuration ("Out", ${HOME} being the
// home of the user the job belongs to).
QString FolderCupsPdf()
{
    // This default applies when the configuration has no Out line. The ${HOME} placeholder is
    // resolved below.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    // The last Out line wins. mid(4) skips "Out" and the one space or tab after it.
    if (conf.open(QIODevice::ReadOnly))
        for (const QByteArray &wiersz : conf.readAll().split('\n'))
            if (wiersz.startsWith("Out ") || wiersz.startsWith("Out\t"))
                out = QString::fromUtf8(wiersz.mid(4).trimmed());
    // The job belongs to the user running the test, so that user's home from the password database
    // is used. If the lookup fails, it falls back to Qt's home path.
    const passwd *ja = getpwuid(getuid());
    return out.replace(QStringLiteral("${HOME}"), ja ? QString::fromLocal8Bit(ja->pw_dir) : QDir::homePath());
}

int StronyPdf(const QString &plik)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {plik});
    if (!p.waitForFinished())
        return -1;
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    // A run that does not finish or has no Pages line gives -1, which never equals a real page
    // count, so the polling below keeps trying.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestOknoDrukarka : public QObject
{
    Q_OBJECT
private slots:
    void wydrukPrzezKolejkeMaNazweIStrony()
    {
        const QString folderCups = qEnvironmentVariable("LOMI_CUPS_DIR");
        QFile stan(folderCups + QStringLiteral("/stan"));
        // cups.sh writes "gotowy" to the stan file once cupsd is ready. Any other content is the
        // reason cups could not start, and the test skips with that reason.
        if (folderCups.isEmpty() || !stan.open(QIODevice::ReadOnly))
            QSKIP("the suite's print system did not run (tests/print/cups.sh start)");
        const QString jakStan = QString::fromUtf8(stan.readAll()).trimmed();
        if (jakStan != QLatin1String("gotowy"))
            QSKIP(qPrintable(QStringLiteral("cups cannot start here: ") + jakStan));

        DaneWydruku d;
        d.uklad = 2; // "Trzy karty"
        for (int p = 1; p <= 15; ++p) {
            d.nazwyKart[size_t(p)] = QStringLiteral("Runa%1").arg(p);
            QImage obraz(20, 30, QImage::Format_RGB32);
            obraz.fill(Qt::darkRed);
            d.obrazy[size_t(p)] = obraz;
        }
        QStringList tekst;
        // About 120 lines of interpretation make the printout span more pages, which the check
        // strony >= 2 relies on.
        for (int i = 1; i <= 120; ++i)
            tekst << QStringLiteral("[%1] wiersz").arg(i);
        d.interpretacja = tekst.join(QStringLiteral("\r\n"));

        TFWydruki okno;
        okno.Przygotuj(d);
        const QString nazwa = QStringLiteral("Lomi – Trzy karty");
        QCOMPARE(okno.Drukarka().docName(), nazwa);
        bool wybrana = false;
        // WybierzDrukarke blocks in the modal print dialog. This timer fires inside that dialog's
        // event loop, selects the PDF queue and accepts the dialog so the call can return.
        QTimer::singleShot(50, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            wybrana = WybierzWyjscie(dialog, QStringLiteral("PDF"));
            dialog->accept();
        });
        // Stepping back one second allows for coarse file timestamps, while files left by earlier
        // runs stay excluded.
        const QDateTime poczatek = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(okno.WybierzDrukarke(nullptr, QDir::tempPath()));
        QVERIFY(wybrana);
        QCOMPARE(okno.Drukarka().printerName(), QStringLiteral("PDF"));
        QCOMPARE(okno.Drukarka().outputFormat(), QPrinter::NativeFormat);
        QVERIFY(okno.FolderOstatniegoPliku().isEmpty()); // on paper: no folder to remember
        okno.Przygotuj(d);
        const int strony = okno.Drukuj();
        QVERIFY(strony >= 2);

        // The queue keeps the job's name in its control file.
        QByteArray kontrolny;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QDir spool(folderCups + QStringLiteral("/spool"));
                // cupsd's control files start with c. QDir::Time lists the newest first, and the
                // first one naming this job ends the wait.
                for (const QFileInfo &c : spool.entryInfoList({QStringLiteral("c*")}, QDir::Files, QDir::Time)) {
                    QFile f(c.filePath());
                    if (c.lastModified() >= poczatek && f.open(QIODevice::ReadOnly)) {
                        kontrolny = f.readAll();
                        if (kontrolny.contains(nazwa.toUtf8()))
                            return true;
                    }
                }
                return false;
            }(),
            20000);

        // cups-pdf writes the file, named after the job, with every page.
        const QDir wyjscie(FolderCupsPdf());
        QString plik;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (const QFileInfo &f : wyjscie.entryInfoList({QStringLiteral("Lomi*.pdf")}, QDir::Files, QDir::Time))
                    if (f.lastModified() >= poczatek && f.fileName().contains(QStringLiteral("Trzy_karty"))) {
                        plik = f.filePath();
                        // This stays false until the page count matches, so a file still being
                        // written is polled again until the 30 s timeout.
                        return StronyPdf(plik) == strony;
                    }
                return false;
            }(),
            qPrintable(QStringLiteral("no PDF of %1 pages in %2: %3")
                           .arg(strony)
                           .arg(wyjscie.path(), wyjscie.entryList({QStringLiteral("*.pdf")}).join(", "))),
            30000);
        QFile::remove(plik);
    }
};

QTEST_MAIN(TestOknoDrukarka)
#include "tst_okno_drukarka.moc"
