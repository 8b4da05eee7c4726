/*
 * Unpacks the two wanted entries of a ZIP archive into a folder that is held open by a descriptor.
 * Each public unpack overload ends in unpackFiles. It opens the archive once as a plain file and
 * lists every entry. An archive holding a symbolic link or a name that escapes the folder is
 * refused whole. The declared sizes of the wanted entries are then added up and checked against
 * the limit and the folder's free space. Only after that does copyEntry write each found entry,
 * the database first, sharing one Copying record for the cancel flag and progress. Any failure
 * unlinks the files this call wrote.
 */
#include "archiveunpacker.h"

#include "heldfolder.h"
#include "tempconverteroutput.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <zlib.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// The fallback of sizeLimit(): 4 times 2^30 bytes.
const qint64 kDefaultSizeLimit = qint64(4) << 30;
// These are the only entries unpacked, in the order written; removeFiles() unlinks the same names.
const char *const kFileNames[] = {"records.sqlite3", "source.zkt"};

// One wanted entry: only the database is required, and its size is the one the archive's listing
// declares.
struct Wanted
{
    QString name;
    bool required;
    // Set by the first listing entry of this name only; a later duplicate does not change the
    // declared size.
    bool found = false;
    quint64 declared = 0;
};

// Where an unpack stands: what it may write and what it has written.
struct Copying
{
    // Null when the caller gives no flag; cancelled() then stays false.
    const std::atomic<bool> *cancel;
    const ArchiveUnpacker::Progress &progress;
    qint64 total;
    // Counts bytes across all entries of one unpack, so progress runs over both files against the
    // one declared total.
    qint64 written = 0;

    bool cancelled() const { return cancel && cancel->load(); }
};

QString byteCount(quint64 bytes)
{
    return ArchiveUnpacker::tr("%1 bytes").arg(QLocale().toString(bytes));
}

QString damaged(const QString &entry)
{
    return ArchiveUnpacker::tr("The entry %1 of the archive is damaged or cut short").arg(entry);
}

QString tooLarge(const QString &entry, quint64 declared)
{
    return ArchiveUnpacker::tr("The entry %1 of the archive holds more than the %2 it declares")
        .arg(entry, byteCount(declared));
}

// Whether the current entry's data gives more than it declares. The reader stops at the declared
// size and then finds only a wrong checksum; so the data is inflated once more, from its raw
// bytes, to one byte past that size at most.
bool inflatesPast(QuaZip &zip, quint64 declared, const Copying &copying)
{
    // Opened raw (last argument true): the stored compressed bytes are read as they are, with no
    // checksum at the end.
    QuaZipFile raw(&zip);
    int method = 0;
    int level = 0;
    if (!raw.open(QIODevice::ReadOnly, &method, &level, true))
        return false;
    // Stored data (method 0) is its own size, so the compressed size alone gives the answer.
    if (method == 0)
        return quint64(raw.csize()) > declared;
    // Methods other than deflate are not judged here; the caller then reports the entry as
    // damaged.
    if (method != Z_DEFLATED)
        return false;
    z_stream stream = {};
    // Negative window bits mean raw deflate data with no zlib header, which is how ZIP entries
    // hold it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray in(65536, Qt::Uninitialized);
    QByteArray out(65536, Qt::Uninitialized);
    quint64 total = 0;
    int status = Z_OK;
    qint64 n = 0;
    // Stops as soon as the total passes the declared size, so at most one output block beyond it
    // is inflated. For example, with 100 declared and 150 present, the first inflate already gives
    // 150 > 100.
    while (status == Z_OK && total <= declared && !copying.cancelled() &&
           (n = raw.read(in.data(), in.size())) > 0) {
        stream.next_in = reinterpret_cast<Bytef *>(in.data());
        stream.avail_in = uInt(n);
        // Drains the current input: a full output buffer may mean more output is still waiting in
        // the same input.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            total += quint64(out.size()) - stream.avail_out;
        } while (status == Z_OK && total <= declared && stream.avail_out == 0);
    }
    inflateEnd(&stream);
    return total > declared;
}

