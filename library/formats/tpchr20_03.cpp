/*
 * Builds the 20-3 list from the 20-2 rows made under this class's context. It moves rows to new
 * offsets by swapping their decoders, adds a bit to two digit strings, and inserts the work mode
 * and the cradle rows. Every edit finds its row by name, so the 20-2 row names must stay as they
 * are.
 */
#include "tpchr20_03.h"

#include "decoderkit.h"
#include "tpchr20_02.h"

using namespace DecoderKit;

namespace {

const EnumText kModes[] = {
    {0, QT_TRANSLATE_NOOP("Tpchr20_03", "Crane mode")},
    {1, QT_TRANSLATE_NOOP("Tpchr20_03", "Prepare")},
    {2, QT_TRANSLATE_NOOP("Tpchr20_03", "Craddle mode")},
    {3, QT_TRANSLATE_NOOP("Tpchr20_03", "Undefined mode")},
};
const EnumTable kWorkMode = {"Tpchr20_03", QT_TRANSLATE_NOOP("Tpchr20_03", "Undefined mode"), kModes,
                             sizeof kModes / sizeof kModes[0]};

// Bits 0-1 of the word at 24 are the mode; without cradle force (bits 2-15) it is always crane mode.
QVariant workMode(const void *record)
{
    const quint32 word = readU16(record, 24);
    // Example: word 0x0006 has bits 2-15 set, so the mode is 6 & 3 = 2, "Craddle mode". Word
    // 0x0002 has them clear, so it reads 0, crane mode, whatever bits 0-1 hold.
    return enumLookup(kWorkMode, (word & 0xFFFCu) == 0 ? 0 : word & 3u);
}

} // namespace

// The 20-2 rows under this class's context, several at new offsets, with the
// work mode and the cradle values.
Tpchr20_03::Tpchr20_03() : items(Tpchr20_02::Items("Tpchr20_03"))
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;

    // clang-format off
    SetItemDecoder(items, QStringLiteral("Npol"), asUInt<U8<34, 0, 0x0F>>);
    SetItemDecoder(items, QStringLiteral("Mz"), pairGuarded<U8<33>, 14, 20>);
    SetItemDecoder(items, QStringLiteral("KrenX"), tilt<U8<39>>);
    SetItemDecoder(items, QStringLiteral("KrenY"), tilt<U8<40>>);
    SetItemDecoder(items, QStringLiteral("Rpm"), asUInt<U8<37>, 254, 10>);
    SetItemDecoder(items, QStringLiteral("TempHydro"), offsetValue<U8<38>, 40>);
    SetItemDecoder(items, QStringLiteral("Actions"), digits<Bit<35, 6>, Bit<35, 7>, Bit<35, 4>, Bit<35, 5>, Bit<35, 2>,
                           Bit<35, 3>, Bit<35, 0>, Bit<35, 1>, Bit<5, 7>>);
    SetItemDecoder(items, QStringLiteral("Blocks"), digits<Bit<34, 6>, Bit<36, 5>, Bit<36, 4>, Bit<36, 3>,
                          Bit<36, 2>, Bit<36, 1>, Bit<36, 0>, Bit<34, 5>,
                          Bit<34, 4>, Bit<36, 6>, Bit<36, 7>, Bit<34, 7>,
                          Bit<27, 3>>);
    // Adding the name right after the new decoder keeps names and digits in step: both now number
    // thirteen, and the new digit is byte 27 bit 3.
    FindItem(items, QStringLiteral("Blocks"))->bitNames << tr("Craddle moment");
    SetItemDecoder(items, QStringLiteral("Outputs"), digits<Bit<11, 7>, Bit<13, 7>, Bit<27, 4>>);
    // Outputs grows to three digits; the third is byte 27 bit 4.
    FindItem(items, QStringLiteral("Outputs"))->bitNames << tr("Out contour");

    // WorkMode goes right after IndexJib, and its decoder calls workMode through reads<26>.
    InsertItemsAfter(items, QStringLiteral("IndexJib"), {
        RecordItem(RecordItem::Text, "WorkMode", tr("Work mode"), none, reads<26>(&workMode), shown)});
    // The cradle rows follow TempHydro. ForceCr reads the word at 24 from bit 2, the same bits
    // workMode tests, Qcr and QMaxCr mask their words with 0x7FF, and KwState reads byte 27 bits 6
    // and 5.
    InsertItemsAfter(items, QStringLiteral("TempHydro"), {
        RecordItem(RecordItem::Number, "Qcr", tr("Load weight craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<26, 0, 0x7FF>>, shown),
        RecordItem(RecordItem::Number, "Rcr", tr("Radius craddle"), tr("m"), 2, 0, 255, 256, fixed88<U16<30>, 64000>, shown),
        RecordItem(RecordItem::Number, "QMaxCr", tr("Max. load craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<28, 0, 0x7FF>>, shown),
        RecordItem(RecordItem::Integer, "MzCr", tr("Load craddle"), "%", asUInt<U8<32>>, shown),
        RecordItem(RecordItem::Integer, "ForceCr", tr("Force craddle"), "kg", 0, asUInt<U16<24, 2>, 16380>, shown),
        RecordItem(RecordItem::StateDigits, "KwState", tr("Counterweight state"), {tr("0 = Unset"), tr("1 = Set")},
                   {tr("Automatic weighing"), tr("Switch checked")},
                   digits<Bit<27, 6>, Bit<27, 5>>, shown)});
    // clang-format on
}
