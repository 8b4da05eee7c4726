#include "archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace {
const qint64 kDefaultSizeLimit = qint64(4) << 30;

struct Wanted
{
    QString name;
    bool required;
    bool found = false;
    quint64 declared = 0;
};

// Writes the current entry to a new file; on failure the file is removed again.
ArchiveUnpacker::Result copyEntry(QuaZip &zip, const QString &target, quint64 declared)
{
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return ArchiveUnpacker::NotReadable;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ArchiveUnpacker::NotReadable;
    ArchiveUnpacker::Result result = ArchiveUnpacker::Unpacked;
    char buffer[65536];
    qint64 n;
    quint64 total = 0;
    while ((n = in.read(buffer, sizeof buffer)) > 0) {
        total += quint64(n);
        // The size checks were made against the declared size: more is a lie.
        if (total > declared) {
            result = ArchiveUnpacker::TooLarge;
            break;
        }
        if (out.write(buffer, n) != n) {
            result = ArchiveUnpacker::NotReadable;
            break;
        }
    }
    in.close();
    if (result == ArchiveUnpacker::Unpacked &&
        (n < 0 || total != declared || in.getZipError() != UNZ_OK || !out.flush()))
        result = ArchiveUnpacker::NotReadable;
    if (result != ArchiveUnpacker::Unpacked)
        out.remove();
    return result;
}
} // namespace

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

qint64 ArchiveUnpacker::sizeLimit()
{
    bool ok = false;
    const qint64 limit = QSettings().value(QStringLiteral("Archive/MaxUnpackedSize")).toLongLong(&ok);
    return ok && limit > 0 ? limit : kDefaultSizeLimit;
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder)
{
    return unpack(archivePath, folder, sizeLimit());
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder,
                                                qint64 limit)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return NotReadable;

    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return NotReadable;
    QList<Wanted> wanted{{QStringLiteral("records.sqlite3"), true}, {QStringLiteral("source.zkt"), false}};
    for (const QuaZipFileInfo64 &info : entries) {
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + info.name);
        if (!isSafeEntryName(info.name) || info.isSymbolicLink() ||
            !target.startsWith(root + QLatin1Char('/')))
            return Unsafe;
        for (Wanted &w : wanted) {
            if (info.name == w.name && !w.found) {
                w.found = true;
                w.declared = info.uncompressedSize;
            }
        }
    }

    // Judged whole before the first byte is written.
    quint64 needed = 0;
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found && w.required)
            return NotReadable;
        if (w.found && (limit < 0 || w.declared > quint64(limit)))
            return TooLarge;
        needed += w.found ? w.declared : 0;
    }
    QStorageInfo storage(root);
    const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
    if (available >= 0 && needed > quint64(available))
        return TooLarge;

    QStringList written;
    Result result = Unpacked;
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found)
            continue;
        if (!zip.setCurrentFile(w.name, QuaZip::csSensitive)) {
            result = NotReadable;
            break;
        }
        const QString target = root + QLatin1Char('/') + w.name;
        result = copyEntry(zip, target, w.declared);
        if (result != Unpacked)
            break;
        written << target;
    }
    if (result == Unpacked && zip.getZipError() != UNZ_OK)
        result = NotReadable;
    if (result != Unpacked) {
        for (const QString &path : qAsConst(written))
            QFile::remove(path);
    }
    return result;
}
