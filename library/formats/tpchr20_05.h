#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 20-5 ("tpchr" and
// "tp"): the 20-4 list followed by the OPU temperature and the wind speed.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr20_05
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr20_05)

public:
    Tpchr20_05();

    QList<RecordItem> items;
};
