#include "logformat09.h"

#include "filesection_bboxformat.h"

LogFormat09_02Converter::LogFormat09_02Converter()
{
    major = 9;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}

LogFormat09_04Converter::LogFormat09_04Converter()
{
    major = 9;
    minor = 4;
    sections.append(new FileSection_BBoxFormat(true));
}
