#include "filesection_bboxformat.h"

#include "dbquery.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QtEndian>

namespace {
const int kPayloadSize = 36;

// Bytes 0..31; the last byte of the field never belongs to the text.
QVariant decodeSystemModel(const void *record)
{
    const char *text = static_cast<const char *>(record);
    const int length = int(qstrnlen(text, 31));
    if (QTextCodec *codec = RecordItem::Win1251Decoder())
        return codec->toUnicode(text, length);
    return QString::fromLatin1(text, length);
}

QVariant decodeFormatVersion(const void *record)
{
    const uchar *bytes = static_cast<const uchar *>(record);
    const uint major = qFromLittleEndian<quint16>(bytes + 32);
    const uint minor = qFromLittleEndian<quint16>(bytes + 34);
    return QStringLiteral("%1-%2").arg(major, 3, 10, QLatin1Char('0')).arg(minor, 2, 10, QLatin1Char('0'));
}
} // namespace

FileSection_BBoxFormat::FileSection_BBoxFormat(bool show) : FileSection_List(show)
{
    fileName = QStringLiteral("format");
    table = QStringLiteral("format");
    description = QCoreApplication::translate("QObject", "Device info");
    type = FileSection::SectionType(int(type) | 0x400);
    reach = kPayloadSize;
    items << RecordItem(RecordItem::Text, QStringLiteral("SystemModel"),
                        QCoreApplication::translate("QObject", "System model"), QString(), decodeSystemModel,
                        RecordItem::Shown)
          << RecordItem(RecordItem::Text, QStringLiteral("FormatVersion"),
                        QCoreApplication::translate("QObject", "Format version"), QString(),
                        decodeFormatVersion, RecordItem::Shown);
}

bool FileSection_BBoxFormat::Process(const QByteArray &data)
{
    // Recorders may append to the section; its first bytes stay the identification, the same
    // bytes the worker selected the format by.
    return FillTableParamValue(data.left(kPayloadSize), kPayloadSize);
}

QVariant FileSection_BBoxFormat::GetValue(BBoxFormatValueTypes kind)
{
    switch (kind) {
    case SystemModelName:
        return QVariant(DbQuery::GetParamValue(table, QStringLiteral("SystemModel")).toString());
    case FormatMajor:
    case FormatMinor: {
        const QString version = DbQuery::GetParamValue(table, QStringLiteral("FormatVersion")).toString();
        const int dash = version.indexOf(QLatin1Char('-'));
        if (kind == FormatMajor)
            return QVariant((dash < 0 ? version : version.left(dash)).toInt(nullptr, 10));
        return QVariant(dash < 0 ? version : version.mid(dash + 1));
    }
    }
    return QVariant();
}
