/*
 * Builds the 9-4 rows from Items translated under Tpchr09_04, then points five rows at new bits or
 * wider masks.
 */
#include "tpchr09_04.h"

#include "decoderkit.h"
#include "tpchr09_02.h"

using namespace DecoderKit;

Tpchr09_04::Tpchr09_04() : items(Tpchr09_02::Items("Tpchr09_04"))
{
    // clang-format off
    SetItemDecoder(items, QStringLiteral("LStr"), fixed88<U16<8, 0, 0x7FFF>>);
    // The jib length becomes a 15-bit word at 10 rather than 9-2's single byte.
    SetItemDecoder(items, QStringLiteral("LJib"), fixed88<U16<10, 0, 0x7FFF>>);
    SetItemDecoder(items, QStringLiteral("Restrictions"),
               digits<Bit<25, 6>, Bit<26, 6>, Bit<25, 0>, Bit<25, 1>, Bit<26, 0>, Bit<25, 7>,
                      Bit<26, 2>, Bit<26, 1>, Bit<11, 7>, Bit<26, 3>, Bit<26, 4>, Bit<26, 5>>);
    SetItemDecoder(items, QStringLiteral("Flags"), digits<Bit<9, 7>, Bit<13, 7>, Bit<25, 5>, Bit<5, 7>, Bit<7, 7>, Bit<26, 7>>);
    // Flags now reads six bits, so a sixth name is appended; tr here is the class's own, under
    // Tpchr09_04.
    FindItem(items, QStringLiteral("Flags"))->bitNames << tr("Option");
    SetItemDecoder(items, QStringLiteral("Outputs"), digits<Bit<25, 2>, Bit<25, 3>, Bit<25, 4>>);
    // clang-format on
}
