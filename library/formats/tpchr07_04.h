#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>
#include <QStringList>

// Field list of the time-series record of format 7-4 ("tpchr" and "tp"): a
// crawler crane with electric drives, 26 fields over a 37-byte record (boom
// and jib, load, supply voltage, frequency and currents, and seven digit
// strings of restrictions, actions, flags, faults and supply states). Filled
// by the constructor, then only read; the format hands the address of `items`
// to its sections, which copy it. The 7-5 and 7-7 lists start from it; 7-6
// takes its bit names.
class QUELVAR4_EXPORT Tpchr07_04
{
public:
    Tpchr07_04();

    // UgStr (8.8 of u16 at 6, guard 64000), LStr (8.8 of u16 at 8 & 0x3FFF) and UgJib (8.8 of
    // u16 at 4, guard 64000), which 7-6 keeps at the same bytes.
    static QList<RecordItem> BoomRows();

    // Bit names of the digit strings, translated in the context "QObject".
    // The twelve restrictions.
    static QStringList RestrictionNames();
    // The twelve movements of the actions.
    static QStringList ActionNames();
    // The eight sensors and controllers of the fault string.
    static QStringList SensorNames();
    // The eight prohibited joystick moves.
    static QStringList JoystickNames();
    // The six drives of the overload (and overheat) strings.
    static QStringList DriveNames();

    QList<RecordItem> items;
};
