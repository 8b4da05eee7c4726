#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of format 7-6: a crawler crane with
// electric drives, 28 fields over a 40-byte record (boom and jib, load, hoist
// in use, supply voltage, frequency and currents, and eight digit strings of
// restrictions, actions, flags, faults, drive and supply states). Stands
// alone. Filled by the constructor, then only read; the format hands the
// address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr07_06
{
public:
    Tpchr07_06();

    QList<RecordItem> items;
};
