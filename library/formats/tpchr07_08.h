#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 7-8: the 7-5 list with a
// temperature after the wind speed; 30 fields over a 44-byte record. Never
// instantiated.
class QUELVAR4_EXPORT Tpchr07_08
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr07_08)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr07_08() = delete;
};
