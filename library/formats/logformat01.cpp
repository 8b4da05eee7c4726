#include "logformat01.h"

#include "filesection_bboxformat.h"

LogFormat01_01Converter::LogFormat01_01Converter()
{
    major = 1;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
