/*
 * Fills the field list of the time-series record of format 4-1 into the items member in the
 * constructor, rather than returning a heap list. Each RecordItem names a column, its captions and
 * the decoder that reads it from the raw record by byte offset and bit. Each state column pairs a
 * bit list with a caption list of the same length.
 */
#include "tpchr04_01.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

// Npol and Nstr both read byte 23. Byte 9 feeds Nkontur, three restriction bits and a flag.
// Actions takes all eight bits of byte 24 in swapped pairs: 6, 7, 4, 5, 2, 3, 0, 1. Mz's numbers
// 14 and 20 equal the offsets of Q and QMax. Restrictions pairs eleven captions with eleven bits
// from bytes 9 and 25.
Tpchr04_01::Tpchr04_01()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Empty unit for Npol, Nstr and Nkontur.
    const QString none;
    // Shared by Actions, Restrictions and Outputs.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp("Tpchr04_01")
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -10, 125, 125, wrapped88<4>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 1, fixed88<U16<6, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), tr("deg"), asUInt<U16<8, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp", tr("Piston hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<23, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Nstr", tr("Equipment key"), none, asUInt<U8<23, 4>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<9, 1, 7>>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", pairGuarded<U8<22>, 14, 20>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      CraneRows::ActionNames("Tpchr04_01"),
                      digits<Bit<24, 6>, Bit<24, 7>, Bit<24, 4>, Bit<24, 5>, Bit<24, 2>, Bit<24, 3>, Bit<24, 0>, Bit<24, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Sensor fault"), tr("Maximum radius"), tr("Minimum radius"), tr("Left"),
                       tr("Right"), tr("Wall"), tr("Ceiling"), tr("Power line proximity"),
                       tr("Restricted zone"), tr("Hook up"), tr("Hook down")},
                      digits<Bit<9, 6>, Bit<25, 5>, Bit<25, 4>, Bit<25, 3>, Bit<25, 2>, Bit<25, 1>,
                              Bit<25, 0>, Bit<9, 5>, Bit<9, 4>, Bit<25, 6>, Bit<25, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Not used"), tr("Operator intervent"), tr("Install mode"), tr("Fast leb")},
                      digits<Bit<7, 7>, Bit<9, 7>, Bit<5, 7>, Bit<7, 6>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("out2"), tr("out1")},
                      digits<Bit<13, 7>, Bit<11, 7>>, shown);
    // clang-format on
}
