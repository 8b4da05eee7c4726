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

// Where an unpack stands: what it may write and what it has written.
struct Copying
{
    const std::atomic<bool> *cancel;
    const ArchiveUnpacker::Progress &progress;
    qint64 total;
    qint64 written = 0;

    bool cancelled() const { return cancel && cancel->load(); }
};

// Writes the current entry to a new file, never more than it declares; on failure the file is
// removed again.
ArchiveUnpacker::Result copyEntry(QuaZip &zip, const QString &target, quint64 declared, Copying &copying)
{
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return ArchiveUnpacker::NotReadable;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return ArchiveUnpacker::NotReadable;
    ArchiveUnpacker::Result result = ArchiveUnpacker::Unpacked;
    char buffer[65536];
    qint64 n = 0;
    quint64 total = 0;
    while (!copying.cancelled() && (n = in.read(buffer, sizeof buffer)) > 0) {
        total += quint64(n);
        if (total > declared) {
            result = ArchiveUnpacker::TooLarge;
            break;
        }
        if (out.write(buffer, n) != n) {
            result = ArchiveUnpacker::NotReadable;
            break;
        }
        copying.written += n;
        if (copying.progress)
            copying.progress(copying.written, copying.total);
    }
    if (result == ArchiveUnpacker::Unpacked && copying.cancelled())
        result = ArchiveUnpacker::Cancelled;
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

bool ArchiveUnpacker::fits(quint64 declaredTotal, qint64 limit, qint64 available)
{
    if (limit < 0 || declaredTotal > quint64(limit))
        return false;
    return available < 0 || declaredTotal <= quint64(available);
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder)
{
    return unpack(archivePath, folder, sizeLimit());
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder,
                                                qint64 limit, const std::atomic<bool> *cancel,
                                                const Progress &progress)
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
    quint64 declaredTotal = 0;
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found && w.required)
            return NotReadable;
        // Each size is below 2^64 and there are two: the sum cannot wrap past a sane limit.
        declaredTotal += w.found ? qMin(w.declared, quint64(1) << 62) : 0;
    }
    QStorageInfo storage(root);
    if (!fits(declaredTotal, limit, storage.isValid() ? storage.bytesAvailable() : -1))
        return TooLarge;

    Copying copying{cancel, progress, qint64(declaredTotal)};
    if (progress)
        progress(0, copying.total);
    QStringList written;
    Result result = Unpacked;
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found)
            continue;
        if (copying.cancelled()) {
            result = Cancelled;
            break;
        }
        if (!zip.setCurrentFile(w.name, QuaZip::csSensitive)) {
            result = NotReadable;
            break;
        }
        const QString target = root + QLatin1Char('/') + w.name;
        result = copyEntry(zip, target, w.declared, copying);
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
