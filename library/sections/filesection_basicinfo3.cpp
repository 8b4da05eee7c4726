/*
 * Lays out a 114-byte basic-information record in which the model is read from all 32 bytes and a
 * 32-byte system model follows the crane serial number. The date groups sit at the same offsets as
 * in the other 114-byte layout, 96, 102 and 108, but there is no comment field.
 */
#include "filesection_basicinfo3.h"

#include "decoderkit.h"

#include <QCoreApplication>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 114;

// Translates both the title and the captions in this section's own context.
QString tr(const char *text)
{
    return QCoreApplication::translate("FileSection_BasicInfo3", text);
}

} // namespace

FileSection_BasicInfo3::FileSection_BasicInfo3(bool show)
    : FileSection_AbstractBasicInfo(show, tr("Crane info"), kPayloadSize)
{
    const auto T = RecordItem::Text;
    const QString noUnit;
    items.append(RecordItem(T, QStringLiteral("CraneModel"), tr("Crane model"), noUnit, text<0, 32>));
    items.append(RecordItem(T, QStringLiteral("CraneSN"), tr("Crane serial number"), noUnit, text<32, 16>));
    items.append(RecordItem(T, QStringLiteral("SystemModel"), tr("System model"), noUnit, text<48, 32>));
    items.append(RecordItem(T, QStringLiteral("SystemSN"), tr("System serial number"), noUnit, text<80, 16>));
    items.append(RecordItem(T, QStringLiteral("MountDate"), tr("Date of mounting"), noUnit,
                            reads<102>(&DateDecoder<96>)));
    // The setup year byte is at 105; when it is 0, the mounting group at 96 is decoded instead.
    items.append(RecordItem(T, QStringLiteral("SetupDate"), tr("Setup date"), noUnit,
                            reads<108>(&SetupDateDecoder<102, 96>)));
    // The reading group covers bytes 108 to 113, the end of the record.
    items.append(RecordItem(T, QStringLiteral("ReadDateTime"), tr("Date/time of reading"), noUnit,
                            reads<114>(&DateTimeDecoder<108>)));
}
