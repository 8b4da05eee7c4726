#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the operating record of format 11-9 ("statact"): 12 fields
// over a 27-byte record with a Unix-second time stamp: boom, load, control
// source, locks, outputs and flags. Never instantiated.
class QUELVAR4_EXPORT Tpchr11_09
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr11_09)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr11_09() = delete;
};
