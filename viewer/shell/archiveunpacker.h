#pragma once

#include <QString>

// Unpacks a converted archive into a folder, never writing outside it: an archive that names an
// absolute path, a parent folder ("..") or a symbolic link is refused whole, before anything is
// written. Plain function object; GUI thread or any thread.
class ArchiveUnpacker
{
public:
    enum Result
    {
        Unpacked,    // every entry was written into the folder
        NotReadable, // not an archive, missing, or an entry could not be read or written
        Unsafe       // an entry would leave the folder; nothing was written
    };

    static Result unpack(const QString &archivePath, const QString &folder);
    // Whether an entry name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const QString &name);
};
