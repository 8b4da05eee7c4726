#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QStringList>

// A section that holds one fixed-size record of parameters and keeps it as a
// two-column table (param, value), one row per field. Concrete list sections
// override Process() with one FillTableParamValue() call of their payload size.
// Built with its format on the GUI thread; Process runs on the conversion
// thread, GetReport/GetModel on the GUI thread, all on the default connection.
class QUELVAR4_EXPORT FileSection_List : public FileSection
{
public:
    explicit FileSection_List(bool show);
    FileSection_List(QString table, QString description, QList<RecordItem> *items, bool show);

    // The base stores nothing: a list section that does not override this fails.
    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    // A new ListModel over the table; the caller owns it.
    QSqlQueryModel *GetModel() override;

    // Decodes the payload (exactly size bytes) and writes one row per field.
    bool FillTableParamValue(const QByteArray &data, unsigned int size);
    // Copies the rows of the named parameters (all rows for an empty list),
    // ids included, from one parameter table into another.
    static bool CopyTableParamValue(QString from, QString to, QStringList params);
};
