#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of formats 4-1 and 4-2 ("tpchr"
// and "tp"): 19 fields: boom, pressures, reeving and keys, load, radius,
// height, and the actions, restrictions, flags and outputs digit strings.
// Texts under the context Tpchr04_01. Filled by the constructor, then only read;
// the format hands the address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr04_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr04_01)

public:
    Tpchr04_01();

    QList<RecordItem> items;
};
