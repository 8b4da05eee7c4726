#pragma once

#include "quelvar4global.h"

#include "filesection_abstractbasicinfo.h"

// "basic_info" from a 114-byte record: machine model and serial numbers, mounting
// and setup dates, and the moment the log was read out of the recorder.
class QUELVAR4_EXPORT FileSection_BasicInfo2 : public FileSection_AbstractBasicInfo
{
public:
    explicit FileSection_BasicInfo2(bool show);
};
