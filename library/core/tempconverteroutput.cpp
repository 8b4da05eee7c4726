#include "tempconverteroutput.h"
#include "fullwritefile.h"
#include "tempdirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    if (!tempDir || !tempDir->ok)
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
    if (!source.open(QIODevice::ReadOnly)) {
        error = tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(from), source.errorString());
        return false;
    }
    FullWriteFile copy(getAbsoluteFileName(name));
    if (!tempDir || !tempDir->ok || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = FolderError(tempDirPath(), copy.errorString());
        return false;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool ok = true;
    while (ok && !source.atEnd()) {
        const qint64 size = source.read(block.data(), block.size());
        ok = size >= 0 && copy.write(block.constData(), size) == size;
    }
    ok = copy.flush() && ok;
    if (!ok) {
        error = source.error() != QFileDevice::NoError
                    ? tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(from), source.errorString())
                    : FolderError(tempDirPath(), copy.errorString());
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
    if (!tempDir || !tempDir->ok)
        return QString();
    return tempDir->dir.absolutePath();
}
