#pragma once

#include <QString>

#include "quelvar4global.h"

// A change of state that an EventGraph reports, with its (already translated) text.
class QUELVAR4_EXPORT EventGraphTransition
{
public:
    EventGraphTransition();
    EventGraphTransition(int from, int to, QString text, bool withDuration);

    int from;
    int to;
    QString text;
    bool withDuration; // append the seconds spent in the old state
};
