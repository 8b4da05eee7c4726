#include "logformat16.h"

#include "filesection_bboxformat.h"

LogFormat16_01Converter::LogFormat16_01Converter()
{
    major = 16;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat16_02Converter::LogFormat16_02Converter()
{
    major = 16;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat16_03Converter::LogFormat16_03Converter()
{
    major = 16;
    minor = 3;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat16_04Converter::LogFormat16_04Converter()
{
    major = 16;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}
