#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 9-4 ("tpchr" and "tp"): the
// 9-2 fields over 27 bytes, with wider boom and jib lengths, the state bits
// moved and the flag "Option" added. Filled by the constructor, then only
// read; the format hands the address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr09_04
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr09_04)

public:
    Tpchr09_04();

    QList<RecordItem> items;
};
