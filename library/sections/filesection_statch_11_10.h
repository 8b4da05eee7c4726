#pragma once

#include "quelvar4global.h"

#include "filesection_statch.h"

// FileSection_Statch with the 51 parameters of the log format 11-10 recorders.
class QUELVAR4_EXPORT FileSection_Statch_11_10 : public FileSection_Statch
{
public:
    explicit FileSection_Statch_11_10(bool show);
};
