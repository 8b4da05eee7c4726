#include "numberscaledraw.h"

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

QString NumberScaleDraw::withoutSignOfZero(const QString &text)
{
    const QString sign = QLocale().negativeSign();
    int digits = 0;
    if (text.startsWith(QLatin1Char('-')))
        digits = 1;
    else if (!sign.isEmpty() && text.startsWith(sign))
        digits = sign.size();
    if (digits == 0 || digits >= text.size() || text.at(digits) != QLatin1Char('0'))
        return text;
    // Zeros with a decimal point or group separators between them, nothing else.
    for (int i = digits; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('0') && (c.isLetterOrNumber() || !(c.isPunct() || c.isSpace())))
            return text;
    }
    return text.mid(digits);
}

QwtText NumberScaleDraw::label(double value) const
{
    const int decimals = decimalsOf(scaleDiv().ticks(QwtScaleDiv::MajorTick));
    // A tick at zero computed as a tiny remainder reads 0, not -0.
    return QwtText(withoutSignOfZero(QLocale().toString(value, 'f', decimals)), QwtText::PlainText);
}
