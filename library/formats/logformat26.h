#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 26-1, 26-2. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat26_01Converter : public LogFormat
{
public:
    LogFormat26_01Converter();
};

class QUELVAR4_EXPORT LogFormat26_02Converter : public LogFormat
{
public:
    LogFormat26_02Converter();
};
