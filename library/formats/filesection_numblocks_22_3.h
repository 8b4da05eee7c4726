#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "blocknum": twelve 32-bit counters of blockings, one per cause (stop button,
// sensor fault, limits, faults of two controller modules), as a parameter list.
// Format 19-1 has the same section under its own translation context and
// builds it with Describe(). Process runs on the conversion thread.
class QUELVAR4_EXPORT FileSection_NumBlocks_22_3 : public FileSection_List
{
    Q_DECLARE_TR_FUNCTIONS(QObject)

public:
    explicit FileSection_NumBlocks_22_3(bool show);

    static constexpr unsigned int PayloadSize = 48;
    // Names, description, kind and counters of a "blocknum" section, its texts
    // translated under `context`.
    static void Describe(FileSection_List *section, const char *context);
};
