/*
 * Returns a new heap list, owned by the caller, with a copy of the 16-2 rows followed by the
 * ambient temperature from byte 45.
 */
#include "tpchr16_04.h"

#include "decoderkit.h"
#include "tpchr16_02.h"

using namespace DecoderKit;

QList<RecordItem> *Tpchr16_04::GetItems()
{
    QList<RecordItem> *items = new QList<RecordItem>(Tpchr16_02().items);
    // 255 (no data) stays 255, else raw - 50
    items->append(RecordItem(RecordItem::Integer, "AmbTemp", tr("Ambient temp"), tr("deg"), 0, -51, 51, 51,
                             offsetValue<U8<45>, 50, 255>, RecordItem::Shown));
    return items;
}
