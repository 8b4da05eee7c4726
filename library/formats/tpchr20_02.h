#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 20-2 ("tpchr" and
// "tp"): 24 fields: boom, load, radius, pressures, roll, engine, temperatures, digit strings.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr20_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr20_02)

public:
    Tpchr20_02();

    // The rows of this list with their texts translated in `context`; 20-3 builds
    // them under its own context and moves fields from there.
    static QList<RecordItem> Items(const char *context);

    QList<RecordItem> items;
};
