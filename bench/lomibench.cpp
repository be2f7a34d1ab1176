// Benchmark of the shipped program: each figure is the median of repeated
// runs, printed beside a floor measured in the same run (what Qt itself
// needs for the same job) and the target it must meet.
//
//   lomibench [--powtorzenia N] [--folder <program folder>] [--okno-gole <exe>]
//             [--pierwszy-ekran <exe>] [--x <first X display number to try>]
#include "projektant.h"

#include "app/Ankieta.h"
#include "app/Program.h"
#include "app/UAbout.h"
#include "app/komunikaty.h"
#include "manual/UReczneMA.h"
#include "ownspreads/magazynrozkladow.h"
#include "journal/UWykresRun.h"
#include "journal/danestatystyki.h"
#include "journal/dziennik.h"
#include "journal/statystyka.h"
#include "dziennik.h"
#include "print/Uwydruki.h"
#include "print/raport.h"
#include "settings/UUstawienia.h"
#include "settings/import.h"
#include "spread/UAdd.h"
#include "spread/ekran.h"
#include "spread/katalog.h"
#include "spread/losowanie.h"
#include "spread/pogrubienie.h"
#include "store/magazyn.h"
#include "store/schemat.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>
#include <random>
#include <thread>

namespace {

// CLOCK_MONOTONIC is not moved by wall-clock changes. The result is milliseconds as a double, so
// sub-millisecond spans survive.
double terazMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The same monotonic clock in whole nanoseconds. It is handed to child processes, which read the
// same system-wide clock, so their start-up figure can begin before the launch.
qint64 terazNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The list is taken by value, so sorting leaves the caller's list untouched. An empty list gives
// NaN. An even count averages the two middle values: {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
double mediana(QList<double> v)
{
    if (v.isEmpty())
        return qQNaN();
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// An empty list gives NaN rather than dereferencing an end iterator.
double maksimum(const QList<double> &v)
{
    return v.isEmpty() ? qQNaN() : *std::max_element(v.begin(), v.end());
}

// Returns the first three fields of /proc/loadavg, the 1, 5 and 15 minute averages, or "?" where
// the file cannot be read.
QString obciazenie()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Exits with code 2 before any table is printed, so a partial run never prints a verdict.
[[noreturn]] void przerwij(const QString &powod)
{
    std::fprintf(stderr, "lomibench: %s\n", qPrintable(powod));
    std::exit(2);
}

// One line of the table.
struct Wiersz
{
    QString nazwa;
    // The median measured for this figure.
    double wartosc;
    // The floor's median from the same run, in the same unit.
    double podloga;
    QString jednostka;
    bool celWzgledny; // the target bounds the ratio, not the value
    // An absolute limit in the unit, or a bound on value / floor when celWzgledny is set.
    double cel;
    // Printed, when not empty, on its own line under the row.
    QString uwaga;
};

// Filled by dodaj in the order the measurements run, and printed once by drukujTabele.
QList<Wiersz> tabela;

// The progress line goes to stderr at once, so stdout carries only the final table.
void dodaj(const Wiersz &w)
{
    tabela << w;
    std::fprintf(stderr, "  %-52s %10.3f %s (podłoga %.3f)\n", qPrintable(w.nazwa), w.wartosc, qPrintable(w.jednostka),
                 w.podloga);
}

void drukujTabele()
{
    std::printf("\n%-54s %12s %12s %8s %10s %s\n", "figure", "median", "floor", "ratio", "target", "verdict");
    std::printf("%s\n", QByteArray(110, '-').constData());
    bool wszystko = true;
    for (const Wiersz &w : tabela) {
        // A floor of 0 makes the ratio infinite, which fails any relative target.
        const double stosunek = w.wartosc / w.podloga;
        // Relative example: value 6.5 ms against a floor of 5 ms gives 1.3, which meets a target
        // of 1.3 because the bound is inclusive. Absolute example: 0.4 ms against 0.5 ms is OK
        // whatever the floor.
        const bool ok = w.celWzgledny ? stosunek <= w.cel : w.wartosc <= w.cel;
        wszystko = wszystko && ok;
        const QString cel =
            w.celWzgledny ? QStringLiteral("x %1").arg(w.cel) : QStringLiteral("%1 %2").arg(w.cel).arg(w.jednostka);
        std::printf("%-54s %9.3f %-2s %9.3f %-2s %8.2f %10s %s\n", qPrintable(w.nazwa), w.wartosc,
                    qPrintable(w.jednostka), w.podloga, qPrintable(w.jednostka), stosunek, qPrintable(cel),
                    ok ? "OK" : "MISS");
        if (!w.uwaga.isEmpty())
            std::printf("    %s\n", qPrintable(w.uwaga));
    }
    // One missed row is enough to make the closing line report misses.
    std::printf("%s\n", wszystko ? "all targets met" : "some targets missed");
}

// --------------------------------------------------------------- start-up

struct Start
{
    double ms = 0;     // launch to first paint
    double mainMs = 0; // main() to first paint
    double rssMb = 0;  // peak RSS at first paint
    double cpuMs = 0;  // processor time up to first paint: what a busy machine does not inflate
};

// Where the start-up runs: the offscreen platform, or an X server (Xvfb with
// a window manager, so that the main window really opens maximised).
struct Ekran
{
    QString nazwa;
    QString platforma;
    QString display; // empty offscreen
};

// Runs one program to completion with the chosen platform and display, and a launch stamp in
// LOMI_POMIAR_STARTU. It reads the first line starting at "POMIAR_STARTU " from its stdout. A run
// that is not finished within 60 s, crashes, exits non-zero or prints no such line stops the
// benchmark.
Start uruchom(const QString &program, const QStringList &argumenty, const Ekran &ekran)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), ekran.platforma);
    if (!ekran.display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), ekran.display);
    // The stamp is taken just before start, so the child's ms figure includes creating the
    // process.
    env.insert(QStringLiteral("LOMI_POMIAR_STARTU"), QString::number(terazNs()));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        przerwij(QStringLiteral("%1 did not finish cleanly: %2")
                     .arg(program, QString::fromLocal8Bit(p.readAllStandardError())));
    const QString wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput());
    const qsizetype i = wyjscie.indexOf(QStringLiteral("POMIAR_STARTU "));
    if (i < 0)
        przerwij(QStringLiteral("%1 printed no measurement: %2").arg(program, wyjscie));
    Start s;
    // Only the text from the marker to the end of its line is split on spaces. The marker word
    // itself has no '=' and matches no key. Keys not printed leave their field at 0. hwm_kb is
    // converted to MB: 51,200 kB gives 50 MB.
    for (const QString &pole : wyjscie.mid(i).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '))) {
        const QString klucz = pole.section(QLatin1Char('='), 0, 0), wartosc = pole.section(QLatin1Char('='), 1);
        if (klucz == QLatin1String("ms"))
            s.ms = wartosc.toDouble();
        else if (klucz == QLatin1String("main_ms"))
            s.mainMs = wartosc.toDouble();
        else if (klucz == QLatin1String("hwm_kb"))
            s.rssMb = wartosc.toDouble() / 1024.0;
        else if (klucz == QLatin1String("cpu_ms"))
            s.cpuMs = wartosc.toDouble();
    }
    return s;
}

