#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 22-3. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat22_03Converter : public LogFormat
{
public:
    LogFormat22_03Converter();
};
