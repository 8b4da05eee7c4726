/*
 * Builds the 9-2 rows in Items. The constructor calls it with the default context and 9-4 with its
 * own, so the same rows translate under either class. Every row reads a fixed offset, and the Mz
 * guard bytes 16 and 22 are the Q and QMax words.
 */
#include "tpchr09_02.h"

#include "decoderkit.h"

using namespace DecoderKit;

Tpchr09_02::Tpchr09_02() : items(Items()) {}

QList<RecordItem> Tpchr09_02::Items(const char *context)
{
    // A local FieldTexts named tr hides the class's tr, so every text below is translated under
    // context rather than Tpchr09_02.
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // onOff labels the restriction and output strings; Flags takes its own set/not-set pair.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // Shared bytes: byte 13 holds the contour key from bit 5 (mask 3), the reeving from bit 1
    // (mask 0xF) and the Wall restriction in bit 7. Byte 11 is split among four restrictions, one
    // flag and the three outputs in bits 3 to 5. Byte 25 gives bits 0 to 6 to restrictions.
    QList<RecordItem> items;
    // clang-format off
    items
        << recordStamp(context)
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -90, 95, 95, fixed88<U16<4, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 1, fixed88<U16<8, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Number, "UgJib", tr("Jib angle"), tr("deg"), 2, -90, 90, 90, fixed88<U16<6, 0, 0x7FFF>>, shown)
        // one byte, not a word
        << RecordItem(RecordItem::Number, "LJib", tr("Jib length"), tr("m"), 1, fixed88<U8<10>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<13, 5, 3>>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<13, 1, 0xF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), tr("deg"), 0, -1, 361, 361, asUInt<U16<12, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Integer, "Force", tr("Force"), tr("kg"), 0, -1, 5000, 5000, asUInt<U16<14>>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<24>, 16, 22>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Overload"), tr("Hook up"), tr("Minimum radius"), tr("Maximum radius"),
                       tr("Ceiling"), tr("Wall"), tr("Right"), tr("Left"), tr("Power line proximity"),
                       tr("Sensor fault"), tr("Max wind speed"), tr("Prohibited mode of operation")},
                      digits<Bit<11, 7>, Bit<25, 6>, Bit<11, 1>, Bit<11, 2>, Bit<25, 0>, Bit<13, 7>,
                              Bit<25, 2>, Bit<25, 1>, Bit<11, 0>, Bit<25, 3>, Bit<25, 4>, Bit<25, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Aux hoist"), tr("Tower mode"), tr("Operator intervent"), tr("Install mode"), tr("Grub work")},
                      digits<Bit<9, 6>, Bit<9, 7>, Bit<11, 6>, Bit<5, 7>, Bit<7, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("out1"), tr("out2"), tr("out3")},
                      digits<Bit<11, 3>, Bit<11, 4>, Bit<11, 5>>, shown);
    // clang-format on
    return items;
}
