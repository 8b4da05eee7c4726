#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

// "max_val": the crane's maximum load weight, radius, height and boom length
// (four little-endian floats).
class QUELVAR4_EXPORT FileSection_MaxVal : public FileSection_List
{
public:
    explicit FileSection_MaxVal(bool show);

    bool Process(const QByteArray &data) override;

    // The little-endian IEEE-754 single float at Offset.
    template <int Offset> static QVariant FloatDecoder(const void *record)
    {
        return ReadFloat(static_cast<const uchar *>(record) + Offset);
    }
    static QVariant ReadFloat(const uchar *bytes);
};
