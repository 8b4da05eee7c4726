#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 28-1 ("tpchr" and "tp"), a
// crane with a movable counterweight: 19 fields over 28 bytes. Filled by the
// constructor, then only read; the format hands the address of `items` to its
// sections, which copy it.
class QUELVAR4_EXPORT Tpchr28_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr28_01)

public:
    Tpchr28_01();

    QList<RecordItem> items;
};
