#pragma once

#include <QString>
#include <QtGlobal>

// Unpacks the two files of a converted archive that the viewer reads, "records.sqlite3" and
// "source.zkt", into a folder; every other entry is left in the archive. An archive that names
// an absolute path, a parent folder ("..") or a symbolic link is refused whole, before anything
// is written. So is one whose files would not fit: an entry larger than the size limit or than
// the folder's free space, or one that inflates past the size it declares. A refused or
// unreadable archive leaves nothing in the folder. Plain function object; any thread.
class ArchiveUnpacker
{
public:
    enum Result
    {
        Unpacked,    // the database, and the source log when the archive has one, were written
        NotReadable, // not an archive, missing, no database, or an entry could not be read or written
        Unsafe,      // an entry would leave the folder; nothing was written
        TooLarge     // an entry exceeds the size limit, its declared size or the free space
    };

    static Result unpack(const QString &archivePath, const QString &folder);
    static Result unpack(const QString &archivePath, const QString &folder, qint64 sizeLimit);
    // Whether an entry name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const QString &name);
    // The largest file unpacked, in bytes: the setting "Archive/MaxUnpackedSize" when it holds
    // a positive number, otherwise 4 GiB, far above any real log.
    static qint64 sizeLimit();
};
