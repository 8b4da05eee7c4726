#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the diagnostic trouble code events of format 32-1 ("et"): 7
// fields over a 17-byte record: the code's address, SPN, FMI, occurrence
// count and the kind of change. Never instantiated.
class QUELVAR4_EXPORT Events32_1
{
    Q_DECLARE_TR_FUNCTIONS(Events32_1)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Events32_1() = delete;
};
