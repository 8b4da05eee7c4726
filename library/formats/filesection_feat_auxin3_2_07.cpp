/*
 * Reuses the main load chart section, with its own table, description and the chart read from
 * other offsets.
 */
#include "filesection_feat_auxin3_2_07.h"

FileSection_Feat_AuxIn3_2_07::FileSection_Feat_AuxIn3_2_07(bool show) : FileSection_Feat_Main_2_07(show)
{
    table = QStringLiteral("feat_aux_in3");
    description = tr("Cargo ch.(aux in3)");
}

QStringList FileSection_Feat_AuxIn3_2_07::GetRowValues(const QByteArray &data, int row)
{
    // Capacities are read from bytes 256 to 319 and radii from 320 to 383, ending just before the
    // count byte at 384.
    return ChartRow(data, row, 256, 320);
}
