#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

// "blocknum" of format 19-1: twelve 32-bit counters of blockings, one per cause;
// the section of format 22-3 under its own translation context.
class QUELVAR4_EXPORT FileSection_NumBlocks_19_1 : public FileSection_List
{
public:
    explicit FileSection_NumBlocks_19_1(bool show);
};
