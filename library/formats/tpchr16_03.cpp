/*
 * Builds the 16-3 crane field list once in the constructor. It holds the stamp, the CraneRows boom
 * rows, the second section length, slewing angle, four pressures, loads and geometry, voltage and
 * six digit strings. Many row names match 16-1, but the offsets differ throughout: Q, for example,
 * is at 16 there and at 20 here.
 */
#include "tpchr16_03.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

// Reeving moves to the low nibble of byte 31, whose bits 5-7 hold the first three encoder states,
// and Mz passes pairGuarded the offsets of Q (20) and QMax (26). The restrictions take byte 33 and
// bits 0-5 of byte 34, plus byte 5 bit 7 for "Aux hook down"; bits 6-7 of byte 34 are the last two
// encoder states. The pressure words at 12 to 18 are masked with 0x7FFF, so their top bit is left
// out.
Tpchr16_03::Tpchr16_03()
{
    // Flags sit in byte 9 bits 6-7 here, while the same bits of byte 7, the 16-1 flag position,
    // become the two inputs.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Empty unit for the reeving and jib index. The jib index is byte 11 from bit 4, and the
    // slewing angle keeps nine bits (0x1FF) of the word at 10.
    const QString none;
    // Used by Actions, whose byte 32 bits are read in swapped pairs, and by Restrictions.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp("Tpchr16_03")
        << CraneRows::Boom("Tpchr16_03")
        << RecordItem(RecordItem::Number, "LSect2", tr("Section 2 length"), tr("m"), 1, fixed88<U16<8, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), tr("deg"), 0, -1, 361, 361, asUInt<U16<10, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp1", tr("Piston 1 hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Pp2", tr("Piston 2 hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<14, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<16, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Pnap", tr("Input hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<18, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<31, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "JibIdx", tr("Jib index"), none, asUInt<U8<11, 4>>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<24>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<26>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<30>, 20, 26>, shown)
        << RecordItem(RecordItem::Number, "Volt", tr("Voltage"), tr("V"), 1, 0, 40, 50, fixed88<U16<28>, 64000>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      CraneRows::ActionNames("Tpchr16_03"),
                      digits<Bit<32, 6>, Bit<32, 7>, Bit<32, 4>, Bit<32, 5>, Bit<32, 2>, Bit<32, 3>, Bit<32, 0>, Bit<32, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Telescope moment"), tr("Minimum radius"), tr("Maximum radius"), tr("Hook up"),
                       tr("Main hook down"), tr("Aux hook down"), tr("Restricted mode"), tr("Sensor fault"),
                       tr("Ceiling"), tr("Wall"), tr("Left"), tr("Right"),
                       tr("Telescope"), tr("Jib"), tr("Boom length")},
                      digits<Bit<33, 2>, Bit<33, 3>, Bit<33, 4>, Bit<33, 5>,
                              Bit<34, 5>, Bit<5, 7>, Bit<33, 0>, Bit<33, 1>,
                              Bit<33, 6>, Bit<33, 7>, Bit<34, 0>, Bit<34, 1>,
                              Bit<34, 2>, Bit<34, 3>, Bit<34, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Install mode"), tr("Operator intervent")},
                      digits<Bit<9, 6>, Bit<9, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "EncoderState", tr("Encoder states"), {tr("0 = Uncalibrated"), tr("1 = Calibrated")},
                      {tr("Main hook"), tr("Aux hook"), tr("Boom length"), tr("2nd section length"), tr("Slewing angle")},
                      digits<Bit<31, 5>, Bit<31, 6>, Bit<31, 7>, Bit<34, 6>, Bit<34, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Permissions", tr("Permissions"), {tr("0 = Forbidden"), tr("1 = Permitted")},
                      CraneRows::PermissionNames("Tpchr16_03"),
                      digits<Bits<36, 0, 2>, Bits<36, 2, 2>, Bits<36, 4, 2>, Bits<36, 6, 2>,
                              Bits<37, 0, 2>, Bits<37, 2, 2>, Bits<37, 4, 2>, Bits<37, 6, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "Inputs", tr("Inputs"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Input 1"), tr("Input 2")},
                      digits<Bit<7, 6>, Bit<7, 7>>, shown);
    // clang-format on
}
