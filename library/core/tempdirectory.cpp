#include "tempdirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Opens the folder itself (never a link to one) and takes its lock without waiting; -1 when the
// folder is gone, is no folder, or another open folder holds the lock.
int lockFolder(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    const QString base = QDir::tempPath();
    if (base.isEmpty()) {
        error = qt_error_string(ENOENT);
        return;
    }
    QTemporaryDir created(base + QLatin1Char('/') + name + QStringLiteral("_XXXXXX"));
    if (!created.isValid()) {
        error = created.errorString();
        return;
    }
#ifdef Q_OS_UNIX
    // A process starting in the same moment may clean up before the lock is taken; the folder
    // is then gone or held, and not used.
    lock = lockFolder(created.path());
    if (lock < 0) {
        error = qt_error_string(errno);
        return;
    }
#endif
    created.setAutoRemove(false);
    dir = QDir(created.path());
    ok = dir.exists();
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
    if (ok) {
        // Entries are unlinked, never followed: a link goes, its target stays.
        // Subfolders cannot be unlinked, so a folder holding one stays too.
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
#ifdef Q_OS_UNIX
    // Let go only now: the folder is gone, or stays for its owner's next start to remove.
    if (lock >= 0)
        ::close(lock);
#endif
}

QStringList TempDirectory::RemoveAbandoned(const QStringList &prefixes,
                                           const std::function<void(const QDir &)> &beforeRemoval)
{
    QStringList removed;
#ifdef Q_OS_UNIX
    const QString base = BasePath();
    if (base.isEmpty() || prefixes.isEmpty())
        return removed;
    QStringList patterns;
    for (const QString &prefix : prefixes)
        patterns << prefix + QLatin1Char('*');
    const QFileInfoList candidates = QDir(base).entryInfoList(
        patterns, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        const QString path = candidate.absoluteFilePath();
        const int fd = lockFolder(path);
        if (fd < 0)
            continue;
        // Only folders of this user: others' are theirs to clean, and the lock is read through
        // the folder just opened, so a folder swapped in meanwhile is not the one judged.
        struct stat info;
        if (::fstat(fd, &info) == 0 && info.st_uid == ::getuid()) {
            if (beforeRemoval)
                beforeRemoval(QDir(path));
            if (QDir(path).removeRecursively())
                removed << path;
        }
        ::close(fd);
    }
#else
    Q_UNUSED(prefixes)
    Q_UNUSED(beforeRemoval)
#endif
    return removed;
}
