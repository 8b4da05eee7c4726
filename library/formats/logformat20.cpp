#include "logformat20.h"

#include "filesection_bboxformat.h"

LogFormat20_02Converter::LogFormat20_02Converter()
{
    major = 20;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat20_03Converter::LogFormat20_03Converter()
{
    major = 20;
    minor = 3;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat20_04Converter::LogFormat20_04Converter()
{
    major = 20;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat20_05Converter::LogFormat20_05Converter()
{
    major = 20;
    minor = 5;
    sections.append(new FileSection_BBoxFormat(true));
}
