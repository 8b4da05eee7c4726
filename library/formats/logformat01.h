#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Format 1-1 of a crane safety controller: device and basic information,
// maximum values, operating times, load cycles, the last hours of work and
// the overload table (both of Tpchr01_01 records) and the field documentation.
// Built once by the format registry, which owns it.
class QUELVAR4_EXPORT LogFormat01_01Converter : public LogFormat
{
public:
    LogFormat01_01Converter();
};
