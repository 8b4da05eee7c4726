/*
 * Builds the 24-3 field list from scratch instead of patching the 24-1 list. Rows shared with 24-1
 * come from Tpchr24_1's helpers, which are given this class's name so that their texts are
 * translated in this class's context. The rows specific to this layout are added around them. Two
 * local decoders turn the gear byte and the wheel-formula byte into texts.
 */
#include "tpchr24_3.h"

#include "decoderkit.h"
#include "tpchr24_1.h"

using namespace DecoderKit;

namespace {

// Byte 12: direction in bits 4-5 (0 neutral, 1 forward, 2 backward, 3 no
// data), gear number in bits 0-3; plain texts.
QVariant gearStage(const void *r)
{
    // Example: byte 0x13 has direction 1 and gear 3, giving "F3"; 0x25 gives "B5"; 0x30 gives
    // "N/A". Bits 6-7 are masked off, and in neutral the gear number is dropped.
    const quint32 b = readU8(r, 12);
    const quint32 n = b & 0x0Fu;
    switch ((b >> 4) & 3u) {
    case 0:
        return QStringLiteral("N");
    case 1:
        return QStringLiteral("F") + QString::number(n);
    case 2:
        return QStringLiteral("B") + QString::number(n);
    default:
        return QStringLiteral("N/A");
    }
}

// Only codes 1 and 2 have texts here; the count 2 in the table below must match this array's
// length.
const EnumText kWheelFormulas[] = {{1, "2WD"}, {2, "4WD"}};
const EnumTable kWheelFormula = {nullptr, "N/A", kWheelFormulas, 2};

} // namespace

QList<RecordItem> *Tpchr24_3::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;

    // Rows are appended in display order. The critical-flags row adds two names to the eight from
    // Tpchr24_1, giving ten names for the ten bits it decodes, in the same order.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << Tpchr24_1::Engine("Tpchr24_3")
        // raw - 50 degrees; above 250: no data
        << RecordItem(RecordItem::Number, "WaterTemp", tr("Water temp"), tr("C"), 0, -50, 100, 100, timesF<U8<10>, 1, 1, -50, 250>, shown)
        << RecordItem(RecordItem::Number, "EnginePress", tr("Engine pressure"), tr("bar"), 1, 1, 7, 8, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "TransTemp", tr("Transmission temp"), tr("C"), 0, timesF<U8<11>, 1, 1, -50, 250>, shown)
        << RecordItem(RecordItem::Number, "TransPress", tr("Transmission pressure"), tr("bar"), 1, 10, 13, 14.5, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "PneumoPress", tr("Pneumo pressure"), tr("bar"), 1, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "VBat", tr("Battery voltage"), tr("V"), 0, asUInt<U8<7, 2>>, shown)
        << RecordItem(RecordItem::Text, "GearStage", tr("Gear stage"), none, 0, reads<13>(&gearStage), shown)
        << RecordItem(RecordItem::Integer, "Slippage", tr("Slippage"), tr("%"), 0, asUInt<U8<13>>, shown)
        << RecordItem(RecordItem::Text, "WheelFormula", tr("Wheel formula"), none, 0, enumText<U8<6, 6, 3>, kWheelFormula>, shown)
        << RecordItem(RecordItem::StateDigits, "InfoFlags", tr("Info flags"), {tr("0 = Disabled"), tr("1 = Enabled")},
                      {tr("Rear axle"), tr("Transmission stoppers"), tr("Parking brake")},
                      digits<Bit<5, 3>, Bit<5, 4>, Bit<6, 5>>, shown)
        << Tpchr24_1::Service("Tpchr24_3")
        << RecordItem(RecordItem::StateDigits, "CriticFlags", tr("Critical flags"), {tr("0 = Not set"), tr("1 = Set")},
                      Tpchr24_1::CriticalNames("Tpchr24_3") << tr("Watercool low level") << tr("Sleppage over 20%"),
                      digits<Bit<4, 0>, Bit<4, 3>, Bit<4, 1>, Bit<5, 0>, Bit<5, 1>, Bit<6, 0>, Bit<6, 1>, Bit<6, 3>,
                              Bit<6, 4>, Bit<7, 0>>, shown);
    // clang-format on
    return items;
}
