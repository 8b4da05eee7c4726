#pragma once

#include <QDateTime>

#include "quelvar4global.h"

// What an EventGraph knows about one watched position during a pass:
// the last state seen (-1 before any) and the time from which it counts.
class QUELVAR4_EXPORT EventGraphMark
{
public:
    EventGraphMark();
    EventGraphMark(QDateTime time, int state);

    int state;
    QDateTime time;
};
