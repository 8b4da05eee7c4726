#include "logformat31.h"

#include "filesection_bboxformat.h"

LogFormat31_01Converter::LogFormat31_01Converter()
{
    major = 31;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
