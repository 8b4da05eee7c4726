/*
 * Builds the 7-7 rows from a copy of a temporary 7-4 list. The Power and Restrictions rows are
 * swapped for rows with one more bit each, then six rows are appended that read bytes 37 to 44.
 */
#include "tpchr07_07.h"

#include "decoders07.h"
#include "tpchr07_04.h"

#include <QObject>

using namespace Decoders07;

Tpchr07_07::Tpchr07_07() : items(Tpchr07_04().items)
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QStringList drives = FindItem(items, QStringLiteral("DrivesOverload"))->bitNames;
    // Thirteen names go with the one bit listed in restrictions<>, where 7-4 lists none and has
    // twelve names. They are read before the row is replaced.
    const QStringList restrictionNames =
        FindItem(items, QStringLiteral("Restrictions"))->bitNames + QStringList{QObject::tr("Boom up")};
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};

    // clang-format off
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Power", QObject::tr("Power supply"),
                            {QObject::tr("0 = Not set"), QObject::tr("1 = Set")},
                            {QObject::tr("Ready"), QObject::tr("Phase fail"), QObject::tr("Phases alternation"),
                             QObject::tr("Phase skew"), QObject::tr("Current assymetry 1"), QObject::tr("Current assymetry 2"),
                             QObject::tr("Current assymetry 3"), QObject::tr("Lift fast mode"), QObject::tr("Diesel power")},
                            power<Bit<35, 7>, Bit<37, 7>>, shown));
    // Byte 37 ends up fully used: bits 0 to 5 for the overheat string, bit 6 for this thirteenth
    // restriction and bit 7 for the second extra power bit.
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Restrictions", QObject::tr("Restrictions"), onOff,
                            restrictionNames, restrictions<Bit<37, 6>>, shown));
    // Unlike in 7-5, the overheat string reads bit 4 before bit 5. The temperatures are signed
    // single bytes at 43 and 44.
    items
        // bits 0 to 5 in order
        << RecordItem(RecordItem::StateDigits, "DrivesOvertemp", QObject::tr("Drives overheat"),
                      {QObject::tr("0 = Good"), QObject::tr("1 = Overheat")}, drives,
                      digits<Bit<37, 0>, Bit<37, 1>, Bit<37, 2>, Bit<37, 3>, Bit<37, 4>, Bit<37, 5>>, shown)
        << RecordItem(RecordItem::Number, "KrenX", QObject::tr("Kren X"), QObject::tr("deg"), 2, dividedByF<I16<38>, 10>, shown)
        << RecordItem(RecordItem::Number, "KrenY", QObject::tr("Kren Y"), QObject::tr("deg"), 2, dividedByF<I16<40>, 10>, shown)
        << RecordItem(RecordItem::Integer, "I3", QObject::tr("Current 3"), QObject::tr("A"), asUInt<U8<42>>, shown)
        << RecordItem(RecordItem::Integer, "Temperature_1", QObject::tr("Temperature 1"), QObject::tr("deg"), 2, asInt<I8<43>>, shown)
        << RecordItem(RecordItem::Integer, "Temperature_2", QObject::tr("Temperature 2"), QObject::tr("deg"), 2, asInt<I8<44>>, shown);
    // clang-format on
}
