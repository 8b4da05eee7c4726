/*
 * Builds the 22-3 cycles section with the shared Describe, giving it this class's context.
 */
#include "filesection_cycles_19_1.h"

#include "filesection_cycles_22_3.h"

FileSection_Cycles_19_1::FileSection_Cycles_19_1(bool show) : FileSection_List(show)
{
    FileSection_Cycles_22_3::Describe(this, "FileSection_Cycles_19_1");
}
