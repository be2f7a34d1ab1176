#include "app/UDostepnosc.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

void PokazFokus(QWidget *w)
{
    if (!w)
        return;
    // Styles draw focus frames only in a window that has seen a focus change
    // by the keyboard.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::TabFocusReason);
}

void UstawNazweDostepna(QWidget *w, const QString &nazwa)
{
    if (w && w->accessibleName() != nazwa)
        w->setAccessibleName(nazwa);
}

void FokusNaPierwszy(QWidget *okno)
{
    if (!okno)
        return;
    for (QWidget *w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain()) {
        if (w->window() == okno && w->isVisibleTo(okno) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            PokazFokus(w);
            return;
        }
    }
}

QString OpisSkrotu(const QKeySequence &skrot)
{
    return QStringLiteral("Skrót: ") + skrot.toString(QKeySequence::NativeText);
}

void UdostepnijPodglad(QPrintPreviewDialog *podglad)
{
    if (!podglad)
        return;
    // The preview's own print command is its toolbar's action named like the
    // dialog's translated "Print".
    const QString drukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QToolBar *pasek : podglad->findChildren<QToolBar *>()) {
        pasek->setFocusPolicy(Qt::NoFocus);
        for (QToolButton *b : pasek->findChildren<QToolButton *>())
            b->setFocusPolicy(Qt::TabFocus); // Qt's toolbars leave their buttons out of the tab chain
        for (QAction *a : pasek->actions()) {
            if (a->text().remove(QLatin1Char('&')) == QString(drukuj).remove(QLatin1Char('&'))) {
                a->setShortcut(QKeySequence::Print);
                a->setShortcutContext(Qt::WindowShortcut);
                a->setToolTip(a->text().remove(QLatin1Char('&')) + QLatin1String(" (")
                              + a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
            }
        }
    }
}
