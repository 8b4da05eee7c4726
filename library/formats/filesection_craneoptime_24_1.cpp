/*
 * Turns the crane operating times into a tractor's. The description changes, and the base fields
 * give way to operating hours and total distance, two floats at 0 and 4.
 */
#include "filesection_craneoptime_24_1.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_CraneOptime_24_1::FileSection_CraneOptime_24_1(bool show) : FileSection_CraneOptime(show)
{
    description = tr("Tractor info");

    const auto N = RecordItem::Number;
    items.clear();
    // The hours caption is translated under "QObject", the other texts under this class.
    items << RecordItem(N, QStringLiteral("Mch"), QCoreApplication::translate("QObject", "Operating hours"),
                        tr("h"), 1, float32<0>)
          << RecordItem(N, QStringLiteral("SumDistance"), tr("Summary distance"), tr("Km"), 1, float32<4>);
}
