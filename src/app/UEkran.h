#pragma once
#include <QSize>

class QWidget;

// Gives a window the size it asks for where the screen has room for it, and
// no more than the screen's free area (less the window manager's frame)
// where it has not, so that every part of the window stays in sight.
void RozmiarNaEkranie(QWidget *okno, QSize zyczenie);
