#include "app/UEkran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RozmiarNaEkranie(QWidget *okno, QSize zyczenie)
{
    QScreen *ekran = okno->parentWidget() ? okno->parentWidget()->screen() : okno->screen();
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!ekran) {
        okno->resize(zyczenie);
        return;
    }
    // Room for the title bar and the frame the window manager adds.
    const QSize miejsce = ekran->availableGeometry().size() - QSize(16, 48);
    okno->resize(zyczenie.boundedTo(miejsce).expandedTo(QSize(200, 150)));
}
