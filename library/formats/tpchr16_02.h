#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the cradle crane record of format 16-2: the 16-1 list with
// its flags replaced in place by four flags, the fourth ("Craddle OLMEK") in
// byte 44. The other fields keep their 16-1 texts. Filled by the constructor,
// then only read; the format hands the address of `items` to its sections.
class QUELVAR4_EXPORT Tpchr16_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr16_02)

public:
    Tpchr16_02();

    QList<RecordItem> items;
};
