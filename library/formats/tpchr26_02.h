#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the bulldozer record of format 26-2: the 38 fields of 26-1,
// then the drive block of a third unit, c8, at byte 64: 49 fields over 79
// bytes. Never instantiated.
class QUELVAR4_EXPORT Tpchr26_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr26_02)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr26_02() = delete;
};
