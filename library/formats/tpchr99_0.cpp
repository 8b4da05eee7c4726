/*
 * Builds, at each call, the test format's twelve columns: the record date and time, then integers
 * and one text read from bytes 4 to 13 of each record.
 */
#include "tpchr99_0.h"

#include "decoderkit.h"

#include <QCoreApplication>

using namespace DecoderKit;

namespace {

// Operation codes; translated at each call under the list's context.
const EnumText kOperations[] = {
    {0, QT_TRANSLATE_NOOP("Tpchr99_0", "empty")},     {1, QT_TRANSLATE_NOOP("Tpchr99_0", "prepare")},
    {2, QT_TRANSLATE_NOOP("Tpchr99_0", "install")},   {3, QT_TRANSLATE_NOOP("Tpchr99_0", "uninstall")},
    {4, QT_TRANSLATE_NOOP("Tpchr99_0", "calibrate")}, {5, QT_TRANSLATE_NOOP("Tpchr99_0", "measure")},
};
// Codes 0..5 are named, and any other code of byte 10 shows as undef.
const EnumTable kOperation = {"Tpchr99_0", QT_TRANSLATE_NOOP("Tpchr99_0", "undef"), kOperations,
                              sizeof kOperations / sizeof kOperations[0]};

} // namespace

QList<RecordItem> *Tpchr99_0::GetItems()
{
    // Captions and units are plain texts.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // The empty unit for every field that has none.
    const QString none;
    // Column order is not byte order: the five flag bits of byte 11 appear as bits 2, 3, 4, 0, 1.
    QList<RecordItem> *list = new QList<RecordItem>;
    *list << RecordItem(RecordItem::Date, "RecordDate", "Record Date", none, 0, stampDate, shown)
          << RecordItem(RecordItem::Time, "RecordTime", "Record Time", none, 0, stampTime, shown)
          << RecordItem(RecordItem::Integer, "time_ms", "Ms elapsed", none, 0, asUInt<U16<4>, 65530>, shown)
          << RecordItem(RecordItem::Integer, "is_up1", "Is up 1", none, 0, asUInt<U8<11, 2, 1>>, shown)
          << RecordItem(RecordItem::Integer, "is_up2", "Is up 2", none, 0, asUInt<U8<11, 3, 1>>, shown)
          << RecordItem(RecordItem::Integer, "is_fix", "Is fix", none, 0, asUInt<U8<11, 4, 1>>, shown)
          << RecordItem(RecordItem::Integer, "move_up", "Move up", none, 0, asUInt<U8<11, 0, 1>>, shown)
          << RecordItem(RecordItem::Integer, "move_down", "Move down", none, 0, asUInt<U8<11, 1, 1>>, shown)
          << RecordItem(RecordItem::Text, "cur_oper", "Operation", none, 0, enumText<U8<10>, kOperation>,
                        shown)
          << RecordItem(RecordItem::Integer, "prs1", "Pressure 1", "atm", 0, asUInt<U16<6>, 65530>, shown)
          << RecordItem(RecordItem::Integer, "prs2", "Pressure 2", "atm", 0, asUInt<U16<8>, 65530>, shown)
          << RecordItem(RecordItem::Integer, "Average", "Average", none, 0, asUInt<U16<12>>, shown);
    // Ownership passes to the caller; the function keeps no reference to the list.
    return list;
}
