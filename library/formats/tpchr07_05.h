#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of format 7-5: the 7-4 list with the
// last power supply state renamed and the drive overheat states and the roll
// about two axes appended; 29 fields over a 42-byte record. Filled by the
// constructor, then only read. The 7-8 list starts from it.
class QUELVAR4_EXPORT Tpchr07_05
{
public:
    Tpchr07_05();

    QList<RecordItem> items;
};
