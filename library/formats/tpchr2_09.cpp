/*
 * Extends the 2-7 list with power-supply fields read past its 30 bytes.
 */
#include "tpchr2_09.h"

#include "decoderkit.h"
#include "tpchr2_07.h"

using namespace DecoderKit;

QList<RecordItem> *Tpchr2_09::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;

    // Appended after all 2-7 rows; the Power digits read byte 30 bits 4, 3, 1, 2 and 0, so Ready
    // is bit 4 and VRM error bit 0.
    QList<RecordItem> *items = Tpchr2_07::GetItems();
    // clang-format off
    *items
        << RecordItem(RecordItem::StateDigits, "Power", tr("Power supply"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Ready"), tr("Phase fail"), tr("Phases alternation"), tr("Phase skew"), tr("VRM error")},
                      digits<Bit<30, 4>, Bit<30, 3>, Bit<30, 1>, Bit<30, 2>, Bit<30, 0>>, shown)
        << RecordItem(RecordItem::Integer, "Voltage", QObject::tr("Voltage"), QObject::tr("V"), 0, 0, 450, 450, asUInt<U16<32>>, shown)
        << RecordItem(RecordItem::Number, "Freq", QObject::tr("Frequency"), QObject::tr("Hz"), 1, 0, 100, 100, frequency<31>, shown);
    // clang-format on
    return items;
}
