#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 3-2 ("tpchr" and "tp"), a
// crane whose boom can carry a drilling attachment: 22 fields over 41 bytes.
// Never instantiated.
class QUELVAR4_EXPORT Tpchr03_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr03_02)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr03_02() = delete;
};
