#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

// "max_val": the crane's maximum load weight, radius, height and boom length
// (four little-endian floats).
class QUELVAR4_EXPORT FileSection_MaxVal : public FileSection_List
{
public:
    explicit FileSection_MaxVal(bool show);
};