// The program, the fair floor (the same first screen with the least work)
// and the bare window, run in turn so that the machine's load falls on all
// three alike. The target holds against the fair floor; the bare window
// shows what Qt alone costs.
void zmierzStart(const QString &folder, const QString &ekranFloor, const QString &gole, const Ekran &ekran, int n)
{
    const QString lomi = folder + QStringLiteral("/lomi");
    std::fprintf(stderr, "start-up, %s: %d runs each, alternating (load %s)\n", qPrintable(ekran.nazwa), n,
                 qPrintable(obciazenie()));
    struct Program
    {
        QString plik;
        QStringList argumenty;
        QList<double> ms, mainMs, rss, cpu;
    };
    // The floor program is given the program folder as its argument; the program itself and the
    // bare window get none.
    Program programy[] = {
        {lomi, {}, {}, {}, {}, {}}, {ekranFloor, {folder}, {}, {}, {}, {}}, {gole, {}, {}, {}, {}, {}}};
    for (Program &p : programy)
        uruchom(p.plik, p.argumenty, ekran); // page cache warm, not counted
    // Each round runs the three programs one after another, so a change in machine load lands on
    // all three within the same round.
    for (int i = 0; i < n; ++i)
        for (Program &p : programy) {
            const Start s = uruchom(p.plik, p.argumenty, ekran);
            p.ms << s.ms, p.mainMs << s.mainMs, p.rss << s.rssMb, p.cpu << s.cpuMs;
        }
    const Program &l = programy[0], &e = programy[1], &g = programy[2];
    // Builds the comparison with the bare window. Example: value 120 against bare 80 gives "bare
    // window 80.0 ms, ratio 1.50".
    auto wzgledemGolego = [](double wartosc, double gole, const char *jednostka) {
        return QStringLiteral("bare window %1 %2, ratio %3")
            .arg(gole, 0, 'f', 1)
            .arg(QLatin1String(jednostka))
            .arg(wartosc / gole, 0, 'f', 2);
    };
    // The verdict is the ratio against the fair floor (bound 1.3). The bare window, main() timings
    // and processor times appear only in the note.
    dodaj({QStringLiteral("start: process start -> first paint (%1)").arg(ekran.nazwa), mediana(l.ms), mediana(e.ms),
           QStringLiteral("ms"), true, 1.3,
           QStringLiteral("floor: the same first screen with the least work; %1; main() -> first paint %2 ms "
                          "(floor %3, bare %4); processor time %5 ms (floor %6, ratio %7; bare %8)")
               .arg(wzgledemGolego(mediana(l.ms), mediana(g.ms), "ms"))
               .arg(mediana(l.mainMs), 0, 'f', 1)
               .arg(mediana(e.mainMs), 0, 'f', 1)
               .arg(mediana(g.mainMs), 0, 'f', 1)
               .arg(mediana(l.cpu), 0, 'f', 1)
               .arg(mediana(e.cpu), 0, 'f', 1)
               .arg(mediana(l.cpu) / mediana(e.cpu), 0, 'f', 2)
               .arg(mediana(g.cpu), 0, 'f', 1)});
    // Memory uses the same relative bound of 1.3 against the fair floor.
    dodaj({QStringLiteral("start: peak RSS at first paint (%1)").arg(ekran.nazwa), mediana(l.rss), mediana(e.rss),
           QStringLiteral("MB"), true, 1.3, wzgledemGolego(mediana(l.rss), mediana(g.rss), "MB")});
}

// An X server of our own with openbox on it, for as long as the start-up
// runs under X last; nothing when Xvfb or openbox is missing.
class SerwerX
{
public:
    // Looks for a display number from numer upward whose lock file does not exist; if none below
    // 200 is free, :200 is used. It then starts Xvfb at 1280×1024×24 without TCP, waits up to 100
    // × 50 ms = 5 s for its socket, and starts openbox on that display. The result is true only
    // when the socket exists after the window manager's half-second.
    bool Uruchom(int numer)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return false;
        for (; numer < 200; ++numer)
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(numer)))
                break;
        display = QStringLiteral(":%1").arg(numer);
        m_x.start(QStringLiteral("Xvfb"),
                  {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_x.waitForStarted())
            return false;
        const QString gniazdo = QStringLiteral("/tmp/.X11-unix/X%1").arg(numer);
        for (int i = 0; i < 100 && !QFileInfo::exists(gniazdo); ++i)
            QThread::msleep(50);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(QStringLiteral("openbox"), {});
        if (!m_wm.waitForStarted())
            return false;
        QThread::msleep(500); // the window manager takes the screen
        return QFileInfo::exists(gniazdo);
    }
    // The window manager is stopped before the X server it runs on. Each process gets up to 3 s to
    // end after terminate.
    ~SerwerX()
    {
        for (QProcess *p : {&m_wm, &m_x}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(3000);
            }
        }
    }
    // ":N" for the chosen number. It is set before Xvfb starts, so it is filled even when Uruchom
    // later returns false.
    QString display;

private:
    QProcess m_x, m_wm;
};

// --------------------------------------------------------------- in the program

