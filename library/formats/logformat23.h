#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane format 23-1: device and basic information, load cycles, the last
// hours of work and the overload table. Built once by the format registry,
// which owns it.
class QUELVAR4_EXPORT LogFormat23_01Converter : public LogFormat
{
public:
    LogFormat23_01Converter();
};
