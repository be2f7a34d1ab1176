#pragma once
// Keyboard and screen-reader helpers shared by the program's windows.
#include <QKeySequence>
#include <QString>

class QPrintPreviewDialog;
class QWidget;

// Gives w the focus and makes its window draw the focus frame, as after a
// focus change by the keyboard.
void PokazFokus(QWidget *w);

// Sets an accessible name only when it changes: every setting is announced
// to a screen reader as a change of name.
void UstawNazweDostepna(QWidget *w, const QString &nazwa);

// Puts the focus, visibly, on the first control of the window's tab chain
// that can take it (a dialog just shown).
void FokusNaPierwszy(QWidget *okno);

// What a screen reader says about a command's shortcut: "Skrót: Ctrl+N".
QString OpisSkrotu(const QKeySequence &skrot);

// The print preview for keyboard users: its toolbar is reached with Tab and
// Ctrl+P prints, as in the main window.
void UdostepnijPodglad(QPrintPreviewDialog *podglad);