void zmierzKarte(TForm1 &f, int szerokosc, int n)
{
    // Sets the screen width the card pictures are chosen for. The width is set back to 0 at the
    // end, so later measurements see the default.
    UstawSzerokoscEkranu(szerokosc);
    // The seed matches between calls, so both widths show the same eleven cards.
    std::mt19937 gen(20240601);
    LosujKarty(f.Pozycje, gen);
    f.AktualnaTalia = 1;
    f.AktualnyUklad = 10;
    f.UstawPozycje(10);
    f.UstawEtykiety();
    QList<double> czasy, podloga;
    QString kolumna;
    // n rounds of every card in spread 10 gives n × 11 timed calls.
    for (int r = 0; r < n; ++r) {
        for (int p = 1; p <= LiczbaKart(10); ++p) {
            double t = terazMs();
            f.PokazKarte(p);
            czasy << terazMs() - t;
            kolumna = f.KolumnaObrazka;
            // The floor decodes the very bytes of the picture column PokazKarte used, read outside
            // the timed span.
            const QByteArray bajty = f.Magazyn().ObrazekKarty(f.Pozycje[p].NrKarty, f.AktualnaTalia, kolumna);
            t = terazMs();
            const QImage obraz = QImage::fromData(bajty, "BMP");
            podloga << terazMs() - t;
            if (obraz.isNull())
                przerwij(QStringLiteral("card %1 has no picture in %2").arg(f.Pozycje[p].NrKarty).arg(kolumna));
            QCoreApplication::processEvents(); // the paint a deal would do, not counted
        }
    }
    UstawSzerokoscEkranu(0);
    // The target is absolute: 0.5 ms per card shown, whatever the decode floor costs.
    dodaj({QStringLiteral("PokazKarte(p), screen %1 px (%2)").arg(szerokosc).arg(kolumna), mediana(czasy),
           mediana(podloga), QStringLiteral("ms"), false, 0.5,
           QStringLiteral("floor: QImage::fromData of the same BMP bytes; %1 calls").arg(czasy.size())});
}

void zmierzInterpretacje(TForm1 &f, int n)
{
    std::mt19937 gen(7);
    LosujKarty(f.Pozycje, gen);
    f.AktualnaTalia = 1;
    f.AktualnyUklad = 10;
    // Fills NazwyKart for the drawn cards; the floor joins those names into its text.
    f.OdswiezNazwyKart();
    // Floor: the same 21 lookups with plain prepared statements, the text
    // joined the same way, no text area.
    QSqlQuery naglowek(f.Magazyn().Baza()), znaczenie(f.Magazyn().Baza());
    // Forward-only result sets, prepared once outside the loop, keep the floor to the bare
    // lookups.
    naglowek.setForwardOnly(true);
    znaczenie.setForwardOnly(true);
    if (!naglowek.prepare(QStringLiteral("select Opis from Karty where NrUkladu=? and NrKarty=?"))
        || !znaczenie.prepare(QStringLiteral("select opis from pary where NrPierwszej=? and Czy1wszaOdwrocona=? "
                                             "and NrDrugiej=? and Czy2gaOdwrocona=?")))
        przerwij(naglowek.lastError().text() + znaczenie.lastError().text());
    QList<double> czasy, podloga;
    for (int r = 0; r < n; ++r) {
        double t = terazMs();
        f.Interpretacja();
        czasy << terazMs() - t;
        QCoreApplication::processEvents();

        t = terazMs();
        // Per round: 10 headers (positions 2–11) plus 11 meanings gives the 21 lookups of the
        // note.
        QString tekst = OpisUkladu(10);
        for (int k = 1; k <= LiczbaKart(10); ++k) {
            if (k > 1) {
                naglowek.bindValue(0, 10);
                naglowek.bindValue(1, k - 1);
                naglowek.exec();
                if (naglowek.next())
                    tekst += naglowek.value(0).toString();
                // finish releases the result, so the same prepared query can run again with new
                // values.
                naglowek.finish();
            }
            tekst += f.NazwyKart[size_t(k)];
            znaczenie.bindValue(0, f.Pozycje[k].NrKarty);
            znaczenie.bindValue(1, f.Pozycje[k].Odwrocona);
            znaczenie.bindValue(2, 99999);
            znaczenie.bindValue(3, false);
            znaczenie.exec();
            if (znaczenie.next())
                tekst += znaczenie.value(0).toString();
            znaczenie.finish();
        }
        podloga << terazMs() - t;
        // Under 100 characters counts as empty, for the floor here and for Memo1 after the loop.
        if (tekst.size() < 100)
            przerwij(QStringLiteral("floor interpretation came out empty"));
    }
    if (f.Memo1->toPlainText().size() < 100)
        przerwij(QStringLiteral("Interpretacja wrote nothing"));
    dodaj({QStringLiteral("Interpretacja, spread 10 (11 cards)"), mediana(czasy), mediana(podloga),
           QStringLiteral("ms"), false, 5.0,
           QStringLiteral("floor: the same 21 lookups with plain QSqlQuery, no text area")});
}

// Makes a reading that prints exactly three pages. It prints it to PDF through the printout window
// n times, against QTextDocument printing the same text to a second PDF with the same page setup.
void zmierzWydruk(TForm1 &f, int n)
{
    TFWydruki *w = f.Okna().Wydruki;
    if (!w)
        przerwij(QStringLiteral("no printout window"));
    QTemporaryDir tmp;
    QPrinter &drukarka = w->Drukarka();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(tmp.filePath(QStringLiteral("wydruk.pdf")));
    // Spread 10's interpretation, continued by the reader's notes (the text
    // again) until the reading takes three pages.
    f.Interpretacja();
    const QString jeden = f.Memo1->toPlainText();
    int strony = 0;
    // Each attempt appends the original interpretation once more. A reading that jumps past three
    // pages, or never reaches three in eight attempts, stops the benchmark.
    for (int i = 0; i < 8; ++i) {
        f.PrzygotujWydruk();
        strony = PoliczStrony(drukarka, w->QuickRep1);
        if (strony >= 3)
            break;
        f.Memo1->setPlainText(f.Memo1->toPlainText() + QStringLiteral("\n") + jeden);
    }
    if (strony != 3)
        przerwij(QStringLiteral("could not make a three-page reading (%1 pages)").arg(strony));
    const QString tekst = f.Memo1->toPlainText();

    QPrinter goly(QPrinter::HighResolution);
    goly.setOutputFormat(QPrinter::PdfFormat);
    goly.setOutputFileName(tmp.filePath(QStringLiteral("goly.pdf")));
    UstawStrone(goly);
    QList<double> czasy, podloga;
    for (int r = 0; r < n; ++r) {
        double t = terazMs();
        f.PrzygotujWydruk();
        // Drukuj returns the page count; anything but 3 stops the run, so every timed print is the
        // same size.
        const int wydrukowane = w->Drukuj();
        czasy << terazMs() - t;
        if (wydrukowane != 3)
            przerwij(QStringLiteral("printed %1 pages, not 3").arg(wydrukowane));

        t = terazMs();
        QTextDocument doc;
        doc.setDefaultFont(CzcionkaWydruku());
        doc.setPlainText(tekst);
        doc.print(&goly);
        podloga << terazMs() - t;
    }
    // Only the program's PDF is checked: under 1,000 bytes counts as nothing written.
    if (QFileInfo(drukarka.outputFileName()).size() < 1000)
        przerwij(QStringLiteral("no PDF written"));
    dodaj({QStringLiteral("PrzygotujWydruk + three-page reading to PDF"), mediana(czasy), mediana(podloga),
           QStringLiteral("ms"), false, 200.0,
           QStringLiteral("floor: QTextDocument::print of the same text to PDF (%1 characters)").arg(tekst.size())});
}

