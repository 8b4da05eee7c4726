#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the tractor time-series record of format 25-2 ("tpchr"): 92
// fields over a 213-byte record: four motors c1 to c4, the generator, the
// controller's auxiliary modules and the engine. Filled by the constructor,
// then only read; the format hands the address of `items` to its sections,
// which copy it.
class QUELVAR4_EXPORT Tpchr25_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr25_02)

public:
    Tpchr25_02();

    QList<RecordItem> items;
};
