#include "logformat28.h"

#include "filesection_bboxformat.h"

LogFormat28_01Converter::LogFormat28_01Converter()
{
    major = 28;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
