/*
 * Builds the "lstat" device information from a 48-byte payload through the basic-info base, which
 * takes the title and the size. The items read two zero-ended texts, two 32-bit counters and two
 * dates shown as short locale dates.
 */
#include "filesection_lstat.h"

#include "decoderkit.h"

#include <QCoreApplication>
#include <QLocale>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 48;

// The date of the signed Unix seconds at Off, in the shared locale's short format.
template <int Off> QVariant shortDate(const void *record)
{
    // Only the date part is kept, so the time of day in the stamp is dropped.
    return RecordItem::Locale()->toString(unixStamp(record, Off).date(), QLocale::ShortFormat);
}

} // namespace

FileSection_Lstat::FileSection_Lstat(bool show)
    : FileSection_AbstractBasicInfo(show, QObject::tr("Crane info"), kPayloadSize)
{
    fileName = QStringLiteral("lstat");
    table = fileName;

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Each date reader declares the bytes it needs: 44 for the stamp at 40, and 48 for the stamp
    // at 44, so the setup date needs the full payload. The serial number texts end at the zeroed
    // bytes 9 and 24.
    const QString none;
    // clang-format off
    items
        << RecordItem(RecordItem::Text, "SystemSN", QObject::tr("System serial number"), none, textZ<0, 9>, shown)
        << RecordItem(RecordItem::Text, "CraneSN", QObject::tr("Crane serial number"), none, textZ<10, 24>, shown)
        << RecordItem(RecordItem::Integer, "ZoneBlocks", QObject::tr("Zone blocks count"), none, asUInt<U32<28>>, shown)
        << RecordItem(RecordItem::Integer, "WindBlocks", QObject::tr("Wind blocks count"), none, asUInt<U32<32>>, shown)
        << RecordItem(RecordItem::Text, "MountDate", QObject::tr("Date of mounting"), none, reads<44>(&shortDate<40>), shown)
        << RecordItem(RecordItem::Text, "SetupDate", QObject::tr("Setup date"), none, reads<48>(&shortDate<44>), shown);
    // clang-format on
}
