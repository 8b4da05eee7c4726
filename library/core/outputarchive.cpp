#include "outputarchive.h"

#include "fullwritefile.h"
#include "logformatconverter.h"
#include "partialfile.h"
#include "tempdirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    delete partial;
    partial =
        folder.isOpen() ? new PartialFile(folder, HeldFolder::NamePart(outPath)) : new PartialFile(outPath);
    partial->setMode(mode);
    // A target that cannot take the archive is refused before anything is made.
    if (!partial->claim()) {
        error = partial->errorString();
        return false;
    }
    if (!folder.isOpen())
        folder = partial->folder().duplicate();
    if (!TempConverterOutput::prepare())
        return false;
    // Noted in the conversion's own folder (never packed), so a sweep after a crash removes it.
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
    if (done)
        written = partial->published();
    discard();
    return done;
}

QString OutputArchive::publishedPath() const
{
    if (written.st_ino == 0 && written.st_dev == 0)
        return QString();
    return folder.filePath(QFile::encodeName(HeldFolder::NamePart(outPath)));
}

void OutputArchive::discard()
{
    delete partial;
    partial = nullptr;
    TempConverterOutput::finalize();
}

bool OutputArchive::Pack()
{
    // The folder holds plain files only (the database and the source); each becomes an entry of
    // its name, deflated, copied a block at a time so that a stop is seen within a block. They
    // are listed and opened through the folder held, without following a link.
    FullWriteFile &file = *partial->device();
    QString reason;
    QuaZip zip(&file);
    // The file stays open after the ZIP is closed, to be flushed to the disk.
    zip.setAutoClose(false);
    bool ok = zip.open(QuaZip::mdCreate);
    bool listed = false;
    QList<QByteArray> names = tempDir->held().entries(&listed);
    if (!listed) {
        reason = qt_error_string(errno);
        ok = false;
    }
    names.removeAll(TempDirectory::PartialFilesNote);
    std::sort(names.begin(), names.end());
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; ok && i < names.size(); ++i) {
        const QString name = QFile::decodeName(names.at(i));
        const QString shown = QDir::toNativeSeparators(tempDir->dir.absoluteFilePath(name));
        QFile source(shown);
        struct stat info;
        mode_t kind = 0;
        const int fd =
            HeldFolder::KeepPlainFile(tempDir->held().open(names.at(i), O_RDONLY | O_NONBLOCK), &kind);
        if (S_ISDIR(kind))
            continue;
        if (fd < 0 || ::fstat(fd, &info) != 0 ||
            !source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            reason =
                tr("Cannot read %1: %2").arg(shown, kind ? tr("not a plain file") : qt_error_string(errno));
            if (fd >= 0)
                ::close(fd);
            ok = false;
            break;
        }
        QuaZipNewInfo entry(name);
        entry.dateTime = QDateTime::fromSecsSinceEpoch(info.st_mtime);
        entry.setPermissions(Permissions(info.st_mode));
        QuaZipFile packed(&zip);
        ok = packed.open(QIODevice::WriteOnly, entry);
        while (ok && !source.atEnd() && !LogFormatConverter::StopAsked()) {
            const qint64 size = source.read(block.data(), block.size());
            if (size < 0)
                reason = tr("Cannot read %1: %2").arg(shown, source.errorString());
            ok = size >= 0 && packed.write(block.constData(), size) == size;
        }
        ok = ok && !LogFormatConverter::StopAsked();
        packed.close();
        ok = ok && packed.getZipError() == ZIP_OK;
    }
    if (zip.isOpen())
        zip.close();
    ok = ok && zip.getZipError() == ZIP_OK && file.writeFailure().isEmpty() &&
         file.error() == QFileDevice::NoError && !LogFormatConverter::StopAsked();
    if (!ok) {
        if (reason.isEmpty())
            reason = file.failure();
        if (reason.isEmpty())
            reason = tr("ZIP error %1").arg(zip.getZipError());
        if (error.isEmpty() && !LogFormatConverter::StopAsked())
            error = FolderError(folder.path(), reason);
    }
    return ok;
}
