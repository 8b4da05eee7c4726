#include "tempdirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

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
    if (!ok)
        return;
    // Entries are unlinked, never followed: a link goes, its target stays.
    // Subfolders cannot be unlinked, so a folder holding one stays too.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        QFile::remove(entry.absoluteFilePath());
    }
    dir.rmdir(dir.absolutePath());
}
