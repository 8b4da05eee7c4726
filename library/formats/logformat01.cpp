#include "logformat01.h"

#include "buildsection_fielddesc.h"
#include "filesection_basicinfovornbug.h"
#include "filesection_bboxformat.h"
#include "filesection_craneoptimewithto.h"
#include "filesection_cycles13.h"
#include "filesection_maxval.h"
#include "filesection_records.h"
#include "tpchr01_01.h"

LogFormat01_01Converter::LogFormat01_01Converter()
{
    major = 1;
    minor = 1;

    // Each section copies the list; the records sections add their own Remark.
    Tpchr01_01 records;
    FileSection_Records *tpchr = new FileSection_Records(
        QStringLiteral("tpchr"), QStringLiteral("Последние часы работы"), &records.items, true);
    FileSection_Records *tp = new FileSection_Records(
        QStringLiteral("tp"), QStringLiteral("Таблица перегрузок"), &records.items, true);
    tpchr->reach = Tpchr01_01::Reach;
    tp->reach = Tpchr01_01::Reach;

    sections << new FileSection_BBoxFormat(true) << new FileSection_BasicInfoVornBug(true)
             << new FileSection_MaxVal(true) << new FileSection_CraneOptimeWithTO(true)
             << new FileSection_Cycles13(true) << tpchr << tp
             << new BuildSection_FieldDesc(&records.items, true);
}
