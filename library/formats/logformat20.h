#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 20-2, 20-3, 20-4, 20-5. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat20_02Converter : public LogFormat
{
public:
    LogFormat20_02Converter();
};

class QUELVAR4_EXPORT LogFormat20_03Converter : public LogFormat
{
public:
    LogFormat20_03Converter();
};

class QUELVAR4_EXPORT LogFormat20_04Converter : public LogFormat
{
public:
    LogFormat20_04Converter();
};

class QUELVAR4_EXPORT LogFormat20_05Converter : public LogFormat
{
public:
    LogFormat20_05Converter();
};
