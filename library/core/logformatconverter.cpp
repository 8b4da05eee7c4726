/*
 * Owns every format FormatRegistry builds, selects one by its version pair and converts one log
 * through three steps that ConversionStep hands to RunStep in turn. The fill step walks the
 * selected format's sections, feeding each the bytes the input gives for it, while the database
 * opened by the create step takes the rows. A fault of the database is kept in databaseFault and
 * databaseReason from the moment TakeDatabaseFault sees it until the next create step. A stop
 * comes from the thread's interruption request or from DbQuery::QueriesStopped, and is checked
 * between sections and between records.
 */
#include "logformatconverter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVariant>
#include <QVector>

#include "abstractconverterinput.h"
#include "abstractconverteroutput.h"
#include "dbquery.h"
#include "filesection.h"
#include "filesection_records.h"
#include "formatregistry.h"
#include "logformat.h"

LogFormatConverter::LogFormatConverter()
    : current(-1), input(nullptr), output(nullptr), step(0), databaseFault(false), stopped(false)
{
    // The format objects are owned here and deleted in the destructor.
    formats = FormatRegistry::Build();
}

LogFormatConverter::~LogFormatConverter()
{
    qDeleteAll(formats);
    formats.clear();
}

bool LogFormatConverter::SelectFormat(unsigned int major, unsigned int minor)
{
    for (int i = 0; i < formats.size(); ++i) {
        if (formats.at(i)->major == major && formats.at(i)->minor == minor) {
            current = i;
            return true;
        }
    }
    // With no match nothing is selected, so CurrentFormat gives null and the fill step fails.
    current = -1;
    return false;
}

bool LogFormatConverter::IsFormatAvaliable(unsigned int major, unsigned int minor) const
{
    for (const LogFormat *format : formats)
        if (format->major == major && format->minor == minor)
            return true;
    return false;
}

LogFormat *LogFormatConverter::CurrentFormat() const
{
    if (current < 0 || current >= formats.size())
        return nullptr;
    return formats.at(current);
}

bool LogFormatConverter::ConversionStep()
{
    // Starting from step 0: calls run which 0, 1 and 2 (step becomes 1, 2, 3), then which 3 hits
    // the default and fails, setting step 4. The call after that, or after any failed step, finds
    // step above 3 and starts a new run at creation with step 1.
    if (step > 3) {
        step = 1;
        return RunStep(CreateDatabaseStep);
    }
    const int which = step;
    ++step;
    return RunStep(which);
}

bool LogFormatConverter::RunStep(int which)
{
    bool ok = false;
    switch (which) {
    case CreateDatabaseStep:
        // Each run starts with no fault, no reason and no stop noted from the run before.
        databaseFault = false;
        databaseReason.clear();
        stopped = false;
        ok = CreateNewDatabase();
        if (!ok) {
            databaseFault = true;
            // A reason the creation set itself is kept; otherwise the database's own. The
            // connection is closed so that the next run opens its own.
            if (databaseReason.isEmpty())
                databaseReason = DbQuery::Fault();
            DbQuery::CloseDatabase();
        }
        break;
    case FillDatabaseStep:
        ok = FillRecordsDatabase();
        // A stop may also have failed the statement it cut short: the stop is the reason.
        stopped = !ok && Stopped();
        // The database is closed whatever the outcome, so that the folder can be packed
        // and removed and the connection does not outlive the thread that opened it.
        if (!ok)
            DbQuery::CloseDatabase();
        break;
    case CloseDatabaseStep:
        // The close step fails when a fault was noted during the run; the database is closed
        // either way.
        ok = !TakeDatabaseFault();
        DbQuery::CloseDatabase();
        break;
    default:
        ok = false;
        break;
    }
    if (!ok)
        step = 4;
    return ok;
}

bool LogFormatConverter::Stopped() const
{
    // The latched flag keeps a stop of the fill step visible after the thread's request or the
    // query stop has passed.
    return stopped || StopAsked();
}

bool LogFormatConverter::StopAsked()
{
    return QThread::currentThread()->isInterruptionRequested() || DbQuery::QueriesStopped();
}