// The floor of the import: the same files read and stored with plain
// statements in one transaction.
void importGoly(const QString &plikBazy, const QString &folder)
{
    // A connection of its own name leaves the program's default connection alone. The inner block
    // destroys the database handle and query before removeDatabase, which needs them gone.
    const QString nazwa = QStringLiteral("lomibench-goly");
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        b.setDatabaseName(plikBazy);
        if (!b.open())
            przerwij(b.lastError().text());
        auto czytaj = [&](const QString &plik) {
            QFile f(folder + plik);
            if (!f.open(QIODevice::ReadOnly))
                przerwij(QStringLiteral("cannot read %1").arg(f.fileName()));
            return f.readAll();
        };
        QFile opis(folder + QStringLiteral("talia.txt"));
        opis.open(QIODevice::ReadOnly);
        const QList<QByteArray> wiersze = opis.readAll().split('\n');
        b.transaction();
        QSqlQuery q(b);
        q.prepare(QStringLiteral("insert into kartygraf (ID, NrKarty, NumerTalii, NazwaTalii, NazwaKarty, Obrazek800, "
                                 "Obrazek1024, ObrazekBig, ObrazekMaly) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Every floor card goes into deck 99 with ID 24 × 99 + k; card 1 gets 2,377.
        const int n = 99;
        for (int k = 1; k <= 24; ++k) {
            // Zero-padded to two digits: card 7 reads files starting "07".
            const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            q.addBindValue(24 * n + k);
            q.addBindValue(k);
            q.addBindValue(n);
            q.addBindValue(QString::fromLatin1(wiersze.value(0).trimmed()));
            q.addBindValue(QString::fromLatin1(wiersze.value(k).trimmed()));
            // Each card reads four pictures: three sizes plus the small one stored in ObrazekMaly.
            q.addBindValue(czytaj(nn + QStringLiteral("_1 kopia.bmp")));
            q.addBindValue(czytaj(nn + QStringLiteral("_2 kopia.bmp")));
            q.addBindValue(czytaj(nn + QStringLiteral("_3 kopia.bmp")));
            q.addBindValue(czytaj(nn + QStringLiteral(".bmp")));
            if (!q.exec())
                przerwij(q.lastError().text());
        }
        q.prepare(QStringLiteral("insert into koszulki (NumerTalii, Koszulka) values (?, ?)"));
        q.addBindValue(n);
        q.addBindValue(czytaj(QStringLiteral("koszulka.bmp")));
        if (!q.exec())
            przerwij(q.lastError().text());
        b.commit();
        b.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
}

void zmierzImport(const QString &folderProgramu, int n)
{
    // Each round copies the store twice into a fresh temporary folder: one copy for the program's
    // import, one for the floor. Neither run sees the other's deck.
    const QString magazyn = folderProgramu + QStringLiteral("/Data/") + QLatin1String(Schemat::PlikMagazynu);
    const QString opis = folderProgramu + QStringLiteral("/dodatki/talia_bursztyn/talia.txt");
    if (!QFileInfo::exists(opis))
        przerwij(QStringLiteral("no sample deck at %1").arg(opis));
    QList<double> czasy, podloga;
    for (int r = 0; r < n; ++r) {
        QTemporaryDir tmp;
        const QString kopia = tmp.filePath(QLatin1String(Schemat::PlikMagazynu));
        const QString kopiaGola = tmp.filePath(QStringLiteral("goly.db"));
        if (!QFile::copy(magazyn, kopia) || !QFile::copy(magazyn, kopiaGola))
            przerwij(QStringLiteral("cannot copy the store into %1").arg(tmp.path()));
        QString blad;
        auto m = MagazynKart::Otworz(tmp.path() + QLatin1Char('/'), &blad);
        if (!m)
            przerwij(blad);
        double t = terazMs();
        int numer = 0;
        // ImportujTalieZ reports the new deck's number. The deck counts only when it has 24 icons.
        const bool ok = ImportujTalieZ(*m, opis, &numer, &blad);
        czasy << terazMs() - t;
        if (!ok)
            przerwij(QStringLiteral("import failed: %1").arg(blad));
        if (m->Ikonki(numer).size() != 24)
            przerwij(QStringLiteral("imported deck %1 lacks cards").arg(numer));
        // The program's store is closed before the floor opens its own copy, so the two never run
        // at once.
        m.reset();

        t = terazMs();
        importGoly(kopiaGola, QFileInfo(opis).absolutePath() + QLatin1Char('/'));
        podloga << terazMs() - t;
    }
    dodaj({QStringLiteral("deck import, 24 cards (talia_bursztyn)"), mediana(czasy), mediana(podloga),
           QStringLiteral("ms"), false, 500.0,
           QStringLiteral("floor: the same files stored with plain inserts in one transaction")});
}

// Latency of posted events: a helper thread posts an event every few
// milliseconds, stamped with the time it was posted; the main thread notes
// how long it waited.
class Odbiornik : public QObject
{
public:
    // Registered once for the whole run; registerEventType gives a type number no other event
    // uses.
    static inline const QEvent::Type Typ = QEvent::Type(QEvent::registerEventType());
    struct Zdarzenie : QEvent
    {
        explicit Zdarzenie(double t) : QEvent(Typ), wyslane(t) {}
        double wyslane;
    };
    QList<double> opoznienia;

    // Other events go to QObject. For ours, the delay is delivery time minus the time the helper
    // thread stamped at posting.
    bool event(QEvent *e) override
    {
        if (e->type() != Typ)
            return QObject::event(e);
        opoznienia << terazMs() - static_cast<Zdarzenie *>(e)->wyslane;
        return true;
    }
};

// A helper thread posts a stamped event every 1–6 ms for as long as praca runs on the main thread.
// Events are delivered only when praca lets the event loop run, so the delays show the longest
// stretches without event handling.
template <typename F> QList<double> opoznieniaPodczas(F &&praca)
{
    Odbiornik odbiornik;
    std::atomic<bool> stop{false};
    std::thread nadawca([&] {
        std::mt19937 gen(3);
        std::uniform_int_distribution<int> odstep(1000, 6000); // microseconds
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::microseconds(odstep(gen)));
            QCoreApplication::postEvent(&odbiornik, new Odbiornik::Zdarzenie(terazMs()));
        }
    });
    praca();
    // Once stop is set, the thread ends after at most one more sleep of up to 6 ms. The join keeps
    // it from posting to odbiornik after it is gone.
    stop = true;
    nadawca.join();
    // Events still queued are delivered now and counted, their delays measured at this delivery.
    QCoreApplication::sendPostedEvents(&odbiornik);
    return odbiornik.opoznienia;
}

