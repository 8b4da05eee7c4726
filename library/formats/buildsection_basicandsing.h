#pragma once

#include "quelvar4global.h"
#include "section_build.h"

// "basic_info_and_sing": the device data of the hidden "basic_info" (114-byte
// variant) and "sing" sections shown together as one parameter list in the
// long-term upper right place. Writes no table of its own.
class QUELVAR4_EXPORT BuildSection_BasicAndSing : public Section_Build
{
public:
    explicit BuildSection_BasicAndSing(bool show);
};
