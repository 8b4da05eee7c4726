#include "logformat26.h"

#include "filesection_bboxformat.h"

LogFormat26_01Converter::LogFormat26_01Converter()
{
    major = 26;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat26_02Converter::LogFormat26_02Converter()
{
    major = 26;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}
