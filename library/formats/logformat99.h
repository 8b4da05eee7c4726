#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Test format 99-0: device information, basic information (114-byte layout)
// and one time-series section "tpchr" of Tpchr99_0 records. Built once by the
// format registry, which owns it.
class QUELVAR4_EXPORT LogFormat99_00Converter : public LogFormat
{
public:
    LogFormat99_00Converter();
};
