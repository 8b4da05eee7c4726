/*
 * Builds the event log of the 2-x cranes as a record list. Each record holds a stamp, then an
 * event code and a state packed into byte 4, then a duration. The two tables below turn those
 * codes into translatable texts, and the constructor lists the fields in display order.
 */
#include "filesection_hardevents_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Event codes 0 to 14 are listed. The code is the low five bits of byte 4, so codes 15 to 31 can
// also occur; these fall to the table's default text.
const EnumText kEvents[] = {
    {0, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Max radius")},
    {1, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Min radius")},
    {2, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Max height")},
    {3, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Min height")},
    {4, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Min distance")},
    {5, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Max distance")},
    {6, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Limit azimuth to right")},
    {7, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Limit azimuth to left")},
    {8, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Operator intervent")},
    {9, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Max wind speed")},
    {10, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Coordinate protection of boom")},
    {11, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Coordinate protection of hook")},
    {12, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Install mode")},
    {13, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Load 105%")},
    {14, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Load 125%")},
};
// "Unknown" is the default text, shown for any code that is not listed. The context string is the
// same one the texts were marked under with QT_TRANSLATE_NOOP.
const EnumTable kEvent = {"FileSection_HardEvents_2_07",
                          QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Unknown"), kEvents,
                          sizeof kEvents / sizeof kEvents[0]};

// The state is byte 4 shifted right by five, which leaves its top three bits, so values 4 to 7
// show "Unknown". Example: byte 4 = 0x2D gives event 13, "Load 105%", and state 1, "On".
const EnumText kStates[] = {
    {0, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Off")},
    {1, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "On")},
    {2, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Bypass off")},
    {3, QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Bypass on")},
};
const EnumTable kState = {"FileSection_HardEvents_2_07",
                          QT_TRANSLATE_NOOP("FileSection_HardEvents_2_07", "Unknown"), kStates,
                          sizeof kStates / sizeof kStates[0]};

} // namespace

FileSection_HardEvents_2_07::FileSection_HardEvents_2_07(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("event");
    table = QStringLiteral("event");
    description = tr("Events");

    // The duration reads the 32-bit word at 4 shifted right by eight, which drops byte 4 with its
    // event and state bits. The reach is taken from the finished item list, so it must follow the
    // last append.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // clang-format off
    items
        << recordStamp("FileSection_HardEvents_2_07")
        << RecordItem(RecordItem::Text, "evtId", tr("Identificator"), none, 0, enumText<U8<4, 0, 0x1F>, kEvent>, shown)
        << RecordItem(RecordItem::Text, "evtState", tr("State"), none, 0, enumText<U8<4, 5>, kState>, shown)
        // 24-bit duration in bytes 5-7
        << RecordItem(RecordItem::Integer, "time", tr("Duration"), "s", 0, asUInt<U32<4, 8>>, shown);
    // clang-format on
    reach = ListReach(items);
}
