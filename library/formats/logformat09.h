#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane formats 9-2 and 9-4 (boom and jib, tower mode, grab work). Both have
// the same nine sections: device and basic information, maximum values,
// operating times, load and overload cycles, the last hours of work and the
// overload table of the version's record, and the field documentation. Built
// once each by the format registry, which owns them.

class QUELVAR4_EXPORT LogFormat09_02Converter : public LogFormat
{
public:
    LogFormat09_02Converter();
};

class QUELVAR4_EXPORT LogFormat09_04Converter : public LogFormat
{
public:
    LogFormat09_04Converter();
};
