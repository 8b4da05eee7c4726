#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "cycles" of format 22-3: the count of work cycles, one 32-bit counter, as a
// parameter list. Format 19-1 has the same section under its own translation
// context and builds it with Describe(). Process runs on the conversion thread.
class QUELVAR4_EXPORT FileSection_Cycles_22_3 : public FileSection_List
{
    Q_DECLARE_TR_FUNCTIONS(QObject)

public:
    explicit FileSection_Cycles_22_3(bool show);

    static constexpr unsigned int PayloadSize = 4;
    // Names, description, kind and the counter `Count` of a one-counter
    // "cycles" section, its texts translated under `context`.
    static void Describe(FileSection_List *section, const char *context);
};
