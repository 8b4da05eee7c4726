#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "quelvar4global.h"

class AbstractConverterInput;
class AbstractConverterOutput;
class LogFormat;

// The registry of every log format version the library knows, the selected one, and the
// conversion of one log as a machine of steps: create the database, fill it section by
// section from the input, close it. Built once by its owner (the facade, or the viewer for
// a remote load) on the GUI thread; stepped by one thread at a time, without a lock.
// Owns the format objects; input and output are set by the user of the converter.
class QUELVAR4_EXPORT LogFormatConverter
{
public:
    LogFormatConverter();
    ~LogFormatConverter();

    bool SelectFormat(unsigned int major, unsigned int minor);
    bool IsFormatAvaliable(unsigned int major, unsigned int minor) const;
    LogFormat *CurrentFormat() const;

    // One step per call; the caller repeats while it returns true. Four calls make a run:
    // true (database created), true (filled), true (closed), false (complete).
    bool ConversionStep();
    bool CreateNewDatabase();
    bool FillRecordsDatabase();
    bool ProcessOneRecord(int index, QByteArray data);
    bool ProcessBuildSection(int index);
    int FindSectionIndex(QString name) const;

    // Whether the last run could not create its database, or the database itself failed while
    // it was filled (full, I/O error, read-only, out of memory, a lost commit: DbQuery::Fault).
    // ConversionStep returns false both at the end of a run and on a failed step; this tells
    // the two apart for the parts of the run that make the output unusable. A section whose
    // bytes are bad is skipped and fails nothing.
    bool DatabaseFailed() const { return databaseFault; }
    // Why: "Error writing the log database in <folder>: <the database's reason>", translated.
    QString DatabaseError() const;
    // Whether the last run was stopped: StopAsked held at any step, between records, inside a
    // statement or between sections.
    bool Stopped() const;
    // Whether the conversion on the calling thread must stop now: its thread was asked to stop
    // (QThread::requestInterruption) or a stop signal ended the statements
    // (DbQuery::QueriesStopped). The one stop check of a conversion, for the parts that run it
    // without a converter at hand (copying the log, packing the archive) as well.
    static bool StopAsked();

    static int getLongTermInfoTable(const QString &key);
    static bool insertOrUpdateInfoRecord(const QString &tableKey, const QString &key, const QString &name,
                                         const QString &value);
    static bool appendDeviceInfoRecord(const QString &key, const QString &name, const QString &value);
    static QString getOutputFileName(const QString &model, const QString &number, const QDateTime &time);
    static QString bitChangeDescription(const QString &name, unsigned int oldState, unsigned int newState,
                                        unsigned int);

    QList<LogFormat *> formats;
    int current;
    AbstractConverterInput *input;
    AbstractConverterOutput *output;
    QString status;
    int step;

private:
    Q_DISABLE_COPY(LogFormatConverter)
    // The conversion steps in order; `step` counts them.
    enum Step
    {
        CreateDatabaseStep = 0,
        FillDatabaseStep = 1,
        CloseDatabaseStep = 2
    };
    bool RunStep(int which);
    // Takes a fault the database noted since it was opened; true when there is one.
    bool TakeDatabaseFault();

    bool databaseFault;
    QString databaseReason;
    bool stopped;
};
