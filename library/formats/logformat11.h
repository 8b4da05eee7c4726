#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 11-9, 11-10. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat11_09Converter : public LogFormat
{
public:
    LogFormat11_09Converter();
};

class QUELVAR4_EXPORT LogFormat11_10Converter : public LogFormat
{
public:
    LogFormat11_10Converter();
};
