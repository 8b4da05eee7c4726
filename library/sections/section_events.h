#pragma once

#include "eventgraph.h"
#include "filesection_records.h"
#include "quelvar4global.h"

// The "events" table of a format: built from the stored "tpchr" rows after that section
// has been written, either by copying the rows that its rule group remarked, or by running
// a state-change graph over them (one row per change, with the text in the "Event" column).
// A build section: the conversion calls Process once with empty data. The group or graph
// given to a constructor belongs to the format that built it.
class QUELVAR4_EXPORT Section_Events : public FileSection_Records
{
public:
    Section_Events(QList<RecordItem> *items, EventCondGroup *group, bool show);
    Section_Events(QList<RecordItem> *items, EventGraph *graph, bool show);
    explicit Section_Events(bool show);

    void AddEventRecordItem();

    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    QSqlQueryModel *GetModel() override;

    bool CopyFromTpchr();
    bool ProcessGraph();

    EventGraph *graph;
    int eventColumn;
};
