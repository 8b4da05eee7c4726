#include "logformat23.h"

#include "filesection_bboxformat.h"

LogFormat23_01Converter::LogFormat23_01Converter()
{
    major = 23;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
