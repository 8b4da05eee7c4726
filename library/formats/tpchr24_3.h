#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the tractor time-series record of formats 24-3 and 24-4
// ("tpchr" and "tp"): 18 fields over a 22-byte record, with byte-wide
// temperatures, 8.8 pressures, battery voltage, gear and wheel-formula texts
// and a 10-digit critical-flags string. Never instantiated.
class QUELVAR4_EXPORT Tpchr24_3
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr24_3)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr24_3() = delete;
};
