/*
 * Describes the 19-1 "oper_and_times" section through the 22-3 Describe(), lending this format's
 * cycles fields and the lower right placement.
 */
#include "buildsection_cyclesoptime_19_1.h"

#include "buildsection_cyclesoptime_22_3.h"
#include "filesection_cycles_19_1.h"

BuildSection_CyclesOptime_19_1::BuildSection_CyclesOptime_19_1(bool show) : Section_Build(show)
{
    FileSection_Cycles_19_1 cycles(false);
    BuildSection_CyclesOptime_22_3::Describe(this, &cycles, tr("Crane oper. times"),
                                             FileSection::LongTermLowerRight);
}
