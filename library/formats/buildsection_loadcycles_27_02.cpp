/*
 * Builds "load_cycles" of format 27-2: its fields are the bins
 * FileSection_BaseInfoC_27_02::CycleBins() gives for "ld_", and Process() copies those rows out of
 * "base_info_c" into this table.
 */
#include "buildsection_loadcycles_27_02.h"

#include "filesection_baseinfoc_27_02.h"

BuildSection_LoadCycles_27_02::BuildSection_LoadCycles_27_02(bool show) : FileSection_Cycles13(show)
{
    fileName = QString();
    table = QStringLiteral("load_cycles");
    description = tr("Load cycles");
    type = FileSection::SectionType(BuildSection | BarChartView | LongTermCentre);
    items = FileSection_BaseInfoC_27_02::CycleBins(QStringLiteral("ld_"));
}

bool BuildSection_LoadCycles_27_02::Process(const QByteArray &)
{
    return CopyTableParamValue(QStringLiteral("base_info_c"), table, GetItemsNames());
}
