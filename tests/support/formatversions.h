#pragma once

#include "logformat.h"

#include <initializer_list>
#include <memory>

// The versions of one format family a test covers, each a converter class with
// its minor: a new converter of the version a test row names.
class FormatVersions
{
public:
    // A new converter of the class whose minor, given in the order of `Formats`, is
    // `minor`; null when none is.
    template <typename... Formats>
    static std::unique_ptr<LogFormat> make(int minor, std::initializer_list<int> minors)
    {
        static_assert(sizeof...(Formats) > 0, "name the converter classes");
        std::unique_ptr<LogFormat> format;
        const int *next = minors.begin();
        (take<Formats>(minor, next, minors.end(), format), ...);
        return format;
    }

private:
    template <typename Format>
    static void take(int minor, const int *&next, const int *end, std::unique_ptr<LogFormat> &format)
    {
        if (next != end && *next++ == minor && !format)
            format.reset(new Format);
    }
};
