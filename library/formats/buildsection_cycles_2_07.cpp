/*
 * Builds the "cycles" table by copying the load-class counters that "kran_life" already holds, one
 * shown integer per class, and shows them as a bar chart.
 */
#include "buildsection_cycles_2_07.h"

#include "filesection_cranelife_2_07.h"

BuildSection_Cycles_2_07::BuildSection_Cycles_2_07(bool show) : FileSection_Cycles13(show)
{
    fileName = QString();
    table = QStringLiteral("cycles");
    type = FileSection::SectionType(BuildSection | BarChartView | LongTermCentre);

    // Inherited fields are dropped, so reach must be recomputed from the new list.
    items.clear();
    for (const QString &label : FileSection_CraneLife_2_07::LoadClasses())
        items << RecordItem(RecordItem::Integer, label, label, QString(), nullptr, RecordItem::Shown);
    reach = ListReach(items);
}

bool BuildSection_Cycles_2_07::Process(const QByteArray &data)
{
    Q_UNUSED(data)
    return CopyTableParamValue(QStringLiteral("kran_life"), table, GetItemsNames());
}
