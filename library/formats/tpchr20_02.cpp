/*
 * Builds the 20-2 crane rows through the static Items, which takes a translation context so that
 * 20-3 can build the same rows under its own name and then edit them. The constructor only stores
 * Items("Tpchr20_02"). Bytes 5, 7, 9, 11, 13, 25, 26 and 27 each feed more than one row, so
 * offsets and masks have to be changed together.
 */
#include "tpchr20_02.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

// Stores the rows built under this class's own context, so their translations come from
// Tpchr20_02.
Tpchr20_02::Tpchr20_02() : items(Items("Tpchr20_02")) {}

// Returns the rows by value, so each caller edits its own copy.
QList<RecordItem> Tpchr20_02::Items(const char *context)
{
    // This local shadows the class's tr, so every text below, CraneRows::ActionNames included, is
    // looked up under `context`.
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Reading the low byte first, the word masks leave out the top bits that other rows use.
    // 0x7FFF at 4, 10 and 12 leaves bit 7 of bytes 5, 11 and 13 to the ninth action and the two
    // outputs. 0x3FFF at 6 leaves bits 6-7 of byte 7 to the flags.
    QList<RecordItem> items;
    // Empty unit for the reeving, key and jib rows.
    const QString none;
    // Actions appends a ninth name, "Fast leb", read from byte 5 bit 7, after the eight CraneRows
    // names. Blocks takes twelve single bits that jump between bytes 25 and 27: digit 1 is byte 25
    // bit 6 and the last is byte 25 bit 7.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp(context)
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -20, 105, 105, dividedBy<U16<4, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 2, 0, 100, 100, fixed88<U16<6, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Number, "UgAz", tr("Slewing angle"), tr("deg"), asInt<U16<8, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp", tr("Piston hydraulic pressure"), tr("atm"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("atm"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<25, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<9, 1, 7>>, shown)
        << RecordItem(RecordItem::Integer, "IndexJib", tr("Jib number"), none, asUInt<U8<9, 4>>, shown)
        << RecordItem(RecordItem::Number, "KwQ", tr("Counterweight q"), tr("t"), 1, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", pairGuarded<U8<24>, 14, 20>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 2, tilt<U8<30>>, shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 2, tilt<U8<31>>, shown)
        // 255 (no data) gives 0, else raw x 10
        << RecordItem(RecordItem::Integer, "Rpm", tr("Engine rpm"), tr("rpm"), 0, 0, 2500, 2500, asUInt<U8<28>, 254, 10>, shown)
        << RecordItem(RecordItem::Integer, "TempHydro", tr("Temp hydro"), tr("deg"), 0, -41, 80, 100, offsetValue<U8<29>, 40>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      CraneRows::ActionNames(context) << tr("Fast leb"),
                      digits<Bit<26, 6>, Bit<26, 7>, Bit<26, 4>, Bit<26, 5>, Bit<26, 2>,
                              Bit<26, 3>, Bit<26, 0>, Bit<26, 1>, Bit<5, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Blocks", tr("Blocks"), onOff,
                      {tr("Sensor fault"), tr("Maximum radius"), tr("Minimum radius"), tr("Left"),
                       tr("Right"), tr("Wall"), tr("Ceiling"), tr("Power line proximity"),
                       tr("Restricted zone"), tr("Hook up"), tr("Hook down"), tr("Telescope moment")},
                      digits<Bit<25, 6>, Bit<27, 5>, Bit<27, 4>, Bit<27, 3>,
                              Bit<27, 2>, Bit<27, 1>, Bit<27, 0>, Bit<25, 5>,
                              Bit<25, 4>, Bit<27, 6>, Bit<27, 7>, Bit<25, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Operator intervent"), tr("Install mode")},
                      digits<Bit<7, 7>, Bit<7, 6>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("out1"), tr("out2")},
                      digits<Bit<11, 7>, Bit<13, 7>>, shown);
    // clang-format on
    return items;
}
