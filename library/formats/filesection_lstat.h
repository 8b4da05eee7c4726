#pragma once

#include "filesection_abstractbasicinfo.h"
#include "quelvar4global.h"

// "lstat" of format 11-10: the device information of an aerial platform in
// one 48-byte payload: serial numbers of the system and the machine, the zone
// and wind block counters and the mounting and setup dates. Stored as a
// parameter list; GetValue reads the serial numbers and dates back.
class QUELVAR4_EXPORT FileSection_Lstat : public FileSection_AbstractBasicInfo
{
public:
    explicit FileSection_Lstat(bool show);
};
