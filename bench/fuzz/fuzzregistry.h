#pragma once

#include "logformatconverter.h"

#include <QList>

// The version pairs a converter has registered, found through its public selection only, so
// that the fuzz tools do not depend on how the registry keeps its formats.
class FuzzRegistry
{
public:
    struct Version
    {
        unsigned int major;
        unsigned int minor;
    };

    // Every registered pair with both numbers below 256, ordered by major, then minor. Leaves
    // the converter without a selection.
    static QList<Version> versions(LogFormatConverter &converter)
    {
        QList<Version> found;
        for (unsigned int major = 0; major < 256; ++major) {
            for (unsigned int minor = 0; minor < 256; ++minor) {
                if (converter.SelectFormat(major, minor))
                    found.append(Version{major, minor});
            }
        }
        converter.SelectFormat(0xFFFFFFFFu, 0xFFFFFFFFu);
        return found;
    }
};
