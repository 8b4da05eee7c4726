#include "logformat24.h"

#include "buildsection_fielddesc.h"
#include "eventcondgroup.h"
#include "filesection_canlog.h"
#include "filesection_craneoptime_24_1.h"
#include "filesection_dtim.h"
#include "filesection_records.h"
#include "section_events.h"
#include "sectionlist.h"
#include "tpchr24_1.h"
#include "tpchr24_2.h"
#include "tpchr24_3.h"
#include "tractorsections.h"

#include <memory>

namespace {

// The parts every 24-x version shares: device and basic information, the
// tractor's operating times and its time series. Sections copy the record
// list; the event group is shared by pointer and lives as long as the format.
struct Tractor
{
    explicit Tractor(QList<RecordItem> *list) : records(list), group(Tpchr24_1::GetEvents()) {}

    // `texts`: the basic information's title and its captions of the model and the serial number,
    // translated in each format's own context.
    SectionList sections(unsigned int minor, const QStringList &texts) const
    {
        // 24-1 and 24-2 store the operating hours only.
        FileSection_CraneOptime_24_1 *optime = new FileSection_CraneOptime_24_1(true);
        if (minor < 3)
            DropItem(optime->items, QStringLiteral("SumDistance"));
        return TractorSections::Build(texts.value(0), texts.value(1), texts.value(2), optime, records.get(),
                                      group);
    }

    std::unique_ptr<QList<RecordItem>> records;
    EventCondGroup *group;
};

} // namespace

LogFormat24_01Converter::LogFormat24_01Converter()
{
    Tractor tractor(Tpchr24_1::GetItems());
    tractor.sections(1, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")})
        .append(new Section_Events(tractor.records.get(), tractor.group, true))
        .install(this, 24, 1);
}

LogFormat24_02Converter::LogFormat24_02Converter()
{
    Tractor tractor(Tpchr24_2::GetItems());
    tractor.sections(2, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")})
        .append(new Section_Events(tractor.records.get(), tractor.group, true))
        .install(this, 24, 2);
}

LogFormat24_03Converter::LogFormat24_03Converter()
{
    Tractor tractor(Tpchr24_3::GetItems());
    tractor.sections(3, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")})
        .install(this, 24, 3);
}

LogFormat24_04Converter::LogFormat24_04Converter()
{
    Tractor tractor(Tpchr24_3::GetItems());
    tractor.sections(4, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")})
        .append(new FileSection_Records(QStringLiteral("tp"), QStringLiteral("Критические параметры"),
                                        tractor.records.get(), tractor.group, true))
        .append(new FileSection_Dtim(true))
        .append(new FileSection_CanLog(true))
        .append(new BuildSection_FieldDesc(tractor.records.get(), true))
        .install(this, 24, 4);
}
