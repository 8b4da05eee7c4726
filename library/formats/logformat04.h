#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane formats 4-1 to 4-4. Each has the same nine sections: device and basic
// information (the 82-byte layout for 4-1 and 4-3, the 114-byte one for 4-2
// and 4-4), maximum values, operating times, load and overload cycles, the
// last hours of work and the overload table of its version's record, and the
// field documentation. No event rules. Built once each by the format
// registry, which owns them.

class QUELVAR4_EXPORT LogFormat04_01Converter : public LogFormat
{
public:
    LogFormat04_01Converter();
};

class QUELVAR4_EXPORT LogFormat04_02Converter : public LogFormat
{
public:
    LogFormat04_02Converter();
};

class QUELVAR4_EXPORT LogFormat04_03Converter : public LogFormat
{
public:
    LogFormat04_03Converter();
};

class QUELVAR4_EXPORT LogFormat04_04Converter : public LogFormat
{
public:
    LogFormat04_04Converter();
};
