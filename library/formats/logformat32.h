#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 32-1. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat32_01Converter : public LogFormat
{
public:
    LogFormat32_01Converter();
};
