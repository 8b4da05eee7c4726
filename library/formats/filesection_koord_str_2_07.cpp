/*
 * Reads the "koord" payload as polygons of signed one-byte coordinates. GetRowValues passes the
 * boom's offsets to PolygonRow, and the hook section reuses PolygonRow with its own offsets.
 */
#include "filesection_koord_str_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

constexpr int kPoints = 40;
// The two count bytes at 168 and 169 end the payload.
constexpr int kPayloadSize = 170;

} // namespace

FileSection_Koord_Str_2_07::FileSection_Koord_Str_2_07(bool show) : FileSection_CustomTable(show)
{
    fileName = QStringLiteral("koord");
    table = QStringLiteral("koord_str");
    description = tr("Coordinate protection of boom");
    // A reach of 170 covers both count bytes, so every derived section reads the whole payload.
    reach = kPayloadSize;

    const QString none;
    items << RecordItem(RecordItem::Integer, QStringLiteral("point"), tr("Point"), none, 0, nullptr)
          << RecordItem(RecordItem::Integer, QStringLiteral("x"), tr("X, m"), none, 0, nullptr)
          << RecordItem(RecordItem::Integer, QStringLiteral("y"), tr("Y, m"), none, 0, nullptr);
}

QStringList FileSection_Koord_Str_2_07::GetRowValues(const QByteArray &data, int row)
{
    // Boom count at 168, X bytes 0 to 39, Y bytes 40 to 79.
    return PolygonRow(data, row, 168, 0, 40);
}

QStringList FileSection_Koord_Str_2_07::PolygonRow(const QByteArray &data, int row, int countAt, int xAt,
                                                   int yAt)
{
    if (row < 0 || row >= kPoints || data.size() <= countAt)
        return QStringList();
    // A row equal to the count still passes, so a count of 5 gives six rows, numbered 1 to 6. The
    // count byte is unsigned, and a count above 39 is held to 40 rows by the first check.
    if (row > int(readU8(data.constData(), countAt)))
        return QStringList();
    if (data.size() <= xAt + row || data.size() <= yAt + row)
        return QStringList();
    // Example: boom row 3 prints "4" with the signed bytes at 3 and 43.
    return {QString::number(row + 1), QString::number(readI8(data.constData(), xAt + row)),
            QString::number(readI8(data.constData(), yAt + row))};
}
