#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

// Unpacks the two files of a converted archive that the viewer reads, "records.sqlite3" and
// "source.zkt", into a folder; every other entry is left in the archive. The archive is opened
// once, without waiting (a link the user chose is followed), and read on that handle only when it
// is a plain file: a pipe, a device or a folder in its place is refused at once, by its kind. An archive
// that names an absolute path, a parent folder ("..") or a symbolic link is refused whole, before anything is
// written. So is one whose files would not fit (see fits()). While unpacking, no entry writes more bytes than
// it declared. A refused, failed or cancelled unpack removes what it wrote before it returns: the folder is
// left as it was found. The files are made and removed relative to the open folder, never following a link,
// so a folder whose name is swapped meanwhile is not the one written. Plain function object; any thread.
class ArchiveUnpacker
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveUnpacker)

public:
    enum Result
    {
        Unpacked,    // the database, and the source log when the archive has one, were written
        NotReadable, // not an archive, missing, no database, or an entry could not be read or written
        Unsafe,      // an entry would leave the folder; nothing was written
        TooLarge,    // the declared sizes do not fit, or an entry inflates past its declared size
        Cancelled    // stopped through the cancel flag
    };

    // Bytes written so far of the declared total; called on the unpacking thread after each block.
    using Progress = std::function<void(qint64 written, qint64 total)>;

    // With the limit of sizeLimit(). The reason, when asked for, says which rule refused the
    // archive or what could not be read or written, with the sizes where sizes decide;
    // translated; empty when it was unpacked or cancelled.
    static Result unpack(const QString &archivePath, const QString &folder, QString *reason = nullptr);
    // The cancel flag, when given, is read between blocks of at most 64 KiB.
    static Result unpack(const QString &archivePath, const QString &folder, qint64 sizeLimit,
                         const std::atomic<bool> *cancel = nullptr, const Progress &progress = Progress(),
                         QString *reason = nullptr);
    // Into the open folder (a descriptor the caller keeps open); its path is only shown. With an
    // archive handle (one the caller keeps open), that file is read and its path only shown.
    static Result unpack(const QString &archivePath, int folder, const QString &shownFolder, qint64 sizeLimit,
                         const std::atomic<bool> *cancel = nullptr, const Progress &progress = Progress(),
                         QString *reason = nullptr, int archive = -1);
    // Removes from the open folder the files an unpack writes there.
    static void removeFiles(int folder);
    // Whether an entry name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const QString &name);
    // The most bytes one unpack writes: the setting "Archive/MaxUnpackedSize" when it holds a
    // positive number, otherwise 4 GiB, far above any real log.
    static qint64 sizeLimit();
    // The size rule, judged before the first byte is written: the sizes that the unpacked entries
    // declare, added up, stay within the limit and within the folder's free space (available
    // below 0: not known, not checked). A negative limit admits nothing.
    static bool fits(quint64 declaredTotal, qint64 limit, qint64 available);

private:
    static Result unpackFiles(const QString &archivePath, int archive, int folder, const QString &shownFolder,
                              qint64 limit, const std::atomic<bool> *cancel, const Progress &progress,
                              QString *reason);
};