bool LogFormatConverter::CreateNewDatabase()
{
    if (!output)
        return false;
    const QString name = QStringLiteral("records.sqlite3");
    // Made and then opened through the output's folder as the output names it, never by a
    // second look up of the folder's path.
    QFile *file = output->createFile(name);
    if (!file) {
        databaseReason = output->errorString();
        if (databaseReason.isEmpty())
            databaseReason = QCoreApplication::translate("LogFormatConverter", "the file could not be made");
        return false;
    }
    // The path is taken before the file object is deleted; the database is then opened by that
    // path.
    const QString path = file->fileName();
    file->close();
    delete file;
    if (!DbQuery::OpenDatabase(path)) {
        databaseReason = DbQuery::Fault();
        if (databaseReason.isEmpty())
            databaseReason = QCoreApplication::translate("LogFormatConverter", "the database does not open");
        return false;
    }
    // A scratch file until it is packed: no syncs and an in-memory journal leave its
    // contents as they are and spare one disk flush per commit.
    DbQuery::Exec(QStringLiteral("PRAGMA synchronous = OFF"));
    DbQuery::Exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    return DbQuery::Fault().isEmpty();
}

bool LogFormatConverter::FillRecordsDatabase()
{
    LogFormat *format = CurrentFormat();
    if (!format) {
        qDebug("Format not selected!");
        return false;
    }
    if (!input)
        return false;

    QElapsedTimer timer;
    timer.start();
    bool result = true;
    // Sections run in the format's order; a type with several bits is handled as build first, then
    // record, then whole.
    for (int i = 0; i < format->sections.size(); ++i) {
        // A database that failed is not filled further; its rows could not be trusted.
        if (TakeDatabaseFault())
            return false;
        if (Stopped())
            break;
        FileSection *section = format->sections.at(i);
        qDebug().noquote() << section->table;
        const int type = int(section->type);
        if (type & FileSection::BuildSection) {
            // A build section gets empty data; its outcome only logs a warning and never fails the
            // run.
            ProcessBuildSection(i);
        } else if (type & FileSection::RecordSection) {
            unsigned int recordSize = 0;
            unsigned int recordCount = 0;
            if (!input->openRecordSection(section->fileName.toLocal8Bit(), false, &recordSize,
                                          &recordCount)) {
                qWarning().noquote() << QStringLiteral("NOT GET LOG SECTION %1").arg(section->table);
                // A record section the input does not have is skipped with a warning; the run goes
                // on and can still succeed.
                continue;
            }
            FileSection_Records *records = dynamic_cast<FileSection_Records *>(section);
            if (records)
                records->StartProcess();
            while (!Stopped() && input->hasMoreRecords()) {
                // A bad record ends its section, not the run: result is left as it was.
                if (!ProcessOneRecord(i, input->readNextRecord()))
                    break;
            }
            // Only FileSection_Records sections are committed and have their events processed.
            if (!records)
                continue;
            if (!records->EndProcess())
                qWarning("Error committing section %s", qPrintable(section->table));
            if (TakeDatabaseFault())
                return false;
            if (!records->ProcessEvents())
                qWarning("Error processing events from %s", qPrintable(section->table));
        } else if (type & FileSection::WholeSection) {
            const QByteArray data = input->readSection(section->fileName.toLocal8Bit());
            // ProcessOneRecord runs before result is read, so every whole section is processed
            // even after one has failed, and any failure makes the fill fail.
            result = ProcessOneRecord(i, data) && result;
        }
    }
    qDebug("Time elapsed for parce TMV file: %d ms", int(timer.elapsed()));
    // A stop that broke the loop fails the fill, even when every section done so far succeeded.
    if (Stopped())
        return false;
    return !TakeDatabaseFault() && result;
}

bool LogFormatConverter::TakeDatabaseFault()
{
    // Once noted, the fault stays until the create step clears it, whatever DbQuery::Fault says
    // later.
    if (databaseFault)
        return true;
    const QString fault = DbQuery::Fault();
    if (fault.isEmpty())
        return false;
    databaseFault = true;
    databaseReason = fault;
    return true;
}

QString LogFormatConverter::DatabaseError() const
{
    if (!databaseFault)
        return QString();
    // The folder is the one the output names for the database file; it is empty when no output is
    // set.
    const QString folder =
        output ? QFileInfo(output->getAbsoluteFileName(QStringLiteral("records.sqlite3"))).absolutePath()
               : QString();
    return QCoreApplication::translate("LogFormatConverter", "Error writing the log database in %1: %2")
        .arg(QDir::toNativeSeparators(folder), databaseReason);
}

