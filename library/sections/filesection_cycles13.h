#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

#include "diagrammodel.h"

// "cycles": thirteen counters of work cycles by load class, shown as a bar chart.
// Derived build sections replace the table and the fields and keep the report and
// the chart, which work on whatever table and field list the section holds.
// Process runs on the conversion thread; GetReport and GetModel on the GUI thread.
class QUELVAR4_EXPORT FileSection_Cycles13 : public FileSection_List
{
public:
    explicit FileSection_Cycles13(bool show);

    QStringList GetReport(ReportParams params) override;
    // A new chart model over the table and this section's field list; the caller owns it.
    DiagramModel *GetModel() override;

    // The two-row counter table of a report: the stored counts, then the class labels.
    static QStringList CounterReport(const QString &description, const QString &table,
                                     const QList<RecordItem> &items);
};
