/*
 * Builds the 7-4 row list in one chain: a record stamp, the shared boom rows, fourteen measurement
 * rows and seven StateDigits rows. Their decoders pick single bits or call restrictions<> and
 * power<>. The static name lists are built anew at each call and translated under QObject, so 7-5,
 * 7-6 and 7-7 reuse them without an instance. Bit names are listed in the order of their decoder's
 * digits.
 */
#include "tpchr07_04.h"

#include "cranerows.h"
#include "decoders07.h"

#include <QObject>

using namespace Decoders07;

// Rows come in name order, not byte order: the angle word at 6, then the length word at 8 with its
// top two bits masked off, then the jib angle at 4.
QList<RecordItem> Tpchr07_04::BoomRows()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    return {
        RecordItem(RecordItem::Number, "UgStr", QObject::tr("Boom angle"), QObject::tr("deg"), 2, -90, 95, 95, fixed88<U16<6>, 64000>, shown),
        RecordItem(RecordItem::Number, "LStr", QObject::tr("Boom length"), QObject::tr("m"), 1, fixed88<U16<8, 0, 0x3FFF>>, shown),
        RecordItem(RecordItem::Number, "UgJib", QObject::tr("Jib angle"), QObject::tr("deg"), 2, -90, 90, 90, fixed88<U16<4>, 64000>, shown)};
    // clang-format on
}

// The order follows the digits of restrictions<>. 7-6 and 7-7 append their extra names after these
// twelve, so new names go at the end.
QStringList Tpchr07_04::RestrictionNames()
{
    return {QObject::tr("Overload"),       QObject::tr("Hook up"),   QObject::tr("Minimum radius"),
            QObject::tr("Maximum radius"), QObject::tr("Ceiling"),   QObject::tr("Wall"),
            QObject::tr("Right"),          QObject::tr("Left"),      QObject::tr("Power line proximity"),
            QObject::tr("Sensor fault"),   QObject::tr("Hook down"), QObject::tr("Boom down")};
}

// Twelve names for the twelve bits of the Actions row, digit 1 first. 7-6 uses the same list over
// bytes 30 to 32.
QStringList Tpchr07_04::ActionNames()
{
    return {QObject::tr("Boom lowering"),       QObject::tr("Boom lifting"),
            QObject::tr("Hoist down"),          QObject::tr("Hoist up"),
            QObject::tr("Turn left"),           QObject::tr("Turn right"),
            QObject::tr("Aux hoist down"),      QObject::tr("Aus hoist up"),
            QObject::tr("Right crawl forward"), QObject::tr("Right crawl back"),
            QObject::tr("Left crawl forward"),  QObject::tr("Left crawl back")};
}

// Digit order, not bit order: 7-4 reads the fifth name, Current sensor, from bit 6 of byte 32 and
// the sixth name from bit 4.
QStringList Tpchr07_04::SensorNames()
{
    return {QObject::tr("Boom angle sensor"), QObject::tr("Slew angle sensor"), QObject::tr("Force sensor"),
            QObject::tr("Power line sensor"), QObject::tr("Current sensor"),    QObject::tr("Right joystick"),
            QObject::tr("Left joystick"),     QObject::tr("Main controller")};
}

// Digit n is bit n-1 of the joystick byte, so the four right-hand moves come from the low nibble.
QStringList Tpchr07_04::JoystickNames()
{
    return {QObject::tr("Right:right"),   QObject::tr("Right:down"),  QObject::tr("Right:left"),
            QObject::tr("Right:forward"), QObject::tr("Left:right"),  QObject::tr("Left:down"),
            QObject::tr("Left:left"),     QObject::tr("Left:forward")};
}

// In every string that uses these names except 7-7's overheat one, bit 5 is read before bit 4, so
// the fifth name, Left crawl, reads bit 5.
QStringList Tpchr07_04::DriveNames()
{
    return {QObject::tr("Main hoist"), QObject::tr("Aux hoist"),  QObject::tr("Boom"),
            QObject::tr("Rotate"),     QObject::tr("Left crawl"), QObject::tr("Right crawl")};
}

