#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 16-1, 16-2, 16-3, 16-4. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat16_01Converter : public LogFormat
{
public:
    LogFormat16_01Converter();
};

class QUELVAR4_EXPORT LogFormat16_02Converter : public LogFormat
{
public:
    LogFormat16_02Converter();
};

class QUELVAR4_EXPORT LogFormat16_03Converter : public LogFormat
{
public:
    LogFormat16_03Converter();
};

class QUELVAR4_EXPORT LogFormat16_04Converter : public LogFormat
{
public:
    LogFormat16_04Converter();
};
