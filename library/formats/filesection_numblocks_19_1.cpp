/*
 * Reuses the 22-3 "blocknum" layout, translated under this class's own name.
 */
#include "filesection_numblocks_19_1.h"

#include "filesection_numblocks_22_3.h"

FileSection_NumBlocks_19_1::FileSection_NumBlocks_19_1(bool show) : FileSection_List(show)
{
    FileSection_NumBlocks_22_3::Describe(this, "FileSection_NumBlocks_19_1");
}
