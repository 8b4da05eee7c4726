#include "logformat30.h"

#include "filesection_bboxformat.h"

LogFormat30_01Converter::LogFormat30_01Converter()
{
    major = 30;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
