#pragma once

#include "quelvar4global.h"

#include <QList>

class LogFormat;

// Every log format version the library knows, in registry order (by version
// pair). A new version is one line in Build().
class QUELVAR4_EXPORT FormatRegistry
{
public:
    // Builds one object of each format; the caller owns them. GUI thread or any single thread.
    static QList<LogFormat *> Build();

    FormatRegistry() = delete;
};
