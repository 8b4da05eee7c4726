#include "logformat24.h"

#include "buildsection_fielddesc.h"
#include "eventcondgroup.h"
#include "filesection_basicinfo.h"
#include "filesection_bboxformat.h"
#include "filesection_canlog.h"
#include "filesection_craneoptime_24_1.h"
#include "filesection_dtim.h"
#include "filesection_records.h"
#include "section_events.h"
#include "tpchr24_1.h"
#include "tpchr24_2.h"
#include "tpchr24_3.h"

#include <memory>

namespace {

// The parts every 24-x version shares. Sections copy the record list; the
// event group is shared by pointer and lives as long as the format.
struct Tractor
{
    // `texts`: the basic information's title and its captions of the model and the serial number.
    Tractor(LogFormat *format, unsigned int minor, const QStringList &texts, QList<RecordItem> *list,
            int reach)
        : records(list), group(Tpchr24_1::GetEvents()), reach(reach)
    {
        format->major = 24;
        format->minor = minor;

        FileSection_BasicInfo *basic = new FileSection_BasicInfo(true);
        basic->description = texts.value(0);
        basic->SetItemCaption(QStringLiteral("CraneModel"), texts.value(1));
        basic->SetItemCaption(QStringLiteral("CraneSN"), texts.value(2));

        // 24-1 and 24-2 store the operating hours only.
        FileSection_CraneOptime_24_1 *optime = new FileSection_CraneOptime_24_1(true);
        if (minor < 3)
            RemoveItemAt(optime->items, optime->items.size() - 1);

        format->sections << new FileSection_BBoxFormat(true) << basic << optime
                         << timeSeries(QStringLiteral("tpchr"), QStringLiteral("Последние часы работы"));
    }

    FileSection_Records *timeSeries(const QString &name, const QString &title) const
    {
        FileSection_Records *section = new FileSection_Records(name, title, records.get(), group, true);
        section->reach = reach;
        return section;
    }

    std::unique_ptr<QList<RecordItem>> records;
    EventCondGroup *group;
    int reach;
};

} // namespace

LogFormat24_01Converter::LogFormat24_01Converter()
{
    Tractor tractor(this, 1, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                    Tpchr24_1::GetItems(), Tpchr24_1::Reach);
    sections << new Section_Events(tractor.records.get(), tractor.group, true);
}

LogFormat24_02Converter::LogFormat24_02Converter()
{
    Tractor tractor(this, 2, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                    Tpchr24_2::GetItems(), Tpchr24_2::Reach);
    sections << new Section_Events(tractor.records.get(), tractor.group, true);
}

LogFormat24_03Converter::LogFormat24_03Converter()
{
    Tractor tractor(this, 3, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                    Tpchr24_3::GetItems(), Tpchr24_3::Reach);
}

LogFormat24_04Converter::LogFormat24_04Converter()
{
    Tractor tractor(this, 4, {tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number")},
                    Tpchr24_3::GetItems(), Tpchr24_3::Reach);
    sections << tractor.timeSeries(QStringLiteral("tp"), QStringLiteral("Критические параметры"))
             << new FileSection_Dtim(true) << new FileSection_CanLog(true)
             << new BuildSection_FieldDesc(tractor.records.get(), true);
}
