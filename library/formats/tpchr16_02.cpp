/*
 * Builds the 16-2 list by copying the 16-1 list from a temporary Tpchr16_01 and replacing its
 * Flags row with one that adds byte 44 bit 0.
 */
#include "tpchr16_02.h"

#include "decoderkit.h"
#include "tpchr16_01.h"

using namespace DecoderKit;

Tpchr16_02::Tpchr16_02() : items(Tpchr16_01().items)
{
    // clang-format off
    ReplaceItem(items, RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                            {tr("Install mode"), tr("Operator intervent"), tr("Fast hoist in"), tr("Craddle OLMEK")},
                            digits<Bit<7, 6>, Bit<7, 7>, Bit<5, 7>, Bit<44, 0>>, RecordItem::Shown));
    // clang-format on
}
