/*
 * Pans the enabled axes while keeping each one inside its bound. A press records the drag origin.
 * Moves and releases are rewritten to a kept position, clamped from that origin, so Qwt's panner
 * drags the canvas no farther than every bound allows. moveCanvas turns the final pixel shift into
 * new scales, each slid back inside its bound.
 */
#include "recordplotpanner.h"

#include "recordplotmagnifier.h"

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

RecordPlotPanner::RecordPlotPanner(QWidget *canvas) : QwtPlotPanner(canvas) {}

void RecordPlotPanner::setBound(int axis, const QwtInterval &bound)
{
    if (axis >= 0 && axis < QwtPlot::axisCnt)
        m_bound[axis] = bound;
}

bool RecordPlotPanner::isXAxis(int axis)
{
    return axis == QwtPlot::xBottom || axis == QwtPlot::xTop;
}

void RecordPlotPanner::moveCanvas(int dx, int dy)
{
    QwtPlot *plt = plot();
    if ((dx == 0 && dy == 0) || !plt)
        return;
    const bool autoReplot = plt->autoReplot();
    plt->setAutoReplot(false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!isAxisEnabled(axis))
            continue;
        const QwtScaleMap map = plt->canvasMap(axis);
        const QwtScaleDiv &div = plt->axisScaleDiv(axis);
        const int d = isXAxis(axis) ? dx : dy;
        // The scale's ends are mapped to pixels, moved by d and mapped back, so a drag of d pixels
        // shows the values that lay d pixels before each end.
        double lower = map.invTransform(map.transform(div.lowerBound()) - d);
        double upper = map.invTransform(map.transform(div.upperBound()) - d);
        RecordPlotMagnifier::moveInside(m_bound[axis], &lower, &upper);
        plt->setAxisScale(axis, lower, upper);
    }
    plt->setAutoReplot(autoReplot);
    // The replot is always done, because auto replot was off during the changes.
    plt->replot();
}

QPoint RecordPlotPanner::keptPosition(const QPoint &pos) const
{
    const QwtPlot *plt = plot();
    if (!plt)
        return pos;
    // This holds the allowed pixel shift per direction (x at index 0, y at 1), intersected over
    // every enabled axis with a valid bound.
    double least[2] = {-HUGE_VAL, -HUGE_VAL};
    double most[2] = {HUGE_VAL, HUGE_VAL};
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        const QwtInterval &bound = m_bound[axis];
        if (!isAxisEnabled(axis) || !bound.isValid())
            continue;
        // Drawn d pixels on, the scale shows what lay d pixels before its ends.
        const QwtScaleMap map = plt->canvasMap(axis);
        const QwtScaleDiv &div = plt->axisScaleDiv(axis);
        const double p1 = map.transform(div.lowerBound());
        const double p2 = map.transform(div.upperBound());
        const double b1 = map.transform(bound.minValue());
        const double b2 = map.transform(bound.maxValue());
        const int i = isXAxis(axis) ? 0 : 1;
        // Scale pixels 0..500 and bound pixels -200..600 give least = 500 - 600 = -100 and most =
        // 0 + 200 = 200, so a drag of 250 stops at 200.
        least[i] = std::max(least[i], std::max(p1, p2) - std::max(b1, b2));
        most[i] = std::min(most[i], std::min(p1, p2) - std::min(b1, b2));
    }
    int shift[2] = {pos.x() - m_origin.x(), pos.y() - m_origin.y()};
    for (int i = 0; i < 2; ++i) {
        // When the scale is wider than its bound, no shift fits and that direction does not move.
        if (least[i] > most[i])
            shift[i] = 0;
        else if (shift[i] < least[i])
            shift[i] = int(std::floor(least[i]));
        else if (shift[i] > most[i])
            shift[i] = int(std::ceil(most[i]));
    }
    return m_origin + QPoint(shift[0], shift[1]);
}

void RecordPlotPanner::widgetMousePressEvent(QMouseEvent *event)
{
    m_origin = event->pos();
    QwtPlotPanner::widgetMousePressEvent(event);
}

QMouseEvent RecordPlotPanner::keptEvent(const QMouseEvent &event) const
{
    const QPoint kept = keptPosition(event.pos());
    const QPoint by = kept - event.pos();
    // Window and screen positions move by the same offset as the local one, so they stay
    // consistent.
    return QMouseEvent(event.type(), kept, event.windowPos() + by, event.screenPos() + by, event.button(),
                       event.buttons(), event.modifiers());
}

void RecordPlotPanner::widgetMouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent kept = keptEvent(*event);
    QwtPlotPanner::widgetMouseMoveEvent(&kept);
}

void RecordPlotPanner::widgetMouseReleaseEvent(QMouseEvent *event)
{
    QMouseEvent kept = keptEvent(*event);
    // The release carries the kept position, so the offset Qwt then hands to moveCanvas matches
    // what was drawn.
    QwtPlotPanner::widgetMouseReleaseEvent(&kept);
}
