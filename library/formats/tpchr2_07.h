#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 2-7 ("tpchr" and "tp"):
// 18 fields over a 30-byte record: raw sensor values, wind, way, azimuth,
// load, radius, height, and the inputs, outputs and flags as digit strings.
// Never instantiated.
class QUELVAR4_EXPORT Tpchr2_07
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr2_07)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    // The "Outputs" digit string with its texts translated under `context`:
    // the thirteen outputs of 2-7, followed by out14 (byte 7 bit 4) when `out14`.
    static RecordItem Outputs(const char *context, bool out14);

    Tpchr2_07() = delete;
};
