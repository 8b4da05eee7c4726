/*
 * Turns records back into text through a LogFormat's sections, as the conversion stores them.
 */
#include "formatrecords.h"

#include "logformat.h"

QStringList FormatRecords::decode(const LogFormat &format, const QByteArray &record, const QString &table)
{
    // The result of FindSection is used unchecked, so `table` must name a section of the format.
    QStringList values = format.FindSection(table)->GetRecordValues(record);
    for (QString &v : values)
        if (v.isNull())
            v = QStringLiteral("<NULL>");
    return values;
}

QString FormatRecords::field(const LogFormat &format, const QByteArray &record, const QString &key)
{
    const FileSection *tpchr = format.FindSection(QStringLiteral("tpchr"));
    // An unknown key gives index -1, which value() maps to the default "<no field>".
    return tpchr->GetRecordValues(record).value(FindItemIndex(tpchr->items, key),
                                                QStringLiteral("<no field>"));
}

QStringList cellTexts(const QVariantList &row)
{
    QStringList out;
    for (const QVariant &v : row)
        out << (v.isValid() ? v.toString() : QStringLiteral("<NULL>"));
    return out;
}
