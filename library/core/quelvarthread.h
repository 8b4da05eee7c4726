#pragma once

#include <QString>
#include <QThread>

#include "quelvar4global.h"

class AbstractConverterInput;
class QFile;
class LogFormatConverter;
class OutputArchive;

// The worker of one container conversion: reads the container's "format" section, selects
// the registered format, runs the conversion steps and packs the archive. The facade hands
// it the converter, the input and the archive before start() and reads them, and the texts
// below, only after the thread has finished. Owns none of the three.
class QUELVAR4_EXPORT QuelvarThread : public QThread
{
    Q_OBJECT

public:
    QuelvarThread(AbstractConverterInput *input, OutputArchive *archive, LogFormatConverter *converter,
                  QObject *parent = nullptr);

    bool ReadFormatSection(unsigned int *major, unsigned int *minor);

    // Removes what a stopped conversion left: the temporary folder and the archive's own
    // partial file. Files that were there before are never touched.
    static void DiscardOutput(OutputArchive *archive);

    LogFormatConverter *converter;
    AbstractConverterInput *input;
    OutputArchive *archive;
    QString error;
    QString status;
    // The input file, open for reading, copied into the archive as "source.zkt" before anything
    // else, from its start up to sourceSize bytes (its size when it was checked); nothing is
    // copied when null. It is then opened again on the copy, so the records come from the
    // bytes the archive keeps (the input given should be this file). A failed copy ends the run
    // with "Error preparing output file" and the archive's outPath. Not owned; the worker alone
    // reads it while it runs.
    QFile *source = nullptr;
    qint64 sourceSize = 0;

protected:
    void run() override;

private:
    bool CopySource();
};
