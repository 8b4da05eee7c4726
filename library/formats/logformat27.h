#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 27-2: a crane controller whose log holds its own identification
// and lifetime counters instead of the common crane sections, the work- and
// load-cycle charts built from those counters, the time series "tpchr" and
// the field descriptions. No basic information: a converted log is named
// after the date and time.
class QUELVAR4_EXPORT LogFormat27_02Converter : public LogFormat
{
public:
    LogFormat27_02Converter();
};
