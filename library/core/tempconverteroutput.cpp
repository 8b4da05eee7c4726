#include "tempconverteroutput.h"
#include "fullwritefile.h"
#include "inputlogfile.h"
#include "logformatconverter.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TempConverterOutput::TempConverterOutput(QObject *parent) : QObject(parent), tempDir(nullptr) {}

TempConverterOutput::~TempConverterOutput()
{
    // Only finalize removes the folder; dropping the object leaves it.
    if (tempDir) {
        tempDir->ok = false;
        delete tempDir;
    }
}

namespace {
// Opens a file of the held folder through its descriptor, never following a link: -1 with errno
// when it cannot be opened.
int openIn(const TempDirectory *folder, const QString &name, int flags)
{
    if (!folder || !folder->ok) {
        errno = EINVAL;
        return -1;
    }
    return folder->held().open(QFile::encodeName(name), flags);
}
} // namespace

QFile *TempConverterOutput::createFile(const QString &name)
{
    // Never into a folder that was moved: it is not packed. Made through the folder held, no
    // link followed; its user (SQLite) takes a path, and that path leads there through the held
    // folder too, whatever the folder's name leads to now.
    if (tempDir && tempDir->ok && !tempDir->isInPlace()) {
        error = FolderError(tempDir->dir.absolutePath(), tr("The folder was moved or replaced"));
        return nullptr;
    }
    const int fd = openIn(tempDir, name, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) {
        error = FolderError(tempDir ? tempDir->dir.absolutePath() : TempDirectory::BasePath(),
                            qt_error_string(errno));
        return nullptr;
    }
    ::close(fd);
    auto *file = new QFile(tempDir->held().heldPath(QFile::encodeName(name)));
    if (!file->open(QIODevice::WriteOnly)) {
        error = FolderError(tempDir->dir.absolutePath(), file->errorString());
        delete file;
        return nullptr;
    }
    return file;
}

bool TempConverterOutput::openFile(const QString &name, QFile &file)
{
    mode_t kind = 0;
    const int fd = HeldFolder::KeepPlainFile(openIn(tempDir, name, O_RDONLY | O_NONBLOCK | O_NOCTTY), &kind);
    if (fd < 0) {
        error =
            tr("Cannot read %1: %2")
                .arg(QDir::toNativeSeparators(getAbsoluteFileName(name)),
                     kind ? InputLogFile::tr("%1 is not a plain file").arg(name) : qt_error_string(errno));
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = tr("Cannot read %1: %2")
                    .arg(QDir::toNativeSeparators(getAbsoluteFileName(name)), file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

QString TempConverterOutput::getAbsoluteFileName(const QString &name)
{
    if (!tempDir)
        return QString();
    return tempDir->dir.absoluteFilePath(name);
}

bool TempConverterOutput::prepare()
{
    if (tempDir)
        return tempDir->ok;
    tempDir = new TempDirectory(TempDirectory::TimedName(QLatin1String(TempDirectory::LibraryPrefix)));
    error = tempDir->ok ? QString() : FolderError(TempDirectory::BasePath(), tempDir->error);
    return tempDir->ok;
}

bool TempConverterOutput::copyFile(const QString &from, const QString &name)
{
    InputLogFile source;
    source.setFileName(from);
    if (!source.open()) {
        error = tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(from), source.errorString());
        return false;
    }
    return copyFile(source, source.size(), name);
}

bool TempConverterOutput::copyFile(QFile &source, qint64 size, const QString &name)
{
    const QString from = QDir::toNativeSeparators(source.fileName());
    if (tempDir && tempDir->ok && !tempDir->isInPlace()) {
        error = FolderError(tempDir->dir.absolutePath(), tr("The folder was moved or replaced"));
        return false;
    }
    // Through the held folder: never into whatever takes its name meanwhile.
    FullWriteFile copy(getAbsoluteFileName(name));
    const int fd = tempDir && tempDir->ok ? openIn(tempDir, name, O_WRONLY | O_CREAT | O_TRUNC) : -1;
    if (fd < 0 || !copy.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = fd < 0 ? qt_error_string(errno) : copy.errorString();
        if (fd >= 0)
            ::close(fd);
        error = FolderError(tempDirPath(), reason);
        return false;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool ok = source.seek(0);
    qint64 left = size;
    while (ok && left > 0 && !LogFormatConverter::StopAsked()) {
        const qint64 read = source.read(block.data(), qMin(qint64(block.size()), left));
        // A file cut shorter meanwhile gives what it holds: what its records are read from.
        if (read == 0)
            break;
        ok = read > 0 && copy.write(block.constData(), read) == read;
        left -= read;
    }
    const bool stopped = LogFormatConverter::StopAsked();
    ok = copy.flush() && ok && !stopped;
    if (!ok) {
        if (stopped)
            error = QString();
        else if (source.error() != QFileDevice::NoError)
            error = tr("Cannot read %1: %2").arg(from, source.errorString());
        else
            error = FolderError(tempDirPath(), copy.failure());
        copy.close();
        ::unlinkat(tempDir->handle(), QFile::encodeName(name).constData(), 0);
    }
    return ok;
}

QString TempConverterOutput::FolderError(const QString &folder, const QString &reason)
{
    return tr("Cannot write to the folder %1: %2").arg(QDir::toNativeSeparators(folder), reason);
}

bool TempConverterOutput::finalize()
{
    delete tempDir;
    tempDir = nullptr;
    return true;
}

QString TempConverterOutput::tempDirPath() const
{
    // Empty too when the path leads elsewhere now: nothing is packed from there.
    if (!tempDir || !tempDir->isInPlace())
        return QString();
    return tempDir->dir.absolutePath();
}
