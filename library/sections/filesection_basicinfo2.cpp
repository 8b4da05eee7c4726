/*
 * Lays out the 114-byte basic-information record as seven text fields at fixed byte offsets. The
 * model is followed by a 32-byte comment. The serial numbers sit at 64 and 80, and the mounting,
 * setup and reading date groups at 96, 102 and 108.
 */
#include "filesection_basicinfo2.h"

#include "decoderkit.h"

#include <QCoreApplication>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 114;

// Translates both the title and the captions in this section's own context.
QString tr(const char *text)
{
    return QCoreApplication::translate("FileSection_BasicInfo2", text);
}

} // namespace

FileSection_BasicInfo2::FileSection_BasicInfo2(bool show)
    : FileSection_AbstractBasicInfo(show, tr("Crane info"), kPayloadSize)
{
    const auto T = RecordItem::Text;
    const QString noUnit;
    // Only the first 16 of the 32 model bytes belong to the model text.
    items.append(RecordItem(T, QStringLiteral("CraneModel"), tr("Crane model"), noUnit, text<0, 16>));
    // The comment takes bytes 32 to 63, so the later fields sit 32 bytes further on than in the
    // 82-byte layout.
    items.append(RecordItem(T, QStringLiteral("CraneComment"), tr("Crane comment"), noUnit, text<32, 32>));
    // The reading group covers bytes 108 to 113, the last six of the record.
    items.append(RecordItem(T, QStringLiteral("ReadDateTime"), tr("Date/time of reading"), noUnit,
                            reads<114>(&DateTimeDecoder<108>)));
    items.append(RecordItem(T, QStringLiteral("CraneSN"), tr("Crane serial number"), noUnit, text<64, 16>));
    items.append(RecordItem(T, QStringLiteral("SystemSN"), tr("System serial number"), noUnit, text<80, 16>));
    items.append(RecordItem(T, QStringLiteral("MountDate"), tr("Date of mounting"), noUnit,
                            reads<102>(&DateDecoder<96>)));
    // The setup year byte is at 105; when it is 0, the mounting group at 96 is decoded instead.
    items.append(RecordItem(T, QStringLiteral("SetupDate"), tr("Setup date"), noUnit,
                            reads<108>(&SetupDateDecoder<102, 96>)));
}
