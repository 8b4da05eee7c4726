#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane record of format 2-8: the 2-7 list (same 30-byte
// layout, same order) whose "Outputs" has a fourteenth output. Never instantiated.
class QUELVAR4_EXPORT Tpchr2_08
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr2_08)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr2_08() = delete;
};
