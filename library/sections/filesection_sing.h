#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

// "sing": the load-limiter certificate text (16 bytes, Windows-1251).
class QUELVAR4_EXPORT FileSection_Sing : public FileSection_List
{
public:
    explicit FileSection_Sing(bool show);
};
