/*
 * Fills the 30-1 field list once in the constructor: a stamp and the boom, slew and pressure rows
 * that CraneRows supplies under this class's translation context, then load, tilt, engine and
 * hydraulic values and five digit strings. Many bytes are shared: a byte's top bit often carries a
 * restriction while its lower bits carry a value, so a mask on a value row and a Bit on a digit
 * row split the same byte, as 0x7F and bit 7 do for bytes 14 and 15.
 */
#include "tpchr30_01.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

// Byte 16 is shared: the low nibble (mask 0x0F) is the reeving count, and bits 4-7 are the Power
// line proximity, Telescope, Jib and Two hoist restrictions.
Tpchr30_01::Tpchr30_01()
{
    // Every row is shown. Names are not always in bit order: in Permissions Rotate right reads
    // byte 35 bit 1 and Rotate left bit 0.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Unit text of the reeving, jib index and kontur key rows; in Mz, 18 and 24 match the offsets
    // of the Q and QMax words.
    const QString none;
    // Shared by Actions and Restrictions: Actions takes byte 33 bits 0-1 for turning and byte 32
    // for hook and boom moves, and byte 30 gives bits 0-2 to Flags and bits 3-7 to Restrictions.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp("Tpchr30_01")
        << CraneRows::Boom("Tpchr30_01")
        << CraneRows::SlewAndPressures("Tpchr30_01")
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<16, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "JibIdx", tr("Jib index"), none, asUInt<U8<9, 4>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<9, 1, 0x07>>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<24>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<17>, 18, 24>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 2, tilt<U8<28>>, shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 2, tilt<U8<29>>, shown)
        // 255 (no data) gives 0, else raw x 10
        << RecordItem(RecordItem::Integer, "Rpm", tr("Engine rpm"), tr("rpm"), 0, 0, 2500, 2500, asUInt<U8<26>, 254, 10>, shown)
        << RecordItem(RecordItem::Integer, "TempHydro", tr("Temp hydro"), tr("deg"), 0, 0, 80, 100, offsetValue<U8<27>, 40>, shown)
        << RecordItem(RecordItem::Integer, "PwmLimitHm", tr("Hydro-motor limit"), tr("%"), asUInt<U8<14, 0, 0x7F>>, shown)
        << RecordItem(RecordItem::Integer, "PwmLimitRot", tr("Rotate speed limit"), tr("%"), asUInt<U8<15, 0, 0x7F>>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      {tr("Turn right"), tr("Turn left"), tr("Main hook up"), tr("Main hook down"),
                       tr("Aux hook up"), tr("Aux hook down"), tr("Boom extension"), tr("Boom retraction"),
                       tr("Boom lifting"), tr("Boom lowering"), tr("Counterweight up"), tr("Counterweight down")},
                      digits<Bit<33, 0>, Bit<33, 1>, Bit<32, 4>, Bit<32, 5>, Bit<32, 6>, Bit<32, 7>,
                              Bit<32, 2>, Bit<32, 3>, Bit<32, 0>, Bit<32, 1>, Bit<33, 2>, Bit<33, 3>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Telescope moment"), tr("Minimum radius"), tr("Maximum radius"), tr("Hook up"),
                       tr("Hook down"), tr("Fast hoist"), tr("Two hoist"), tr("Restricted mode"),
                       tr("Sensor fault"), tr("Ceiling"), tr("Wall"), tr("Left"), tr("Right"),
                       tr("Telescope"), tr("Jib"), tr("Power line proximity")},
                      digits<Bit<13, 7>, Bit<14, 7>, Bit<15, 7>, Bit<7, 6>, Bit<7, 7>, Bit<30, 7>,
                              Bit<16, 7>, Bit<5, 7>, Bit<11, 7>, Bit<30, 3>, Bit<30, 4>, Bit<30, 5>,
                              Bit<30, 6>, Bit<16, 5>, Bit<16, 6>, Bit<16, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Install mode"), tr("Operator intervent"), tr("Aux lift")},
                      digits<Bit<30, 0>, Bit<30, 1>, Bit<30, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "Permissions", tr("Permissions"), {tr("0 = Forbidden"), tr("1 = Permitted")},
                      {tr("Main hook up"), tr("Main hook down"), tr("Aux hook up"), tr("Aux hook down"),
                       tr("Boom up"), tr("Boom down"), tr("Boom extension"), tr("Boom retraction"),
                       tr("Rotate right"), tr("Rotate left"), tr("Hydraulic motor"), tr("Counterweight up"),
                       tr("Counterweight down")},
                      digits<Bit<34, 0>, Bit<34, 1>, Bit<34, 2>, Bit<34, 3>, Bit<34, 4>, Bit<34, 5>,
                              Bit<34, 6>, Bit<34, 7>, Bit<35, 1>, Bit<35, 0>, Bit<35, 2>, Bit<35, 3>,
                              Bit<35, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Inputs", tr("Inputs"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Platform fix"), tr("HS filter clogged"), tr("Counterweight top L"),
                       tr("Counterweight top R"), tr("Counterweight up emergency"), tr("Fast hoist"),
                       tr("Fast rotate")},
                      digits<Bit<31, 0>, Bit<31, 1>, Bit<31, 2>, Bit<31, 3>, Bit<31, 4>, Bit<31, 5>,
                              Bit<31, 6>>, shown);
    // clang-format on
}
