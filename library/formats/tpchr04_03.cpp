#include "tpchr04_03.h"

#include "decoderkit.h"
#include "tpchr04_01.h"

using namespace DecoderKit;

// The 4-1 list: bytes 0..13 stay where they are.
Tpchr04_03::Tpchr04_03() : items(Tpchr04_01().items)
{
    // clang-format off
    InsertItemsAfter(items, QStringLiteral("Psh"),
                     {RecordItem(RecordItem::Number, "Pmoor", tr("Hook moor pressure"), tr("Mpa"), 2, 0, 1000, 1000,
                                 times<U16<14, 0, 0x7FFF>, 625, 25600>, RecordItem::Shown)});
    // Every later field lies two bytes further on.
    SetItemDecoder(items, QStringLiteral("Npol"), asUInt<U8<25, 0, 0x0F>>);
    SetItemDecoder(items, QStringLiteral("Nstr"), asUInt<U8<25, 4>>);
    SetItemDecoder(items, QStringLiteral("Q"), fixed88<U16<16>, 64000>);
    SetItemDecoder(items, QStringLiteral("R"), fixed88<U16<18>, 64000>);
    SetItemDecoder(items, QStringLiteral("H"), fixed88<U16<20>, 64000>);
    SetItemDecoder(items, QStringLiteral("QMax"), fixed88<U16<22>, 64000>);
    SetItemDecoder(items, QStringLiteral("Mz"), pairGuarded<U8<24>, 16, 22>);
    // The bit sets sit one bit lower: "Boom lifting" is the spare top bit of the mooring
    // pressure word, "Ceiling" the top bit of the actions byte.
    SetItemDecoder(items, QStringLiteral("Actions"),
                   digits<Bit<26, 5>, Bit<26, 6>, Bit<26, 3>, Bit<26, 4>, Bit<26, 1>, Bit<26, 2>, Bit<15, 7>, Bit<26, 0>>);
    SetItemDecoder(items, QStringLiteral("Restrictions"),
                   digits<Bit<9, 6>, Bit<27, 4>, Bit<27, 3>, Bit<27, 2>, Bit<27, 1>, Bit<27, 0>,
                          Bit<26, 7>, Bit<9, 5>, Bit<9, 4>, Bit<27, 5>, Bit<27, 6>>);
    // clang-format on
}
