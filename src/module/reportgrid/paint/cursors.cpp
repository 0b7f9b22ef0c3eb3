/*
 * Paints the grid's mouse cursors into small transparent pixmaps, with the hot spot as the origin
 * of all drawing.
 */
#include "module/reportgrid/paint/cursors.h"

#include <QPainter>
#include <QPixmap>

namespace reportgrid {
namespace {

constexpr QPoint hotSpot(8, 8);

template <class Draw>
QCursor Drawn(Draw draw)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(hotSpot);
    painter.setBrush(Qt::white);
    draw(painter);
    // The painter must let go of the pixmap before the cursor is made from it.
    painter.end();
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

QCursor Magnifier(bool plus)
{
    return Drawn([&](QPainter& painter) {
        painter.drawEllipse(QPoint(), 7, 7);
        painter.drawLine(-3, 0, 3, 0);
        if (plus)
            painter.drawLine(0, -3, 0, 3);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(6, 6, 12, 12);
    });
}

} // namespace

QCursor CellCursor()
{
    return Drawn([](QPainter& painter) {
        painter.drawRect(-7, -2, 14, 4);
        painter.drawRect(-2, -7, 4, 14);
        // Clears the sides of the upright bar where they cross the level one, so that both read as
        // one cross.
        painter.fillRect(-6, -1, 13, 3, Qt::white);
    });
}

QCursor ZoomInCursor()
{
    return Magnifier(true);
}

QCursor ZoomOutCursor()
{
    return Magnifier(false);
}

} // namespace reportgrid
