/*
 * Builds the field list of the 32-1 trouble code events: a record stamp, then the address, SPN,
 * FMI, occurrence count and kind of change, each read from a fixed offset in the record. The count
 * and the change go through the local decoders below, which turn raw bytes into display values.
 * Each call to GetItems fills a new list.
 */
#include "events32_1.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

const EnumText kChanges[] = {{0, QT_TRANSLATE_NOOP("Events32_1", "Removed")},
                             {1, QT_TRANSLATE_NOOP("Events32_1", "Added")},
                             {2, QT_TRANSLATE_NOOP("Events32_1", "Changed")}};
// The count 3 matches the entries of kChanges; change() tests the value before the lookup, so no
// value past the table reaches it.
const EnumTable kChange = {"Events32_1", "", kChanges, 3};

// The kind of change; any other value gives an empty text, not translated.
QVariant change(const void *record)
{
    const quint32 value = readU8(record, 16);
    // For example, 2 gives the translated "Changed" and 7 gives an empty string.
    return value <= 2 ? enumLookup(kChange, value) : QStringLiteral("");
}

// Occurrence count; 255 counts as 1.
QVariant occurrences(const void *record)
{
    const quint32 count = readU8(record, 13);
    // 255 gives 1, 0 stays 0 and 40 stays 40.
    return int(count == 255 ? 1 : count);
}

} // namespace

QList<RecordItem> *Events32_1::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    const auto I = RecordItem::Integer;

    // Each reads<> value below is one past the byte its decoder reads: byte 13 for the count and
    // byte 16 for the change.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Events32_1")
        // the code's captions are fixed texts
        << RecordItem(I, "addr", QStringLiteral("Address"), none, asUInt<U32<4>>, shown)
        << RecordItem(I, "spn", QStringLiteral("SPN"), none, asUInt<U32<8>>, shown)
        << RecordItem(I, "fmi", QStringLiteral("FMI"), none, asInt<U8<12>>, shown)
        << RecordItem(I, "dtc_oc", QStringLiteral("DTC OC"), none, reads<14>(&occurrences), shown)
        << RecordItem(RecordItem::Text, "state", tr("State"), none, reads<17>(&change), shown);
    // clang-format on
    return items;
}
