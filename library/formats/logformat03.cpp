#include "logformat03.h"

#include "filesection_bboxformat.h"

LogFormat03_02Converter::LogFormat03_02Converter()
{
    major = 3;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}
