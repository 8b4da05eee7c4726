#include "logformat02.h"

#include "buildsection_cycles_2_07.h"
#include "filesection_basicinfo.h"
#include "filesection_cranelife_2_07.h"
#include "filesection_feat_auxin2_2_07.h"
#include "filesection_feat_auxin3_2_07.h"
#include "filesection_feat_main_2_07.h"
#include "filesection_hardevents_2_07.h"
#include "filesection_koord_areas_2_07.h"
#include "filesection_koord_hook_2_07.h"
#include "filesection_koord_str_2_07.h"
#include "filesection_limits_2_07.h"
#include "filesection_outs_2_07.h"
#include "filesection_paramval_2_07.h"
#include "sectionlist.h"
#include "tpchr2_07.h"
#include "tpchr2_08.h"
#include "tpchr2_09.h"

#include <memory>

namespace {

// The crane list with the operating life in place of the operating times, the
// cycles built from it, the parameters, load charts, coordinate protection,
// limits and outputs before the time series, and the hardware events after them.
// `cycles` must follow `kran_life`, whose table it copies. The sections copy
// the record list; it is freed here.
void buildSections(LogFormat *format, unsigned int minor, QList<RecordItem> *list)
{
    const std::unique_ptr<QList<RecordItem>> records(list);
    SectionList::Crane(new FileSection_BasicInfo(true), records.get())
        .remove(QStringLiteral("max_val"))
        .replace(QStringLiteral("kran_optime"), new FileSection_CraneLife_2_07(true))
        .replace(QStringLiteral("cycles"), new BuildSection_Cycles_2_07(true))
        .remove(QStringLiteral("blocks"))
        .insertAfter(QStringLiteral("cycles"), new FileSection_ParamVal_2_07(true))
        .insertAfter(QStringLiteral("param_val"), new FileSection_Feat_Main_2_07(true))
        .insertAfter(QStringLiteral("feat_main"), new FileSection_Feat_AuxIn2_2_07(true))
        .insertAfter(QStringLiteral("feat_aux_in2"), new FileSection_Feat_AuxIn3_2_07(true))
        .insertAfter(QStringLiteral("feat_aux_in3"), new FileSection_Koord_Str_2_07(true))
        .insertAfter(QStringLiteral("koord_str"), new FileSection_Koord_Hook_2_07(true))
        .insertAfter(QStringLiteral("koord_hook"), new FileSection_Koord_Areas_2_07(true))
        .insertAfter(QStringLiteral("koord_areas"), new FileSection_Limits_2_07(true))
        .insertAfter(QStringLiteral("ogr"), new FileSection_Outs_2_07(true))
        .insertAfter(QStringLiteral("tp"), new FileSection_HardEvents_2_07(true))
        .install(format, 2, minor);
}

} // namespace

LogFormat02_07Converter::LogFormat02_07Converter()
{
    buildSections(this, 7, Tpchr2_07::GetItems());
}

LogFormat02_08Converter::LogFormat02_08Converter()
{
    buildSections(this, 8, Tpchr2_08::GetItems());
}

LogFormat02_09Converter::LogFormat02_09Converter()
{
    buildSections(this, 9, Tpchr2_09::GetItems());
}
