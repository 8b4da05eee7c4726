#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the tractor time-series record of format 25-1 ("tpchr"): 59
// fields over a 115-byte record: the power set-points, flags, error bits,
// speeds, currents, voltages, temperatures and channels of four electric
// drives, the generator and the engine. Filled by the constructor, then only
// read; the format hands the address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr25_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr25_01)

public:
    Tpchr25_01();

    QList<RecordItem> items;
};
