/*
 * Reuses the tractor fields of format 24-1 and translates their texts again under this class's
 * context.
 */
#include "filesection_craneoptime_32_1.h"

FileSection_CraneOptime_32_1::FileSection_CraneOptime_32_1(bool show) : FileSection_CraneOptime_24_1(show)
{
    description = tr("Tractor info");
    // FindItem is dereferenced without a check, so the base constructor must keep "Mch" and
    // "SumDistance".
    FindItem(items, QStringLiteral("Mch"))->unit = tr("h");
    RecordItem *distance = FindItem(items, QStringLiteral("SumDistance"));
    distance->caption = tr("Summary distance");
    distance->unit = tr("Km");
}
