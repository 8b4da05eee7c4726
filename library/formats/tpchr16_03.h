#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the crane time-series record of format 16-3 ("tpchr" and
// "tp"): 24 fields: boom and second section, four pressures, load, radius,
// height, voltage, and the actions, restrictions, flags, encoder states,
// permissions and inputs digit strings. No cradle. Filled by the constructor,
// then only read; the format hands the address of `items` to its sections.
class QUELVAR4_EXPORT Tpchr16_03
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr16_03)

public:
    Tpchr16_03();

    QList<RecordItem> items;
};
