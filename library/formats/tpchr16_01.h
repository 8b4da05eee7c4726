#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of the cradle crane format 16-1
// ("tpchr" and "tp"): 31 fields: boom, pressures, keys, work mode, crane and
// cradle loads, wind, engine, temperature, roll and five digit strings.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr16_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr16_01)

public:
    Tpchr16_01();

    QList<RecordItem> items;
};
