/*
 * Builds the 7-8 list on demand: a heap copy of the 7-5 rows with a temperature row, translated
 * under Tpchr07_08, inserted right after Wind.
 */
#include "tpchr07_08.h"

#include "decoderkit.h"
#include "tpchr07_05.h"

using namespace DecoderKit;

QList<RecordItem> *Tpchr07_08::GetItems()
{
    QList<RecordItem> *items = new QList<RecordItem>(Tpchr07_05().items);
    items->insert(FindItemIndex(items, QStringLiteral("Wind")) + 1,
                  RecordItem(RecordItem::Number, "Temper", tr("Temperature"), tr("deg"), 1,
                             dividedBy<I16<42>, 10>, RecordItem::Shown));
    return items;
}
