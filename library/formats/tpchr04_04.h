#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 4-4: the measurements
// of the 4-1 record at the same offsets, with digit strings of their own
// (two actions, ten restrictions, two flags, eight outputs). The 4-1 rows keep
// their texts (context Tpchr04_01); the digit strings translate under
// Tpchr04_04. Filled by the constructor, then only read; the format hands the
// address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr04_04
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr04_04)

public:
    Tpchr04_04();

    QList<RecordItem> items;
};
