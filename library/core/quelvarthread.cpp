#include "quelvarthread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include "abstractconverterinput.h"
#include "dbquery.h"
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
    archive->discard();
}

void QuelvarThread::run()
{
    if (source && !CopySource())
        return;
    // A file of no byte has no format to look for: it is said to be empty, not unknown.
    if (source && sourceSize == 0) {
        error = tr("The log file is empty");
        DiscardOutput(archive);
        return;
    }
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

    // A stop signal ends the statements at once (DbQuery::StopQueries), before the GUI thread has
    // read it and asked this thread to stop: a section cut short that way would otherwise pass
    // for a section of bad input, and the shortened log be published as converted.
    if (converter->Stopped()) {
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
    if (archive && archive->finalize())
        return;
    const QString reason = archive ? archive->errorString() : QString();
    if (LogFormatConverter::StopAsked()) {
        error = tr("Conversion stopped");
    } else {
        error = tr("Output archive creation fault");
        if (!reason.isEmpty())
            error += QLatin1Char('\n') + reason;
    }
}

bool QuelvarThread::CopySource()
{
    // The records are read from the copy, so the tables come from the bytes the archive keeps,
    // whatever happens to the input meanwhile.
    const QString name = QStringLiteral("source.zkt");
    if (archive && archive->copyFile(*source, sourceSize, name)) {
        source->close();
        if (archive->openFile(name, *source))
            return true;
    }
    if (LogFormatConverter::StopAsked()) {
        error = tr("Conversion stopped");
    } else {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1")
                    .arg(archive ? archive->outPath : QString());
        if (archive)
            error += QLatin1Char('\n') + archive->errorString();
    }
    DiscardOutput(archive);
    return false;
}
