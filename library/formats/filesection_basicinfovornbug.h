#pragma once

#include "filesection_basicinfo.h"
#include "quelvar4global.h"

// The basic information of format 1-1: the 82-byte layout of
// FileSection_BasicInfo, captions under the context "QObject", and a crane
// model decoder that maps a model text beginning with "0" to "KC-5871".
class QUELVAR4_EXPORT FileSection_BasicInfoVornBug : public FileSection_BasicInfo
{
public:
    explicit FileSection_BasicInfoVornBug(bool show);

    // The crane model rule: the 16-byte text at 0, or "KC-5871" when it begins with "0".
    static QVariant CraneModelDecoder(const void *record);
};
