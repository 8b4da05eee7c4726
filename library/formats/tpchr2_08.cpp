/*
 * Takes the 2-7 list and swaps in the fourteen-output Outputs entry.
 */
#include "tpchr2_08.h"

#include "tpchr2_07.h"

QList<RecordItem> *Tpchr2_08::GetItems()
{
    QList<RecordItem> *items = Tpchr2_07::GetItems();
    ReplaceItem(items, Tpchr2_07::Outputs("Tpchr2_08", true));
    return items;
}
