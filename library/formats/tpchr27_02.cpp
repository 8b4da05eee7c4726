/*
 * Builds the 27-2 field list on the heap: a stamp read with dmy6Date and dmy6Time at offset 0,
 * then boom, radius, pressure, load and weather values, then single-byte bit groups as digit
 * strings. The local byteBits template turns one byte into eight one-bit digits, so each inputs,
 * relays or blocks field maps bits 0-7 to its eight names in order.
 */
#include "tpchr27_02.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// The eight bits of byte Off as digits, bit 0 first.
template <int Off>
inline constexpr FieldDecoding byteBits = digits<Bit<Off, 0>, Bit<Off, 1>, Bit<Off, 2>, Bit<Off, 3>,
                                                 Bit<Off, 4>, Bit<Off, 5>, Bit<Off, 6>, Bit<Off, 7>>;

} // namespace

QList<RecordItem> *Tpchr27_02::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Number rows scale a raw word with dividedBy: UgStr raw 4550 at byte 6 divided by 100 gives
    // 45.5.
    const auto N = RecordItem::Number;
    // AmbTemp reads byte 21 as signed (I8), so 0xF6 is -10, while Mz reads byte 24 as U8 even
    // through asInt.
    const auto I = RecordItem::Integer;
    const auto D = RecordItem::StateDigits;
    const QString none;
    // Texts for the three input bytes: Inputs1 holds inputs 1-8 from byte 27 bit 0 to bit 7,
    // Inputs2 inputs 9-16 from byte 28, Inputs3 inputs 17-24 from byte 29.
    const QStringList enabled = {tr("0 = Disabled"), tr("1 = Enabled")};
    // Shared by Relays (byte 25) and Blocks (byte 26): Output 1 and Block 1 are bit 0, Output 8
    // and Block 8 bit 7.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // Byte 20 is split: bits 0-2 give LepDiap through the 0x07 mask, bits 3 and 4 the Work mode
    // and Select LM flag digits.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr27_02", dmy6Date<0>, dmy6Time<0>)
        << RecordItem(N, "UgStr", tr("Boom angle"), tr("deg"), 2, -10, 125, 125, dividedBy<U16<6>, 100>, shown)
        << RecordItem(N, "LStr", tr("Boom length"), tr("m"), 2, -10, 125, 125, dividedBy<U16<8>, 100>, shown)
        << RecordItem(N, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, dividedBy<U16<10>, 100>, shown)
        << RecordItem(N, "Prs", tr("Hydraulic pressure"), tr("kgs"), 2, 0, 1000, 1000, dividedBy<U16<12>, 10>, shown)
        << RecordItem(N, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, dividedBy<U16<14>, 100>, shown)
        << RecordItem(I, "Mz", tr("Load"), "%", asInt<U8<24>>, shown)
        // tenths of a degree, shown whole
        << RecordItem(N, "UgAz", tr("Slewing angle"), tr("deg"), 0, dividedBy<U16<16>, 10>, shown)
        << RecordItem(N, "Wind", tr("Wind"), tr("m/s"), 1, 0, 40, 40, dividedBy<U16<18>, 10>, shown)
        << RecordItem(I, "AmbTemp", tr("Ambient temp"), tr("deg"), 0, -127, 127, 127, asInt<I8<21>>, shown)
        << RecordItem(I, "Npol", tr("Reeving"), none, asUInt<U8<22>>, shown)
        << RecordItem(I, "LMCode", tr("LM code"), none, asUInt<U8<23>>, shown)
        << RecordItem(I, "LepDiap", tr("PL sensor range"), none, asUInt<U8<20, 0, 0x07>>, shown)
        << RecordItem(D, "Flags", tr("Flags"), {tr("0 = Unset"), tr("1 = Set")}, {tr("Work mode"), tr("Select LM")},
                      digits<Bit<20, 3>, Bit<20, 4>>, shown)
        << RecordItem(D, "Inputs1", tr("Inputs 1"), enabled,
                      {tr("Input 1"), tr("Input 2"), tr("Input 3"), tr("Input 4"), tr("Input 5"), tr("Input 6"),
                       tr("Input 7"), tr("Input 8")},
                      byteBits<27>, shown)
        << RecordItem(D, "Inputs2", tr("Inputs 2"), enabled,
                      {tr("Input 9"), tr("Input 10"), tr("Input 11"), tr("Input 12"), tr("Input 13"), tr("Input 14"),
                       tr("Input 15"), tr("Input 16")},
                      byteBits<28>, shown)
        << RecordItem(D, "Inputs3", tr("Inputs 3"), enabled,
                      {tr("Input 17"), tr("Input 18"), tr("Input 19"), tr("Input 20"), tr("Input 21"), tr("Input 22"),
                       tr("Input 23"), tr("Input 24")},
                      byteBits<29>, shown)
        << RecordItem(D, "Relays", tr("Relays"), onOff,
                      {tr("Output 1"), tr("Output 2"), tr("Output 3"), tr("Output 4"), tr("Output 5"), tr("Output 6"),
                       tr("Output 7"), tr("Output 8")},
                      byteBits<25>, shown)
        << RecordItem(D, "Blocks", tr("Blocks"), onOff,
                      {tr("Block 1"), tr("Block 2"), tr("Block 3"), tr("Block 4"), tr("Block 5"), tr("Block 6"),
                       tr("Block 7"), tr("Block 8")},
                      byteBits<26>, shown)
        << RecordItem(I, "ErrCode", tr("Error code"), none, asUInt<U8<30>>, shown);
    // clang-format on
    return items;
}
