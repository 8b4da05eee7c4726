#include "quelvar4.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "filesection_bboxformat.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"

namespace {
// A fresh name beside the target, where the archive is written until it is complete.
QString partialPath(const QString &target)
{
    QString path;
    do {
        path = QStringLiteral("%1.%2.part")
                   .arg(target)
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    } while (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    return path;
}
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

    archive = new OutputArchive(nullptr);
    archive->outPath = partialPath(outputPath);

    input.setFileName(inputPath);
    if (!input.QFile::open(QIODevice::ReadOnly)) {
        error =
            QCoreApplication::translate("QObject", "Error opening input file %1").arg(input.errorString());
        return false;
    }

    // An archive without its source is no archive: a failed copy fails the start. The folder that
    // could not be written, and why, follows the target's name.
    if (!archive->prepare() || !archive->copyFile(inputPath, QStringLiteral("source.zkt"))) {
        error = QCoreApplication::translate("QObject", "Error preparing output file %1").arg(outputPath) +
                QLatin1Char('\n') + archive->errorString();
        input.close();
        QuelvarThread::DiscardOutput(archive);
        return false;
    }

    thread = new QuelvarThread(&input, archive, converter, nullptr);
    thread->target = outputPath;
    thread->start(QThread::InheritPriority);
    error = QString();
    return true;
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
