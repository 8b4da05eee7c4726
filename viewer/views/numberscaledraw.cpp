/*
 * Chooses one decimal count for every label of an axis. decimalsOf tries counts from zero upward
 * and keeps the first one at which writtenApart finds each major tick exact and no two ticks
 * written alike. label() then writes the value with DbQuery::ShownNumber at that count.
 */
#include "numberscaledraw.h"

#include "dbquery.h"

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QMap>

#include <cfloat>
#include <cmath>

namespace {

bool writtenApart(const QList<double> &values, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    QMap<double, double> written; // the number written, in units of the last decimal: its value
    for (double value : values) {
        const double scaled = value * scale;
        // Infinite or NaN ticks have no written form and do not limit the count.
        if (!std::isfinite(scaled))
            continue;
        const double nearest = std::round(scaled);
        // The tolerance is a millionth of the last decimal, or eight epsilons of the scaled value
        // if larger. For example, 0.1 at one decimal scales to 1.0000000000000002 and passes,
        // while 0.25 at one decimal gives 2.5 and fails.
        if (std::fabs(scaled - nearest) > std::max(1e-6, 8 * DBL_EPSILON * std::fabs(scaled)))
            return false;
        const auto same = written.constFind(nearest);
        // Two different values that round to the same written number within the tolerance also
        // rule out this count.
        if (same != written.constEnd() && same.value() != value)
            return false;
        written.insert(nearest, value);
    }
    return true;
}

} // namespace

int NumberScaleDraw::decimalsOf(const QList<double> &values)
{
    for (int decimals = 0; decimals < MostDecimals; ++decimals) {
        if (writtenApart(values, decimals))
            return decimals;
    }
    return MostDecimals;
}

QwtText NumberScaleDraw::label(double value) const
{
    // Recomputed for every label from the current major ticks, so all labels of one axis share the
    // same count.
    const int decimals = decimalsOf(scaleDiv().ticks(QwtScaleDiv::MajorTick));
    // A tick at zero computed as a tiny remainder reads 0, not -0.
    return QwtText(DbQuery::ShownNumber(value, decimals), QwtText::PlainText);
}
