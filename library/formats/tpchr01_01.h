#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 1-1 (sections "tpchr" and
// "tp"): filled by the constructor, then only read. The format hands the
// address of `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr01_01
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr01_01)

public:
    Tpchr01_01();

    QList<RecordItem> items;
};
