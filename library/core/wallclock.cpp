#include "wallclock.h"

#include <QRegularExpression>

#include <algorithm>
#include <ctime>

namespace {

constexpr qint64 kHalfDaySecs = 12 * 3600;

qint64 floorDiv(qint64 value, qint64 by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

unsigned codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

unsigned codeOf(QChar c)
{
    return c.unicode();
}

template <class Char> int digit(Char c)
{
    const unsigned code = codeOf(c);
    return code >= '0' && code <= '9' ? int(code - '0') : -1;
}

template <class Char> bool is(Char c, char wanted)
{
    return codeOf(c) == static_cast<unsigned char>(wanted);
}

// The digits from `from` up to `to` as a number; -1 when one is no digit.
template <class Char> int number(const Char *text, int from, int to)
{
    int value = 0;
    for (int i = from; i < to; ++i) {
        const int d = digit(text[i]);
        if (d < 0)
            return -1;
        value = value * 10 + d;
    }
    return value;
}

// The stored form of every record, "yyyy-MM-ddTHH:mm:ss" with ".zzz" or not, read without a text
// made of it; false when the text has another form.
template <class Char> bool readPlain(const Char *t, int size, QDateTime *reading)
{
    if ((size != 19 && size != 23) || !is(t[4], '-') || !is(t[7], '-') ||
        !(is(t[10], 'T') || is(t[10], ' ')) || !is(t[13], ':') || !is(t[16], ':') ||
        (size == 23 && !is(t[19], '.')))
        return false;
    const int parts[7] = {number(t, 0, 4),
                          number(t, 5, 7),
                          number(t, 8, 10),
                          number(t, 11, 13),
                          number(t, 14, 16),
                          number(t, 17, 19),
                          size == 23 ? number(t, 20, 23) : 0};
    for (const int part : parts) {
        if (part < 0)
            return false;
    }
    *reading =
        WallClock::at(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5], parts[6]));
    return true;
}

// Every other form: a date alone (its midnight), or with a time to the minute, to the second or
// with a fraction of a second (read to the millisecond). Anything after it, a zone ("Z",
// "+03:00") included, makes the text no reading of the recorder's clock.
QDateTime readOther(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]+))?)?)?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDateTime();
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QString fraction = match.captured(7);
    const int msec = fraction.isEmpty() ? 0 : fraction.leftJustified(3, QLatin1Char('0'), true).toInt();
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), msec);
    return WallClock::at(date, time);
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
    QDateTime reading;
    if (readPlain(text.constData(), text.size(), &reading))
        return reading;
    return readOther(text);
}

QDateTime WallClock::fromUtf8Text(const char *text, int size)
{
    QDateTime reading;
    if (text && readPlain(text, size, &reading))
        return reading;
    return readOther(QString::fromUtf8(text, size));
}

QString WallClock::shownDay(const QString &text)
{
    return fromText(text).date().toString(QStringLiteral("dd MMM yyyy"));
}

QDateTime WallClock::latest()
{
    return at(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
}

QDateTime WallClock::earliestEdited()
{
    return at(QDate(1752, 9, 14), QTime(0, 0));
}

int WallClock::localOffset(qint64 secsSinceEpoch)
{
    // tzset: a TZ changed since the last call counts, as it does for Qt.
    tzset();
    const time_t instant = time_t(secsSinceEpoch);
    struct tm local;
    if (!localtime_r(&instant, &local))
        return 0;
    return int(local.tm_gmtoff);
}

QDateTime WallClock::localReading(qint64 msecsSinceEpoch)
{
    const qint64 offset = localOffset(floorDiv(msecsSinceEpoch, 1000));
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch + offset * 1000, Qt::UTC);
}

QDateTime WallClock::now()
{
    return localReading(QDateTime::currentMSecsSinceEpoch());
}

QDateTime WallClock::elapsedBefore(const QDateTime &end, qint64 seconds)
{
    const QDateTime reading = at(end.date(), end.time());
    if (!reading.isValid())
        return QDateTime();
    // The instants the local clock shows the reading at: reading - offset, for an offset in force
    // then. The offsets in force within two days of the digits read as UTC are the candidates;
    // no zone is ahead of or behind UTC by a day or more.
    const qint64 digits = reading.toMSecsSinceEpoch();
    const qint64 digitSecs = floorDiv(digits, 1000);
    qint64 first = 0;
    bool shown = false;
    int tried[9];
    int triedCount = 0;
    for (int k = -4; k <= 4; ++k) {
        const int offset = localOffset(digitSecs + k * kHalfDaySecs);
        if (std::find(tried, tried + triedCount, offset) != tried + triedCount)
            continue;
        tried[triedCount++] = offset;
        const qint64 instant = digits - qint64(offset) * 1000;
        if (localOffset(floorDiv(instant, 1000)) == offset && (!shown || instant < first)) {
            first = instant;
            shown = true;
        }
    }
    if (!shown)
        return reading.addSecs(-seconds);
    return localReading(first - seconds * 1000);
}
