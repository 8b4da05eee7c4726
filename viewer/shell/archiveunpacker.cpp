#include "archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

bool ArchiveUnpacker::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return NotReadable;

    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return NotReadable;
    for (const QuaZipFileInfo64 &info : entries) {
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + info.name);
        if (!isSafeEntryName(info.name) || info.isSymbolicLink() ||
            !target.startsWith(root + QLatin1Char('/')))
            return Unsafe;
    }

    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return NotReadable;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return NotReadable;
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return NotReadable;
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return NotReadable;
        char buffer[65536];
        qint64 n;
        while ((n = in.read(buffer, sizeof buffer)) > 0) {
            if (out.write(buffer, n) != n)
                return NotReadable;
        }
        in.close();
        if (n < 0 || in.getZipError() != UNZ_OK)
            return NotReadable;
    }
    return zip.getZipError() == UNZ_OK ? Unpacked : NotReadable;
}
