#include "recordplotcurve.h"

#include "plotsamplestore.h"
#include "plotseriesdata.h"

#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <QPolygonF>

#include <cmath>

RecordPlotCurve::RecordPlotCurve(const QString &title) : QwtPlotCurve(title)
{
    // Qwt's own thinning for the samples drawn one by one: polygons clipped to the
    // canvas, and points that fall on the pixel of their predecessor left out.
    setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
    setPaintAttribute(QwtPlotCurve::FilterPoints, true);
}

void RecordPlotCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                 const QRectF &canvasRect, int from, int to) const
{
    const auto *series = dynamic_cast<const PlotSeriesData *>(data());
    const int size = int(dataSize());
    if (!series || size <= 0) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    if (to < 0)
        to = size - 1;
    from = qMax(from, 0);
    to = qMin(to, size - 1);

    // The x range of the whole canvas (which may reach past the scale's ends), one sample
    // beyond each side so that lines leave the canvas.
    const double left = xMap.invTransform(canvasRect.left());
    const double right = xMap.invTransform(canvasRect.right());
    const double low = qMin(left, right);
    const double high = qMax(left, right);
    const PlotSampleStore *store = series->store;
    // First sample whose x is not below value; size when none.
    const auto lowerBound = [store, size](double value) {
        int begin = 0;
        int end = size;
        while (begin < end) {
            const int mid = begin + (end - begin) / 2;
            if (store->x(uint(mid)) < value)
                begin = mid + 1;
            else
                end = mid;
        }
        return begin;
    };
    from = qMax(from, lowerBound(low) - 1);
    to = qMin(to, lowerBound(high) + 1);
    if (from > to)
        return;
    const int visible = to - from + 1;
    if (visible > 2 * int(canvasRect.width()) + 2) {
        drawDense(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // A sample that holds no number (NaN) gets no point and no line from Qwt: it draws no
    // segment with a NaN end.
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

void RecordPlotCurve::buildBlocks() const
{
    const int size = int(dataSize());
    blocks.reserve(size / BlockSize);
    for (int start = 0; start + BlockSize <= size; start += BlockSize) {
        const QPointF first = sample(start);
        Block block{first.x(), first.x(), first.y(), first.y(), first.y(), first.y(), std::isnan(first.y())};
        for (int i = start + 1; i < start + BlockSize && !block.broken; ++i) {
            const QPointF p = sample(i);
            block.broken = std::isnan(p.y());
            block.minY = qMin(block.minY, p.y());
            block.maxY = qMax(block.maxY, p.y());
            block.lastX = p.x();
            block.lastY = p.y();
        }
        blocks.append(block);
    }
}

void RecordPlotCurve::drawDense(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                const QRectF &canvasRect, int from, int to) const
{
    if (blocks.isEmpty() && int(dataSize()) >= BlockSize)
        buildBlocks();

    QPolygonF line;
    line.reserve(4 * (int(canvasRect.width()) + 4));
    bool open = false;
    int column = 0;
    double firstY = 0;
    double minY = 0;
    double maxY = 0;
    double lastY = 0;
    const auto flush = [&]() {
        const double x = column;
        line << QPointF(x, firstY);
        if (minY != firstY)
            line << QPointF(x, minY);
        if (maxY != minY)
            line << QPointF(x, maxY);
        if (lastY != maxY)
            line << QPointF(x, lastY);
    };
    // One sample, or a block of samples in one pixel column, joins the column of its x.
    const auto add = [&](int c, double first, double low, double high, double last) {
        if (open && c == column) {
            minY = qMin(minY, low);
            maxY = qMax(maxY, high);
            lastY = last;
            return;
        }
        if (open)
            flush();
        open = true;
        column = c;
        firstY = first;
        minY = low;
        maxY = high;
        lastY = last;
    };
    painter->save();
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    // A sample that holds no number ends the line; the next one starts another.
    const auto endLine = [&]() {
        if (open)
            flush();
        open = false;
        QwtPainter::drawPolyline(painter, line);
        line.clear();
    };
    int i = from;
    while (i <= to) {
        if (i % BlockSize == 0 && i + BlockSize - 1 <= to && i / BlockSize < blocks.size() &&
            !blocks.at(i / BlockSize).broken) {
            const Block &block = blocks.at(i / BlockSize);
            const int c = int(xMap.transform(block.firstX));
            if (c == int(xMap.transform(block.lastX))) {
                const double a = yMap.transform(block.minY);
                const double b = yMap.transform(block.maxY);
                add(c, yMap.transform(block.firstY), qMin(a, b), qMax(a, b), yMap.transform(block.lastY));
                i += BlockSize;
                continue;
            }
        }
        const QPointF p = sample(i);
        ++i;
        if (std::isnan(p.y())) {
            endLine();
            continue;
        }
        const double py = yMap.transform(p.y());
        add(int(xMap.transform(p.x())), py, py, py, py);
    }
    endLine();
    painter->restore();
}
