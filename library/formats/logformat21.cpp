#include "logformat21.h"

#include "filesection_bboxformat.h"

LogFormat21_01Converter::LogFormat21_01Converter()
{
    major = 21;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
