#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the crane time-series record of format 4-4: the measurements
// of the 4-1 record at the same offsets, with digit strings of their own
// (two actions, ten restrictions, two flags, eight outputs). Texts under the
// context QObject. Filled by the constructor, then only read; the format hands
// the address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr04_04
{
public:
    Tpchr04_04();

    QList<RecordItem> items;
};