void zmierzOdpowiedz(TForm1 &f, int rozdania)
{
    // Random laying of spread 10 with deck 1, the settings NowyRozklad deals with.
    f.UlozenieLosowo = true;
    f.NastUklad = 10;
    f.Talia = 1;
    QList<double> czasy, podloga;
    for (int r = 0; r < rozdania; ++r) {
        czasy << opoznieniaPodczas([&] { f.NowyRozklad(); });
        // The floor is 1.5 s of an idle event loop under the same stream of events.
        podloga << opoznieniaPodczas([] {
            QEventLoop petla;
            QTimer::singleShot(1500, &petla, &QEventLoop::quit);
            petla.exec();
        });
    }
    // Fewer than 100 events over all deals is too few to judge the median or the worst.
    if (czasy.size() < 100)
        przerwij(QStringLiteral("too few events during the deal"));
    const QString uwaga =
        QStringLiteral("%1 events posted during %2 deals of spread 10 (11 x Czekaj(0.5)); floor: an idle event loop")
            .arg(czasy.size())
            .arg(rozdania);
    dodaj({QStringLiteral("deal: posted event latency, median"), mediana(czasy), mediana(podloga), QStringLiteral("ms"),
           false, 20.0, uwaga});
    // The worst delay has the same absolute target of 20 ms as the median.
    dodaj({QStringLiteral("deal: posted event latency, worst"),
           maksimum(czasy),
           maksimum(podloga),
           QStringLiteral("ms"),
           false,
           20.0,
           {}});
}

// The windows built on their first use: each one's first opening (built,
// shown and painted) in a program just started, against a plain dialog
// shown for the first time. Each program start gives one figure per window.
void zmierzPierwszeOtwarcia(const QString &folder, int n)
{
    struct Okno
    {
        const char *nazwa;
        // Returns the window from the program's window set; reaching it this way is its first use.
        std::function<QWidget *(const OknaProgramu &)> wez;
        QList<double> czasy;
    };
    QList<Okno> okna = {
        {"manual laying (TFReczneMA)", [](const OknaProgramu &o) -> QWidget * { return o.ReczneMA.get(); }, {}},
        {"printout (TFWydruki)", [](const OknaProgramu &o) -> QWidget * { return o.Wydruki.get(); }, {}},
        {"about (TFAbout)", [](const OknaProgramu &o) -> QWidget * { return o.About.get(); }, {}},
        {"rich text, never shown (TFAdd)", [](const OknaProgramu &o) -> QWidget * { return o.Add.get(); }, {}},
        {"questionnaire (TFormAnkieta)", [](const OknaProgramu &o) -> QWidget * { return o.Ankieta.get(); }, {}},
    };
    QList<double> podloga;
    // Times from fetching the window through its first paint. For TFAdd the span ends after the
    // fetch.
    auto otworz = [](const std::function<QWidget *()> &wez) {
        const double t = terazMs();
        QWidget *w = wez();
        // The rich-text window is never shown: its first use is being built.
        if (qobject_cast<TFAdd *>(w))
            return terazMs() - t;
        w->show();
        QCoreApplication::processEvents(); // its first paint
        const double czas = terazMs() - t;
        w->hide();
        return czas;
    };
    for (int r = 0; r < n; ++r) {
        // A new program each round, so every window is reached for the first time. It is destroyed
        // at the end of the round.
        TProgram program;
        QString blad;
        if (!program.Uruchom(folder, &blad))
            przerwij(blad);
        QCoreApplication::processEvents();
        const OknaProgramu &o = program.Form1()->Okna();
        for (Okno &okno : okna) {
            okno.czasy << otworz([&] { return okno.wez(o); });
        }
        QDialog *gola = nullptr;
        podloga << otworz([&] {
            // The floor dialog has the main form as parent and is deleted at the end of the round.
            gola = new QDialog(program.Form1());
            gola->resize(400, 300);
            return gola;
        });
        delete gola;
    }
    // Each window gets its own row against the same dialog floor, with an absolute target of 50
    // ms.
    for (const Okno &okno : okna)
        dodaj({QStringLiteral("first opening: %1").arg(QLatin1String(okno.nazwa)), mediana(okno.czasy),
               mediana(podloga), QStringLiteral("ms"), false, 50.0,
               QStringLiteral("built, shown and painted (one never shown: built); worst of %1 program starts %2 ms; "
                              "floor: a plain dialog")
                   .arg(okno.czasy.size())
                   .arg(maksimum(okno.czasy), 0, 'f', 1)});
}

} // namespace

