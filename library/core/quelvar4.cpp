#include "quelvar4.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include "filesection_bboxformat.h"
#include "heldfolder.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"
#include "tempconverteroutput.h"

#include <sys/stat.h>

namespace {
std::function<void()> s_afterInputOpen;
} // namespace

Quelvar4::Quelvar4(QObject *parent)
    : QObject(parent), converter(new LogFormatConverter), archive(nullptr), thread(nullptr)
{
}

Quelvar4::~Quelvar4()
{
    if (thread) {
        thread->wait();
        delete thread;
    }
    delete archive;
    delete converter;
    input.close();
}

bool Quelvar4::startConversion(const QString &inputPath, const QString &outputPath)
{
    // Releasing a running worker would destroy a live thread.
    if (thread && !thread->isFinished()) {
        error = QCoreApplication::translate("QObject", "A conversion is still running");
        return false;
    }

    input.close();
    delete archive;
    archive = nullptr;
    delete thread;
    thread = nullptr;

    input.setFileName(inputPath);
    if (!input.open()) {
        error =
            QCoreApplication::translate("QObject", "Error opening input file %1").arg(input.errorString());
        return false;
    }
    // The archive's folder. Named in the same words as the log's, it is the folder the log's walk
    // held, not looked up again; otherwise it is walked once, as the system reads the path, and
    // it is the log's own folder only when it is that very folder (device and inode). Where that
    // walk fails, the run is refused with its reason: a folder that appears afterwards under the
    // same words is never taken.
    const QString outputFolder = HeldFolder::FolderPart(outputPath);
    HeldFolder folder;
    HeldFolder::RefusedLink link;
    if (outputFolder == HeldFolder::FolderPart(inputPath)) {
        folder = input.folder().duplicate();
    } else {
        folder = HeldFolder::Walk(outputFolder, &link);
        struct stat walked;
        struct stat logs;
        if (folder.isOpen() && ::fstat(folder.handle(), &walked) == 0 &&
            ::fstat(input.folder().handle(), &logs) == 0 && HeldFolder::SameFile(walked, logs))
            folder = input.folder().duplicate();
    }
    if (!folder.isOpen()) {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1").arg(outputPath) +
                QLatin1Char('\n') +
                TempConverterOutput::FolderError(HeldFolder::Shown(outputFolder),
                                                 link.path.isEmpty() ? qt_error_string(folder.openError())
                                                                     : HeldFolder::LinkRefusal(link));
        input.close();
        return false;
    }
    // Refused before anything is written: the archive would take the place of its own log. The
    // name is looked up in the folder the archive would go into, its link followed.
    struct stat log = {};
    struct stat named;
    const bool logKnown = ::fstat(input.handle(), &log) == 0;
    const QByteArray outputName = QFile::encodeName(HeldFolder::NamePart(outputPath));
    if (logKnown && !outputName.isEmpty() &&
        ::fstatat(folder.handle(), outputName.constData(), &named, 0) == 0 &&
        HeldFolder::SameFile(log, named)) {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1").arg(outputPath) +
                QLatin1Char('\n') +
                tr("The output file is the input file %1 itself").arg(QDir::toNativeSeparators(inputPath));
        input.close();
        return false;
    }

    if (s_afterInputOpen)
        s_afterInputOpen();
    archive = new OutputArchive(nullptr);
    archive->outPath = outputPath;
    archive->folder = std::move(folder);
    // No more readable than its log, as gzip keeps a file's mode.
    if (logKnown)
        archive->mode = log.st_mode & 0777;
    // The folder that could not be written, and why, follows the target's name. A target that
    // is no plain file (a device, a pipe, a socket, a folder) is refused before anything is made.
    if (!archive->prepare()) {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1").arg(outputPath) +
                QLatin1Char('\n') + archive->errorString();
        input.close();
        QuelvarThread::DiscardOutput(archive);
        return false;
    }

    // The worker copies the input into the archive first: a copy of a large log takes a while
    // and is stopped as the rest of the conversion is. It copies the file just checked, as large
    // as it is now, and reads the records from that copy.
    thread = new QuelvarThread(&input, archive, converter, nullptr);
    thread->source = &input;
    thread->sourceSize = input.size();
    thread->start(QThread::InheritPriority);
    error = QString();
    return true;
}

void Quelvar4::setAfterInputOpen(std::function<void()> hook)
{
    s_afterInputOpen = std::move(hook);
}

bool Quelvar4::isFinished() const
{
    return !thread || thread->isFinished();
}

bool Quelvar4::isOk() const
{
    if (!error.isNull() || !thread)
        return false;
    return thread->error.isNull();
}

QString Quelvar4::errorString() const
{
    if (!error.isNull())
        return error;
    if (thread)
        return thread->error;
    return QString();
}

QString Quelvar4::status() const
{
    if (!thread)
        return tr("Not started");
    return thread->status;
}

bool Quelvar4::InitConverterFromTmv4()
{
    FileSection_BBoxFormat format(true);
    const int major = format.GetValue(FileSection_BBoxFormat::BBoxFormatValueTypes(0)).toInt();
    const int minor = format.GetValue(FileSection_BBoxFormat::BBoxFormatValueTypes(1)).toInt();
    const bool ok = converter->SelectFormat(unsigned(major), unsigned(minor));
    if (ok)
        qDebug().noquote() << QStringLiteral("Select tmv4 format %1-%2").arg(major).arg(minor);
    else
        qDebug().noquote() << QStringLiteral("Unsupported format %1-%2").arg(major).arg(minor);
    return ok;
}
