/*
 * Draws a 64 x 64 thumbnail of a spread definition. It scales the bounding box of the positions'
 * pattern rectangles into the picture, then paints each card with a shadow, fill and border, and
 * adds its 1-based number when the card is large enough.
 */
#include "spread/miniatura.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QImage MiniaturaUkladu(const DefinicjaRozkladu &d)
{
    QImage obraz(64, 64, QImage::Format_RGB32);
    obraz.fill(QColor(34, 100, 62));
    const int ile = std::min<int>(d.Pozycje.size(), MaksPozycjiRozkladu);
    // A definition with no positions gives the bare green square.
    if (ile < 1)
        return obraz;
    auto prostokat = [&](int i) {
        const ProstokatWzorcowy r = ProstokatKarty(d.Pozycje[i]);
        return QRectF(r.x, r.y, r.w, r.h);
    };
    QRectF obszar;
    for (int i = 0; i < ile; ++i)
        obszar |= prostokat(i);
    const qreal margines = 4;
    // Fits the box into 56 px both ways, capped at 0.24. A box 600 wide and 450 high gives
    // min(0.093, 0.124, 0.24) = 0.093; the offset then puts the box centre at (32, 32).
    const qreal skala = std::min({(64 - 2 * margines) / obszar.width(), (64 - 2 * margines) / obszar.height(), 0.24});
    const QPointF przesuniecie(32 - obszar.center().x() * skala, 32 - obszar.center().y() * skala);

    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // Upright cards first, so that a card across lies above the one it crosses.
    for (const bool wPoprzek : {false, true}) {
        for (int i = 0; i < ile; ++i) {
            if (d.Pozycje[i].WPoprzek != wPoprzek)
                continue;
            const QRectF z = prostokat(i);
            QRectF r(z.x() * skala + przesuniecie.x(), z.y() * skala + przesuniecie.y(), z.width() * skala,
                     z.height() * skala);
            // Sides are rounded to whole pixels and kept at least 3 px, so a tiny card stays
            // visible.
            r = QRectF(std::round(r.left()), std::round(r.top()), std::max(3.0, std::round(r.width())),
                       std::max(3.0, std::round(r.height())));
            p.fillRect(r.translated(1, 1), QColor(0, 0, 0, 90));
            p.fillRect(r, QColor(240, 230, 204));
            p.setPen(QPen(QColor(70, 50, 30), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            if (r.height() >= 9 && r.width() >= 5) {
                QFont f(QStringLiteral("Liberation Sans"));
                f.setBold(true);
                const QString nr = QString::number(i + 1);
                const qreal krotszy = std::min(r.width(), r.height());
                // The number fills 0.9 of the shorter side, or 0.62 for two digits, at least 4 px:
                // a 10 x 14 card gets a 9 px "3" or a 6 px "10".
                f.setPixelSize(std::max(4, int(krotszy * (nr.size() > 1 ? 0.62 : 0.9))));
                p.setFont(f);
                p.setPen(QColor(120, 30, 20));
                p.drawText(r.adjusted(0, 0, 1, 0), Qt::AlignCenter, nr);
            }
        }
    }
    return obraz;
}
