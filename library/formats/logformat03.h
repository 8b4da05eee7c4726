#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log format 3-2. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat03_02Converter : public LogFormat
{
public:
    LogFormat03_02Converter();
};
