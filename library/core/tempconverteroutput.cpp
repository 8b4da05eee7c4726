#include "tempconverteroutput.h"
#include "fullwritefile.h"
#include "inputlogfile.h"
#include "tempdirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

TempConverterOutput::TempConverterOutput(QObject *parent) : QObject(parent), tempDir(nullptr) {}

TempConverterOutput::~TempConverterOutput()
{
    // Only finalize removes the folder; dropping the object leaves it.
    if (tempDir) {
        tempDir->ok = false;
        delete tempDir;
    }
}

QFile *TempConverterOutput::createFile(const QString &name)
{
    // Never into whatever took the folder's name.
    if (!tempDir || !tempDir->isInPlace())
        return nullptr;
    auto *file = new QFile(getAbsoluteFileName(name));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete file;
        return nullptr;
    }
    return file;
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
    const QString name =
        QStringLiteral("quelvar_temp_%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    tempDir = new TempDirectory(name);
    error = tempDir->ok ? QString() : FolderError(TempDirectory::BasePath(), tempDir->error);
    return tempDir->ok;
}

bool TempConverterOutput::copyFile(const QString &from, const QString &name)
{
    QFile source(from);
    QString reason;
    if (!InputLogFile::OpenRegularFile(source, &reason)) {
        error = tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(from), reason);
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
    FullWriteFile copy(getAbsoluteFileName(name));
    if (!tempDir || !tempDir->ok || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = FolderError(tempDirPath(), copy.errorString());
        return false;
    }
    QThread *const thread = QThread::currentThread();
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool ok = source.seek(0);
    qint64 left = size;
    while (ok && left > 0 && !thread->isInterruptionRequested()) {
        const qint64 read = source.read(block.data(), qMin(qint64(block.size()), left));
        // A file cut shorter meanwhile gives what it holds: what its records are read from.
        if (read == 0)
            break;
        ok = read > 0 && copy.write(block.constData(), read) == read;
        left -= read;
    }
    const bool stopped = thread->isInterruptionRequested();
    ok = copy.flush() && ok && !stopped;
    if (!ok) {
        if (stopped)
            error = QString();
        else if (source.error() != QFileDevice::NoError)
            error = tr("Cannot read %1: %2").arg(from, source.errorString());
        else
            error = FolderError(tempDirPath(), copy.failure());
        copy.remove();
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
