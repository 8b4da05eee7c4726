#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 1-1. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat01_01Converter : public LogFormat
{
public:
    LogFormat01_01Converter();
};
