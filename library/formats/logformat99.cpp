#include "logformat99.h"

#include "filesection_bboxformat.h"

LogFormat99_00Converter::LogFormat99_00Converter()
{
    major = 99;
    minor = 0;
    sections.append(new FileSection_BBoxFormat(true));
}
