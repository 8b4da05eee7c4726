#include "tempdirectory.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const char *const TempDirectory::PartialFilesNote = "partial-files";
const char *const TempDirectory::ViewerPrefix = "tessaron_temp_";
const char *const TempDirectory::LibraryPrefix = "quelvar_temp_";

namespace {

#ifdef Q_OS_UNIX
// A folder made but not yet named: what a sweep passes over until it is this old.
constexpr time_t UnnamedFolderSeconds = 10 * 60;
// The note of a build before notes named several files.
const char *const OlderNote = "partial-archive";
constexpr int NoteBytes = 64 * 1024;

int openFolderAt(int parent, const QByteArray &name)
{
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the open folder, without "." and "..".
QList<QByteArray> folderEntries(int folder)
{
    QList<QByteArray> names;
    const int listed = ::dup(folder);
    if (listed < 0)
        return names;
    DIR *stream = ::fdopendir(listed);
    if (!stream) {
        ::close(listed);
        return names;
    }
    ::rewinddir(stream);
    while (const dirent *item = ::readdir(stream)) {
        const QByteArray name(item->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(stream);
    return names;
}

// What clearFolder removes of a folder's entries.
enum class Clear
{
    Files,
    Subfolders,
    Everything
};

// Removes entries of the open folder by their names in it, subfolders with everything in them: a
// link goes, its target stays. False when something of the kind asked for, or a subfolder left
// by Files, stayed.
bool clearFolder(int folder, Clear what)
{
    bool cleared = true;
    for (const QByteArray &name : folderEntries(folder)) {
        struct stat info;
        if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(info.st_mode)) {
            if (what != Clear::Subfolders && ::unlinkat(folder, name.constData(), 0) != 0 && errno != ENOENT)
                cleared = false;
            continue;
        }
        if (what == Clear::Files) {
            cleared = false;
            continue;
        }
        const int sub = openFolderAt(folder, name);
        if (sub >= 0) {
            clearFolder(sub, Clear::Everything);
            ::close(sub);
        }
        if (::unlinkat(folder, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            cleared = false;
    }
    return cleared;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the open folder's name from its parent, only while that name still leads to it.
bool removeFolderName(int parent, const QByteArray &name, int folder)
{
    struct stat held;
    struct stat named;
    if (::fstat(folder, &held) != 0 ||
        ::fstatat(parent, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(held, named))
        return false;
    return ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
}

// Removes a partial file a note names: an absolute, clean path of the partial form, a regular
// file of this user (never a link).
bool removePartialFile(const QString &path)
{
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return false;
    const QFileInfo info(path);
    if (!TempDirectory::IsPartialFileName(info.fileName()))
        return false;
    const int parent = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat file;
    const bool removed = ::fstatat(parent, name.constData(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(file.st_mode) && file.st_uid == ::getuid() &&
                         ::unlinkat(parent, name.constData(), 0) == 0;
    ::close(parent);
    return removed;
}

// The paths a note in the open folder names; none when it is no regular file. Never waits.
QStringList readNote(int folder, const char *noteName)
{
    const int note = ::openat(folder, noteName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (note < 0)
        return QStringList();
    QByteArray text;
    struct stat info;
    if (::fstat(note, &info) == 0 && S_ISREG(info.st_mode)) {
        text.resize(NoteBytes);
        qsizetype size = 0;
        while (size < text.size()) {
            const ssize_t got = ::read(note, text.data() + size, size_t(text.size() - size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            size += got;
        }
        text.truncate(int(size));
    }
    ::close(note);
    QStringList paths;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            paths << QFile::decodeName(line);
    }
    return paths;
}

bool writeAll(int file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

#endif

} // namespace

TempDirectory::TempDirectory(const QString &name) : ok(false)
{
    // The name is predictable (a prefix and the time), so the folder gets a
    // random suffix and is made with mkdtemp: exclusive and owner-only. An
    // existing folder is never taken over.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String("..") || name == QLatin1String("."))
        return;
    // Qt gives no temporary path when the configured one does not exist; the folder would then
    // be made in the root.
    const QString basePath = QDir::tempPath();
    if (basePath.isEmpty()) {
        error = qt_error_string(ENOENT);
        return;
    }
#ifdef Q_OS_UNIX
    base = ::open(QFile::encodeName(basePath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) {
        error = qt_error_string(errno);
        return;
    }
    error = BaseRefusal(base);
    if (!error.isEmpty())
        return;
    const QByteArray encoded = QFile::encodeName(name);
    for (int attempt = 0; attempt < 100 && lock < 0; ++attempt) {
        // Made and locked under a hidden name, then named: a sweep never sees it unlocked.
        QByteArray hidden = QFile::encodeName(basePath) + "/." + encoded + "_XXXXXX";
        if (!::mkdtemp(hidden.data())) {
            error = qt_error_string(errno);
            return;
        }
        const QByteArray suffix = hidden.right(6);
        hidden = "." + encoded + "_" + suffix;
        const int folder = openFolderAt(base, hidden);
        if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) {
            error = qt_error_string(errno);
            // Not left for a sweep ten minutes later: the folder just made goes now.
            if (folder >= 0) {
                removeFolderName(base, hidden, folder);
                ::close(folder);
            } else {
                ::unlinkat(base, hidden.constData(), AT_REMOVEDIR);
            }
            return;
        }
        // Never over an existing entry: a name taken is tried again with another suffix.
        const QByteArray named = encoded + "_" + suffix;
        int reason = 0;
        if (::renameat2(base, hidden.constData(), base, named.constData(), RENAME_NOREPLACE) != 0)
            reason = errno;
        // A file system that cannot refuse to replace: a name seen taken is not replaced.
        struct stat info;
        if (reason == EINVAL) {
            if (::fstatat(base, named.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
                reason = EEXIST;
            else
                reason = ::renameat(base, hidden.constData(), base, named.constData()) == 0 ? 0 : errno;
        }
        if (reason != 0) {
            removeFolderName(base, hidden, folder);
            ::close(folder);
            if (reason != EEXIST && reason != ENOTEMPTY) {
                error = qt_error_string(reason);
                return;
            }
            continue;
        }
        lock = folder;
        entry = named;
    }
    if (lock < 0) {
        error = qt_error_string(EEXIST);
        return;
    }
    dir = QDir(basePath + QLatin1Char('/') + QFile::decodeName(entry));
    error.clear();
    ok = true;
#else
    QTemporaryDir created(basePath + QLatin1Char('/') + name + QStringLiteral("_XXXXXX"));
    if (!created.isValid()) {
        error = created.errorString();
        return;
    }
    created.setAutoRemove(false);
    dir = QDir(created.path());
    ok = dir.exists();
#endif
}

QStringList TempDirectory::Prefixes()
{
    return {QLatin1String(ViewerPrefix), QLatin1String(LibraryPrefix)};
}

QString TempDirectory::TimedName(const QString &prefix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
}

QString TempDirectory::BaseRefusal(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int base = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0)
        return qt_error_string(errno);
    const QString refusal = BaseRefusal(base);
    ::close(base);
    return refusal;
#else
    Q_UNUSED(folder)
    return QString();
#endif
}

QString TempDirectory::BaseRefusal(int folder)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::fstat(folder, &info) != 0)
        return qt_error_string(errno);
    // Its owner can rename anything in it, sticky bit or not.
    if (info.st_uid != ::getuid() && info.st_uid != 0)
        return tr("it belongs to another user");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) && !(info.st_mode & S_ISVTX))
        return tr("others can write to it and it has no sticky bit");
    return QString();
#else
    Q_UNUSED(folder)
    return QString();
#endif
}

QString TempDirectory::BasePath()
{
    const QString path = QDir::tempPath();
#ifdef Q_OS_UNIX
    if (path.isEmpty())
        return QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
#endif
    return path;
}

TempDirectory::~TempDirectory()
{
#ifdef Q_OS_UNIX
    // Through the held folder: its links go, their targets stay; subfolders cannot go this way,
    // so a folder holding one stays too.
    if (ok && lock >= 0 && clearFolder(lock, Clear::Files))
        removeFolderName(base, entry, lock);
    // Let go only now: the folder is gone, or stays for its owner's next start to remove.
    if (lock >= 0)
        ::close(lock);
    if (base >= 0)
        ::close(base);
#else
    if (ok) {
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::AllDirs | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::DirsFirst);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                continue;
            QFile::remove(entry.absoluteFilePath());
        }
        dir.rmdir(dir.absolutePath());
    }
#endif
}

bool TempDirectory::isInPlace() const
{
    if (!ok)
        return false;
#ifdef Q_OS_UNIX
    struct stat held;
    struct stat named;
    return ::fstat(lock, &held) == 0 &&
           ::fstatat(base, entry.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named) &&
           ::stat(QFile::encodeName(dir.absolutePath()).constData(), &named) == 0 && sameFile(held, named);
#else
    return dir.exists();
#endif
}

bool TempDirectory::removeSubfolders()
{
    if (!ok)
        return false;
#ifdef Q_OS_UNIX
    return clearFolder(lock, Clear::Subfolders);
#else
    bool cleared = true;
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &sub : subfolders)
        cleared = QDir(sub.absoluteFilePath()).removeRecursively() && cleared;
    return cleared;
#endif
}

bool TempDirectory::notePartialFiles(const QStringList &paths)
{
    if (!ok)
        return false;
    noted = paths;
    QByteArray text;
    for (const QString &path : paths)
        text += QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
#ifdef Q_OS_UNIX
    const int note =
        ::openat(lock, PartialFilesNote, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (note < 0)
        return false;
    const bool written = writeAll(note, text);
    return ::close(note) == 0 && written;
#else
    QFile note(dir.absoluteFilePath(QLatin1String(PartialFilesNote)));
    return note.open(QIODevice::WriteOnly) && note.write(text) == text.size() && note.flush();
#endif
}

bool TempDirectory::IsPartialFileName(const QString &fileName)
{
    static const QRegularExpression form(QStringLiteral("^.+\\.[0-9a-f]{8}\\.part$"));
    return form.match(fileName).hasMatch();
}

QStringList TempDirectory::RemoveAbandoned(const QStringList &prefixes,
                                           const std::function<void(const QDir &)> &beforeRemoval)
{
    QStringList removed;
#ifdef Q_OS_UNIX
    const QString basePath = BasePath();
    if (basePath.isEmpty() || prefixes.isEmpty())
        return removed;
    const int base = ::open(QFile::encodeName(basePath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0)
        return removed;
    // Where others can rename what is in the base, a folder of ours by name may be theirs.
    const QString refusal = BaseRefusal(base);
    if (!refusal.isEmpty()) {
        qWarning("Nothing is swept in %s: %s", qPrintable(basePath), qPrintable(refusal));
        ::close(base);
        return removed;
    }
    QList<QByteArray> encoded;
    for (const QString &prefix : prefixes)
        encoded << QFile::encodeName(prefix);
    const time_t now = ::time(nullptr);
    for (const QByteArray &name : folderEntries(base)) {
        // Folders of the prefixes, and those a process died in before it named them.
        const bool unnamed = name.startsWith('.');
        const QByteArray plain = unnamed ? name.mid(1) : name;
        if (!std::any_of(encoded.cbegin(), encoded.cend(),
                         [&](const QByteArray &prefix) { return plain.startsWith(prefix); }))
            continue;
        const int folder = openFolderAt(base, name);
        if (folder < 0)
            continue;
        // Only an unheld folder of this user, still in place: others' are theirs to clean, and
        // everything is judged and removed through the folder just opened, so a folder swapped
        // in meanwhile is not the one touched.
        struct stat info;
        if (::flock(folder, LOCK_EX | LOCK_NB) != 0 || ::fstat(folder, &info) != 0 ||
            info.st_uid != ::getuid() || info.st_nlink == 0 ||
            (unnamed && now - info.st_mtime < UnnamedFolderSeconds)) {
            ::close(folder);
            continue;
        }
        const QString path = basePath + QLatin1Char('/') + QFile::decodeName(name);
        if (beforeRemoval)
            beforeRemoval(QDir(path));
        for (const char *note : {PartialFilesNote, OlderNote}) {
            for (const QString &partial : readNote(folder, note)) {
                if (removePartialFile(partial))
                    removed << partial;
            }
        }
        clearFolder(folder, Clear::Everything);
        if (removeFolderName(base, name, folder))
            removed << path;
        ::close(folder);
    }
    ::close(base);
#else
    Q_UNUSED(prefixes)
    Q_UNUSED(beforeRemoval)
#endif
    return removed;
}
