#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>

// Field list of the time-series record of the test format 99-0.
class QUELVAR4_EXPORT Tpchr99_0
{
public:
    // A new list of the twelve fields, in column order; the caller owns it.
    static QList<RecordItem> *GetItems();
};
