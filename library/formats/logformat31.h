#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Format 31-1 of an aerial platform: device and basic information, the
// operating hours, the last hours of work and the overload table of its
// record, and the field documentation. No event rules. Built once by the
// format registry, which owns it.
class QUELVAR4_EXPORT LogFormat31_01Converter : public LogFormat
{
public:
    LogFormat31_01Converter();
};
