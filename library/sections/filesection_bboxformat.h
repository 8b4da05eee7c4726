#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QVariant>

// The container section "format": recorder model name and log format version.
// Every format lists one first, so every converted log has a "format" table;
// the facade reads the version pair back from it with GetValue().
class QUELVAR4_EXPORT FileSection_BBoxFormat : public FileSection_List
{
public:
    // Values that GetValue() reads back from the stored table.
    enum BBoxFormatValueTypes
    {
        FormatMajor = 0,    // int
        FormatMinor = 1,    // text, as stored after the '-'
        SystemModelName = 2 // text
    };

    explicit FileSection_BBoxFormat(bool show);

    // Exactly 36 bytes: 32 bytes of model name, uint16 major, uint16 minor.
    bool Process(const QByteArray &data) override;

    // The version pair of a "format" payload, the one place that reads it: uint16 major at 32 and
    // minor at 34, little-endian. False, leaving both as they were, for a payload under 36 bytes.
    static bool ReadVersion(const QByteArray &payload, unsigned int *major, unsigned int *minor);

    QVariant GetValue(BBoxFormatValueTypes kind);
};
