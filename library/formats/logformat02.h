#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 2-7, 2-8, 2-9. For now each holds its device-information section only;
// the remaining sections come with the full definition of the format.

class QUELVAR4_EXPORT LogFormat02_07Converter : public LogFormat
{
public:
    LogFormat02_07Converter();
};

class QUELVAR4_EXPORT LogFormat02_08Converter : public LogFormat
{
public:
    LogFormat02_08Converter();
};

class QUELVAR4_EXPORT LogFormat02_09Converter : public LogFormat
{
public:
    LogFormat02_09Converter();
};
