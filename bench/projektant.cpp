// SPDX-License-Identifier: GPL-3.0-or-later
#include "projektant.h"

#include "ownspreads/UProjektant.h"
#include "ownspreads/magazynrozkladow.h"
#include "spread/katalog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Monotonic time in milliseconds, with the fraction taken from the nanoseconds.
double teraz()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Prints the reason and ends the process with status 2.
[[noreturn]] void przerwij(const char *powod)
{
    std::fprintf(stderr, "lomibench: %s\n", powod);
    std::exit(2);
}

// A table background as big as a wide screen's, with detail to scale.
QImage tlo()
{
    // The 400 squares are spread by stepping 97 and 53 modulo the size: i 11 lands at (1067 % 1016
    // = 51, 583), with red (341 % 255 = 86).
    QImage obraz(1016, 727, QImage::Format_RGB32);
    QPainter p(&obraz);
    QLinearGradient g(0, 0, 1016, 727);
    g.setColorAt(0, QColor(20, 60, 30));
    g.setColorAt(1, QColor(90, 50, 20));
    p.fillRect(obraz.rect(), g);
    for (int i = 0; i < 400; ++i)
        p.fillRect((i * 97) % 1016, (i * 53) % 727, 6, 6, QColor((i * 31) % 255, 80, 60));
    return obraz;
}

// Counts paints, so that a figure is known to include one.
class Licznik : public QObject
{
public:
    int malowania = 0;
    // Returning false lets each paint still reach the widget.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++malowania;
        return false;
    }
};

// Processes events until the widget has painted once more.
bool czekajNaMalowanie(Licznik &l, int przed)
{
    // Capped at 1000 passes, so a widget that never repaints ends the wait instead of hanging; the
    // result says whether a paint came.
    for (int i = 0; i < 1000 && l.malowania == przed; ++i)
        QCoreApplication::processEvents();
    return l.malowania > przed;
}

// Lays positions out in rows of five, 170 apart across and 200 down from 10,10; position index 7
// gets L 350 and T 210.
DefinicjaRozkladu siatka(const QString &nazwa, int liczba)
{
    DefinicjaRozkladu d;
    d.Nazwa = nazwa;
    d.Opis = QStringLiteral("Rozkład do pomiaru.");
    for (int i = 0; i < liczba; ++i) {
        PozycjaWlasna p;
        p.Naglowek = QStringLiteral("Pozycja %1").arg(i + 1);
        p.L = 10 + (i % 5) * 170;
        p.T = 10 + (i / 5) * 200;
        d.Pozycje.append(p);
    }
    return d;
}

class GoleTlo : public QWidget
{
public:
    QPixmap obraz;
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, obraz);
    }
};

} // namespace

// Times single drag steps on the designer, then times plain repaints of a same-sized widget as the
// floor.
PomiarProjektanta ZmierzPrzeciaganie(int kroki)
{
    PomiarProjektanta w;
    const QImage obraz = tlo();
    TFProjektant okno;
    okno.resize(860, 560);
    okno.UstawTlo(obraz);
    okno.Zacznij(siatka(QStringLiteral("Pomiar"), 15), NazwyUkladow());
    okno.show();
    Licznik licznik;
    okno.Podglad->installEventFilter(&licznik);
    if (!czekajNaMalowanie(licznik, 0))
        przerwij("the designer never painted");

    // Position 8 (in the middle row) is held and moved back and forth.
    QWidget *p = okno.Podglad;
    const QPointF start = QRectF(okno.Podglad->Ramka(8)).center();
    QMouseEvent nacisk(QEvent::MouseButtonPress, start, p->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(p, &nacisk);
    QCoreApplication::processEvents();
    for (int i = 1; i <= kroki; ++i) {
        // x runs from -19 to 19 and wraps to -20 at each multiple of 40, while y switches between
        // 0 and 3 every 40 steps; step 45 moves by (-15, 3).
        const QPointF gdzie = start + QPointF((i % 40) - 20, ((i / 40) % 2) * 3);
        QMouseEvent ruch(QEvent::MouseMove, gdzie, p->mapToGlobal(gdzie), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        const int przed = licznik.malowania;
        const double t = teraz();
        QApplication::sendEvent(p, &ruch);
        const bool pomalowane = czekajNaMalowanie(licznik, przed);
        const double czas = teraz() - t;
        // Steps that bring no repaint are dropped; losing more than half, by integer division (50
        // for 101 steps), aborts the run.
        if (pomalowane)
            w.czasy << czas;
    }
    if (w.czasy.size() < kroki / 2)
        przerwij("a drag did not repaint the designer");

    GoleTlo gole;
    gole.resize(p->size());
    // The floor's background is scaled once, so each floor paint only draws the ready pixmap.
    gole.obraz = QPixmap::fromImage(obraz.scaled(p->size()));
    Licznik licznikGolego;
    gole.installEventFilter(&licznikGolego);
    gole.show();
    // The first paint is awaited but not timed.
    czekajNaMalowanie(licznikGolego, 0);
    for (int i = 0; i < kroki; ++i) {
        const int przed = licznikGolego.malowania;
        const double t = teraz();
        gole.update();
        if (czekajNaMalowanie(licznikGolego, przed))
            w.podloga << teraz() - t;
    }
    return w;
}

PomiarProjektanta ZmierzOtwarcieProjektanta(int razy)
{
    PomiarProjektanta w;
    QTemporaryDir tmp;
    MagazynRozkladow magazyn;
    QString komunikat;
    if (!magazyn.Otworz(tmp.filePath(QStringLiteral("rozklady.db")), &komunikat))
        przerwij("cannot make rozklady.db");
    qint64 id = 0;
    // Fills the store with 100 spreads of 1 to 15 positions (i 14 gives 15, i 15 gives 1) and
    // keeps the 50th spread's id.
    for (int i = 1; i <= 100; ++i) {
        QString blad;
        const qint64 nowe =
            magazyn.Dodaj(siatka(QStringLiteral("Rozkład %1").arg(i), 1 + i % 15), NazwyUkladow(), &blad);
        if (!nowe)
            przerwij("cannot fill rozklady.db");
        if (i == 50)
            id = nowe;
    }
    const QImage obraz = tlo();
    for (int r = 0; r < razy; ++r) {
        double t = teraz();
        {
            // The spread's own name is removed from the taken names, so it does not clash with
            // itself; removeOne drops only the first match.
            QStringList zajete = NazwyUkladow() + magazyn.Nazwy();
            const std::optional<DefinicjaRozkladu> d = magazyn.Definicja(id);
            if (!d)
                przerwij("spread 50 is missing");
            zajete.removeOne(d->Nazwa);
            // The store read, the name list, construction and the first paint are all timed; the
            // window is destroyed at the closing brace, before the floor run.
            TFProjektant okno;
            okno.resize(860, 560);
            okno.UstawTlo(obraz);
            okno.Zacznij(*d, zajete);
            Licznik licznik;
            okno.Podglad->installEventFilter(&licznik);
            okno.show();
            if (!czekajNaMalowanie(licznik, 0))
                przerwij("the designer never painted");
            w.czasy << teraz() - t;
        }
        // Pending events from the closed window are handled here, outside both timings.
        QCoreApplication::processEvents();

        t = teraz();
        {
            QDialog gole;
            gole.resize(860, 560);
            auto *l = new QLabel(QStringLiteral("Projekt rozkładu"), &gole);
            Licznik licznik;
            l->installEventFilter(&licznik);
            gole.show();
            czekajNaMalowanie(licznik, 0);
            w.podloga << teraz() - t;
        }
        QCoreApplication::processEvents();
    }
    return w;
}
