#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

// "kran_optime": operating hours, normalized sum of lifted loads and the machine's
// characteristic number (three little-endian floats). Base of the operating-time
// sections of several formats, which edit the field list; a subclass that states no
// payload of its own reads the same 12 bytes.
class QUELVAR4_EXPORT FileSection_CraneOptime : public FileSection_List
{
public:
    explicit FileSection_CraneOptime(bool show);
};
