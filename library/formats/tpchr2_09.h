#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane record of format 2-9: the 2-7 list followed by the
// monitored power supply (state bits, voltage, frequency) in bytes 30-33 of a
// 34-byte record. Never instantiated.
class QUELVAR4_EXPORT Tpchr2_09
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr2_09)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr2_09() = delete;
};
