#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Crane format 3-2 (boom with a drilling attachment): the typical crane
// sections with the 114-byte basic information that names the system model,
// and the Tpchr03_02 record. Built once by the format registry, which owns it.
class QUELVAR4_EXPORT LogFormat03_02Converter : public LogFormat
{
public:
    LogFormat03_02Converter();
};
