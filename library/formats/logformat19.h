#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 19-1: a slewing boom machine on outriggers. The crane section
// list without maximum values and overload cycles: the one-counter "cycles"
// and the operating times are converted but shown only through the summary
// "oper_and_times", followed by the blocking counters, the time series and
// the field descriptions.
class QUELVAR4_EXPORT LogFormat19_01Converter : public LogFormat
{
public:
    LogFormat19_01Converter();
};
