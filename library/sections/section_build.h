#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QSqlQuery>
#include <QStringList>

// A parameter list gathered from the parameter tables of other sections of the
// same format: each gathered field remembers the table it is read from. Writes
// nothing itself; derived sections may override Process to build a table.
// Filled by the format right after construction; read on the GUI thread.
class QUELVAR4_EXPORT Section_Build : public FileSection
{
public:
    explicit Section_Build(bool show);

    // All fields of the section, each with the section's table.
    void AppendRecords(FileSection *section);
    // The fields of the section with these names, in the order of `names`.
    void AppendRecords(FileSection *section, QStringList names);
    // The fields at positions first..last (inclusive); nothing for a bad range.
    void AppendRecords(FileSection *section, int first, int last);

    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    // A new ListModelBuild over the gathered fields; the caller owns it.
    QSqlQueryModel *GetModel() override;

    // The executed query of the gathered (param, value) rows, in field order.
    QSqlQuery GetQuery();

    // Source table of each field, at the same position as in `items`.
    QStringList tables;
};
