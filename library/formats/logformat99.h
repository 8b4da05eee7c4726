#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 99-0. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat99_00Converter : public LogFormat
{
public:
    LogFormat99_00Converter();
};
