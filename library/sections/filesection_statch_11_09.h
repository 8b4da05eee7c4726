#pragma once

#include "quelvar4global.h"

#include "filesection_statch.h"

// The settings-change section of log format 11-9: FileSection_Statch with the
// 48 parameters of that recorder family.
class QUELVAR4_EXPORT FileSection_Statch_11_09 : public FileSection_Statch
{
public:
    explicit FileSection_Statch_11_09(bool show);
};
