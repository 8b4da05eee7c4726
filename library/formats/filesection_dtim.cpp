/*
 * Sets up the "dtim" records section: after a stamp come the tractor serial text at bytes 4 to 19,
 * operating hours and distance, one row per record. reach is derived from the list after it is
 * filled.
 */
#include "filesection_dtim.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_Dtim::FileSection_Dtim(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("dtim");
    // Table and file share the name "dtim".
    table = fileName;
    description = tr("Setup device");

    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Hours are stored as minutes, so 90 at byte 20 gives 1.5 h. The distance is shown as the raw
    // uint32.
    const QString none;
    // clang-format off
    items
        << recordStamp("FileSection_Dtim")
        << RecordItem(RecordItem::Text, "TractorSN", tr("Tractor serial number"), none, 0, text<4, 16>, shown)
        // minutes to hours
        << RecordItem(RecordItem::Number, "Mch", tr("Operating hours"), tr("h"), 1, dividedByF<U32<20>, 60>, shown)
        << RecordItem(RecordItem::Number, "SumDistance", tr("Summary distance"), tr("Km"), 1, asUInt<U32<24>>, shown);
    // clang-format on
    reach = ListReach(items);
}
