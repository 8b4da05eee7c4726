#pragma once

#include "logformat.h"
#include "logformatconverter.h"

#include <QList>

// The version pairs a converter has registered, in registry order.
class FuzzRegistry
{
public:
    struct Version
    {
        unsigned int major;
        unsigned int minor;
    };

    static QList<Version> versions(const LogFormatConverter &converter)
    {
        QList<Version> found;
        for (const LogFormat *format : converter.formats)
            found.append(Version{format->major, format->minor});
        return found;
    }
};
