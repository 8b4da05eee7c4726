/*
 * Zooms each enabled axis about its centre, keeping the new width between the axis's least width
 * and its bound's width. A zoom-out is then slid back inside the bound with moveInside, which the
 * panner also uses. If any enabled axis has a transformation, the whole zoom is left to Qwt.
 */
#include "recordplotmagnifier.h"

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

RecordPlotMagnifier::RecordPlotMagnifier(QWidget *canvas) : QwtPlotMagnifier(canvas) {}

void RecordPlotMagnifier::setLeastWidth(int axis, double width)
{
    if (axis >= 0 && axis < QwtPlot::axisCnt)
        m_leastWidth[axis] = width;
}

void RecordPlotMagnifier::setBound(int axis, const QwtInterval &bound)
{
    if (axis >= 0 && axis < QwtPlot::axisCnt)
        m_bound[axis] = bound;
}

void RecordPlotMagnifier::moveInside(const QwtInterval &bound, double *lower, double *upper)
{
    if (!bound.isValid())
        return;
    // For bound [0, 100] and scale [-10, 40]: shift = max(0 + 10, 0) + min(100 - 40, 0) = 10,
    // giving [0, 50].
    const double shift = std::max(bound.minValue() - std::min(*lower, *upper), 0.0) +
                         std::min(bound.maxValue() - std::max(*lower, *upper), 0.0);
    *lower += shift;
    *upper += shift;
}

void RecordPlotMagnifier::rescale(double factor)
{
    QwtPlot *plt = plot();
    factor = std::fabs(factor);
    // A negative factor acts as its absolute value; 0 or 1 leaves the axes alone.
    if (!plt || factor == 1.0 || factor == 0.0)
        return;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (isAxisEnabled(axis) && plt->canvasMap(axis).transformation()) {
            QwtPlotMagnifier::rescale(factor);
            emit rescaled();
            return;
        }
    }

    bool replot = false;
    const bool autoReplot = plt->autoReplot();
    // Auto replot is off while scales change, so there is one replot at the end.
    plt->setAutoReplot(false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!isAxisEnabled(axis))
            continue;
        const QwtScaleMap map = plt->canvasMap(axis);
        const double center = 0.5 * (map.s1() + map.s2());
        const double width = map.s2() - map.s1();
        // Half keeps the sign of width, so an inverted scale stays inverted.
        double half = 0.5 * width * factor;
        const QwtInterval &bound = m_bound[axis];
        if (factor < 1.0) {
            // With least width 8 and a current width of 5, least is 5 and the width stays 5.
            const double least = std::min(std::fabs(width), m_leastWidth[axis]);
            if (std::fabs(2.0 * half) < least)
                half = std::copysign(0.5 * least, width);
        } else if (bound.isValid() && std::fabs(2.0 * half) > bound.width()) {
            half = std::copysign(0.5 * bound.width(), width);
        }
        double lower = center - half;
        double upper = center + half;
        if (factor > 1.0)
            moveInside(bound, &lower, &upper);
        plt->setAxisScale(axis, lower, upper);
        replot = true;
    }
    plt->setAutoReplot(autoReplot);
    if (replot)
        plt->replot();
    emit rescaled();
}