// An own spread costs what a shipped one of the same size costs: spread 10's
// places as an own spread, placed and shown beside spread 10 itself. Then the
// settings window with 100 own spreads in its list. The own spreads live in a
// temporary program folder, never in the measured program's.
void zmierzWlasne(TForm1 &f, int n)
{
    QTemporaryDir tmp;
    // The Data subfolder is made before Rozklady() is asked for the own-spread store in the
    // temporary folder.
    if (!tmp.isValid() || !QDir().mkpath(tmp.filePath(QStringLiteral("Data"))))
        przerwij(QStringLiteral("no temporary folder"));
    const QString katalog = f.KatalogProgramu;
    // The program folder is switched here and set back at the end, so the 100 own spreads never
    // reach the measured program's folder.
    f.KatalogProgramu = tmp.path();
    MagazynRozkladow *m = f.Rozklady();
    if (!m)
        przerwij(QStringLiteral("rozklady.db cannot be made"));
    // Spread 10's definition is copied 100 times as "Własny 1" … "Własny 100". The first id
    // returned is kept for placing.
    const DefinicjaRozkladu wzor = DefinicjaUkladu(TozsamoscUkladu::Wbudowany(10));
    qint64 pierwszy = 0;
    for (int i = 1; i <= 100; ++i) {
        DefinicjaRozkladu d = wzor;
        d.Nazwa = QStringLiteral("Własny %1").arg(i);
        QString blad;
        const qint64 id = m->Dodaj(d, NazwyUkladow(), &blad);
        if (id <= 0)
            przerwij(blad);
        if (!pierwszy)
            pierwszy = id;
    }
    const TozsamoscUkladu wlasny =
        TozsamoscUkladu::Wlasny(pierwszy, std::make_shared<const DefinicjaRozkladu>(*m->Definicja(pierwszy)));

    std::mt19937 gen(20240601);
    LosujKarty(f.Pozycje, gen);
    f.AktualnaTalia = 1;
    // Own spread: Rozklad set and AktualnyUklad 0. Built-in: Rozklad reset and AktualnyUklad 10.
    // The timed part places the positions, sets the labels and shows every card.
    auto poloz = [&](bool wlasnyUklad) {
        f.Rozklad = wlasnyUklad ? wlasny : TozsamoscUkladu();
        f.AktualnyUklad = wlasnyUklad ? 0 : 10;
        const double t = terazMs();
        f.UstawPozycje(f.Uklad());
        f.UstawEtykiety();
        for (int p = 1; p <= LiczbaKart(f.Uklad()); ++p)
            f.PokazKarte(p);
        const double czas = terazMs() - t;
        QCoreApplication::processEvents(); // the paint, not counted
        return czas;
    };
    QList<double> wlasne, wbudowane;
    for (int r = 0; r < n; ++r) {
        // Alternated, so that both meet the same state of the machine.
        wbudowane << poloz(false);
        wlasne << poloz(true);
    }
    // The bound is relative: the own spread may take at most 1.1 × spread 10's time.
    dodaj({QStringLiteral("own spread of 11 placed and shown (vs spread 10)"), mediana(wlasne), mediana(wbudowane),
           QStringLiteral("ms"), true, 1.1,
           QStringLiteral("floor: spread 10 placed and shown the same way; %1 runs each").arg(n)});

    TFUstawienia *u = f.Okna().Ustawienia;
    QList<double> okno, podloga;
    for (int r = 0; r < n; ++r) {
        double t = terazMs();
        u->OdswiezWlasne();
        u->show();
        QCoreApplication::processEvents();
        okno << terazMs() - t;
        // The list must hold 117 spreads, the 100 own ones and 17 more.
        if (u->ComboBox2->count() != 117)
            przerwij(QStringLiteral("the settings window lists %1 spreads").arg(u->ComboBox2->count()));
        u->hide();
        QCoreApplication::processEvents();
        // The floor shows the same window again without OdswiezWlasne, so the difference is
        // reading and listing the own spreads.
        t = terazMs();
        u->show();
        QCoreApplication::processEvents();
        podloga << terazMs() - t;
        u->hide();
        QCoreApplication::processEvents();
    }
    dodaj({QStringLiteral("settings window with 100 own spreads opens"), mediana(okno), mediana(podloga),
           QStringLiteral("ms"), false, 50,
           QStringLiteral("floor: the same window shown again without reading rozklady.db; worst %1 ms")
               .arg(maksimum(okno), 0, 'f', 1)});
    // Leaves the form without a spread and with its own program folder for the measurements after
    // this one.
    f.Rozklad = {};
    f.AktualnyUklad = 0;
    f.KatalogProgramu = katalog;
}

// --------------------------------------------------------------- journal statistics

// 10,000 readings as a journal holds them: spreads uniform over the sixteen,
// cards as the program deals them. The test (counts, exact null
// distribution, p-values, Holm, sentences) against the plain counting loop
// over the same readings.
void zmierzStatystyke(int n)
{
    // Each reading takes the first k dealt positions, where k is the card count of a spread drawn
    // as 1 + gen() % 16.
    std::mt19937 gen(20261213);
    QList<OdczytTestowany> odczyty;
    for (int i = 0; i < 10000; ++i) {
        TablicaPozycji poz;
        LosujKarty(poz, gen);
        OdczytTestowany o;
        const int k = LiczbaKart(1 + int(gen() % 16));
        for (int p = 1; p <= k; ++p)
            o.karty << poz[size_t(p)];
        odczyty << o;
    }
    QList<double> czasy, podloga;
    // Two counts are added to slad each round, and the note shows "ok" only when the sum is
    // positive.
    qint64 slad = 0; // keeps the compiler from dropping the floor's loop
    for (int r = 0; r < n; ++r) {
        double t = terazMs();
        const WynikTestu w = ZbadajOdczyty(odczyty);
        const QStringList zdania = ZdaniaOdchylen(w) << ZdanieOdwrocen(w);
        czasy << terazMs() - t;
        if (w.odczytow != 10000 || zdania.size() < 2)
            przerwij(QStringLiteral("the test counted %1 readings").arg(w.odczytow));

        t = terazMs();
        // The floor counts upright and reversed per rune number, nothing more.
        std::array<int, LiczbaRun + 1> proste{}, odwrocone{};
        for (const OdczytTestowany &o : odczyty)
            for (const TPozycja &c : o.karty)
                ++(c.Odwrocona ? odwrocone : proste)[size_t(c.NrKarty)];
        podloga << terazMs() - t;
        slad += proste[1] + odwrocone[24];
    }
    dodaj({QStringLiteral("journal test of the runes, 10,000 readings"), mediana(czasy), mediana(podloga),
           QStringLiteral("ms"), false, 50.0,
           QStringLiteral("floor: the plain counting loop over the same readings (%1)").arg(slad > 0 ? "ok" : "?")});
}

