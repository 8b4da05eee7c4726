#pragma once

#include "filesection_cycles13.h"
#include "quelvar4global.h"

#include <QCoreApplication>

// "work_cycles" of format 27-2: the work-cycle histogram that "base_info_c" stores
// hidden, copied into a table of its own after that section has been written
// and shown as a bar chart with the report of the load-cycle counters.
// Process runs on the conversion thread.
class QUELVAR4_EXPORT BuildSection_WorkCycles_27_02 : public FileSection_Cycles13
{
    Q_DECLARE_TR_FUNCTIONS(BuildSection_WorkCycles_27_02)

public:
    explicit BuildSection_WorkCycles_27_02(bool show);

    // Copies the rows of its bins, ids kept, out of "base_info_c".
    bool Process(const QByteArray &data) override;
};
