#include "logformat19.h"

#include "filesection_bboxformat.h"

LogFormat19_01Converter::LogFormat19_01Converter()
{
    major = 19;
    minor = 1;
    sections.append(new FileSection_BBoxFormat(true));
}
