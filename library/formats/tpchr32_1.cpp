/*
 * Builds, at each call, the operating-record field list: a record stamp, the engine state as a
 * text, and eleven single-bit flags of bytes 4 to 6 shown as unsigned integers 0 or 1.
 */
#include "tpchr32_1.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

const EnumText kEngineStates[] = {{1, QT_TRANSLATE_NOOP("Tpchr32_1", "Started")}};
// Only code 1 has its own text, so a clear bit 6 of byte 6 falls back to the default, Stopped.
const EnumTable kEngineState = {"Tpchr32_1", QT_TRANSLATE_NOOP("Tpchr32_1", "Stopped"), kEngineStates, 1};

} // namespace

// Captions are translated under Tpchr32_1 at each call, so a language change shows in lists built
// afterwards.
QList<RecordItem> *Tpchr32_1::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    const auto I = RecordItem::Integer;

    // Column order follows this list, not the bits: byte 6 comes first, then the flags of bytes 4
    // and 5 mixed.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr32_1")
        << RecordItem(RecordItem::Text, "EngineState", tr("Engine"), none, enumText<Bit<6, 6>, kEngineState>, shown)
        << RecordItem(I, "ParkingBrake", tr("Parking brake"), none, asUInt<Bit<6, 7>>, shown)
        << RecordItem(I, "BattNoCharging", tr("Battery no charging"), none, asUInt<Bit<5, 2>>, shown)
        << RecordItem(I, "AirFilterClogged", tr("Air filter clogged"), none, asUInt<Bit<4, 0>>, shown)
        << RecordItem(I, "HydroFilterClogged1", tr("Hydro filter clogged 1"), none, asUInt<Bit<4, 1>>, shown)
        << RecordItem(I, "HydroFilterClogged2", tr("Hydro filter clogged 2"), none, asUInt<Bit<4, 2>>, shown)
        << RecordItem(I, "HydroFilterClogged3", tr("Hydro filter clogged 3"), none, asUInt<Bit<4, 3>>, shown)
        << RecordItem(I, "HighWaterTemp", tr("Critical water temp"), none, asUInt<Bit<5, 0>>, shown)
        << RecordItem(I, "EmergTransmOilPrs", tr("Emergency transmission oil press"), none, asUInt<Bit<4, 5>>, shown)
        << RecordItem(I, "InvalidHydroLvl", tr("Invalid oil level in hydro tank"), none, asUInt<Bit<4, 4>>, shown)
        << RecordItem(I, "HighHydroTemp", tr("Critical hydrosystem temp"), none, asUInt<Bit<5, 1>>, shown)
        << RecordItem(I, "EmptyFuel", tr("Empty fuel tank"), none, asUInt<Bit<5, 4>>, shown);
    // clang-format on
    return items;
}
