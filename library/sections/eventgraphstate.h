#pragma once

#include "eventcondgroup.h"
#include "quelvar4global.h"

// One state of one watched position of an EventGraph: the digit value and the
// one-rule group that recognises it (its rule text is the position's bit name).
class QUELVAR4_EXPORT EventGraphState
{
public:
    EventGraphState(int value, EventCondGroup group);

    int value;
    EventCondGroup group;
};
