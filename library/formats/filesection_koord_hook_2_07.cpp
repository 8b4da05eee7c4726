/*
 * Shows the hook polygon of the "koord" payload; all the reading is done by the boom section's
 * PolygonRow.
 */
#include "filesection_koord_hook_2_07.h"

FileSection_Koord_Hook_2_07::FileSection_Koord_Hook_2_07(bool show) : FileSection_Koord_Str_2_07(show)
{
    table = QStringLiteral("koord_hook");
    description = tr("Coordinate protection of hook");
}

QStringList FileSection_Koord_Hook_2_07::GetRowValues(const QByteArray &data, int row)
{
    // Hook count at 169, X bytes 80 to 119, Y bytes 120 to 159.
    return PolygonRow(data, row, 169, 80, 120);
}
