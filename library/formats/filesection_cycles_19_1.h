#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

// "cycles" of format 19-1: the count of work cycles, one 32-bit counter, as a
// parameter list; the section of format 22-3 under its own translation context.
class QUELVAR4_EXPORT FileSection_Cycles_19_1 : public FileSection_List
{
public:
    explicit FileSection_Cycles_19_1(bool show);
};
