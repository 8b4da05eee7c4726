/*
 * Builds the 26-2 field list by copying the whole 26-1 list and appending the c8 drive block at
 * bytes 64-78, reusing the c1 digit texts found by key.
 */
#include "tpchr26_02.h"

#include "tpchr26_01.h"

using namespace DecoderKit;

QList<RecordItem> *Tpchr26_02::GetItems()
{
    // A temporary Tpchr26_01 is built only for its list, which is copied onto the heap; the c8
    // rows go after all 26-1 fields.
    QList<RecordItem> *items = new QList<RecordItem>(Tpchr26_01().items);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // Unit c8 reads its block as unit c1 does; its digits carry unit c1's texts.
    const RecordItem state = *FindItem(items, QStringLiteral("ff56_c1_state"));
    // The lookups are copied out by value before the appends below, so growing the list cannot
    // leave them pointing at moved storage.
    const RecordItem movementMode = *FindItem(items, QStringLiteral("ff56_c1_movement_mode"));
    const RecordItem errors = *FindItem(items, QStringLiteral("ff56_c1_errors"));

    // Each c8 offset is the c1 offset plus 42: 22 becomes 64, 30 becomes 72, and the error bytes
    // 35-36 become 77-78.
    const auto I = RecordItem::Integer;
    const auto S = RecordItem::StateDigits;
    // clang-format off
    *items
        << RecordItem(I, "ff55_c8_max_current", tr("ff55_c8_max_current"), none, 0, truncInt<U16<64>, 1, 20>, shown)
        << RecordItem(I, "ff55_c8_power", tr("ff55_c8_power"), none, 0, asUInt<U16<66>, NoGuard, 2>, shown)
        << RecordItem(I, "ff55_c8_voltage", tr("ff55_c8_voltage"), none, 0, reads<70>(&Tpchr26_01::VoltageFloat<68>), shown)
        << RecordItem(I, "ff55_c8_rpm", tr("ff55_c8_rpm"), none, 0, reads<72>(&Tpchr26_01::Speed<70>), shown)
        << RecordItem(S, "ff56_c8_state", QObject::tr("ff56_c8_state"), state.valueTexts, state.bitNames, digits<Bits<72, 0, 2>>, shown)
        << RecordItem(S, "ff56_c8_movement_mode", QObject::tr("ff56_c8_movement_mode"), movementMode.valueTexts, movementMode.bitNames, digits<Bits<72, 2, 2>>, shown)
        // captions: the plain keys
        << RecordItem(I, "ff56_c8_temp_key_U", offsetValue<U8<73>, 40>, shown)
        << RecordItem(I, "ff56_c8_temp_key_V", offsetValue<U8<74>, 40>, shown)
        << RecordItem(I, "ff56_c8_temp_key_W", offsetValue<U8<75>, 40>, shown)
        << RecordItem(I, "ff56_c8_temp_engine", offsetValue<U8<76>, 40>, shown)
        << RecordItem(S, "ff56_c8_errors", QObject::tr("ff56_c8_errors"), errors.valueTexts, errors.bitNames,
                      digits<Bit<78, 5>, Bit<78, 4>, Bit<78, 3>, Bit<78, 2>, Bit<78, 1>, Bit<78, 0>, Bit<77, 7>,
                             Bit<77, 6>, Bit<77, 5>, Bit<77, 4>, Bit<77, 3>, Bit<77, 2>, Bit<77, 1>, Bit<77, 0>>, shown);
    // clang-format on
    return items;
}
