#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The conversion step shared by the log helpers: writes the container into a folder, converts
// it end to end through the facade Quelvar4 (worker thread, archive), closes the library's own
// connection and unpacks the archive.
class LogConversion
{
public:
    // Returns the path of the unpacked database, or an empty path with `error` set.
    static QString convertAndUnpack(const QByteArray &container, const QString &folder, QString *error);
    // The folders of that prefix under the temporary path: "quelvar_temp_" of a conversion,
    // "tessaron_temp_" of the viewer's unpacked logs. A run that ended leaves none behind.
    static QStringList tempFolders(const QString &prefix = QStringLiteral("quelvar_temp_"));
};
