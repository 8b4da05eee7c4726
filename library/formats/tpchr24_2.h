#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the tractor record of format 24-2: the 24-1 list (same
// 28-byte layout, same order) with a signed water temperature and an engine
// pressure kept only within 0..32766 whole units. Never instantiated.
class QUELVAR4_EXPORT Tpchr24_2
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr24_2)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr24_2() = delete;
};
