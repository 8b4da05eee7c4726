#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class LogFormat;

// Records of a format read back as text, the way the conversion stores them.
class FormatRecords
{
public:
    // The texts one record decodes to in the format's section `table`: every field,
    // then the Remark; NULL as "<NULL>".
    static QStringList decode(const LogFormat &format, const QByteArray &record,
                              const QString &table = QStringLiteral("tpchr"));
    // One field's stored text as the format's "tpchr" section decodes the record,
    // as it stands (NULL as an empty text); "<no field>" when the section has no such key.
    static QString field(const LogFormat &format, const QByteArray &record, const QString &key);
};

// Cells of a stored row as text, NULL as "<NULL>".
QStringList cellTexts(const QVariantList &row);
