#pragma once

#include "quelvar4global.h"

#include "filesection_abstractbasicinfo.h"

// "basic_info" from a 82-byte record: machine model and serial numbers, mounting
// and setup dates, and the moment the log was read out of the recorder.
class QUELVAR4_EXPORT FileSection_BasicInfo : public FileSection_AbstractBasicInfo
{
public:
    explicit FileSection_BasicInfo(bool show);

protected:
    // The same section with the field captions translated in `context` (the title keeps its own).
    FileSection_BasicInfo(bool show, const char *context);
};
