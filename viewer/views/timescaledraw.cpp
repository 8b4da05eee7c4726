#include "timescaledraw.h"

#include <qwt_text.h>

#include <QDateTime>

TimeScaleDraw::TimeScaleDraw(const QString &format) : format(format) {}

QwtText TimeScaleDraw::label(double value) const
{
    // Values beyond the 64-bit range are no time; they label nothing.
    if (!(value > -9.2e18 && value < 9.2e18))
        return QwtText(QString{});
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(value));
    return QwtText(at.toString(format), QwtText::AutoText);
}
