#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of format 7-7: the 7-4 list with a
// 13th restriction and a 9th power supply state, then the drive overheat
// states, the roll about two axes, a third current and two temperatures;
// 32 fields over a 45-byte record. Filled by the constructor, then only read.
class QUELVAR4_EXPORT Tpchr07_07
{
public:
    Tpchr07_07();

    QList<RecordItem> items;
};
