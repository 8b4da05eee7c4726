#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 27-2 ("tpchr"): 21 fields
// over a 31-byte record with a day-first six-byte stamp: boom angle and length,
// radius, pressure, load, slewing angle, wind, temperature, reeving, LM code,
// sensor range, and the mode flags, inputs, relays and blocks as digit strings.
// Never instantiated.
class QUELVAR4_EXPORT Tpchr27_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr27_02)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr27_02() = delete;
};
