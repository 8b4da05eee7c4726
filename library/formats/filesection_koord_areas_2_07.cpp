/*
 * Shows the two protected areas stored after both polygons in the "koord" payload. It keeps the
 * boom section's file name and reach, and sets its own table name and two columns.
 */
#include "filesection_koord_areas_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// The area bytes 160 to 167 lie between the hook's Y bytes and the count bytes at 168.
constexpr int kAreasAt = 160;
constexpr int kAreas = 2;

} // namespace

FileSection_Koord_Areas_2_07::FileSection_Koord_Areas_2_07(bool show) : FileSection_Koord_Str_2_07(show)
{
    table = QStringLiteral("koord_areas");
    description = tr("Areas");

    const QString none;
    // The inherited point, X and Y columns are dropped, so each row has just the area name and its
    // coordinates.
    items.clear();
    items << RecordItem(RecordItem::Integer, QStringLiteral("prm"), tr("Parameter"), none, 0, nullptr)
          << RecordItem(RecordItem::Integer, QStringLiteral("coord"), tr("Coordinates, m"), none, 0, nullptr);
}

QStringList FileSection_Koord_Areas_2_07::GetRowValues(const QByteArray &data, int row)
{
    // Four signed bytes per area: first X, second X, first Y, second Y.
    const int at = kAreasAt + 4 * row;
    // Row 1 starts at 164 and so needs at least 168 bytes. A shorter payload shows only Area-1, or
    // no rows at all.
    if (row < 0 || row >= kAreas || data.size() < at + 4)
        return QStringList();
    const char *bytes = data.constData();
    // Example: area bytes 3, 7, -2, 5 print "(3, -2), (7, 5)".
    return {QStringLiteral("%1-%2").arg(tr("Area"), QString::number(row + 1)),
            QStringLiteral("(%1, %2), (%3, %4)")
                .arg(readI8(bytes, at))
                .arg(readI8(bytes, at + 2))
                .arg(readI8(bytes, at + 1))
                .arg(readI8(bytes, at + 3))};
}
