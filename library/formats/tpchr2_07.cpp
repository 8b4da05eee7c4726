/*
 * Builds the 2-7 field list and the Outputs digit string that later formats reuse; Outputs is
 * produced by its own static method, so 2-8 can rebuild it with a fourteenth digit under its own
 * translation context.
 */
#include "tpchr2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Bits 0-10 of the word at 6 are the magnitude; bit 11 makes it negative.
QVariant azimuth(const void *record)
{
    const quint32 word = readU16(record, 6);
    // Example: word 0x0805 gives magnitude 5 with bit 11 set, so -5; 0x0005 gives 5; bits 12-15
    // are ignored, so results stay within -2047 to 2047.
    const int magnitude = int(word & 0x7FFu);
    return (word & 0x800u) ? -magnitude : magnitude;
}

// The outputs in digit order; later versions add theirs after them.
template <typename... More>
constexpr FieldDecoding outputDigits =
    digits<Bit<19, 3>, Bit<19, 4>, Bit<19, 5>, Bit<19, 6>, Bit<19, 7>, Bit<4, 6>, Bit<4, 7>, Bit<5, 0>,
           Bit<5, 1>, Bit<5, 2>, Bit<5, 3>, Bit<5, 4>, Bit<5, 5>, More...>;

} // namespace

// Tpchr2_08 replaces the Outputs entry of this list and Tpchr2_09 appends after Flags, so rows
// here are shared by both.
QList<RecordItem> *Tpchr2_07::GetItems()
{
    // Used for every row; Outputs sets the same visibility itself. In Mz, 10 and 16 match the
    // offsets of the Q and QMax words.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;

    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr2_07")
        << RecordItem(RecordItem::Integer, "ForceDat", tr("Force dat"), tr("kg"), 0, -1, 65534, 65534, asUInt<U16<28>>, shown)
        << RecordItem(RecordItem::Integer, "RDat", tr("Radius dat"), none, 0, -1, 65534, 65534, asUInt<U16<24>>, shown)
        << RecordItem(RecordItem::Integer, "HDat", tr("Height dat"), none, 0, -1, 65534, 65534, asUInt<U16<26>>, shown)
        << RecordItem(RecordItem::Integer, "SDat", tr("Way dat"), none, 0, -1, 65534, 65534, asUInt<U16<20>>, shown)
        << RecordItem(RecordItem::Integer, "AzDat", tr("Azimuth dat"), QStringLiteral("°"), 0, -1, 65534, 65534, asUInt<U16<22>>, shown)
        << RecordItem(RecordItem::Integer, "Wind", tr("Wind"), tr("m/s"), 1, 0, 40, 40, asUInt<U8<4, 0, 0x3F>>, shown)
        << RecordItem(RecordItem::Integer, "S", tr("Way"), tr("m"), 1, -5, 500, 500, asInt<I16<8>>, shown)
        << RecordItem(RecordItem::Integer, "Az", tr("Azimuth angle"), "deg", 1, -1081, 1081, 1081, reads<8>(&azimuth), shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<10>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<12>, 64000>, shown)
        // signed, no guard
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, dividedByF<I16<14>, 32>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, pairGuarded<U8<18>, 10, 16>, shown)
        << RecordItem(RecordItem::StateDigits, "Inputs", tr("Inputs"), {tr("0 = Disabled"), tr("1 = Enabled")},
                      {tr("Input 3"), tr("Input 2"), tr("Linear contactor")},
                      digits<Bit<7, 7>, Bit<7, 6>, Bit<7, 5>>, shown)
        << Outputs("Tpchr2_07", false)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Install"), tr("Operator intervent")},
                      digits<Bit<5, 7>, Bit<5, 6>>, shown);
    // clang-format on
    return items;
}

// Every text is translated under `context`, so each format can have its own catalog while the bit
// layout stays the one in outputDigits.
RecordItem Tpchr2_07::Outputs(const char *context, bool out14)
{
    // This local named tr hides the class tr function, so every text below is looked up under
    // `context`.
    const FieldTexts tr(context);
    // Thirteen names in outputDigits order: out1 is byte 19 bit 3, rot. left byte 5 bit 0, out13
    // byte 5 bit 5.
    QStringList bits = {tr("out1"),         tr("height, setter Q2"),
                        tr("out3"),         tr("setpoint Q1"),
                        tr("radius speed"), tr("dec. radius"),
                        tr("inc. radius"),  tr("rot. left"),
                        tr("rot. right"),   tr("out10"),
                        tr("out11"),        tr("out12"),
                        tr("out13")};
    // The name and the extra Bit<7, 4> digit are added under the same flag, so names and digits
    // agree in count, 13 or 14.
    if (out14)
        bits << tr("out14");
    return RecordItem(RecordItem::StateDigits, QStringLiteral("Outputs"), tr("Outputs"),
                      {tr("0 = Off"), tr("1 = On")}, bits, out14 ? outputDigits<Bit<7, 4>> : outputDigits<>,
                      RecordItem::Shown);
}
