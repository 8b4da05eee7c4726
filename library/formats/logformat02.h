#pragma once

#include "logformat.h"
#include "quelvar4global.h"

// Log formats 2-7, 2-8 and 2-9: one crane controller family in three
// generations. The same 17 sections in the same order; only the record field
// list of "tpchr", "tp" and "field_desc" differs. Built once by the registry.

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
