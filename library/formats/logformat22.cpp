#include "logformat22.h"

#include "filesection_bboxformat.h"

LogFormat22_03Converter::LogFormat22_03Converter()
{
    major = 22;
    minor = 3;
    sections.append(new FileSection_BBoxFormat(true));
}
