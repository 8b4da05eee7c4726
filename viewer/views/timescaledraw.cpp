#include "timescaledraw.h"

#include "wallclock.h"

#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <QDateTime>

#include <cmath>

TimeScaleDraw::TimeScaleDraw(const QString &format) : format(format) {}

bool TimeScaleDraw::showsMilliseconds() const
{
    // Ticks off whole seconds would read alike in whole seconds.
    for (double tick : scaleDiv().ticks(QwtScaleDiv::MajorTick)) {
        if (tick > -9.2e18 && tick < 9.2e18 && std::llround(tick) % 1000 != 0)
            return true;
    }
    return false;
}

QwtText TimeScaleDraw::label(double value) const
{
    // Values beyond the last reading a clock may hold (9999's last millisecond) label nothing.
    if (!(value > -9.2e18 && std::llround(value) <= WallClock::latest().toMSecsSinceEpoch()))
        return QwtText(QString{});
    // Ticks are sums of steps in double: the nearest millisecond, not the one below it. The value
    // carries a wall-clock time as UTC: its digits are the stored ones, in any zone.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(std::llround(value), Qt::UTC);
    const QString shown = showsMilliseconds() ? format + QStringLiteral(".zzz") : format;
    return QwtText(at.toString(shown), QwtText::AutoText);
}
