#include "logformat04.h"

#include "filesection_bboxformat.h"

LogFormat04_01Converter::LogFormat04_01Converter()
{
    major = 4;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat04_02Converter::LogFormat04_02Converter()
{
    major = 4;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat04_03Converter::LogFormat04_03Converter()
{
    major = 4;
    minor = 3;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat04_04Converter::LogFormat04_04Converter()
{
    major = 4;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}
