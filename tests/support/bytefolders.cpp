/*
 * Walks and changes folder trees through open descriptors, one path part per openat or mkdirat, so
 * long paths and names that are not text work. Each function starts from a duplicate of the
 * caller's descriptor and closes every descriptor it opens, so the caller's stays open.
 */
#include "bytefolders.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ByteFolders {

int open(int at, const QByteArray &path)
{
    // Duplicating first lets the loop close the current folder at each step without closing the
    // caller's at.
    int folder = ::fcntl(at, F_DUPFD_CLOEXEC, 0);
    for (const QByteArray &part : path.split('/')) {
        // Empty parts from leading, doubled or trailing slashes are skipped; once an openat has
        // failed, folder stays -1 and is returned.
        if (part.isEmpty() || folder < 0)
            continue;
        const int next = ::openat(folder, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder;
}

bool make(int at, const QByteArray &path)
{
    int folder = ::fcntl(at, F_DUPFD_CLOEXEC, 0);
    for (const QByteArray &part : path.split('/')) {
        if (folder < 0)
            return false;
        if (::mkdirat(folder, part.constData(), 0755) != 0 && errno != EEXIST) {
            ::close(folder);
            return false;
        }
        const int next = ::openat(folder, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    return folder >= 0 && ::close(folder) == 0;
}

QList<QByteArray> entries(int folder)
{
    QList<QByteArray> names;
    DIR *stream = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!stream)
        return names;
    // The duplicate shares the position of earlier listings.
    ::rewinddir(stream);
    while (const dirent *item = ::readdir(stream)) {
        const QByteArray name(item->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(stream);
    std::sort(names.begin(), names.end());
    return names;
}

void removeTree(int at, const QByteArray &name)
{
    // O_NOFOLLOW makes a link fail to open as a folder, so links and plain files go to unlinkat
    // and a link's target is never entered.
    const int folder = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        ::unlinkat(at, name.constData(), 0);
        return;
    }
    // Children go first because AT_REMOVEDIR only removes an empty folder.
    for (const QByteArray &entry : entries(folder))
        removeTree(folder, entry);
    ::close(folder);
    ::unlinkat(at, name.constData(), AT_REMOVEDIR);
}

} // namespace ByteFolders
