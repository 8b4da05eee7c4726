#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QSqlQuery>
#include <QStringList>

// A section whose one fixed-size payload yields several table rows of the
// derived class's making (GetRowValues). The base writes them, offers a
// CustomTableModel and prints the whole table in a report. Process runs on
// the conversion thread, the rest on the GUI thread; all use the default
// connection.
class QUELVAR4_EXPORT FileSection_CustomTable : public FileSection
{
public:
    explicit FileSection_CustomTable(bool show);
    FileSection_CustomTable(QString table, QString description, QList<RecordItem> *items, bool show);

    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    // The whole table in the bounded pieces of WriteReportRows.
    bool WriteReport(ReportParams params,
                     const std::function<bool(const QStringList &lines)> &piece) override;
    // A new CustomTableModel over the table; the caller owns it.
    QSqlQueryModel *GetModel() override;

    // The texts of row `row` (0, 1, ...), one per field; a list of any other
    // size means there is no such row, and the rows end there.
    virtual QStringList GetRowValues(const QByteArray &data, int row) = 0;

    // The executed query of the hidden fields of `table`.
    QSqlQuery GetQuery(QString table);
};
