#include "tpchr24_2.h"

#include "decoderkit.h"
#include "tpchr24_1.h"

using namespace DecoderKit;

namespace {

// float32 at 16 as single float when its whole part lies in 0..32766, else 0.
// Tested in floating point, so a NaN or a huge value gives 0 as well.
QVariant enginePress(const void *r)
{
    const float v = readF32(r, 16);
    return (v > -1.0f && v < 32767.0f) ? v : 0.0f;
}

} // namespace

QList<RecordItem> *Tpchr24_2::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    QList<RecordItem> *items = Tpchr24_1::GetItems();

    // clang-format off
    ReplaceItem(items, RecordItem(RecordItem::Number, "WaterTemp", tr("Water temp"), tr("C"), 1, -50, 100, 100, asInt<I16<10>, 32766>, shown));
    ReplaceItem(items, RecordItem(RecordItem::Number, "EnginePress", tr("Engine pressure"), tr("bar"), 1, 1, 7, 8, reads<20>(&enginePress), shown));
    // clang-format on
    return items;
}