// Writes the current entry to a new file of that name in the open folder, never more than it
// declares; on failure the file is removed again and the reason said.
ArchiveUnpacker::Result copyEntry(QuaZip &zip, const QString &name, int folder, const QString &shownFolder,
                                  quint64 declared, Copying &copying, QString *reason)
{
    // Reads the entry inflated; QuaZip checks its checksum once it has been read to the end.
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = damaged(name);
        return ArchiveUnpacker::NotReadable;
    }
    const QByteArray fileName = QFile::encodeName(name);
    // O_EXCL refuses a name that already exists in the folder, and O_NOFOLLOW refuses a link
    // there; mode 0600 gives read and write to the owner only.
    const int handle = ::openat(folder, fileName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (handle < 0) {
        *reason = TempConverterOutput::FolderError(shownFolder, qt_error_string(errno));
        return ArchiveUnpacker::NotReadable;
    }
    QFile out;
    // With AutoCloseHandle, the QFile closes the descriptor from here on; on failure it is closed
    // by hand instead.
    if (!out.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        *reason = TempConverterOutput::FolderError(shownFolder, out.errorString());
        ::close(handle);
        ::unlinkat(folder, fileName.constData(), 0);
        return ArchiveUnpacker::NotReadable;
    }
    ArchiveUnpacker::Result result = ArchiveUnpacker::Unpacked;
    char buffer[65536];
    qint64 n = 0;
    quint64 total = 0;
    while (!copying.cancelled() && (n = in.read(buffer, sizeof buffer)) > 0) {
        total += quint64(n);
        // Checked before writing, so a block that would pass the declared size is never written.
        // For example, with 100 declared and blocks of 64 and 64, only the first is written.
        if (total > declared) {
            *reason = tooLarge(name, declared);
            result = ArchiveUnpacker::TooLarge;
            break;
        }
        if (out.write(buffer, n) != n) {
            result = ArchiveUnpacker::NotReadable;
            break;
        }
        // Progress counts only bytes that reached the file.
        copying.written += n;
        if (copying.progress)
            copying.progress(copying.written, copying.total);
    }
    // A cancel replaces only a success; a failure keeps its own result and reason.
    if (result == ArchiveUnpacker::Unpacked && copying.cancelled())
        result = ArchiveUnpacker::Cancelled;
    in.close();
    // Flushed before the outcome is judged, so a write error still buffered in the QFile counts as
    // a failed write.
    const bool flushed = out.flush();
    if (result == ArchiveUnpacker::NotReadable || (result == ArchiveUnpacker::Unpacked && !flushed)) {
        result = ArchiveUnpacker::NotReadable;
        *reason = TempConverterOutput::FolderError(shownFolder, out.errorString());
    } else if (result == ArchiveUnpacker::Unpacked &&
               (n < 0 || total != declared || in.getZipError() != UNZ_OK)) {
        // The read ended early, failed, or left a zip error such as a wrong checksum. When exactly
        // the declared bytes were read, only a fresh inflation tells an oversized entry from a
        // damaged one. For example, 100 declared but 150 present reads 100, fails its checksum,
        // and inflatesPast finds more than 100.
        if (total == declared && inflatesPast(zip, declared, copying)) {
            result = ArchiveUnpacker::TooLarge;
            *reason = tooLarge(name, declared);
        } else {
            result = ArchiveUnpacker::NotReadable;
            *reason = damaged(name);
        }
    }
    // The entry's own file is removed on every outcome except success; files from earlier entries
    // are left for the caller to remove.
    if (result != ArchiveUnpacker::Unpacked)
        ::unlinkat(folder, fileName.constData(), 0);
    return result;
}

} // namespace

