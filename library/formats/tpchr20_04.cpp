#include "tpchr20_04.h"

#include "decoderkit.h"
#include "tpchr20_03.h"

using namespace DecoderKit;

// The 20-3 list, its texts in their own context, then the ambient temperature.
Tpchr20_04::Tpchr20_04() : items(Tpchr20_03().items)
{
    // 255 (no data) stays 255, else raw - 50
    items << RecordItem(RecordItem::Integer, "AmbTemp", tr("Ambient temp"), tr("deg"), 0, -51, 51, 51,
                        offsetValue<U8<41>, 50, 255>, RecordItem::Shown);
}
