#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QList>

// Field list of the time-series record of format 22-3 ("tpchr", "tp" and
// "events"): 66 fields over a 122-byte record of a vehicle with an articulated
// boom: angles, lengths and radii, rolls, wind, engine, obstacle distances,
// valve currents, joysticks, panel buttons and the states of three controller
// modules. Its texts translate under Tpchr22_3. Filled by the constructor, then
// only read; the format hands the address of `items` to its sections, which
// copy it.
class QUELVAR4_EXPORT Tpchr22_3
{
    Q_DECLARE_TR_FUNCTIONS(Tpchr22_3)

public:
    Tpchr22_3();

    QList<RecordItem> items;
};
