#pragma once

#include "quelvar4global.h"
#include "section_build.h"

// Documentation of a format's record fields: its report explains every
// state-digit field (caption, digit values, numbered bit names). Writes no
// table and has no model.
class QUELVAR4_EXPORT BuildSection_FieldDesc : public Section_Build
{
public:
    // Works on its own copy of *items; the caller keeps its list.
    BuildSection_FieldDesc(QList<RecordItem> *items, bool show);

    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    // Always null: the section has no view.
    QSqlQueryModel *GetModel() override;
};
