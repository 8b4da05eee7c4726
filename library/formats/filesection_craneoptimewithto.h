#pragma once

#include "filesection_craneoptime.h"
#include "quelvar4global.h"

// The operating times of format 1-1: the three fields of FileSection_CraneOptime
// over a 16-byte payload, whose last four bytes no field decodes.
class QUELVAR4_EXPORT FileSection_CraneOptimeWithTO : public FileSection_CraneOptime
{
public:
    explicit FileSection_CraneOptimeWithTO(bool show);

    // A payload of exactly 16 bytes becomes one row per field; any other size fails.
};
