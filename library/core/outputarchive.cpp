#include "outputarchive.h"

#include "fullwritefile.h"
#include "partialfile.h"
#include "tempdirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The permissions an entry keeps, from the file's mode.
QFile::Permissions Permissions(unsigned mode)
{
    QFile::Permissions permissions;
    const std::pair<unsigned, QFile::Permission> bits[] = {
        {0400, QFile::ReadOwner}, {0200, QFile::WriteOwner}, {0100, QFile::ExeOwner},
        {040, QFile::ReadGroup},  {020, QFile::WriteGroup},  {010, QFile::ExeGroup},
        {04, QFile::ReadOther},   {02, QFile::WriteOther},   {01, QFile::ExeOther}};
    for (const auto &bit : bits) {
        if (mode & bit.first)
            permissions |= bit.second;
    }
    return permissions;
}
} // namespace

OutputArchive::OutputArchive(QObject *parent) : TempConverterOutput(parent), partial(nullptr) {}

OutputArchive::~OutputArchive()
{
    delete partial;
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
    delete partial;
    // Noted in the conversion's own folder (never packed), so a sweep after a crash removes it.
    partial = new PartialFile(outPath);
    if (partial->create(*tempDir))
        return true;
    error = partial->errorString();
    return false;
}

bool OutputArchive::finalize()
{
    // Only a target that prepare claimed is written.
    const bool claimed = partial && partial->isOpen();
    const bool inPlace = tempDir && tempDir->isInPlace();
    if (claimed && !inPlace && tempDir && tempDir->ok)
        error = FolderError(tempDir->dir.absolutePath(),
                            TempConverterOutput::tr("The folder was moved or replaced"));
    bool done = claimed && inPlace && Pack();
    if (done && !partial->publish()) {
        error = partial->errorString();
        done = false;
    }
    discard();
    return done;
}

void OutputArchive::discard()
{
    delete partial;
    partial = nullptr;
    TempConverterOutput::finalize();
}

QString OutputArchive::partialPath() const
{
    return partial ? partial->path() : QString();
}

bool OutputArchive::Pack()
{
    // The folder holds plain files only (the database and the source); each becomes an entry of
    // its name, deflated, copied a block at a time so that a stop is seen within a block. They
    // are listed and opened through the folder held, without following a link.
    QThread *const thread = QThread::currentThread();
    FullWriteFile &file = *partial->device();
    const int folder = tempDir->handle();
    QString reason;
    QuaZip zip(&file);
    // The file stays open after the ZIP is closed, to be flushed to the disk.
    zip.setAutoClose(false);
    bool ok = zip.open(QuaZip::mdCreate);
    QList<QByteArray> names;
#ifdef Q_OS_UNIX
    const int listed = ::dup(folder);
    DIR *stream = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!stream) {
        reason = qt_error_string(errno);
        ok = false;
        if (listed >= 0)
            ::close(listed);
    } else {
        ::rewinddir(stream);
        while (const dirent *item = ::readdir(stream)) {
            const QByteArray name(item->d_name);
            if (name != "." && name != ".." && name != TempDirectory::PartialFilesNote)
                names << name;
        }
        ::closedir(stream);
    }
#endif
    std::sort(names.begin(), names.end());
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; ok && i < names.size(); ++i) {
        const QString name = QFile::decodeName(names.at(i));
        const QString shown = QDir::toNativeSeparators(tempDir->dir.absoluteFilePath(name));
        QFile source(shown);
        struct stat info;
#ifdef Q_OS_UNIX
        const int fd = ::openat(folder, names.at(i).constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            reason = tr("Cannot read %1: %2").arg(shown, qt_error_string(errno));
            if (fd >= 0)
                ::close(fd);
            ok = false;
            break;
        }
        if (S_ISDIR(info.st_mode)) {
            ::close(fd);
            continue;
        }
        if (!S_ISREG(info.st_mode) || !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            reason = tr("Cannot read %1: %2").arg(shown, tr("not a plain file"));
            ok = false;
            break;
        }
#endif
        QuaZipNewInfo entry(name);
        entry.dateTime = QDateTime::fromSecsSinceEpoch(info.st_mtime);
        entry.setPermissions(Permissions(info.st_mode));
        QuaZipFile packed(&zip);
        ok = packed.open(QIODevice::WriteOnly, entry);
        while (ok && !source.atEnd() && !thread->isInterruptionRequested()) {
            const qint64 size = source.read(block.data(), block.size());
            if (size < 0)
                reason = tr("Cannot read %1: %2").arg(shown, source.errorString());
            ok = size >= 0 && packed.write(block.constData(), size) == size;
        }
        ok = ok && !thread->isInterruptionRequested();
        packed.close();
        ok = ok && packed.getZipError() == ZIP_OK;
    }
    if (zip.isOpen())
        zip.close();
    ok = ok && zip.getZipError() == ZIP_OK && file.writeFailure().isEmpty() &&
         file.error() == QFileDevice::NoError && !thread->isInterruptionRequested();
    if (!ok) {
        if (reason.isEmpty())
            reason = file.failure();
        if (reason.isEmpty())
            reason = tr("ZIP error %1").arg(zip.getZipError());
        if (error.isEmpty() && !thread->isInterruptionRequested())
            error = FolderError(QFileInfo(outPath).absolutePath(), reason);
    }
    return ok;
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
