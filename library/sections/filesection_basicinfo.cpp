/*
 * Lays out the 82-byte basic-information record as six text fields, each read at a fixed byte
 * offset. Two of the model's 32 bytes... The serial numbers take 16 bytes each, at 32 and 48.
 * Three six-byte date groups follow: mounting at 64, setup at 70 and reading at 76.
 */
#include "filesection_basicinfo.h"

#include "decoderkit.h"

#include <QCoreApplication>

using namespace DecoderKit;

namespace {

constexpr unsigned int kPayloadSize = 82;

const char *const kContext = "FileSection_BasicInfo";

} // namespace

// The public constructor passes the section's own context, so the title and the captions are
// translated there. A subclass using the protected constructor changes only the captions.
FileSection_BasicInfo::FileSection_BasicInfo(bool show) : FileSection_BasicInfo(show, kContext) {}

FileSection_BasicInfo::FileSection_BasicInfo(bool show, const char *context)
    : FileSection_AbstractBasicInfo(show, QCoreApplication::translate(kContext, "Crane info"), kPayloadSize)
{
    const FieldTexts tr(context);
    const auto T = RecordItem::Text;
    const QString noUnit;
    // Only the first 16 of the 32 model bytes belong to the model text.
    items.append(RecordItem(T, QStringLiteral("CraneModel"), tr("Crane model"), noUnit, text<0, 16>));
    // The reading group covers bytes 76 to 81, the last six of the record.
    items.append(RecordItem(T, QStringLiteral("ReadDateTime"), tr("Date/time of reading"), noUnit,
                            reads<82>(&DateTimeDecoder<76>)));
    items.append(RecordItem(T, QStringLiteral("CraneSN"), tr("Crane serial number"), noUnit, text<32, 16>));
    items.append(RecordItem(T, QStringLiteral("SystemSN"), tr("System serial number"), noUnit, text<48, 16>));
    items.append(RecordItem(T, QStringLiteral("MountDate"), tr("Date of mounting"), noUnit,
                            reads<70>(&DateDecoder<64>)));
    // The setup year byte is at 73; when it is 0, the mounting group at 64 is decoded instead.
    items.append(RecordItem(T, QStringLiteral("SetupDate"), tr("Setup date"), noUnit,
                            reads<76>(&SetupDateDecoder<70, 64>)));
}
