// The main window by keyboard: the menu bar's keys and the focus after a dialog.
#include "app/Uglowna.h"

#include "app/UDostepnosc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

// An item of the menu bar lit from the keyboard with no menu open ("Ankieta",
// reached with the arrows after F10): the bar does not run such an item on
// Enter, and without the keyboard focus it does not even see the keys. They
// are handled here so that they do not reach the control that has the focus.
bool TForm1::KlawiszMenu(QObject *o, QKeyEvent *k)
{
    QAction *lit = menuBar()->activeAction();
    if (!lit)
        m_menuZKlawiatury = false;
    auto *w = qobject_cast<QWidget *>(o);
    if (!lit || !w || w->window() != this || QApplication::activePopupWidget()
        || !(m_menuZKlawiatury || menuBar()->hasFocus()))
        return false;
    const bool pasekMaFokus = menuBar()->hasFocus(); // it moves and closes itself then
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (pasekMaFokus)
            return false;
        QList<QAction *> pozycje;
        for (QAction *a : menuBar()->actions())
            if (a->isVisible() && !a->isSeparator())
                pozycje << a;
        const qsizetype n = pozycje.size();
        const qsizetype i = pozycje.indexOf(lit);
        menuBar()->setActiveAction(pozycje[(i + (k->key() == Qt::Key_Right ? 1 : n - 1)) % n]);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        if (lit->menu()) {
            if (pasekMaFokus)
                return false;
            menuBar()->setActiveAction(lit); // opens its menu
            return true;
        }
        if (pasekMaFokus) {
            QKeyEvent wyjscie(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &wyjscie); // the bar gives the focus back
        }
        m_menuZKlawiatury = false;
        menuBar()->setActiveAction(nullptr);
        QTimer::singleShot(0, lit, &QAction::trigger);
        return true;
    case Qt::Key_Escape:
        if (pasekMaFokus)
            return false;
        m_menuZKlawiatury = false;
        menuBar()->setActiveAction(nullptr);
        return true;
    default:
        return false;
    }
}

void TForm1::WrocFokus(QWidget *cel)
{
    if (m_konczy || !isVisible())
        return;
    // A file dialog closed after its overwrite question may leave no window
    // active at all.
    if (!isActiveWindow())
        activateWindow();
    const bool mozna = cel && cel->window() == this && cel != menuBar() && cel->isVisible() && cel->isEnabled()
        && cel->focusPolicy() != Qt::NoFocus;
    if (!mozna) {
        cel = nullptr;
        for (QToolButton *b : {SpeedButton6, SpeedButton1}) // "Nowy rozkład" is off during a deal
            if (!cel && b->isEnabled())
                cel = b;
    }
    PokazFokus(cel);
}
