#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of format 23-1 ("tpchr" and "tp"): a
// crane with a boom and a main hook, 19 fields over a 27-byte record (boom,
// hydraulic pressures, reeving, load, radius, height, roll, and digit strings
// of operations, restrictions, flags and outputs). Filled by the constructor,
// then only read; the format hands the address of `items` to a section,
// which copies it.
class QUELVAR4_EXPORT Tpchr23_1
{
public:
    Tpchr23_1();

    QList<RecordItem> items;
};
