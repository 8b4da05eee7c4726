#pragma once

#include "decoderkit.h"
#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the bulldozer time-series record of format 26-1 ("tpchr"): 38
// fields over a 64-byte record: engine, pressures, the outputs of unit AE, the
// drive blocks of units c1 and c2 and the braking module c0. Filled by the
// constructor, then only read; the format hands the address of `items` to its
// sections, which copy it.
class QUELVAR4_EXPORT Tpchr26_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr26_01)

public:
    Tpchr26_01();

    QList<RecordItem> items;

    // Drive-block decoders that the kit has no rule for, shared with the third unit of 26-2.
    // Speed: uint16 at Off minus 32767 in unsigned 32-bit arithmetic (it wraps below 32767).
    template <int Off> static QVariant Speed(const void *record)
    {
        return uint(DecoderKit::readU16(record, Off) - 32767u);
    }
    // The same number as single float.
    template <int Off> static QVariant SpeedFloat(const void *record)
    {
        return float(DecoderKit::readU16(record, Off) - 32767u);
    }
    // Voltage: uint16 at Off x 0.05, kept as single float.
    template <int Off> static QVariant VoltageFloat(const void *record)
    {
        return float(double(DecoderKit::readU16(record, Off)) * 0.05);
    }
};
