/*
 * Builds the 7-5 rows by copying a temporary 7-4 list, swapping in a Power row whose last bit name
 * differs, and appending three rows that read bytes 37 to 41.
 */
#include "tpchr07_05.h"

#include "decoders07.h"
#include "tpchr07_04.h"

#include <QObject>

using namespace Decoders07;

Tpchr07_05::Tpchr07_05() : items(Tpchr07_04().items)
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Both lookups need the 7-4 rows DrivesOverload and Power to exist. Their names are copied
    // before ReplaceItem swaps the Power row.
    const QStringList drives = FindItem(items, QStringLiteral("DrivesOverload"))->bitNames;
    QStringList powerNames = FindItem(items, QStringLiteral("Power"))->bitNames;
    powerNames.last() = QObject::tr("Boom fast mode");

    // clang-format off
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Power", QObject::tr("Power supply"),
                            {QObject::tr("0 = Not set"), QObject::tr("1 = Set")}, powerNames, power<Bit<35, 7>>, shown));
    // KrenX and KrenY are signed words divided by 10: a raw -25 reads -2.5 deg.
    items
        // digit 5 is bit 5, digit 6 bit 4, as for the overload
        << RecordItem(RecordItem::StateDigits, "DrivesOvertemp", QObject::tr("Drives overheat"),
                      {QObject::tr("0 = Good"), QObject::tr("1 = Overheat")}, drives,
                      digits<Bit<37, 0>, Bit<37, 1>, Bit<37, 2>, Bit<37, 3>, Bit<37, 5>, Bit<37, 4>>, shown)
        << RecordItem(RecordItem::Number, "KrenX", QObject::tr("Kren X"), QObject::tr("deg"), 2, dividedByF<I16<38>, 10>, shown)
        << RecordItem(RecordItem::Number, "KrenY", QObject::tr("Kren Y"), QObject::tr("deg"), 2, dividedByF<I16<40>, 10>, shown);
    // clang-format on
}
