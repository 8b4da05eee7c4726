#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 19-1 ("tpchr" and "tp"):
// 14 fields over a 31-byte record of a slewing boom machine on outriggers:
// boom angle, rolls, slewing angle, boom length, radius and height, load, and
// the flags, movement permissions, inputs and outputs as digit strings.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr19_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr19_01)

public:
    Tpchr19_01();

    QList<RecordItem> items;
};
