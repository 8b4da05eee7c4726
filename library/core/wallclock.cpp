#include "wallclock.h"

namespace {

constexpr qint64 kDayMSecs = 24 * 3600 * 1000;

// The local clock's offset from UTC, in seconds, at an instant.
int localOffsetAt(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc();
}

} // namespace

QDateTime WallClock::at(const QDate &date, const QTime &time)
{
    // QDateTime would make an invalid time of a valid date midnight.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QDateTime WallClock::fromText(const QString &text)
{
    // Read in two parts: read whole, the text would be a local time, invalid in a skipped hour.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() == 10)
        return at(date, QTime(0, 0));
    if (text.size() < 16 || (text.at(10) != QLatin1Char('T') && text.at(10) != QLatin1Char(' ')))
        return QDateTime();
    return at(date, QTime::fromString(text.mid(11), Qt::ISODate));
}

QString WallClock::shownDay(const QString &text)
{
    return fromText(text).date().toString(QStringLiteral("dd MMM yyyy"));
}

QDateTime WallClock::now()
{
    const QDateTime local = QDateTime::currentDateTime();
    return at(local.date(), local.time());
}

QDateTime WallClock::elapsedBefore(const QDateTime &end, qint64 seconds)
{
    const QDateTime reading = at(end.date(), end.time());
    if (!reading.isValid())
        return QDateTime();
    // The instants the local clock shows the reading at: reading - offset, for an offset in force
    // then. No zone changes its clock twice within two days, so the offsets a day before and a
    // day after are the candidates.
    const qint64 digits = reading.toMSecsSinceEpoch();
    qint64 first = 0;
    bool shown = false;
    for (const qint64 day : {-kDayMSecs, kDayMSecs}) {
        const int offset = localOffsetAt(digits + day);
        const qint64 instant = digits - qint64(offset) * 1000;
        if (localOffsetAt(instant) == offset && (!shown || instant < first)) {
            first = instant;
            shown = true;
        }
    }
    if (!shown)
        return reading.addSecs(-seconds);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(first - seconds * 1000, Qt::LocalTime);
    return at(start.date(), start.time());
}
