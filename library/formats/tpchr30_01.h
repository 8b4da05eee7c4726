#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 30-1 ("tpchr" and "tp"), a
// hydraulic crane with jib, two hoists and a movable counterweight: 26 fields
// over 36 bytes. Filled by the constructor, then only read; the format hands
// the address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr30_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr30_01)

public:
    Tpchr30_01();

    QList<RecordItem> items;
};
