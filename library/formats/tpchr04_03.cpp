#include "tpchr04_03.h"

#include "decoderkit.h"
#include "tpchr04_01.h"

#include <QObject>

using namespace DecoderKit;

namespace {

// The field keeps its texts and limits and reads its value elsewhere.
void moveField(QList<RecordItem> &items, const char *key, FieldDecoding decoding)
{
    RecordItem *item = FindItem(items, QString::fromLatin1(key));
    Q_ASSERT(item);
    if (!item)
        return;
    item->decoder = decoding.decode;
    item->end = decoding.end;
}

} // namespace

// The 4-1 list: bytes 0..13 stay where they are.
Tpchr04_03::Tpchr04_03() : items(Tpchr04_01().items)
{
    // clang-format off
    items.insert(FindItemIndex(items, QStringLiteral("Psh")) + 1,
                 RecordItem(RecordItem::Number, "Pmoor", QObject::tr("Hook moor pressure"), QObject::tr("Mpa"), 2, 0, 1000, 1000,
                            times<U16<14, 0, 0x7FFF>, 625, 25600>, RecordItem::Shown));
    moveField(items, "Npol", asUInt<U8<25, 0, 0x0F>>);
    moveField(items, "Nstr", asUInt<U8<25, 4>>);
    moveField(items, "Q", fixed88<U16<16>, 64000>);
    moveField(items, "R", fixed88<U16<18>, 64000>);
    moveField(items, "H", fixed88<U16<20>, 64000>);
    moveField(items, "QMax", fixed88<U16<22>, 64000>);
    moveField(items, "Mz", pairGuarded<U8<24>, 16, 22>);
    // "Boom lifting" is the spare top bit of the mooring pressure word, "Ceiling" the top bit of the actions byte.
    moveField(items, "Actions", digits<Bit<26, 5>, Bit<26, 6>, Bit<26, 3>, Bit<26, 4>, Bit<26, 1>, Bit<26, 2>, Bit<15, 7>, Bit<26, 0>>);
    moveField(items, "Restrictions", digits<Bit<9, 6>, Bit<27, 4>, Bit<27, 3>, Bit<27, 2>, Bit<27, 1>, Bit<27, 0>,
                                            Bit<26, 7>, Bit<9, 5>, Bit<9, 4>, Bit<27, 5>, Bit<27, 6>>);
    // clang-format on
}
