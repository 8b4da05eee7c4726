#include "logformat32.h"

#include "filesection_bboxformat.h"

LogFormat32_01Converter::LogFormat32_01Converter()
{
    major = 32;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
