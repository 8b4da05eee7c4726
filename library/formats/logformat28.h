#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 28-1. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat28_01Converter : public LogFormat
{
public:
    LogFormat28_01Converter();
};
