#pragma once

#include "quelvar4global.h"
#include "section_build.h"

#include <QCoreApplication>

// "oper_and_times" of format 19-1: the cycle count of "cycles" and the
// operating hours `Mch` of "kran_optime" as one parameter list, placed at the
// long-term lower right; the section of format 22-3 under its own context.
class QUELVAR4_EXPORT BuildSection_CyclesOptime_19_1 : public Section_Build
{
    Q_DECLARE_TR_FUNCTIONS(BuildSection_CyclesOptime_19_1)

public:
    explicit BuildSection_CyclesOptime_19_1(bool show);
};
