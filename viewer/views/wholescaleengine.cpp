#include "wholescaleengine.h"

#include <qwt_interval.h>
#include <qwt_scale_div.h>

#include <cmath>

double WholeScaleEngine::wholeStep(double step)
{
    const double size = std::fabs(step);
    if (!std::isfinite(size) || (size >= 1.0 && std::fabs(size - std::round(size)) <= 1e-9 * size))
        return step;
    double whole = 1.0;
    for (int i = 0; whole < size; ++i)
        whole *= (i % 3 == 1) ? 2.5 : 2.0; // 1, 2, 5, 10, 20, 50, ...
    return std::copysign(whole, step);
}

QwtScaleDiv WholeScaleEngine::divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                                          double stepSize) const
{
    const QwtInterval interval = QwtInterval(x1, x2).normalized();
    if (!(interval.width() > 0.0) || !std::isfinite(interval.width()))
        return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
    if (stepSize == 0.0)
        stepSize = wholeStep(divideInterval(interval.width(), qMax(maxMajorSteps, 1)));
    stepSize = std::fabs(stepSize);
    // Qwt aligns ticks to multiples of the step only near zero: the scale is divided from a
    // multiple of the step below it, and moved back by as much (exactly, both whole numbers).
    const double offset = std::floor(interval.minValue() / stepSize) * stepSize;
    const QwtScaleDiv near =
        QwtLinearScaleEngine::divideScale(x1 - offset, x2 - offset, maxMajorSteps, maxMinorSteps, stepSize);
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    for (int type = 0; type < QwtScaleDiv::NTickTypes; ++type) {
        for (double tick : near.ticks(type))
            ticks[type] << tick + offset;
    }
    return QwtScaleDiv(near.lowerBound() + offset, near.upperBound() + offset, ticks);
}
