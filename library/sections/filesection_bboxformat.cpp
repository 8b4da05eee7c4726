/*
 * Reads the "format" section: the model name from bytes 0 to 31 and the version from two 16-bit
 * values at bytes 32 and 34. The version is stored as "major-minor" text in the parameter list.
 * GetValue reads that text back from the database and splits it. ReadVersion is the single reader
 * of the version bytes; the field decoder goes through it too.
 */
#include "filesection_bboxformat.h"

#include "dbquery.h"
#include "decoderkit.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QtEndian>

namespace {
constexpr unsigned int kPayloadSize = 36;

// The record is wrapped as a 36-byte array, so it must reach 36 bytes; with that length the size
// check in ReadVersion always passes.
QVariant decodeFormatVersion(const void *record)
{
    unsigned int major = 0;
    unsigned int minor = 0;
    FileSection_BBoxFormat::ReadVersion(
        QByteArray::fromRawData(static_cast<const char *>(record), int(kPayloadSize)), &major, &minor);
    // The major is padded to 3 digits and the minor to 2: major 4 and minor 7 give "004-07".
    return QStringLiteral("%1-%2").arg(major, 3, 10, QLatin1Char('0')).arg(minor, 2, 10, QLatin1Char('0'));
}
} // namespace

bool FileSection_BBoxFormat::ReadVersion(const QByteArray &payload, unsigned int *major, unsigned int *minor)
{
    // A short payload returns before major and minor are written.
    if (payload.size() < int(kPayloadSize))
        return false;
    *major = DecoderKit::readU16(payload.constData(), 32);
    *minor = DecoderKit::readU16(payload.constData(), 34);
    return true;
}

FileSection_BBoxFormat::FileSection_BBoxFormat(bool show) : FileSection_List(show)
{
    Define(QStringLiteral("format"), QCoreApplication::translate("QObject", "Device info"),
           LongTermUpperRight, kPayloadSize);
    items << RecordItem(RecordItem::Text, QStringLiteral("SystemModel"),
                        QCoreApplication::translate("QObject", "System model"), QString(),
                        DecoderKit::text<0, 32>, RecordItem::Shown)
          << RecordItem(RecordItem::Text, QStringLiteral("FormatVersion"),
                        QCoreApplication::translate("QObject", "Format version"), QString(),
                        DecoderKit::reads<36>(&decodeFormatVersion), RecordItem::Shown);
}

bool FileSection_BBoxFormat::Process(const QByteArray &data)
{
    // Recorders may append to the section; its first bytes stay the identification, the same
    // bytes the worker selected the format by.
    return FileSection_List::Process(data.left(kPayloadSize));
}

QVariant FileSection_BBoxFormat::GetValue(BBoxFormatValueTypes kind)
{
    switch (kind) {
    case SystemModelName:
        return QVariant(DbQuery::GetParamValue(table, QStringLiteral("SystemModel")).toString());
    case FormatMajor:
    case FormatMinor: {
        // "004-07" gives major 4 and minor "07", which is kept as text. A text without a dash is
        // used whole for either part, and a major that does not parse gives 0.
        const QString version = DbQuery::GetParamValue(table, QStringLiteral("FormatVersion")).toString();
        const int dash = version.indexOf(QLatin1Char('-'));
        if (kind == FormatMajor)
            return QVariant((dash < 0 ? version : version.left(dash)).toInt(nullptr, 10));
        return QVariant(dash < 0 ? version : version.mid(dash + 1));
    }
    }
    // Values outside the enum end here with an invalid QVariant.
    return QVariant();
}
