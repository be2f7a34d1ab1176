// The fair floor of the start-up figures: the least work that shows the
// program's first screen, written with plain Qt and nothing of the program.
// A splash with its picture and label, a maximised main window with the menu
// bar, thirteen icon buttons on the toolbar, the table painted with the same
// background file, the right-hand panel with its labels and text area, and
// the card store opened with one query. The first paint is reported exactly
// as the program reports it (LOMI_POMIAR_STARTU).
//   lomi_pierwszy_ekran <program folder>
#include "app/pomiarstartu.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cstdio>
#include <tuple>

namespace {

// Fills its whole area with a vertical linear gradient from the top colour to the bottom colour;
// the toolbar strip and the panel header both use it.
class Gradient : public QWidget
{
public:
    Gradient(QColor gora, QColor dol, QWidget *rodzic) : QWidget(rodzic), m_gora(gora), m_dol(dol) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The gradient spans from y 0 to the current height and is rebuilt on each paint, so it
        // follows every resize.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_gora);
        g.setColorAt(1, m_dol);
        p.fillRect(rect(), g);
    }

private:
    QColor m_gora, m_dol;
};

// The table: the background picture stretched smoothly over it, as the
// program draws it.
class Stol : public QWidget
{
public:
    Stol(const QImage &obraz, QWidget *rodzic) : QWidget(rodzic), m_obraz(obraz) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A file that is missing or unreadable gives a null image, and the table is then simply
        // left unpainted.
        if (m_obraz.isNull())
            return;
        QPainter p(this);
        // The image is rescaled on every paint to the widget's current size, ignoring aspect ratio
        // and using smooth filtering, so each paint pays the full scaling cost.
        p.drawImage(0, 0, m_obraz.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

private:
    QImage m_obraz;
};

// Draws a 24x24 icon: an outlined circle whose hue steps 27 degrees per index and wraps at 360, so
// index 14 gives 378 % 360 = 18.
QIcon ikona(int i)
{
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((i * 27) % 360, 120, 220));
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    return QIcon(px);
}

class Okno : public QMainWindow
{
public:
    // Builds the menus, then the client widget and its children; no child gets a geometry here,
    // because resizeEvent lays all of them out.
    explicit Okno(const QString &folder)
    {
        setWindowTitle(QStringLiteral("Lomi"));
        setWindowIcon(ikona(0));
        QMenu *plik = menuBar()->addMenu(QStringLiteral("Plik"));
        for (const char *t : {"Nowy", "Otwórz", "Zapisz ", "Zapisz do TXT", "Podglad Wydruku", "Drukuj", "Wyjście"})
            plik->addAction(QString::fromUtf8(t));
        menuBar()->addMenu(QStringLiteral("Pomoc"))->addAction(QStringLiteral("Pomoc"));
        menuBar()->addMenu(QStringLiteral("O Runach"))->addAction(QStringLiteral("Samouczek"));
        menuBar()->addAction(QStringLiteral("Ankieta"));

        auto *klient = new QWidget(this);
        setCentralWidget(klient);
        QPalette pal = klient->palette();
        // The client's background takes the tooltip base colour, and auto-fill makes that colour
        // actually painted behind the children.
        pal.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
        klient->setPalette(pal);
        klient->setAutoFillBackground(true);
        // Filtering the client's events through the window is what lets eventFilter catch the
        // client's first paint.
        klient->installEventFilter(this);

        m_stol = new Stol(QImage(folder + QStringLiteral("/tmptlo.bmp")), klient);
        m_pasek = new Gradient(QColor(92, 70, 52), QColor(52, 38, 28), klient);
        // The toolbar as it stands with the additions' three buttons.
        const int lewo[] = {16, 60, 140, 176, 216, 305, 344, 419, 564, 600, 636, 672, 708};
        // Thirteen buttons, one per entry of lewo; each is 33x33 at y 4, inside the 41-pixel strip
        // that resizeEvent gives the toolbar.
        for (int i = 0; i < 13; ++i) {
            auto *b = new QToolButton(m_pasek);
            b->setGeometry(lewo[i], 4, 33, 33);
            b->setAutoRaise(true);
            b->setIcon(ikona(i));
            b->setIconSize(QSize(24, 24));
            // Interpretation, preview and print wait for a spread.
            b->setEnabled(i != 1 && i != 5 && i != 6);
        }
        m_panel = new QWidget(klient);
        m_naglowek = new Gradient(QColor(60, 52, 70), QColor(30, 26, 36), m_panel);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        // Each tuple gives x, y, width and text for one bold label on the header, and every label
        // is 18 pixels high.
        for (auto [x, y, w, tekst] : {std::tuple(8, 13, 52, "Talia:"), std::tuple(8, 34, 80, "Rozkład:")}) {
            auto *l = new QLabel(QString::fromUtf8(tekst), m_naglowek);
            l->setFont(f);
            l->setStyleSheet(QStringLiteral("color: #c8c8c8; background: transparent;"));
            l->setGeometry(x, y, w, 18);
        }
        m_tekst = new QPlainTextEdit(m_panel);
        m_tekst->setFrameShape(QFrame::NoFrame);
        m_tekst->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #dddddd; color: black; }"));
        // The 1024x768 size is set before the maximised flag is added, so it becomes the normal
        // size the window returns to when it is un-maximised.
        resize(1024, 768);
        setWindowState(windowState() | Qt::WindowMaximized);
    }

protected:
    // Lays out the window by hand: a 41-pixel strip across the full width, a 264-wide panel on the
    // right below it with an 85-pixel header over the text area, and the table filling the rest.
    // For a 1280x700 client this gives the panel at x 1016 with size 264x659, the text area
    // 264x574 and the table 1016x659; qMax keeps every size at zero or above in smaller windows.
    void resizeEvent(QResizeEvent *e) override
    {
        QMainWindow::resizeEvent(e);
        const int w = centralWidget()->width(), h = centralWidget()->height();
        m_pasek->setGeometry(0, 0, w, 41);
        m_panel->setGeometry(qMax(0, w - 264), 41, 264, qMax(0, h - 41));
        m_naglowek->setGeometry(0, 0, 264, 85);
        m_tekst->setGeometry(0, 85, 264, qMax(0, h - 41 - 85));
        m_stol->setGeometry(0, 41, qMax(0, w - 264), qMax(0, h - 41));
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Reports only once and only while measuring is on. The zero-delay timer runs the report
        // after this paint has been handled and control is back in the event loop.
        if (e->type() == QEvent::Paint && o == centralWidget() && !m_pomalowane && PomiarStartu::Wlaczony()) {
            m_pomalowane = true;
            QTimer::singleShot(0, this, [] { PomiarStartu::Zglos(); });
        }
        // Always hands the event on, so the client still paints.
        return QMainWindow::eventFilter(o, e);
    }

private:
    QWidget *m_stol, *m_pasek, *m_panel, *m_naglowek;
    QPlainTextEdit *m_tekst;
    bool m_pomalowane = false;
};

