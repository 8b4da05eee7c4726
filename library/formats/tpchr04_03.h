#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 4-3: the 4-1 record
// with the hook mooring pressure after the rod pressure, every later field two
// bytes further on and the action and restriction bits one bit lower (20
// fields). The 4-1 rows keep their texts (context Tpchr04_01); the pressure it
// adds translates under Tpchr04_03. Filled by the constructor, then only
// read; the format hands the address of `items` to its sections.
class QUELVAR4_EXPORT Tpchr04_03
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr04_03)

public:
    Tpchr04_03();

    QList<RecordItem> items;
};
