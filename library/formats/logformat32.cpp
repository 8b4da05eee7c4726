/*
 * Builds tractor format 32-1: the common tractor sections with the 32-1 operating-times section,
 * then an et section over the event fields.
 */
#include "logformat32.h"

#include "events32_1.h"
#include "filesection_craneoptime_32_1.h"
#include "filesection_records.h"
#include "tpchr32_1.h"
#include "tractorsections.h"

#include <memory>

LogFormat32_01Converter::LogFormat32_01Converter()
{
    std::unique_ptr<QList<RecordItem>> records(Tpchr32_1::GetItems());
    // A second heap list, for et. Both lists are freed when the constructor returns.
    std::unique_ptr<QList<RecordItem>> events(Events32_1::GetItems());
    TractorSections::Build(tr("Tractor info"), tr("Tractor model"), tr("Tractor serial number"),
                           new FileSection_CraneOptime_32_1(true), records.get())
        // The fixed Russian title is never translated.
        .append(new FileSection_Records(QStringLiteral("et"), QStringLiteral("События"), events.get(), true))
        .install(this, 32, 1);
}
