#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane formats 20-2 to 20-5 (from 20-3 on with a cradle). Each has the same
// nine sections: device and basic information, maximum values, operating
// times, load and overload cycles, the last hours of work and the overload
// table of its version's record, and the field documentation. Built once each
// by the format registry, which owns them.

class QUELVAR4_EXPORT LogFormat20_02Converter : public LogFormat
{
public:
    LogFormat20_02Converter();
};

class QUELVAR4_EXPORT LogFormat20_03Converter : public LogFormat
{
public:
    LogFormat20_03Converter();
};

class QUELVAR4_EXPORT LogFormat20_04Converter : public LogFormat
{
public:
    LogFormat20_04Converter();
};

class QUELVAR4_EXPORT LogFormat20_05Converter : public LogFormat
{
public:
    LogFormat20_05Converter();
};
