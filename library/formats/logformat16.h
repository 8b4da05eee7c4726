#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Formats 16-1 to 16-4 of cranes with a cradle (16-3: a crane record without
// one). Each has the same nine sections: device and basic information (the
// 82-byte layout), maximum values, operating times, load and overload cycles,
// the last hours of work and the overload table of its version's record, and
// the field documentation. No event rules. Built once each by the format
// registry, which owns them.

class QUELVAR4_EXPORT LogFormat16_01Converter : public LogFormat
{
public:
    LogFormat16_01Converter();
};

class QUELVAR4_EXPORT LogFormat16_02Converter : public LogFormat
{
public:
    LogFormat16_02Converter();
};

class QUELVAR4_EXPORT LogFormat16_03Converter : public LogFormat
{
public:
    LogFormat16_03Converter();
};

class QUELVAR4_EXPORT LogFormat16_04Converter : public LogFormat
{
public:
    LogFormat16_04Converter();
};
