/*
 * Builds the aerial-platform formats 11-9 and 11-10 by appending sections in order to an empty
 * list rather than editing the crane list.
 */
#include "logformat11.h"

#include "buildsection_fielddesc.h"
#include "filesection_bboxformat.h"
#include "filesection_lstat.h"
#include "filesection_records.h"
#include "filesection_statch_11_09.h"
#include "filesection_tpchr11_10.h"
#include "sectionlist.h"
#include "tpchr11_09.h"

#include <memory>

LogFormat11_09Converter::LogFormat11_09Converter()
{
    // The same list pointer goes to the records section and to the field documentation, and the
    // unique_ptr frees the list when the constructor ends.
    std::unique_ptr<QList<RecordItem>> records(Tpchr11_09::GetItems());
    SectionList()
        .append(new FileSection_BBoxFormat(true))
        // The fixed Russian title is never translated.
        .append(new FileSection_Records(QStringLiteral("statact"), QStringLiteral("Последние часы работы"),
                                        records.get(), 30, true))
        .append(new FileSection_Statch_11_09(true))
        .append(new BuildSection_FieldDesc(records.get(), true))
        .install(this, 11, 9);
}

LogFormat11_10Converter::LogFormat11_10Converter()
{
    // The records section builds its own fields; the documentation copies them.
    FileSection_Tpchr11_10 *statact = new FileSection_Tpchr11_10(true);
    // statact filled its items in its own constructor, so the documentation already sees the full
    // field list when it is created.
    SectionList()
        .append(new FileSection_BBoxFormat(true))
        .append(new FileSection_Lstat(true))
        .append(statact)
        .append(new BuildSection_FieldDesc(&statact->items, true))
        .install(this, 11, 10);
}
