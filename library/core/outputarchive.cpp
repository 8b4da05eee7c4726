#include "outputarchive.h"

#include "fullwritefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cstdio>
#endif

OutputArchive::OutputArchive(QObject *parent) : TempConverterOutput(parent), placeholder(nullptr) {}

OutputArchive::~OutputArchive()
{
    delete placeholder;
}

bool OutputArchive::prepare()
{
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
    QuaZip zip(&file);
    bool ok = zip.open(QuaZip::mdCreate);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; ok && i < entries.size(); ++i) {
        const QFileInfo &entry = entries.at(i);
        QFile source(entry.absoluteFilePath());
        QuaZipFile packed(&zip);
        ok = source.open(QIODevice::ReadOnly) &&
             packed.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.fileName(), entry.absoluteFilePath()));
        while (ok && !source.atEnd() && !thread->isInterruptionRequested()) {
            const qint64 size = source.read(block.data(), block.size());
            ok = size >= 0 && packed.write(block.constData(), size) == size;
        }
        ok = ok && !thread->isInterruptionRequested();
        packed.close();
        ok = ok && packed.getZipError() == ZIP_OK;
    }
    if (zip.isOpen())
        zip.close();
    ok = ok && zip.getZipError() == ZIP_OK && file.error() == QFileDevice::NoError;
    if (!ok) {
        if (error.isEmpty() && !thread->isInterruptionRequested())
            error =
                FolderError(QFileInfo(outPath).absolutePath(),
                            file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : tr("ZIP error %1").arg(zip.getZipError()));
        QFile::remove(outPath);
    }
    return ok;
}

bool OutputArchive::ReplaceFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                       reinterpret_cast<const wchar_t *>(to.utf16()), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}
