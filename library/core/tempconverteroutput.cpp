#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDateTime>
#include <QFile>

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
    return tempDir->ok;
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
