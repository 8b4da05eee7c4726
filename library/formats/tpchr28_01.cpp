/*
 * Fills the 28-1 field list once in the constructor: each RecordItem pairs a key and caption with
 * a kit decoder at a byte offset, some with a mask, where 0x7FFF drops bit 15 of the angle, length
 * and tilt words and 0x0F keeps the low nibble of the reeving byte. The digit strings gather bits
 * from scattered bytes, so the order of their names, not byte order, sets which bit each name
 * reads.
 */
#include "tpchr28_01.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

// The list order is not the byte order: Q reads the word at 12, R and H the words after it.
Tpchr28_01::Tpchr28_01()
{
    // Byte 26 is split across fields: bits 0-2 are CwIdx, StableIdx and ModeIdx, bits 3-4 the
    // radius restrictions, bits 5-7 the three outputs.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Unit text of the reeving and the three index rows; the two numbers after pairGuarded's byte,
    // 12 and 18, match the offsets of the Q and QMax words.
    const QString none;
    // Shared by Restrictions and Outputs: Restrictions reads "Overload" from byte 27 bit 1 and
    // "Power line proximity" from byte 7 bit 7.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp("Tpchr28_01")
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -90, 95, 95, fixed88<U16<4, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 1, fixed88<U16<6, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<8, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Force", tr("Force"), tr("kg"), 0, -1, 5000, 5000, asUInt<U16<10>>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<12>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<20>, 12, 18>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 2, tilt<U16<22, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 2, tilt<U16<24, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Integer, "CwIdx", tr("CW index"), none, asUInt<Bit<26, 0>>, shown)
        << RecordItem(RecordItem::Integer, "StableIdx", tr("Stable index"), none, asUInt<Bit<26, 1>>, shown)
        << RecordItem(RecordItem::Integer, "ModeIdx", tr("Mode index"), none, asUInt<Bit<26, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Overload"), tr("Hook up"), tr("Minimum radius"), tr("Maximum radius"),
                       tr("Power line proximity"), tr("Sensor fault"), tr("Max wind speed"),
                       tr("Prohibited mode of operation"), tr("Counterweight block")},
                      digits<Bit<27, 1>, Bit<27, 5>, Bit<26, 3>, Bit<26, 4>, Bit<7, 7>,
                              Bit<27, 2>, Bit<27, 3>, Bit<27, 4>, Bit<27, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Operator intervent"), tr("Install mode"), tr("CW pushed"), tr("CW pulled")},
                      digits<Bit<27, 0>, Bit<5, 7>, Bit<21, 0>, Bit<21, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("out1"), tr("out2"), tr("out3")},
                      digits<Bit<26, 5>, Bit<26, 6>, Bit<26, 7>>, shown);
    // clang-format on
}
