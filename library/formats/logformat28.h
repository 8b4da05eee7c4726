#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane format 28-1 (movable counterweight): the typical crane sections with
// the 82-byte basic information and the Tpchr28_01 record. Built once by the
// format registry, which owns it.
class QUELVAR4_EXPORT LogFormat28_01Converter : public LogFormat
{
public:
    LogFormat28_01Converter();
};
