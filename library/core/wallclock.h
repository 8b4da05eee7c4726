#pragma once

#include "quelvar4global.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// A reading of the recorder's clock: a date and a time of day in no zone. It travels in a
// QDateTime of spec Qt::UTC whose date and time are the clock's digits, so no clock change of
// the zone the program runs in moves, drops or doubles it, and it is stored, compared and shown
// by those digits. The local zone enters only where the present or elapsed time is asked for,
// and where an instant (a unix stamp) becomes a reading; its offsets come from the zone database
// through the C library (TZ honoured), never from QDateTime's local-time arithmetic.
class QUELVAR4_EXPORT WallClock
{
public:
    // The reading of a date and a time of day; null when either is invalid.
    static QDateTime at(const QDate &date, const QTime &time);
    // The reading a stored date text holds ("yyyy-MM-ddTHH:mm:ss", milliseconds allowed, or a
    // date alone for its midnight); null for a NULL or unreadable text, and for a text that
    // names a zone ("Z", "+03:00"): its digits are no reading of the recorder's clock.
    static QDateTime fromText(const QString &text);
    // The same for a stored text in UTF-8.
    static QDateTime fromUtf8Text(const char *text, int size);
    // The day of a stored date text as tables and reports show it, "dd MMM yyyy"; empty for a
    // NULL or unreadable text.
    static QString shownDay(const QString &text);
    // The last moment a reading may hold, 9999-12-31T23:59:59.999: the frame of every record,
    // the date editors and the time axis end there.
    static QDateTime latest();
    // The first reading the date editors offer, 1752-09-14T00:00:00.
    static QDateTime earliestEdited();
    // The local clock's offset from UTC, in seconds, at an instant (seconds since the epoch).
    static int localOffset(qint64 secsSinceEpoch);
    // What the local clock shows at an instant (milliseconds since the epoch).
    static QDateTime localReading(qint64 msecsSinceEpoch);
    // What the local clock shows now.
    static QDateTime now();
    // What the local clock showed `seconds` of elapsed time before it showed `end`. Where the
    // local clock never shows `end` (it jumps over it), `seconds` back on the reading itself;
    // where it shows `end` twice, counted from the first time.
    static QDateTime elapsedBefore(const QDateTime &end, qint64 seconds);
};
