#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the tractor operating record of format 32-1 ("tpchr"): 14
// fields over a 7-byte record: engine state, parking brake and warning flags.
// Never instantiated.
class QUELVAR4_EXPORT Tpchr32_1
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr32_1)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr32_1() = delete;
};
