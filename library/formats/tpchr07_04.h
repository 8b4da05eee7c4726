#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of format 7-4 ("tpchr" and "tp"): a
// crawler crane with electric drives, 26 fields over a 37-byte record (boom
// and jib, load, supply voltage, frequency and currents, and seven digit
// strings of restrictions, actions, flags, faults and supply states). Filled
// by the constructor, then only read; the format hands the address of `items`
// to its sections, which copy it. The 7-5 and 7-7 lists start from it.
class QUELVAR4_EXPORT Tpchr07_04
{
public:
    Tpchr07_04();

    QList<RecordItem> items;
};
