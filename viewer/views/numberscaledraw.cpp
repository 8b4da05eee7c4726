#include "numberscaledraw.h"

#include "dbquery.h"

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QLocale>

#include <cmath>

int NumberScaleDraw::decimalsOf(const QList<double> &values)
{
    for (int decimals = 0; decimals < 9; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool exact = true;
        for (double value : values) {
            const double scaled = value * scale;
            if (std::isfinite(scaled) &&
                std::fabs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, std::fabs(scaled))) {
                exact = false;
                break;
            }
        }
        if (exact)
            return decimals;
    }
    return 9;
}

QwtText NumberScaleDraw::label(double value) const
{
    const int decimals = decimalsOf(scaleDiv().ticks(QwtScaleDiv::MajorTick));
    // A tick at zero computed as a tiny remainder reads 0, not -0.
    return QwtText(DbQuery::ShownNumber(value, decimals, QLocale()), QwtText::PlainText);
}
