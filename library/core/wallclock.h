#pragma once

#include "quelvar4global.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// A reading of the recorder's clock: a date and a time of day in no zone. It travels in a
// QDateTime of spec Qt::UTC whose date and time are the clock's digits, so no clock change of
// the zone the program runs in moves, drops or doubles it, and it is stored, compared and shown
// by those digits. The local zone enters only where the present or elapsed time is asked for.
class QUELVAR4_EXPORT WallClock
{
public:
    // The reading of a date and a time of day; null when either is invalid.
    static QDateTime at(const QDate &date, const QTime &time);
    // The reading a stored date text holds ("yyyy-MM-ddTHH:mm:ss", milliseconds allowed, or a
    // date alone for its midnight); null for a NULL or unreadable text.
    static QDateTime fromText(const QString &text);
    // The day of a stored date text as tables and reports show it, "dd MMM yyyy"; empty for a
    // NULL or unreadable text.
    static QString shownDay(const QString &text);
    // What the local clock shows now.
    static QDateTime now();
    // What the local clock showed `seconds` of elapsed time before it showed `end`. Where the
    // local clock never shows `end` (it jumps over it), `seconds` back on the reading itself;
    // where it shows `end` twice, counted from the first time.
    static QDateTime elapsedBefore(const QDateTime &end, qint64 seconds);
};
