#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

#include "diagrammodel.h"

// "blocks": three counters of overload cycles by load class and their sum, shown as a
// bar chart of the three classes. Process runs on the conversion thread; GetReport and
// GetModel on the GUI thread.
class QUELVAR4_EXPORT FileSection_Blocks : public FileSection_List
{
public:
    explicit FileSection_Blocks(bool show);

    QStringList GetReport(ReportParams params) override;
    // A new chart model without the sum field; the caller owns it. The field list it
    // shows belongs to the section and outlives every model.
    DiagramModel *GetModel() override;

private:
    QList<RecordItem> chartItems;
};
