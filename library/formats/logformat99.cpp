#include "logformat99.h"

#include "filesection_basicinfo2.h"
#include "filesection_bboxformat.h"
#include "filesection_records.h"
#include "tpchr99_0.h"

#include <QScopedPointer>

LogFormat99_00Converter::LogFormat99_00Converter()
{
    major = 99;
    minor = 0;

    // The section copies the list; the fixed Russian title is never translated.
    QScopedPointer<QList<RecordItem>> list(Tpchr99_0::GetItems());
    FileSection_Records *tpchr = new FileSection_Records(
        QStringLiteral("tpchr"), QStringLiteral("Последние часы работы"), list.data(), true);
    tpchr->reach = Tpchr99_0::Reach;

    sections << new FileSection_BBoxFormat(true) << new FileSection_BasicInfo2(true) << tpchr;
}
