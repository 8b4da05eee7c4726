#include "logformat02.h"

#include "filesection_bboxformat.h"

LogFormat02_07Converter::LogFormat02_07Converter()
{
    major = 2;
    minor = 7;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat02_08Converter::LogFormat02_08Converter()
{
    major = 2;
    minor = 8;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat02_09Converter::LogFormat02_09Converter()
{
    major = 2;
    minor = 9;
    sections.append(new FileSection_BBoxFormat(true));
}
