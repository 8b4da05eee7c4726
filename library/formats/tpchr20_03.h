#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 20-3 ("tpchr" and
// "tp"): 31 fields: the crane fields at the 20-3 offsets, the work mode and the cradle.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr20_03
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr20_03)

public:
    Tpchr20_03();

    QList<RecordItem> items;
};
