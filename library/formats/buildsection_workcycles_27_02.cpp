/*
 * Builds "work_cycles" of format 27-2: its fields are the bins
 * FileSection_BaseInfoC_27_02::CycleBins() gives for "ref_", and Process() copies those rows out
 * of "base_info_c" into this table.
 */
#include "buildsection_workcycles_27_02.h"

#include "filesection_baseinfoc_27_02.h"

BuildSection_WorkCycles_27_02::BuildSection_WorkCycles_27_02(bool show) : FileSection_Cycles13(show)
{
    fileName = QString();
    table = QStringLiteral("work_cycles");
    description = tr("Work cycles");
    type = FileSection::SectionType(BuildSection | BarChartView | LongTermCentre);
    items = FileSection_BaseInfoC_27_02::CycleBins(QStringLiteral("ref_"));
}

// The record bytes are unused; the rows come from an already written table.
bool BuildSection_WorkCycles_27_02::Process(const QByteArray &)
{
    return CopyTableParamValue(QStringLiteral("base_info_c"), table, GetItemsNames());
}
