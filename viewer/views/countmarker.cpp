#include "countmarker.h"

#include <qwt_text.h>

#include <QPainter>

CountMarker::CountMarker() : QwtPlotMarker(QString()) {}

void CountMarker::setUpright(bool upright)
{
    if (m_upright == upright)
        return;
    m_upright = upright;
    itemChanged();
}

void CountMarker::drawLabel(QPainter *painter, const QRectF &canvasRect, const QPointF &pos) const
{
    if (!m_upright) {
        QwtPlotMarker::drawLabel(painter, canvasRect, pos);
        return;
    }
    const QwtText text = label();
    if (text.isEmpty())
        return;
    const QSizeF size = text.textSize(painter->font());
    painter->save();
    painter->translate(pos.x(), pos.y() - spacing());
    // Turned a quarter to the left, x runs up the canvas and y to its right.
    painter->rotate(-90.0);
    text.draw(painter, QRectF(0.0, -size.height() / 2.0, size.width(), size.height()));
    painter->restore();
}