// The journal's chart over a journal of 10,000 entries: spreads uniform over
// the sixteen, cards as the program deals them, one entry in ten changed by
// hand and one in twenty a day's rune. Drawing it reads the entries, tests
// them and paints the chart; a filter change tests the kept entries again and
// paints. Floors: the plain query over the same cards counting them, and the
// plain counting loop over the entries in memory.
void zmierzWykres(int n)
{
    QTemporaryDir tmp;
    QString blad;
    auto dziennik = Dziennik::Otworz(tmp.filePath(QStringLiteral("dziennik.db")), &blad);
    if (!dziennik)
        przerwij(blad);
    std::mt19937 gen(20261213);
    QVector<WpisDziennika> wpisy;
    const QDateTime poczatek(QDate(2024, 1, 1), QTime(9, 0));
    for (int i = 0; i < 10000; ++i) {
        WpisDziennika w;
        w.Uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Entries 3,000 s apart from 1 January 2024, 9:00.
        w.Czas = poczatek.addSecs(qint64(i) * 3000);
        w.NumerTalii = 1;
        w.NazwaTalii = QStringLiteral("Talia");
        TablicaPozycji poz;
        LosujKarty(poz, gen);
        int k;
        // Every 20th entry (i = 0, 20, 40, …) is a day's rune with one card: 500 of 10,000. Its
        // day string moves forward with i, so no two are equal.
        if (i % 20 == 0) {
            w.Rodzaj = RodzajWpisu::RunaDnia;
            w.Dzien = w.Czas.date().addDays(i).toString(Qt::ISODate);
            k = 1;
        } else {
            w.NumerUkladu = 1 + int(gen() % 16);
            w.NazwaUkladu = NazwaUkladu(w.NumerUkladu);
            // i % 10 == 3 picks 3, 13, 23, …, never a multiple of 20. That makes 1,000 changed
            // entries, all of them spreads.
            w.Pochodzenie = i % 10 == 3 ? PochodzenieKart::LosowoZmienione : PochodzenieKart::Losowo;
            k = LiczbaKart(w.NumerUkladu);
        }
        for (int p = 1; p <= k; ++p)
            w.Karty.append(KartaWpisu{p, poz[size_t(p)].NrKarty, poz[size_t(p)].Odwrocona, QStringLiteral("Karta")});
        wpisy << w;
    }
    Dziennik::WynikImportu wynik;
    if (!dziennik->Importuj(wpisy, &wynik, &blad) || wynik.Dodane != 10000)
        przerwij(QStringLiteral("journal of 10,000 entries not made: %1").arg(blad));

    TWykresRun wykres;
    wykres.resize(1000, 640);
    wykres.show();
    QCoreApplication::processEvents();
    QList<double> rysunek, podlogaRysunku, filtr, podlogaFiltra;
    QVector<WpisStatystyki> dane;
    for (int r = 0; r < n; ++r) {
        double t = terazMs();
        dane = WczytajDoStatystyki(dziennik->Baza(), &blad);
        wykres.Pokaz(ZbadajOdczyty(OdczytyDoTestu(dane, {})));
        wykres.Widok->grab();
        rysunek << terazMs() - t;
        if (dane.size() != 10000 || !blad.isEmpty())
            przerwij(QStringLiteral("the chart read %1 entries: %2").arg(dane.size()).arg(blad));

        t = terazMs();
        QSqlQuery q(dziennik->Baza());
        q.setForwardOnly(true);
        // Slot nr × 2 + odwrocona, with nr clamped to 0..LiczbaRun. Slots 0 and 1 would take cards
        // numbered 0 or below, and the check at the end of the round wants them empty.
        std::array<int, 2 * LiczbaRun + 2> liczby{};
        if (!q.exec(QStringLiteral("SELECT nr, odwrocona FROM karty")))
            przerwij(q.lastError().text());
        while (q.next())
            ++liczby[size_t(std::clamp(q.value(0).toInt(), 0, LiczbaRun) * 2 + q.value(1).toInt())];
        podlogaRysunku << terazMs() - t;

        // Alternately one spread and all of them, as a user going through the filter.
        WyborDoTestu wybor;
        // Odd rounds take all spreads (0). Even rounds take 1 + r % 16: round 0 takes spread 1,
        // round 2 spread 3, round 4 spread 5, so only odd spread numbers occur.
        wybor.Uklad = r % 2 ? 0 : 1 + r % 16;
        t = terazMs();
        wykres.Pokaz(ZbadajOdczyty(OdczytyDoTestu(dane, wybor)));
        wykres.Widok->grab();
        filtr << terazMs() - t;

        t = terazMs();
        std::array<int, LiczbaRun + 1> proste{}, odwrocone{};
        // Runy and Odwrocone are bit sets with bit r for rune r. A rune counts as reversed when
        // its bit is set in both.
        for (const WpisStatystyki &w : dane)
            if (wybor.Uklad == 0 || w.NumerUkladu == wybor.Uklad)
                for (int r = 1; r <= LiczbaRun; ++r)
                    if (w.Runy & (1u << r))
                        ++(w.Odwrocone & (1u << r) ? odwrocone : proste)[size_t(r)];
        podlogaFiltra << terazMs() - t;
        // The round stops the run when cards numbered 0 or below were found, or when the filtered
        // loop counted no upright rune.
        if (liczby[0] + liczby[1] > 0 || std::accumulate(proste.begin(), proste.end(), 0) == 0)
            przerwij(QStringLiteral("the generated journal does not count as made"));
    }
    dodaj({QStringLiteral("journal chart, 10,000 entries: read, test, paint"), mediana(rysunek),
           mediana(podlogaRysunku), QStringLiteral("ms"), false, 100.0,
           QStringLiteral("floor: one plain query counting the same cards; worst %1 ms")
               .arg(maksimum(rysunek), 0, 'f', 1)});
    dodaj({QStringLiteral("journal chart, 10,000 entries: filter change"), mediana(filtr), mediana(podlogaFiltra),
           QStringLiteral("ms"), false, 100.0,
           QStringLiteral("floor: the plain counting loop over the entries in memory; worst %1 ms")
               .arg(maksimum(filtr), 0, 'f', 1)});
}