// Builds and shows a frameless 329x240 splash with a painted 319x196 picture at 5,5 and a bold
// loading label below it; the caller owns the widget and deletes it.
QWidget *splash()
{
    auto *s = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    s->setFixedSize(329, 240);
    s->setStyleSheet(QStringLiteral("background: white;"));
    QImage obraz(319, 196, QImage::Format_RGB32);
    {
        QPainter p(&obraz);
        QLinearGradient niebo(0, 0, 0, obraz.height());
        niebo.setColorAt(0, QColor(18, 24, 54));
        niebo.setColorAt(1, QColor(160, 100, 70));
        p.fillRect(obraz.rect(), niebo);
        // The picture carries the program's name, as the program's does.
        p.setPen(QColor(250, 240, 220));
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(34);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 10, obraz.width(), 60), Qt::AlignCenter, QStringLiteral("Lomi"));
    }
    auto *obrazek = new QLabel(s);
    obrazek->setPixmap(QPixmap::fromImage(obraz));
    obrazek->setGeometry(5, 5, 319, 196);
    auto *napis = new QLabel(QStringLiteral("Ładowanie aplikacji..."), s);
    QFont f;
    f.setPixelSize(16);
    f.setBold(true);
    napis->setFont(f);
    napis->move(35, 200);
    s->show();
    // Forces the label to paint now, because no event loop runs until app.exec.
    napis->repaint();
    return s;
}

} // namespace

// The start-up clock starts before QApplication exists, so its construction is counted.
int main(int argc, char *argv[])
{
    PomiarStartu::Zacznij();
    QApplication app(argc, argv);
    // The folder is the first argument, or else the executable's own folder.
    const QString folder = app.arguments().value(1, QCoreApplication::applicationDirPath());
    QWidget *s = splash();
    Okno okno(folder);
    {
        // Opening the store and fetching one row puts that cost into the start-up. On any failure
        // the program prints the folder and exits with 1 before the window is shown.
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        b.setDatabaseName(folder + QStringLiteral("/Data/karty.db"));
        QSqlQuery q(b);
        if (!b.open()
            || !q.exec(QStringLiteral("select obrazek800, obrazek1024, obrazekBig from kartygraf "
                                      "where NrKarty=1 and NumerTalii=1"))
            || !q.next()) {
            std::fprintf(stderr, "lomi_pierwszy_ekran: no card store in %s\n", qPrintable(folder));
            return 1;
        }
    }
    // The splash is removed only after the store is open; the client's first paint, inside
    // app.exec, then sends the report.
    delete s;
    okno.show();
    return app.exec();
}
