/*
 * Reuses the main load chart section, with its own table, description and the chart read from
 * other offsets.
 */
#include "filesection_feat_auxin2_2_07.h"

FileSection_Feat_AuxIn2_2_07::FileSection_Feat_AuxIn2_2_07(bool show) : FileSection_Feat_Main_2_07(show)
{
    table = QStringLiteral("feat_aux_in2");
    description = tr("Cargo ch.(aux in2)");
}

QStringList FileSection_Feat_AuxIn2_2_07::GetRowValues(const QByteArray &data, int row)
{
    // Capacities are read from bytes 0 to 63 and radii from 64 to 127, sixteen floats each.
    return ChartRow(data, row, 0, 64);
}
