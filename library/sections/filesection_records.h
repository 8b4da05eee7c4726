#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QDateTime>
#include <QPair>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

class EventCondGroup;
class RowInserter;

// A section of fixed-size records, stored one row per record (id, then one
// column per field). The converter calls StartProcess, Process per record,
// EndProcess and ProcessEvents in that order on the thread that holds the
// default connection; GetQuery/GetReport/GetModel run on the GUI thread.
// A group passed to the constructor belongs to the format that built it;
// otherwise the section owns its own empty group.
class QUELVAR4_EXPORT FileSection_Records : public FileSection
{
public:
    explicit FileSection_Records(bool show);
    FileSection_Records(QString name, QString description, QList<RecordItem> *items, bool show);
    FileSection_Records(QString name, QString description, QList<RecordItem> *items, unsigned long number,
                        bool show);
    FileSection_Records(QString name, QString description, QList<RecordItem> *items, EventCondGroup *group,
                        bool show);
    ~FileSection_Records();

    FileSection_Records(const FileSection_Records &) = delete;
    FileSection_Records &operator=(const FileSection_Records &) = delete;

    // Appends the text field "Remark" (always stored as NULL) unless the list has one.
    void AddRemarkRecordItem();

    // Creates the table if needed, prepares the insert and opens a transaction.
    bool StartProcess();
    // One raw record. False for an empty record, a failed insert or a failed
    // block commit; erased and rejected records are skipped with true.
    bool Process(const QByteArray &record) override;
    // Commits the last block and indexes RecordDate (when the list has it). False also when
    // any commit of the run failed: rows were lost and the conversion must not count as a success.
    bool EndProcess();
    // Evaluates eventGroup over the stored rows and writes the texts into "Remark".
    bool ProcessEvents();

    // The executed query of the given fields of the rows whose RecordDate lies in range.
    static QSqlQuery GetQuery(QString table, QList<RecordItem> *items, QPair<QDateTime, QDateTime> range);

    // A new TableModel over the table; the caller owns it.
    QSqlQueryModel *GetModel() override;
    QStringList GetReport(ReportParams params) override;
    // The report in the bounded pieces of WriteReportRows. A derived section with a report of
    // its own overrides this too.
    bool WriteReport(ReportParams params,
                     const std::function<bool(const QStringList &lines)> &piece) override;

    EventCondGroup *eventGroup;
    unsigned long number;
    int recordCounter;

protected:
    // Stores one row of texts, one per field, through the insert that StartProcess prepared.
    bool InsertRow(const QStringList &values);

    // Counts one record; before every block of 500 the open block is committed and a
    // new transaction begun. False when that fails: the section stops and the run fails.
    bool CountRecord();

private:
    void CreateDateIndex();
    void init(QString name, QString description, QList<RecordItem> *items);

    std::unique_ptr<EventCondGroup> ownGroup;
    // The insert of Process, prepared by StartProcess and released by EndProcess.
    std::unique_ptr<RowInserter> inserter;
    bool commitFailed = false;
};