bool ArchiveUnpacker::isSafeEntryName(const QString &name)
{
    // Refuses empty and absolute names outright, as well as any backslash, colon or NUL character.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    // Only a whole '..' component is refused: 'a/../b' fails, while 'a..b' passes.
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

qint64 ArchiveUnpacker::sizeLimit()
{
    bool ok = false;
    // A missing, non-numeric, zero or negative setting falls back to the default.
    const qint64 limit = QSettings().value(QStringLiteral("Archive/MaxUnpackedSize")).toLongLong(&ok);
    return ok && limit > 0 ? limit : kDefaultSizeLimit;
}

bool ArchiveUnpacker::fits(quint64 declaredTotal, qint64 limit, qint64 available)
{
    // A negative limit admits nothing, not even a total of 0; a limit of 0 admits only an empty
    // total.
    if (limit < 0 || declaredTotal > quint64(limit))
        return false;
    // available below 0 means the free space is unknown, so only the limit is judged.
    return available < 0 || declaredTotal <= quint64(available);
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder,
                                                QString *reason)
{
    return unpack(archivePath, folder, sizeLimit(), nullptr, Progress(), reason);
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, const QString &folder,
                                                qint64 limit, const std::atomic<bool> *cancel,
                                                const Progress &progress, QString *reason)
{
    // Opened by the path as given, as the system reads it; the folder itself must be no link.
    const QString shown = HeldFolder::Shown(folder);
    // O_DIRECTORY refuses anything but a folder, and O_NOFOLLOW refuses a link as the last
    // component; the descriptor lives only for this call.
    const int opened =
        ::open(QFile::encodeName(shown).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        if (reason)
            *reason = TempConverterOutput::FolderError(shown, qt_error_string(errno));
        return NotReadable;
    }
    const Result result = unpack(archivePath, opened, shown, limit, cancel, progress, reason);
    ::close(opened);
    return result;
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(const QString &archivePath, int folder,
                                                const QString &shownFolder, qint64 limit,
                                                const std::atomic<bool> *cancel, const Progress &progress,
                                                QString *reason, int archive)
{
    QString why;
    const Result result =
        unpackFiles(archivePath, archive, folder, shownFolder, limit, cancel, progress, &why);
    if (reason)
        *reason = result == Unpacked || result == Cancelled ? QString() : why;
    return result;
}

void ArchiveUnpacker::removeFiles(int folder)
{
    // Unlinks both names whether or not this folder holds them; an error for a missing file is
    // ignored.
    for (const char *name : kFileNames)
        ::unlinkat(folder, name, 0);
}

ArchiveUnpacker::Result ArchiveUnpacker::unpackFiles(const QString &archivePath, int archive, int folder,
                                                     const QString &shownFolder, qint64 limit,
                                                     const std::atomic<bool> *cancel,
                                                     const Progress &progress, QString *reason)
{
    const QString shownPath = QDir::toNativeSeparators(archivePath);
    // Opened once, without waiting (a pipe in its place would block the open); only a plain file
    // is read, on that handle. A link is followed: nothing but that handle is read. A file the
    // caller holds is opened anew through its handle, whatever its name leads to now.
    mode_t kind = 0;
    // A held archive is reached through /proc/self/fd, so the caller's descriptor itself is not
    // read.
    const int handle = HeldFolder::OpenPlainFile(
        archive >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(archive) : archivePath, &kind,
        HeldFolder::AllLinks);
    QFile file;
    if (handle < 0 || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Saved at once, before any later call can change errno.
        const int code = errno;
        *reason = tr("Cannot read %1: %2")
                      .arg(shownPath, kind ? HeldFolder::KindReason(kind) : qt_error_string(code));
        if (handle >= 0)
            ::close(handle);
        return NotReadable;
    }
    const QString notZip = tr("%1 is no ZIP archive, or it is damaged or cut short").arg(shownPath);
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) {
        *reason = notZip;
        return NotReadable;
    }

    const QString root = QDir::cleanPath(shownFolder);
    // Every entry is listed before any is read, so the refusals below cover the whole archive,
    // wanted or not.
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK) {
        *reason = notZip;
        return NotReadable;
    }
    QList<Wanted> wanted{{QLatin1String(kFileNames[0]), true}, {QLatin1String(kFileNames[1]), false}};
    for (const QuaZipFileInfo64 &info : entries) {
        // Once cleaned, the target must stay below root. For example, root /tmp/x with 'a/./b'
        // gives /tmp/x/a/b and passes.
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + info.name);
        if (info.isSymbolicLink()) {
            *reason = tr("The archive holds a symbolic link: %1").arg(info.name);
            return Unsafe;
        }
        if (!isSafeEntryName(info.name) || !target.startsWith(root + QLatin1Char('/'))) {
            *reason = tr("The archive names a file outside its folder: %1").arg(info.name);
            return Unsafe;
        }
        for (Wanted &w : wanted) {
            if (info.name == w.name && !w.found) {
                w.found = true;
                w.declared = info.uncompressedSize;
            }
        }
    }

    // Judged whole before the first byte is written.
    quint64 declaredTotal = 0;
    // A missing database refuses the archive; a missing source log is simply not written.
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found && w.required) {
            *reason = tr("The archive holds no log database (%1)").arg(w.name);
            return NotReadable;
        }
        // Each size is below 2^64 and there are two: the sum cannot wrap past a sane limit.
        declaredTotal += w.found ? qMin(w.declared, quint64(1) << 62) : 0;
    }
    struct statvfs storage;
    // Free blocks for unprivileged users times the fragment size; -1 when fstatvfs fails, which
    // leaves the space unchecked.
    const qint64 available =
        ::fstatvfs(folder, &storage) == 0 ? qint64(storage.f_bavail) * qint64(storage.f_frsize) : -1;
    // The limit is judged alone first, so its message names the limit. For example, with limit
    // 100, total 150 and 1000 free, the limit message is given.
    if (!fits(declaredTotal, limit, -1)) {
        *reason = tr("The archive's files take %1, more than the limit of %2")
                      .arg(byteCount(declaredTotal), byteCount(quint64(qMax<qint64>(limit, 0))));
        return TooLarge;
    }
    if (!fits(declaredTotal, limit, available)) {
        *reason =
            tr("The archive's files take %1, more than the %2 free in the folder %3")
                .arg(byteCount(declaredTotal), byteCount(quint64(available)), QDir::toNativeSeparators(root));
        return TooLarge;
    }
    // The total passed the limit check, so it fits in a qint64.
    Copying copying{cancel, progress, qint64(declaredTotal)};
    // Reported at 0 before the first block, so a progress view knows the total from the start.
    if (progress)
        progress(0, copying.total);
    // Names this call wrote in full, kept so they can be unlinked if a later step fails.
    QList<QByteArray> written;
    Result result = Unpacked;
    for (const Wanted &w : qAsConst(wanted)) {
        if (!w.found)
            continue;
        if (copying.cancelled()) {
            result = Cancelled;
            break;
        }
        // Selected by name, case-sensitively, matching how the listing was compared.
        if (!zip.setCurrentFile(w.name, QuaZip::csSensitive)) {
            *reason = damaged(w.name);
            result = NotReadable;
            break;
        }
        result = copyEntry(zip, w.name, folder, root, w.declared, copying, reason);
        if (result != Unpacked)
            break;
        written << QFile::encodeName(w.name);
    }
    // A zip error left after the last entry still refuses the archive and undoes both files.
    if (result == Unpacked && zip.getZipError() != UNZ_OK) {
        *reason = notZip;
        result = NotReadable;
    }
    if (result != Unpacked) {
        for (const QByteArray &name : qAsConst(written))
            ::unlinkat(folder, name.constData(), 0);
    }
    return result;
}
