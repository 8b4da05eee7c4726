#include "outputarchive.h"

#include "fullwritefile.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

OutputArchive::OutputArchive(QObject *parent) : TempConverterOutput(parent), placeholder(nullptr) {}

OutputArchive::~OutputArchive()
{
    delete placeholder;
}

bool OutputArchive::prepare()
{
    const QString refusal = TargetRefusal(outPath);
    if (!refusal.isEmpty()) {
        error = refusal;
        return false;
    }
    if (!TempConverterOutput::prepare())
        return false;
    delete placeholder;
    placeholder = new QFile(outPath);
    if (placeholder->open(QIODevice::WriteOnly))
        return true;
    error = FolderError(QFileInfo(outPath).absolutePath(), placeholder->errorString());
    return false;
}

bool OutputArchive::finalize()
{
    // Only a target that prepare claimed is written.
    const bool claimed = placeholder && placeholder->isOpen();
    if (placeholder) {
        if (claimed) {
            placeholder->close();
            placeholder->remove();
        }
        delete placeholder;
        placeholder = nullptr;
    }
    const QString folder = tempDirPath();
    if (claimed && folder.isEmpty() && tempDir && tempDir->ok)
        error = FolderError(tempDir->dir.absolutePath(),
                            TempConverterOutput::tr("The folder was moved or replaced"));
    const bool packed = claimed && !folder.isEmpty() && Pack(folder);
    TempConverterOutput::finalize();
    return packed;
}

bool OutputArchive::Pack(const QString &folder)
{
    // The folder holds plain files only (the database and the source); each becomes an entry of
    // its name, deflated, copied a block at a time so that a stop is seen within a block.
    QThread *const thread = QThread::currentThread();
    FullWriteFile file(outPath);
    // Unbuffered: every write of the ZIP writer reaches the system at once, and the first that
    // fails keeps its reason.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    QString reason = ok ? QString() : file.errorString();
    QuaZip zip(&file);
    // The file stays open after the ZIP is closed, to be flushed to the disk.
    zip.setAutoClose(false);
    ok = ok && zip.open(QuaZip::mdCreate);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; ok && i < entries.size(); ++i) {
        const QFileInfo &entry = entries.at(i);
        QFile source(entry.absoluteFilePath());
        QuaZipFile packed(&zip);
        if (!source.open(QIODevice::ReadOnly)) {
            reason = tr("Cannot read %1: %2")
                         .arg(QDir::toNativeSeparators(entry.absoluteFilePath()), source.errorString());
            ok = false;
            break;
        }
        ok = packed.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.fileName(), entry.absoluteFilePath()));
        while (ok && !source.atEnd() && !thread->isInterruptionRequested()) {
            const qint64 size = source.read(block.data(), block.size());
            if (size < 0)
                reason = tr("Cannot read %1: %2")
                             .arg(QDir::toNativeSeparators(entry.absoluteFilePath()), source.errorString());
            ok = size >= 0 && packed.write(block.constData(), size) == size;
        }
        ok = ok && !thread->isInterruptionRequested();
        packed.close();
        ok = ok && packed.getZipError() == ZIP_OK;
    }
    if (zip.isOpen())
        zip.close();
    ok = ok && zip.getZipError() == ZIP_OK && file.writeFailure().isEmpty() &&
         file.error() == QFileDevice::NoError;
    // The archive replaces an older one only once it is on the disk: else a power cut right
    // after the replacement could leave an empty file under the name.
#ifdef Q_OS_UNIX
    if (ok && !thread->isInterruptionRequested() && ::fsync(file.handle()) != 0) {
        reason = qt_error_string(errno);
        ok = false;
    }
#endif
    file.close();
    if (!ok) {
        if (reason.isEmpty())
            reason = file.failure();
        if (reason.isEmpty())
            reason = tr("ZIP error %1").arg(zip.getZipError());
        if (error.isEmpty() && !thread->isInterruptionRequested())
            error = FolderError(QFileInfo(outPath).absolutePath(), reason);
        QFile::remove(outPath);
    }
    return ok;
}

bool OutputArchive::SyncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

bool OutputArchive::ReplaceFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                       reinterpret_cast<const wchar_t *>(to.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

QString OutputArchive::TargetRefusal(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
#ifdef Q_OS_UNIX
    const QByteArray encoded = QFile::encodeName(path);
    struct stat entry;
    if (::lstat(encoded.constData(), &entry) != 0)
        return QString();
    // A link is judged by what it leads to; one that leads nowhere is a name like any other.
    if (S_ISLNK(entry.st_mode) && ::stat(encoded.constData(), &entry) != 0)
        return QString();
    if (S_ISREG(entry.st_mode))
        return QString();
    if (S_ISDIR(entry.st_mode))
        return tr("The output file %1 is a folder").arg(name);
    if (S_ISFIFO(entry.st_mode))
        return tr("The output file %1 is a pipe").arg(name);
    if (S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode))
        return tr("The output file %1 is a device").arg(name);
    if (S_ISSOCK(entry.st_mode))
        return tr("The output file %1 is a socket").arg(name);
    return tr("The output file %1 is not a plain file").arg(name);
#else
    const QFileInfo info(path);
    if (info.isDir())
        return tr("The output file %1 is a folder").arg(name);
    if (info.exists() && !info.isFile())
        return tr("The output file %1 is not a plain file").arg(name);
    return QString();
#endif
}

QString OutputArchive::PartialPath(const QString &target)
{
    QString path;
    do {
        path = FittedPath(
            target,
            QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    return path;
}

QString OutputArchive::FittedPath(const QString &path, const QString &tail)
{
    // What most file systems take for one name, in the bytes the system is given.
    const int nameMax = 255;
    const auto fits = [&](const QString &name) { return QFile::encodeName(name + tail).size() <= nameMax; };
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (fits(name))
        return path + tail;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot > 0 ? name.left(dot) : name;
    QString suffix = dot > 0 ? name.mid(dot) : QString();
    if (!fits(suffix)) {
        base = name;
        suffix.clear();
    }
    while (!base.isEmpty() && !fits(base + suffix)) {
        // Never half of a surrogate pair.
        const int cut = base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() &&
                                base.at(base.size() - 2).isHighSurrogate()
                            ? 2
                            : 1;
        base.chop(cut);
    }
    return folder + base + suffix + tail;
}
