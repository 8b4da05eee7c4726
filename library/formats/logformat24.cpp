#include "logformat24.h"

#include "filesection_bboxformat.h"

LogFormat24_01Converter::LogFormat24_01Converter()
{
    major = 24;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat24_02Converter::LogFormat24_02Converter()
{
    major = 24;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat24_03Converter::LogFormat24_03Converter()
{
    major = 24;
    minor = 3;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat24_04Converter::LogFormat24_04Converter()
{
    major = 24;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}
