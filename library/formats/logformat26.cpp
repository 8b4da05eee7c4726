/*
 * Builds bulldozer formats 26-1 and 26-2 through one helper: the common tractor sections, then the
 * field documentation, installed as 26-minor.
 */
#include "logformat26.h"

#include "buildsection_fielddesc.h"
#include "filesection_craneoptime_24_1.h"
#include "tpchr26_01.h"
#include "tpchr26_02.h"
#include "tractorsections.h"

#include <memory>

namespace {

// Both versions: the tractor sections with hours and distance, and the field documentation.
void buildSections(LogFormat *format, unsigned int minor, const QStringList &texts,
                   QList<RecordItem> *records)
{
    // Unlike 25-x, SumDistance is kept, so the operating times carry the distance too.
    TractorSections::Build(texts.value(0), texts.value(1), texts.value(2),
                           new FileSection_CraneOptime_24_1(true), records)
        .append(new BuildSection_FieldDesc(records, true))
        .install(format, 26, minor);
}

} // namespace

LogFormat26_01Converter::LogFormat26_01Converter()
{
    Tpchr26_01 records;
    buildSections(this, 1, {tr("Buldozer info"), tr("Buldozer model"), tr("Buldozer serial number")},
                  &records.items);
}

LogFormat26_02Converter::LogFormat26_02Converter()
{
    // 26-2 takes a heap list from GetItems, owned here and freed when the constructor returns.
    std::unique_ptr<QList<RecordItem>> records(Tpchr26_02::GetItems());
    buildSections(this, 2, {tr("Buldozer info"), tr("Buldozer model"), tr("Buldozer serial number")},
                  records.get());
}
