/*
 * Builds the format 27-2 crane identification list from one 34-byte payload, read into two texts,
 * three integers and a date.
 */
#include "filesection_identc_27_02.h"

#include "decoderkit.h"

#include <QObject>

using namespace DecoderKit;

FileSection_IdentC_27_02::FileSection_IdentC_27_02(bool show) : FileSection_List(show)
{
    // The 34-byte size covers the date at 30, which is the last field read.
    Define(QStringLiteral("ident_c"), QObject::tr("Crane info"), LongTermUpperRight, 34);

    // Items follow display order, not byte order: the device number from byte 0, the model from
    // byte 15, then the crane number at 10, the year at 12 and the mode group at 14. The
    // assignment replaces any items already present.
    const QString none;
    // clang-format off
    items = QList<RecordItem>()
        // byte 7 and byte 29 are forced to zero: seven and fourteen characters at most
        << RecordItem(RecordItem::Text, "DevNumber", QObject::tr("BOI number"), none, textZ<0, 7>)
        << RecordItem(RecordItem::Text, "CraneModel", QObject::tr("Crane model"), none, textZ<15, 29>)
        << RecordItem(RecordItem::Integer, "CraneNumber", QObject::tr("Crane number"), none, asInt<U16<10>>)
        << RecordItem(RecordItem::Integer, "CraneManufYear", QObject::tr("Crane manuf. year"), none, asInt<U16<12>>)
        << RecordItem(RecordItem::Integer, "LoadModeGroup", QObject::tr("Load mode group"), none, asInt<U8<14>>)
        << RecordItem(RecordItem::Date, "MountDate", QObject::tr("Date of mounting"), none, dmy3Date<30>);
    // clang-format on
}
