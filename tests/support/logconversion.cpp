/*
 * Writes the container to log.zkt in the given folder and runs the Quelvar4 conversion to
 * log.zkt.tmv4, processing events while it polls. It then extracts the archive and returns the
 * path of records.sqlite3 inside it.
 */
#include "logconversion.h"

#include "dbquery.h"
#include "quelvar4.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <quazip/JlCompress.h>

QString LogConversion::convertAndUnpack(const QByteArray &container, const QString &folder, QString *error)
{
    const QDir dir(folder);
    const QString input = dir.filePath(QStringLiteral("log.zkt"));
    const QString output = input + QStringLiteral(".tmv4");
    QFile file(input);
    // A short write counts as a failure, as does a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(container) != container.size()) {
        *error = QStringLiteral("cannot write the container");
        return QString();
    }
    file.close();
    {
        Quelvar4 facade(nullptr);
        if (!facade.startConversion(input, output)) {
            *error = facade.errorString();
            return QString();
        }
        // Only a guard against a hanging worker.
        QElapsedTimer timer;
        timer.start();
        // qWait processes events between polls; 300000 ms is five minutes.
        while (!facade.isFinished() && timer.elapsed() < 300000)
            QTest::qWait(5);
        if (!facade.isFinished() || !facade.isOk()) {
            *error = facade.isFinished() ? facade.errorString() : QStringLiteral("conversion hangs");
            return QString();
        }
    }
    DbQuery::CloseDatabase();
    const QString unpacked = dir.filePath(QStringLiteral("unpacked"));
    // extractDir returns the list of extracted files, and an empty list counts as a failure.
    if (JlCompress::extractDir(output, unpacked).isEmpty()) {
        *error = QStringLiteral("cannot unpack the archive");
        return QString();
    }
    return unpacked + QStringLiteral("/records.sqlite3");
}

QStringList LogConversion::tempFolders(const QString &prefix)
{
    // Hidden is included so that folders whose names begin with a dot are listed too.
    return QDir(QDir::tempPath())
        .entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}
