#include "logformat25.h"

#include "filesection_bboxformat.h"

LogFormat25_01Converter::LogFormat25_01Converter()
{
    major = 25;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat25_02Converter::LogFormat25_02Converter()
{
    major = 25;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}
