#include "logformat11.h"

#include "filesection_bboxformat.h"

LogFormat11_09Converter::LogFormat11_09Converter()
{
    major = 11;
    minor = 9;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat11_10Converter::LogFormat11_10Converter()
{
    major = 11;
    minor = 10;
    sections.append(new FileSection_BBoxFormat(true));
}
