#include "quelvarthread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "abstractconverterinput.h"
#include "filesection_bboxformat.h"
#include "logformatconverter.h"
#include "outputarchive.h"

QuelvarThread::QuelvarThread(AbstractConverterInput *input, OutputArchive *archive,
                             LogFormatConverter *converter, QObject *parent)
    : QThread(parent), converter(converter), input(input), archive(archive)
{
}

bool QuelvarThread::ReadFormatSection(unsigned int *major, unsigned int *minor)
{
    if (!input)
        return false;
    return FileSection_BBoxFormat::ReadVersion(input->readSection(QByteArrayLiteral("format")), major, minor);
}

void QuelvarThread::DiscardOutput(OutputArchive *archive)
{
    if (!archive)
        return;
    if (archive->placeholder) {
        archive->placeholder->close();
        archive->placeholder->remove();
        delete archive->placeholder;
        archive->placeholder = nullptr;
    }
    // The base class's finalize removes the folder without packing it.
    archive->TempConverterOutput::finalize();
}

void QuelvarThread::run()
{
    if (source && !CopySource())
        return;
    unsigned int major = 0;
    unsigned int minor = 0;
    if (!ReadFormatSection(&major, &minor)) {
        error = tr("format not found");
        DiscardOutput(archive);
        return;
    }
    const QString major3 = QStringLiteral("%1").arg(major, 3, 10, QLatin1Char('0'));
    const QString minor2 = QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    if (!converter->SelectFormat(major, minor)) {
        error = tr("Unsupported format %1-%2").arg(major3, minor2);
        DiscardOutput(archive);
        return;
    }
    qDebug().noquote() << QStringLiteral("Format %1-%2").arg(major3, minor2);

    converter->input = input;
    converter->output = archive;
    qDebug("START CONVERSION");
    while (converter->ConversionStep())
        status = converter->status;

    if (converter->Stopped() || isInterruptionRequested()) {
        error = tr("Conversion stopped");
        DiscardOutput(archive);
        return;
    }
    if (converter->DatabaseFailed()) {
        // Named while the folder is still there.
        error = converter->DatabaseError();
        DiscardOutput(archive);
        return;
    }
    QString reason;
    if (!archive || !archive->finalize()) {
        reason = archive ? archive->errorString() : QString();
    } else if (!PublishArchive()) {
        const QString system = qt_error_string(); // read before another call can change it
        reason = OutputArchive::TargetRefusal(target);
        if (reason.isEmpty())
            reason = TempConverterOutput::FolderError(QFileInfo(target).absolutePath(), system);
    } else {
        return;
    }
    if (isInterruptionRequested()) {
        error = tr("Conversion stopped");
    } else {
        error = tr("Output archive creation fault");
        if (!reason.isEmpty())
            error += QLatin1Char('\n') + reason;
    }
    if (archive && archive->outPath != target)
        QFile::remove(archive->outPath);
}

bool QuelvarThread::CopySource()
{
    if (archive && archive->copyFile(*source, sourceSize, QStringLiteral("source.zkt")))
        return true;
    if (isInterruptionRequested()) {
        error = tr("Conversion stopped");
    } else {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1").arg(target);
        if (archive)
            error += QLatin1Char('\n') + archive->errorString();
    }
    DiscardOutput(archive);
    return false;
}

bool QuelvarThread::PublishArchive()
{
    if (target.isEmpty() || target == archive->outPath)
        return true;
    // What took the target's place meanwhile is not replaced.
    if (!OutputArchive::TargetRefusal(target).isEmpty())
        return false;
    if (!OutputArchive::ReplaceFile(archive->outPath, target))
        return false;
    // The archive is on the disk; its new name is too only once the folder is.
    if (!OutputArchive::SyncFolder(QFileInfo(target).absolutePath()))
        qWarning("The folder of %s could not be flushed to the disk", qPrintable(target));
    return true;
}
