#include "logformat07.h"

#include "filesection_bboxformat.h"

LogFormat07_04Converter::LogFormat07_04Converter()
{
    major = 7;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat07_05Converter::LogFormat07_05Converter()
{
    major = 7;
    minor = 5;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat07_06Converter::LogFormat07_06Converter()
{
    major = 7;
    minor = 6;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat07_07Converter::LogFormat07_07Converter()
{
    major = 7;
    minor = 7;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat07_08Converter::LogFormat07_08Converter()
{
    major = 7;
    minor = 8;
    sections.append(new FileSection_BBoxFormat(true));
}
