/*
 * Builds the "outs" list from the same 28-byte "ogr" payload as its base, the limits section. The
 * base constructor sets the file, kind and size; this one renames the table, clears the limit
 * items and adds the functions of input 2, input 3 and six outputs. Each of the other functions is
 * one bit shown through a table: its listed value 0 gives the clear-bit text and its default gives
 * the set-bit text.
 */
#include "filesection_outs_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Input 2: bit 4 of byte 26 selects the first aux chart; otherwise bit 0 of byte 25 chooses.
const EnumText kIn2Functions[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "3x-phase exist")},
                                  {1, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "polispast")},
                                  {2, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Aux load chart 1 enable")}};
// All three states, 0 to 2, are listed, so input2 never reaches the default text.
const EnumTable kIn2 = {"FileSection_Outs_2_07",
                        QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Aux load chart 1 enable"), kIn2Functions,
                        3};

QVariant input2(const void *record)
{
    // Example: byte 26 = 0x10 gives 2 whatever byte 25 holds. Byte 26 = 0x00 with byte 25 = 0x01
    // gives 1, "polispast".
    const quint32 state = (readU8(record, 26) & 0x10u) ? 2u : readU8(record, 25) & 1u;
    return enumLookup(kIn2, state);
}

// The other functions: the text of a set bit, and {0, the text of a clear bit}.
const EnumText kIn3Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Path correction")}};
const EnumText kOut1Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Max. wind speed")}};
const EnumText kOut3Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Azimuth limit")}};
const EnumText kOut10Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Back move limit")}};
const EnumText kOut11Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Forward move limit")}};
const EnumText kOut12Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Down move limit")}};
const EnumText kOut13Clear[] = {{0, QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Up move limit")}};
// Input 3 reads the same bit 0 of byte 25 that input2 falls back on. So with bit 4 of byte 26
// clear, "polispast" on input 2 always comes with "Aux load chart 2 enable" on input 3.
const EnumTable kIn3 = {"FileSection_Outs_2_07",
                        QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Aux load chart 2 enable"), kIn3Clear, 1};
const EnumTable kOut1 = {"FileSection_Outs_2_07", QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Setpoint Q3"),
                         kOut1Clear, 1};
const EnumTable kOut3 = {"FileSection_Outs_2_07",
                         QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Aux hoist is week"), kOut3Clear, 1};
const EnumTable kOut10 = {"FileSection_Outs_2_07",
                          QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Approach to limit"), kOut10Clear, 1};
const EnumTable kOut11 = {"FileSection_Outs_2_07",
                          QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Coordinate protection"), kOut11Clear,
                          1};
// Outputs 12 and 13 show the same "Overload" text when set; they differ only when clear.
const EnumTable kOut12 = {"FileSection_Outs_2_07", QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Overload"),
                          kOut12Clear, 1};
const EnumTable kOut13 = {"FileSection_Outs_2_07", QT_TRANSLATE_NOOP("FileSection_Outs_2_07", "Overload"),
                          kOut13Clear, 1};

} // namespace

FileSection_Outs_2_07::FileSection_Outs_2_07(bool show) : FileSection_Limits_2_07(show)
{
    table = QStringLiteral("outs");
    description = tr("Outs descs");

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // input2 reads bytes 25 and 26, so its reader declares 27 bytes.
    const RecordItem::RecordType text = RecordItem::Text;
    // Clearing drops the limit items the base added. The bits 1 to 6 of byte 25 read below are not
    // among them, since the limits read only bit 7 of that byte.
    items.clear();
    // clang-format off
    items
        << RecordItem(text, "In2", tr("Input 2"), none, 0, reads<27>(&input2), shown)
        << RecordItem(text, "In3", tr("Input 3"), none, 0, enumText<Bit<25, 0>, kIn3>, shown)
        << RecordItem(text, "Out1", tr("Output 1"), none, 0, enumText<Bit<25, 1>, kOut1>, shown)
        << RecordItem(text, "Out3", tr("Output 3"), none, 0, enumText<Bit<25, 2>, kOut3>, shown)
        << RecordItem(text, "Out10", tr("Output 10"), none, 0, enumText<Bit<25, 3>, kOut10>, shown)
        << RecordItem(text, "Out11", tr("Output 11"), none, 0, enumText<Bit<25, 4>, kOut11>, shown)
        << RecordItem(text, "Out12", tr("Output 12"), none, 0, enumText<Bit<25, 5>, kOut12>, shown)
        << RecordItem(text, "Out13", tr("Output 13"), none, 0, enumText<Bit<25, 6>, kOut13>, shown);
    // clang-format on
}
