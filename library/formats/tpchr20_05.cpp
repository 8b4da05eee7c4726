#include "tpchr20_05.h"

#include "decoderkit.h"
#include "tpchr20_04.h"

using namespace DecoderKit;

// The 20-4 list, its texts in their own contexts, then the OPU temperature and the wind.
Tpchr20_05::Tpchr20_05() : items(Tpchr20_04().items)
{
    // clang-format off
    items
        // 255 (no data) stays 255, else raw - 40
        << RecordItem(RecordItem::Integer, "OPUTemp", tr("OPU temp"), tr("deg"), 0, -41, 126, 126, offsetValue<U8<42>, 40, 255>, RecordItem::Shown)
        << RecordItem(RecordItem::Integer, "Wind", tr("Wind speed"), tr("m/s"), 1, 0, 32, 32, asInt<U8<43>>, RecordItem::Shown);
    // clang-format on
}