int main(int argc, char *argv[])
{
    // An explicit QT_QPA_PLATFORM is kept; otherwise in-process measurements run offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Defaults fixed at build time; the options below replace them.
    QString folder = QStringLiteral(LOMI_PROGRAM_DIR);
    QString gole = QStringLiteral(LOMI_OKNO_GOLE);
    QString ekran = QStringLiteral(LOMI_PIERWSZY_EKRAN);
    int numerX = 90;
    int n = 10;
    QStringList tylko;
    const QStringList arg = app.arguments();
    for (int i = 1; i < arg.size(); ++i) {
        if (arg[i] == QLatin1String("--powtorzenia") && i + 1 < arg.size())
            n = qMax(1, arg[++i].toInt());
        else if (arg[i] == QLatin1String("--folder") && i + 1 < arg.size())
            folder = arg[++i];
        else if (arg[i] == QLatin1String("--okno-gole") && i + 1 < arg.size())
            gole = arg[++i];
        else if (arg[i] == QLatin1String("--pierwszy-ekran") && i + 1 < arg.size())
            ekran = arg[++i];
        else if (arg[i] == QLatin1String("--x") && i + 1 < arg.size())
            numerX = arg[++i].toInt();
        else if (arg[i] == QLatin1String("--tylko") && i + 1 < arg.size())
            tylko = arg[++i].split(QLatin1Char(','));
        else
            przerwij(QStringLiteral(
                "usage: lomibench [--powtorzenia N] [--folder DIR] [--okno-gole EXE] [--pierwszy-ekran EXE] "
                "[--x DISPLAY-NUMBER] "
                "[--tylko start,okna,karta,interpretacja,wydruk,import,rozdanie,wlasne,statystyka,wykres,dziennik,projektant]"));
    }
    // An empty --tylko list selects every measurement.
    auto wybrane = [&](const char *co) { return tylko.isEmpty() || tylko.contains(QLatin1String(co)); };
    // The load at the start is printed beside the load at the end, under the table.
    const QString poczatek = obciazenie();

    if (wybrane("start")) {
        zmierzStart(folder, ekran, gole, {QStringLiteral("offscreen"), QStringLiteral("offscreen"), {}}, n);
        // The X server lives until the end of this block; its destructor stops openbox and Xvfb
        // once the X start-ups are done.
        SerwerX x;
        if (x.Uruchom(numerX))
            zmierzStart(folder, ekran, gole, {QStringLiteral("Xvfb+openbox"), QStringLiteral("xcb"), x.display}, n);
        else
            std::fprintf(stderr, "start-up under X skipped: no Xvfb or openbox\n");
    }

    if (wybrane("okna")) {
        // Any message the program would show stops the benchmark, printing both of its strings.
        UstawOdbiorceKomunikatow([](const QString &t, const QString &s) { przerwij(t + QLatin1Char(' ') + s); });
        zmierzPierwszeOtwarcia(folder, qMax(n, 5));
    }
    if (wybrane("karta") || wybrane("interpretacja") || wybrane("wydruk") || wybrane("rozdanie") || wybrane("wlasne")
        || wybrane("dziennik")) {
        UstawOdbiorceKomunikatow([](const QString &t, const QString &s) { przerwij(t + QLatin1Char(' ') + s); });
        // One program serves all the selected in-program measurements in this order, so state one
        // leaves on the form is what the next one meets.
        TProgram program;
        QString blad;
        if (!program.Uruchom(folder, &blad))
            przerwij(blad);
        TForm1 &f = *program.Form1();
        QCoreApplication::processEvents();
        std::fprintf(stderr, "in the program (load %s)\n", qPrintable(obciazenie()));
        if (wybrane("karta")) {
            zmierzKarte(f, 800, qMax(n, 10));
            zmierzKarte(f, 1024, qMax(n, 10));
        }
        if (wybrane("interpretacja"))
            zmierzInterpretacje(f, qMax(n, 10) * 2);
        if (wybrane("wydruk"))
            zmierzWydruk(f, qMax(n, 10));
        if (wybrane("rozdanie"))
            zmierzOdpowiedz(f, 2);
        if (wybrane("wlasne"))
            zmierzWlasne(f, qMax(n, 10) * 2);
        if (wybrane("dziennik")) {
            const WynikiDziennika d = ZmierzDziennik(f, qMax(n, 10));
            const QString ile =
                QStringLiteral("%1 entries, generated in %2 s").arg(d.wpisow).arg(d.generowanieMs / 1000, 0, 'f', 1);
            dodaj({QStringLiteral("journal window: list shown"), mediana(d.lista), mediana(d.listaPodloga),
                   QStringLiteral("ms"), false, 100.0,
                   ile + QStringLiteral("; floor: a plain QSqlQueryModel over the same table in a QTableView")});
            dodaj({QStringLiteral("journal search: one keystroke"), mediana(d.znak), mediana(d.znakPodloga),
                   QStringLiteral("ms"), false, 30.0,
                   QStringLiteral("slowest %1 ms; the first keystroke loads the texts: %2 ms; \"laguz\" finds %3; "
                                  "floor: one byte search over the same folded texts")
                       .arg(maksimum(d.znak), 0, 'f', 1)
                       .arg(d.pierwszyZnakMs, 0, 'f', 1)
                       .arg(d.znalezionych)});
            dodaj({QStringLiteral("journal: keeping one entry"), mediana(d.zapis), mediana(d.zapisPodloga),
                   QStringLiteral("ms"), false, 20.0,
                   QStringLiteral("floor: one plain INSERT of the entry's row, committed")});
        }
    }
    if (wybrane("import"))
        zmierzImport(folder, qMax(n, 10));
    if (wybrane("statystyka"))
        zmierzStatystyke(qMax(n, 10));
    if (wybrane("wykres"))
        zmierzWykres(qMax(n, 10));
    if (wybrane("projektant")) {
        // The designer's drag runs 20 steps per repetition.
        const PomiarProjektanta ruch = ZmierzPrzeciaganie(qMax(n, 10) * 20);
        dodaj({QStringLiteral("designer: drag step -> repaint done"), mediana(ruch.czasy), mediana(ruch.podloga),
               QStringLiteral("ms"), false, 16.0,
               QStringLiteral("worst %1 ms over %2 steps; floor: a plain widget of the same size repainting the "
                              "same background")
                   .arg(maksimum(ruch.czasy), 0, 'f', 2)
                   .arg(ruch.czasy.size())});
        const PomiarProjektanta otwarcie = ZmierzOtwarcieProjektanta(qMax(n, 10));
        dodaj({QStringLiteral("designer: open with 100 own spreads -> first paint"), mediana(otwarcie.czasy),
               mediana(otwarcie.podloga), QStringLiteral("ms"), false, 100.0,
               QStringLiteral("names of all 100 read from rozklady.db; floor: a bare dialog of the same size")});
    }

    drukujTabele();
    std::printf("load average (1, 5, 15 min): %s at start, %s at end; 2 cores shared\n", qPrintable(poczatek),
                qPrintable(obciazenie()));
    return 0;
}