bool LogFormatConverter::ProcessOneRecord(int index, QByteArray data)
{
    LogFormat *format = CurrentFormat();
    if (!format || index < 0 || index >= format->sections.size())
        return false;
    FileSection *section = format->sections.at(index);
    // Process runs first; data that comes back empty still counts as a failure, even when Process
    // accepted it.
    const bool ok = section->Process(data) && !data.isEmpty();
    if (!ok)
        qWarning("Error processing section %s", qPrintable(section->table));
    return ok;
}

bool LogFormatConverter::ProcessBuildSection(int index)
{
    LogFormat *format = CurrentFormat();
    if (!format || index < 0 || index >= format->sections.size())
        return false;
    FileSection *section = format->sections.at(index);
    const bool ok = section->Process(QByteArray());
    if (!ok)
        qWarning("Error processing section %s", qPrintable(section->table));
    return ok;
}

int LogFormatConverter::FindSectionIndex(QString name) const
{
    const LogFormat *format = CurrentFormat();
    if (!format)
        return -1;
    // Names are compared as local 8-bit bytes, not as QStrings.
    const QByteArray wanted = name.toLocal8Bit();
    for (int i = 0; i < format->sections.size(); ++i)
        if (format->sections.at(i)->table.toLocal8Bit() == wanted)
            return i;
    return -1;
}

int LogFormatConverter::getLongTermInfoTable(const QString &key)
{
    return DbQuery::GetLongTermInfoTable(key);
}

bool LogFormatConverter::insertOrUpdateInfoRecord(const QString &tableKey, const QString &key,
                                                  const QString &name, const QString &value)
{
    return DbQuery::InsertOrUpdateInfoRecord(tableKey, key, name, value);
}

bool LogFormatConverter::appendDeviceInfoRecord(const QString &key, const QString &name, const QString &value)
{
    return insertOrUpdateInfoRecord(QStringLiteral("device_info"), key, name, value);
}

QString LogFormatConverter::getOutputFileName(const QString &model, const QString &number,
                                              const QDateTime &time)
{
    // The whole name goes through SafeFileName: a '/' in the model becomes '_', while the dot
    // before "tmv" stays, since only leading dots are replaced; the time is written with hyphens.
    return LogFormat::SafeFileName(
        QStringLiteral("%1 \u2116%2 %3.tmv")
            .arg(model, number, time.toString(QStringLiteral("yyyy-MM-dd hh-mm"))));
}

QString LogFormatConverter::bitChangeDescription(const QString &name, unsigned int oldState,
                                                 unsigned int newState, unsigned int)
{
    struct Change
    {
        unsigned int from;
        unsigned int to;
        const char *text;
    };
    // Transitions between states 0 to 3; a pair with equal states or one not listed gives an empty
    // string. The fourth argument is not used.
    static const Change changes[] = {
        {0, 1, QT_TRANSLATE_NOOP("QObject", "%1 ON")},
        {0, 2, QT_TRANSLATE_NOOP("QObject", "%1 IGN")},
        {0, 3, QT_TRANSLATE_NOOP("QObject", "%1 ON; %1 Bypass ON")},
        {1, 0, QT_TRANSLATE_NOOP("QObject", "%1 OFF")},
        {1, 2, QT_TRANSLATE_NOOP("QObject", "%1 IGN")},
        {1, 3, QT_TRANSLATE_NOOP("QObject", "%1 Bypass ON")},
        {2, 0, QT_TRANSLATE_NOOP("QObject", "%1 OFF")},
        {2, 1, QT_TRANSLATE_NOOP("QObject", "%1 ON")},
        {2, 3, QT_TRANSLATE_NOOP("QObject", "%1 Bypass ON")},
        {3, 0, QT_TRANSLATE_NOOP("QObject", "%1 Bypass OFF; %1 OFF")},
        {3, 1, QT_TRANSLATE_NOOP("QObject", "%1 Bypass OFF")},
        {3, 2, QT_TRANSLATE_NOOP("QObject", "%1 Bypass OFF; %1 IGN")},
    };
    for (const Change &change : changes)
        if (change.from == oldState && change.to == newState)
            return QCoreApplication::translate("QObject", change.text).replace(QLatin1String("%1"), name);
    return QString();
}
