/*
 * Builds tractor formats 25-1 and 25-2 through one helper that differs only in the minor number
 * and the field list. The helper installs the common tractor sections followed by the field
 * documentation.
 */
#include "logformat25.h"

#include "buildsection_fielddesc.h"
#include "filesection_craneoptime_24_1.h"
#include "tpchr25_01.h"
#include "tpchr25_02.h"
#include "tractorsections.h"

namespace {

// Both versions: the tractor sections with the operating hours only, and the field documentation.
void buildSections(LogFormat *format, unsigned int minor, const QStringList &texts,
                   QList<RecordItem> *records)
{
    FileSection_CraneOptime_24_1 *optime = new FileSection_CraneOptime_24_1(true);
    // Both minors drop SumDistance, so the operating-times section keeps the hours only.
    DropItem(optime->items, QStringLiteral("SumDistance"));
    // The texts go by position: title, model caption, serial-number caption. QStringList::value
    // yields an empty string for a missing entry.
    TractorSections::Build(texts.value(0), texts.value(1), texts.value(2), optime, records)
        .append(new BuildSection_FieldDesc(records, true))
        .install(format, 25, minor);
}

} // namespace

LogFormat25_01Converter::LogFormat25_01Converter()
{
    Tpchr25_01 records;
    buildSections(this, 1, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                  &records.items);
}

LogFormat25_02Converter::LogFormat25_02Converter()
{
    Tpchr25_02 records;
    buildSections(this, 2, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                  &records.items);
}
