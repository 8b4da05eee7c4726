/*
 * Sets up the "canlog" records section, made of a record stamp and one Flags field. Ten digits are
 * taken from bits of bytes 4 and 5 and shown against off/on texts. No event rules apply.
 */
#include "filesection_canlog.h"

#include "decoderkit.h"

using namespace DecoderKit;

FileSection_CanLog::FileSection_CanLog(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("canlog");
    // Table and file share the name "canlog".
    table = fileName;
    description = tr("CAN Log");

    // reach is computed from the list after the items are added, so it covers every field. Any
    // field added later must come before that computation.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // The bit names are the driver's own identifiers, never translated.
    // clang-format off
    items
        << recordStamp("FileSection_CanLog")
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Off"), tr("1 = On")},
                      {"task_can_stopped", "task_can_reseted", "bsp_can_reinit", "bsp_can_rx_buf_ovf",
                       "bsp_can_tx_buf_ovf", "bsp_can_fov0", "bsp_can_epvf", "bsp_can_boff",
                       "canlib_rx_buf_ofv", "bsp_can_esr_lec_code"},
                      digits<Bit<4, 0>, Bit<4, 1>, Bit<4, 2>, Bit<4, 3>, Bit<4, 4>, Bit<4, 5>, Bit<4, 6>, Bit<4, 7>,
                              Bit<5, 0>, U8<5, 1, 7>>, shown);
    // clang-format on
    reach = ListReach(items);
}
