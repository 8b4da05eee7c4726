#pragma once

#include "filesection_craneoptime.h"
#include "quelvar4global.h"

#include <QCoreApplication>
#include <QStringList>

// "kran_life" of the 2-x cranes: operating hours in total and per mechanism,
// cycle count, loading mode, class of use, work-mode groups and the thirteen
// load-class counters (hidden here, shown by the cycles chart), from an
// 88-byte payload. Keeps the title and placement of the operating times.
class QUELVAR4_EXPORT FileSection_CraneLife_2_07 : public FileSection_CraneOptime
{
    Q_DECLARE_TR_FUNCTIONS(FileSection_CraneLife_2_07)

public:
    explicit FileSection_CraneLife_2_07(bool show);

    // Names of the load-class counters, in payload order: "10" ... "115", ">115".
    static const QStringList &LoadClasses();
};