// Some bytes are split between rows. Byte 10 gives the jib length in its low six bits, and the
// slewing angle comes from the word at 10 read with 6 and 0x1FF. Mz is guarded by 14 and 20, the Q
// and QMax words. Byte 35 gives the wind speed its low seven bits and power<> its top bit. Ubat
// and Wind scale by 1/4: a raw 100 reads 25.0, and the 7-bit wind tops out at 31.75.
Tpchr07_04::Tpchr07_04()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};
    // setNotSet serves Flags and Power. Flags gathers single bits from bytes 9, 11, 27, 30 and 31,
    // taking bit 2 of byte 30 just above the two action bits there. Byte 28 is split into drive
    // overloads in bits 0 to 5 and actions in bits 6 and 7.
    const QStringList setNotSet = {QObject::tr("0 = Not set"), QObject::tr("1 = Set")};

    // clang-format off
    items
        << DecoderKit::recordStamp("QObject")
        << Tpchr07_04::BoomRows()
        << RecordItem(RecordItem::Integer, "LJib", QObject::tr("Jib length"), QObject::tr("m"), 1, asUInt<U8<10, 0, 0x3F>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", QObject::tr("Slewing angle"), QObject::tr("deg"), 0, -1, 361, 361, asUInt<U16<10, 6, 0x1FF>>, shown)
        << RecordItem(RecordItem::Integer, "Force", QObject::tr("Force"), QObject::tr("kg"), 0, -1, 5000, 5000, asUInt<U16<12>, 16380>, shown)
        << RecordItem(RecordItem::Number, "R", QObject::tr("Radius"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", QObject::tr("Tip Height"), QObject::tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", QObject::tr("Load weight"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", QObject::tr("Max. load"), QObject::tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", QObject::tr("Load"), "%", 0, 0, 90, 100, pairGuarded<U8<24>, 14, 20>, shown)
        << RecordItem(RecordItem::Integer, "Voltage", QObject::tr("Voltage"), QObject::tr("V"), 0, 0, 450, 450, asUInt<U16<22>>, shown)
        << RecordItem(RecordItem::Number, "Freq", QObject::tr("Frequency"), QObject::tr("Hz"), 1, 0, 100, 100, frequency<36>, shown)
        << RecordItem(RecordItem::Integer, "I1", QObject::tr("Current 1"), QObject::tr("A"), asUInt<U8<25>>, shown)
        << RecordItem(RecordItem::Integer, "I2", QObject::tr("Current 2"), QObject::tr("A"), asUInt<U8<26>>, shown)
        << RecordItem(RecordItem::Number, "Ubat", QObject::tr("Battery voltage"), QObject::tr("V"), 1, 0, 64, 64, timesF<U8<34>, 1, 4>, shown)
        << RecordItem(RecordItem::Number, "Wind", QObject::tr("Wind speed"), QObject::tr("m/s"), 1, 0, 32, 32, timesF<U8<35, 0, 0x7F>, 1, 4>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                      RestrictionNames(),
                      restrictions<>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", QObject::tr("Actions"), onOff,
                      ActionNames(),
                      digits<Bit<29, 1>, Bit<29, 0>, Bit<29, 3>, Bit<29, 2>, Bit<29, 5>, Bit<29, 4>,
                              Bit<29, 7>, Bit<29, 6>, Bit<28, 6>, Bit<28, 7>, Bit<30, 0>, Bit<30, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", QObject::tr("Flags"), setNotSet,
                      {QObject::tr("Movement"), QObject::tr("Aux hoist"), QObject::tr("Tower mode"),
                       QObject::tr("Operator intervent"), QObject::tr("Install TRAV"), QObject::tr("Install OLMEK")},
                      digits<Bit<9, 6>, Bit<11, 7>, Bit<9, 7>, Bit<31, 7>, Bit<27, 0>, Bit<30, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "SensorsFault", QObject::tr("Sensors fault"),
                      {QObject::tr("0 = Working"), QObject::tr("1 = Fault")},
                      SensorNames(),
                      digits<Bit<32, 0>, Bit<32, 1>, Bit<32, 2>, Bit<32, 3>, Bit<32, 6>, Bit<32, 4>,
                              Bit<32, 5>, Bit<32, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "ProhJoyMoves", QObject::tr("Prohibited joystick moves"),
                      {QObject::tr("0 = Allowed"), QObject::tr("1 = Prohibited")},
                      JoystickNames(),
                      digits<Bit<33, 0>, Bit<33, 1>, Bit<33, 2>, Bit<33, 3>, Bit<33, 4>, Bit<33, 5>,
                              Bit<33, 6>, Bit<33, 7>>, shown)
        // digit 5 is bit 5, digit 6 bit 4
        << RecordItem(RecordItem::StateDigits, "DrivesOverload", QObject::tr("Drives overoad"),
                      {QObject::tr("0 = Good"), QObject::tr("1 = Overload")},
                      DriveNames(),
                      digits<Bit<28, 0>, Bit<28, 1>, Bit<28, 2>, Bit<28, 3>, Bit<28, 5>, Bit<28, 4>>, shown)
        << RecordItem(RecordItem::StateDigits, "Power", QObject::tr("Power supply"), setNotSet,
                      {QObject::tr("Ready"), QObject::tr("Phase fail"), QObject::tr("Phases alternation"),
                       QObject::tr("Phase skew"), QObject::tr("Current assymetry 1"), QObject::tr("Current assymetry 2"),
                       QObject::tr("Controller error"), QObject::tr("Common wire switch")},
                      power<Bit<35, 7>>, shown);
    // clang-format on
}
