#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "inputlogfile.h"
#include "quelvar4global.h"

class LogFormatConverter;
class OutputArchive;
class QuelvarThread;

// The library's entry point for the viewer: owns the format registry, converts a container
// file (*.zkt) into an archive (*.tmv4) on a worker thread, and selects the format of an
// archive the viewer has opened. GUI thread only. While a worker runs, the caller only polls
// isFinished(); the outcome (isOk, errorString) is meaningful once it is true.
class QUELVAR4_EXPORT Quelvar4 : public QObject
{
    Q_OBJECT

public:
    explicit Quelvar4(QObject *parent = nullptr);
    // Waits for a running worker before releasing it.
    ~Quelvar4() override;

    // Starts a worker; false (with errorString) when the input cannot be opened or is no plain
    // file, the output's folder cannot be walked to, the output is the input itself, the output
    // cannot be prepared, or a worker is still running. Nothing here waits on the input: the
    // worker copies it.
    bool startConversion(const QString &inputPath, const QString &outputPath);
    bool isFinished() const;
    bool isOk() const;
    QString errorString() const;
    QString status() const;
    // Selects the format stored in the "format" table of the database open on the default connection.
    bool InitConverterFromTmv4();

    // For tests: called once the input is open and its folder held, before the archive is
    // prepared in that folder; an empty hook for none.
    static void setAfterInputOpen(std::function<void()> hook);

    LogFormatConverter *converter;
    InputLogFile input;
    OutputArchive *archive;
    QuelvarThread *thread;
    QString error;
};
