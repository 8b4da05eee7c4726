#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 9-2 ("tpchr" and "tp"), a
// crane with boom, jib, tower mode and grab work: 18 fields over 26 bytes.
// Filled by the constructor, then only read; the format hands the address of
// `items` to its sections, which copy it.
class QUELVAR4_EXPORT Tpchr09_02
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr09_02)

public:
    Tpchr09_02();

    // The 9-2 rows with their texts translated under `context`, for the
    // versions that edit this list.
    static QList<RecordItem> Items(const char *context = "Tpchr09_02");

    QList<RecordItem> items;
};
