#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the cradle crane record of format 16-4: the 16-2 list
// followed by the ambient temperature in byte 45. Never instantiated.
class QUELVAR4_EXPORT Tpchr16_04
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr16_04)

public:
    // A new list on the heap; the caller owns it.
    static QList<RecordItem> *GetItems();

    Tpchr16_04() = delete;
};
