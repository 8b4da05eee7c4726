/*
 * Builds the 16-1 field list once, in the constructor, into `items`. It holds the stamp and the
 * CraneRows boom and slew/pressure rows, then keys, work mode, crane and cradle loads, wind,
 * engine, temperature, roll and five digit strings. Every decoder template names its own byte
 * offset, so rows appear in display order, and several bytes feed more than one row.
 */
#include "tpchr16_01.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Bits 4-5 of byte 25; translated at every decode.
const EnumText kModes[] = {
    {0, QT_TRANSLATE_NOOP("Tpchr16_01", "Crane mode")},
    {1, QT_TRANSLATE_NOOP("Tpchr16_01", "Prepare")},
    {2, QT_TRANSLATE_NOOP("Tpchr16_01", "Craddle mode")},
    {3, QT_TRANSLATE_NOOP("Tpchr16_01", "Undefined mode")},
};
// The count is computed from the array size, so adding a mode to kModes needs no other change
// here.
const EnumTable kWorkMode = {"Tpchr16_01", QT_TRANSLATE_NOOP("Tpchr16_01", "Undefined mode"), kModes,
                             sizeof kModes / sizeof kModes[0]};

} // namespace

// Byte 25 is shared: bits 0-3 are the reeving, bits 4-5 the work mode, bit 6 the "Hook down"
// restriction and bit 7 the "Wind" restriction, so changing one mask can clash with the others. Mz
// passes pairGuarded the offsets of the Q (16) and QMax (22) words, and MzCr those of Qcr (30) and
// QMaxCr (32). Rcr is listed before QMaxCr even though its word sits at 34.
Tpchr16_01::Tpchr16_01()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Empty unit for unitless rows such as the reeving, keys and work mode.
    const QString none;
    // Actions reads byte 39 in pairs swapped against bit order (6, 7, 4, 5, 2, 3, 0, 1).
    // Permissions holds eight two-bit states in bytes 42 and 43, with value texts for 0 and 1.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << recordStamp("Tpchr16_01")
        << CraneRows::Boom("Tpchr16_01")
        << CraneRows::SlewAndPressures("Tpchr16_01")
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<25, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "JibIdx", tr("Jib index"), none, asUInt<U8<9, 4>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<9, 1, 7>>, shown)
        << RecordItem(RecordItem::Text, "WorkMode", tr("Work mode"), none, enumText<U8<25, 4, 3>, kWorkMode>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<24>, 16, 22>, shown)
        << RecordItem(RecordItem::Number, "Qcr", tr("Load weight craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<30>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Rcr", tr("Radius craddle"), tr("m"), 2, 0, 255, 256, fixed88<U16<34>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMaxCr", tr("Max. load craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<32>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "MzCr", tr("Load craddle"), "%", pairGuarded<U8<38>, 30, 32>, shown)
        << RecordItem(RecordItem::Integer, "ForceCr", tr("Force craddle"), "kg", 0, asUInt<U16<14>, 16380>, shown)
        << RecordItem(RecordItem::Number, "Wind", tr("Wind speed"), tr("m/s"), 1, 0, 32, 32, fixed88<U16<36>, 64000>, shown)
        // 255 (no data) gives 0, else raw x 10
        << RecordItem(RecordItem::Integer, "Rpm", tr("Engine rpm"), tr("rpm"), 0, 0, 2500, 2500, asUInt<U8<26>, 254, 10>, shown)
        << RecordItem(RecordItem::Integer, "TempHydro", tr("Temp hydro"), tr("deg"), 0, 0, 80, 100, offsetValue<U8<27>, 40>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 2, tilt<U8<28>>, shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 2, tilt<U8<29>>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      CraneRows::ActionNames("Tpchr16_01"),
                      digits<Bit<39, 6>, Bit<39, 7>, Bit<39, 4>, Bit<39, 5>, Bit<39, 2>, Bit<39, 3>, Bit<39, 0>, Bit<39, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Telescope moment"), tr("Craddle moment"), tr("Minimum radius"), tr("Maximum radius"),
                       tr("Hook up"), tr("Hook down"), tr("Restricted mode"), tr("Power line proximity"),
                       tr("Sensor fault"), tr("Fast hoist"), tr("Ceiling"), tr("Wall"),
                       tr("Left"), tr("Right"), tr("Telescope"), tr("Wind"),
                       tr("Jib"), tr("Boom length")},
                      digits<Bit<40, 2>, Bit<41, 6>, Bit<40, 3>, Bit<40, 4>,
                              Bit<40, 5>, Bit<25, 6>, Bit<40, 0>, Bit<40, 6>,
                              Bit<40, 1>, Bit<41, 3>, Bit<40, 7>, Bit<41, 0>,
                              Bit<41, 1>, Bit<41, 2>, Bit<41, 4>, Bit<25, 7>,
                              Bit<41, 5>, Bit<41, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Install mode"), tr("Operator intervent"), tr("Fast hoist in")},
                      digits<Bit<7, 6>, Bit<7, 7>, Bit<5, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("Cooler"), tr("Outriggers")},
                      digits<Bit<11, 7>, Bit<13, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Permissions", tr("Permissions"), {tr("0 = Forbidden"), tr("1 = Permitted")},
                      CraneRows::PermissionNames("Tpchr16_01"),
                      digits<Bits<42, 0, 2>, Bits<42, 2, 2>, Bits<42, 4, 2>, Bits<42, 6, 2>,
                              Bits<43, 0, 2>, Bits<43, 2, 2>, Bits<43, 4, 2>, Bits<43, 6, 2>>, shown);
    // clang-format on
}
