#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 20-4 ("tpchr" and
// "tp"): the 20-3 list followed by the ambient temperature.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr20_04
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr20_04)

public:
    Tpchr20_04();

    QList<RecordItem> items;
};
