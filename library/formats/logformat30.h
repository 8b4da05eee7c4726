#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane format 30-1 (telescopic boom, jib, two hoists, movable counterweight):
// the typical crane sections with the 82-byte basic information and the
// Tpchr30_01 record. Built once by the format registry, which owns it.
class QUELVAR4_EXPORT LogFormat30_01Converter : public LogFormat
{
public:
    LogFormat30_01Converter();
};
