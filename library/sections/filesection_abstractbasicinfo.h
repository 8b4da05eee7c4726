#pragma once

#include "quelvar4global.h"

#include "filesection_list.h"

#include <QVariant>

// Base of the basic-information sections ("basic_info"): a parameter list that can
// read its stored values back from the open log database (GetValue), which names a
// converted archive after the machine. Subclasses set names, type and fields, and hold
// the decoders of the shared record layouts below. Process runs on the conversion
// thread; GetValue on the GUI thread against the opened log.
class QUELVAR4_EXPORT FileSection_AbstractBasicInfo : public FileSection_List
{
public:
    enum BasicInfoValueTypes
    {
        CraneModel = 0,
        CraneSN = 1,
        SystemModel = 2,
        SystemSN = 3,
        MountDate = 4,
        SetupDate = 5,
        ReadDateTime = 6
    };

    explicit FileSection_AbstractBasicInfo(bool show);

    // The stored text of one parameter; an empty text when it is missing or unknown.
    virtual QVariant GetValue(FileSection_AbstractBasicInfo::BasicInfoValueTypes type);

    // Date group (second, minute, hour, year - 2000, month, day) as the locale's short date.
    template <int Offset> static QVariant DateDecoder(const void *record)
    {
        return DecodeDate(static_cast<const uchar *>(record) + Offset, false);
    }
    // The same group as the locale's short date and time.
    template <int Offset> static QVariant DateTimeDecoder(const void *record)
    {
        return DecodeDate(static_cast<const uchar *>(record) + Offset, true);
    }
    // The setup date; the recorders leave its year 0 when it equals the mounting date.
    template <int Offset, int MountOffset> static QVariant SetupDateDecoder(const void *record)
    {
        const auto *bytes = static_cast<const uchar *>(record);
        return DecodeDate(bytes + (bytes[Offset + 3] == 0 ? MountOffset : Offset), false);
    }

    static QVariant DecodeDate(const uchar *group, bool withTime);

protected:
    // The common naming of the "basic_info" sections; payloadSize is also the reach.
    FileSection_AbstractBasicInfo(bool show, const QString &description, unsigned int payloadSize);
};
