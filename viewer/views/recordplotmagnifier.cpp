#include "recordplotmagnifier.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

RecordPlotMagnifier::RecordPlotMagnifier(QWidget *canvas) : QwtPlotMagnifier(canvas) {}

void RecordPlotMagnifier::rescale(double factor)
{
    QwtPlot *plt = plot();
    factor = std::fabs(factor);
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
    plt->setAutoReplot(false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!isAxisEnabled(axis))
            continue;
        const QwtScaleMap map = plt->canvasMap(axis);
        const double center = 0.5 * (map.s1() + map.s2());
        const double width = map.s2() - map.s1();
        double half = 0.5 * width * factor;
        if (axis == QwtPlot::xBottom && factor < 1.0) {
            const double least = std::min(std::fabs(width), m_leastBottomWidth);
            if (std::fabs(2.0 * half) < least)
                half = std::copysign(0.5 * least, width);
        }
        plt->setAxisScale(axis, center - half, center + half);
        replot = true;
    }
    plt->setAutoReplot(autoReplot);
    if (replot)
        plt->replot();
    emit rescaled();
}
