/*
 * Builds the 7-6 rows without copying the 7-4 list. Most fields sit at other offsets, so only
 * 7-4's boom rows, kept at the same bytes, and its static name lists are reused. A two-entry enum
 * table turns one bit into the hoist name. The restriction and flags strings extend the 7-4 names
 * with names of their own, listed in the order of their decoder's digits.
 */
#include "tpchr07_06.h"

#include "cranerows.h"
#include "decoders07.h"
#include "tpchr07_04.h"

#include <QObject>

using namespace Decoders07;

namespace {

// The hoist in use, translated at every decode.
const EnumText kLifts[] = {{0, QT_TRANSLATE_NOOP("QObject", "Main")},
                           {1, QT_TRANSLATE_NOOP("QObject", "Aux")}};
// The count 2 must match the entries of kLifts. The Lift row reads a single bit, so 0 gives Main
// and 1 gives Aux.
const EnumTable kLift = {"QObject", "Main", kLifts, 2};

} // namespace

// Shared bytes, shifted from 7-4. Byte 12 holds the wind speed in its low seven bits, and the
// slewing angle is the word at 12 read with 7. Byte 29 gives bit 0 to Lift and bits 1 to 7 to
// Power. Byte 38 gives bits 0 to 5 to the overheat string and bits 6 and 7 to restrictions. Byte
// 39 is spread over restrictions, flags and power. Mz is guarded by 16 and 22, the Q and QMax
// words here.
Tpchr07_06::Tpchr07_06()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // onOff labels restrictions and actions. The restriction string takes the twelve 7-4 names
    // plus three, matching its fifteen listed bits.
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};
    // For Flags the set/not-set texts gain a third line, since digit 3 is the two-bit Bits<11, 6,
    // 2> value; nine names face nine digits.
    const QStringList setNotSet = {QObject::tr("0 = Not set"), QObject::tr("1 = Set")};
    // One copy of the six drive names serves both the overload string at byte 30 and the overheat
    // string at byte 38.
    const QStringList drives = Tpchr07_04::DriveNames();

    // clang-format off
    items
        << DecoderKit::recordStamp("QObject")
        << Tpchr07_04::BoomRows()
        << RecordItem(RecordItem::Number, "LJib", QObject::tr("Jib length"), QObject::tr("m"), 1, fixed88<U16<10, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", QObject::tr("Slewing angle"), QObject::tr("deg"), 0, -1, 361, 361, asUInt<U16<12, 7>>, shown)
        << RecordItem(RecordItem::Integer, "Force", QObject::tr("Force"), QObject::tr("kg"), 0, -1, 5000, 5000, asUInt<U16<14>, 16380>, shown)
        << RecordItem(RecordItem::Number, "R", QObject::tr("Radius"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", QObject::tr("Tip Height"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", QObject::tr("Load weight"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", QObject::tr("Max. load"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", QObject::tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<26>, 16, 22>, shown)
        << RecordItem(RecordItem::Text, "Lift", QObject::tr("Lift"), none, enumText<Bit<29, 0>, kLift>, shown)
        << RecordItem(RecordItem::Integer, "Voltage", QObject::tr("Voltage"), QObject::tr("V"), 0, 0, 450, 450, asUInt<U16<24>>, shown)
        << RecordItem(RecordItem::Number, "Freq", QObject::tr("Frequency"), QObject::tr("Hz"), 1, 0, 100, 100, frequency<37>, shown)
        << RecordItem(RecordItem::Integer, "I1", QObject::tr("Current 1"), QObject::tr("A"), asUInt<U8<27>>, shown)
        << RecordItem(RecordItem::Integer, "I2", QObject::tr("Current 2"), QObject::tr("A"), asUInt<U8<28>>, shown)
        << RecordItem(RecordItem::Number, "Ubat", QObject::tr("Battery voltage"), QObject::tr("V"), 1, 0, 64, 64, timesF<U8<36>, 1, 4>, shown)
        << RecordItem(RecordItem::Number, "Wind", QObject::tr("Wind speed"), QObject::tr("m/s"), 1, 0, 32, 32, timesF<U8<12, 0, 0x7F>, 1, 4>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                      Tpchr07_04::RestrictionNames() + QStringList{QObject::tr("Gears not ready"), QObject::tr("Gears fault"), QObject::tr("Unacceptable ambient temp")},
                      digits<Bit<33, 7>, Bit<33, 2>, Bit<33, 0>, Bit<33, 1>, Bit<32, 4>, Bit<32, 5>, Bit<32, 6>,
                              Bit<32, 7>, Bit<33, 5>, Bit<33, 6>, Bit<33, 3>, Bit<33, 4>, Bit<38, 6>, Bit<38, 7>,
                              Bit<39, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", QObject::tr("Actions"), onOff,
                      Tpchr07_04::ActionNames(),
                      digits<Bit<31, 1>, Bit<31, 0>, Bit<31, 3>, Bit<31, 2>, Bit<31, 5>, Bit<31, 4>,
                              Bit<31, 7>, Bit<31, 6>, Bit<30, 6>, Bit<30, 7>, Bit<32, 0>, Bit<32, 1>>, shown)
        // digit 3 is a two-bit value
        << RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"),
                      setNotSet + QStringList{QObject::tr("Cargo equipment: 0 = hook, 1 = grub")},
                      {QObject::tr("Movement"), QObject::tr("Tower mode"), QObject::tr("Cargo equipment"),
                       QObject::tr("Operator intervent"), QObject::tr("Install TRAV"), QObject::tr("Install OLMEK"),
                       QObject::tr("Load less 35%"), QObject::tr("Freq more 70Hz & load more 75%"),
                       QObject::tr("Tower mount")},
                      digits<Bit<9, 6>, Bit<9, 7>, Bits<11, 6, 2>, Bit<32, 3>, Bit<39, 0>, Bit<32, 2>,
                              Bit<39, 2>, Bit<39, 3>, Bit<39, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "SensorsFault", QObject::tr("Sensors fault"),
                      {QObject::tr("0 = Working"), QObject::tr("1 = Fault")},
                      Tpchr07_04::SensorNames(),
                      digits<Bit<34, 0>, Bit<34, 1>, Bit<34, 2>, Bit<34, 3>, Bit<34, 6>, Bit<34, 4>,
                              Bit<34, 5>, Bit<34, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "ProhJoyMoves", QObject::tr("Prohibited joystick moves"),
                      {QObject::tr("0 = Allowed"), QObject::tr("1 = Prohibited")},
                      Tpchr07_04::JoystickNames(),
                      digits<Bit<35, 0>, Bit<35, 1>, Bit<35, 2>, Bit<35, 3>, Bit<35, 4>, Bit<35, 5>,
                              Bit<35, 6>, Bit<35, 7>>, shown)
        // digit 5 is bit 5, digit 6 bit 4
        << RecordItem(RecordItem::StateDigits, "DrivesOverload", QObject::tr("Drives overoad"),
                      {QObject::tr("0 = Good"), QObject::tr("1 = Overload")}, drives,
                      digits<Bit<30, 0>, Bit<30, 1>, Bit<30, 2>, Bit<30, 3>, Bit<30, 5>, Bit<30, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "DrivesOvertemp", QObject::tr("Drives overheat"),
                      {QObject::tr("0 = Good"), QObject::tr("1 = Overheat")}, drives,
                      digits<Bit<38, 0>, Bit<38, 1>, Bit<38, 2>, Bit<38, 3>, Bit<38, 5>, Bit<38, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Power", QObject::tr("Power supply"), setNotSet,
                      {QObject::tr("VRM608 ready"), QObject::tr("Phase fail"), QObject::tr("Phases alternation"),
                       QObject::tr("Phase skew"), QObject::tr("Current assymetry 1"), QObject::tr("Current assymetry 2"),
                       QObject::tr("Controller error"), QObject::tr("Diesel power")},
                      digits<Bit<29, 7>, Bit<29, 6>, Bit<29, 4>, Bit<29, 5>, Bit<29, 3>, Bit<29, 2>,
                              Bit<29, 1>, Bit<39, 4>>, shown);
    // clang-format on
}
