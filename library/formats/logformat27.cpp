#include "logformat27.h"

#include "filesection_bboxformat.h"

LogFormat27_02Converter::LogFormat27_02Converter()
{
    major = 27;
    minor = 2;
    sections.append(new FileSection_BBoxFormat(true));
}
