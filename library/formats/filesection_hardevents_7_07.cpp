/*
 * Builds the format 7-7 event log as records of a stamp, fifteen on/off event flags and a load
 * percentage. Every text, the stamp's included, is translated under the QObject context.
 */
#include "filesection_hardevents_7_07.h"

#include "decoderkit.h"

#include <QObject>

using namespace DecoderKit;

FileSection_HardEvents_7_07::FileSection_HardEvents_7_07(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("et");
    // The table reuses fileName, so both are "et".
    table = fileName;
    description = tr("Events");

    // Each flag name pairs with the bit at the same position: byte 4 bits 0 to 6, byte 5 bit 7,
    // byte 6 bits 0 to 5, then byte 8 bit 0. The load field reads bit 7 of byte 4 through bit 6 of
    // byte 5, the same bytes that hold the first flags.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    items
        << recordStamp("QObject")
        << RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"), {QObject::tr("0 = Off"), QObject::tr("1 = On")},
                      {QObject::tr("Install mode"), QObject::tr("Power line proximity"), QObject::tr("Minimum radius"),
                       QObject::tr("Maximum radius"), QObject::tr("Operator intervent"), QObject::tr("Overload"),
                       QObject::tr("Wall"), QObject::tr("Ceiling"), QObject::tr("Left"), QObject::tr("Right"),
                       QObject::tr("Sensor fault"), QObject::tr("Max wind speed"), QObject::tr("feat"),
                       QObject::tr("Hook up"), QObject::tr("event_type")},
                      digits<Bit<4, 0>, Bit<4, 1>, Bit<4, 2>, Bit<4, 3>, Bit<4, 4>, Bit<4, 5>, Bit<4, 6>, Bit<5, 7>,
                              Bit<6, 0>, Bit<6, 1>, Bit<6, 2>, Bit<6, 3>, Bit<6, 4>, Bit<6, 5>, Bit<8, 0>>, shown)
        // bits 7 to 14 of the word at 4
        << RecordItem(RecordItem::Integer, "Mz", QObject::tr("Load"), "%", 0, 0, 90, 100, asUInt<U16<4, 7, 0xFF>>, shown);
    // clang-format on
    reach = ListReach(items);
}
