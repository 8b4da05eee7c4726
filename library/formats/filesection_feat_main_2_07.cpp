#include "filesection_feat_main_2_07.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

constexpr int kCountAt = 384;
constexpr int kPoints = 16;

// Values above 10000 mean no point.
QString chartValue(float value)
{
    return QVariant(value > 10000.0f ? 0.0f : value).toString();
}

} // namespace

FileSection_Feat_Main_2_07::FileSection_Feat_Main_2_07(bool show) : FileSection_CustomTable(show)
{
    fileName = QStringLiteral("feat");
    table = QStringLiteral("feat_main");
    description = tr("Cargo ch.(main)");
    // The count byte ends what the three charts read.
    reach = kCountAt + 1;

    items << RecordItem(RecordItem::Number, QStringLiteral("R"), tr("Radius, m"), tr("m"), 2, nullptr)
          << RecordItem(RecordItem::Number, QStringLiteral("Q"), tr("Carrying, t"), tr("t"), 2, nullptr);
}

QStringList FileSection_Feat_Main_2_07::GetRowValues(const QByteArray &data, int row)
{
    return ChartRow(data, row, 128, 192);
}

QStringList FileSection_Feat_Main_2_07::ChartRow(const QByteArray &data, int row, int capacityAt,
                                                 int radiusAt)
{
    // The count byte lies after all three charts: data that holds it holds every point.
    if (data.size() <= kCountAt || row < 0 || row >= kPoints)
        return QStringList();
    if (row > int(readU8(data.constData(), kCountAt)))
        return QStringList();
    const float capacity = readF32(data.constData(), capacityAt + 4 * row);
    const float radius = readF32(data.constData(), radiusAt + 4 * row);
    return {chartValue(radius), chartValue(capacity)};
}
