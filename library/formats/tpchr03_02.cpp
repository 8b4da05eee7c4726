/*
 * Describes the time-series record of format 3-2 as a list of RecordItem fields. Each field names
 * a column, its captions and the decoder that reads it from the raw record by byte offset and bit.
 * The work-equipment column decodes through WorkEquipCode and kWorkEquip. The state columns pair
 * bit lists with caption lists.
 */
#include "tpchr03_02.h"

#include "cranerows.h"
#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// The working equipment: bit 5 of byte 15 (drilling attachment fitted) above
// bit 4 of byte 25 (drill rather than rotator).
struct WorkEquipCode
{
    // One past byte 25, the highest byte get reads.
    static constexpr int end = 26;
    static quint32 get(const void *r)
    {
        // Example: byte 15 = 0x20 and byte 25 = 0x10 give (1 << 1) | 1 = 3, Boer. A clear bit 5 of
        // byte 15 gives 0 or 1, codes with no entry in kEquipment.
        return (((readU8(r, 15) >> 5) & 1u) << 1) | ((readU8(r, 25) >> 4) & 1u);
    }
};

const EnumText kEquipment[] = {
    {2, QT_TRANSLATE_NOOP("Tpchr03_02", "Rotator")},
    {3, QT_TRANSLATE_NOOP("Tpchr03_02", "Boer")},
};
// The entry count comes from the array size, so a new kEquipment entry needs no change here.
const EnumTable kWorkEquip = {"Tpchr03_02", QT_TRANSLATE_NOOP("Tpchr03_02", "Boom"), kEquipment,
                              sizeof kEquipment / sizeof kEquipment[0]};

} // namespace

// Each call builds a new list, with captions translated by tr() in the language active at that
// moment.
QList<RecordItem> *Tpchr03_02::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // Shared by Actions and Restrictions.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // The highest byte read is 40, by AmbTemp. List order does not follow byte order: Hbur at
    // offset 36 comes before Mzav at 32. Mz's numbers 16 and 22 equal the offsets of Q and QMax.
    // Outriggers pairs six captions with bits 0 to 5 of byte 26, Restrictions eight with eight,
    // and Flags three with three.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr03_02")
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -10, 125, 125, wrapped88<4>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 1, fixed88<U16<6, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), tr("deg"), asInt<U16<8, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp", tr("Piston hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("Mpa"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", pairGuarded<U8<24>, 16, 22>, shown)
        << RecordItem(RecordItem::Number, "Hbur", tr("Drilling Height"), tr("m"), 2, signedFixed88<I32<36>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Mzav", tr("Tightening torque"), tr("Nm"), 2, signedFixed88<I32<32>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Pgm_in", tr("Hydromotor input press"), tr("Mpa"), 2, times<U16<28>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Pgm_out", tr("Hydromotor output press"), tr("Mpa"), 2, times<U16<30>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "AmbTemp", tr("Ambient temp"), tr("deg"), 0, -51, 51, 51, asInt<I8<40>>, shown)
        << RecordItem(RecordItem::Text, "WorkEquip", tr("Work equip"), none, enumText<WorkEquipCode, kWorkEquip>, shown)
        << RecordItem(RecordItem::StateDigits, "Outriggers", tr("Outriggers"), {tr("0 = Inactive"), tr("1 = Active")},
                      {tr("Outrigger A full"), tr("Outrigger A middle"), tr("Outrigger B full"),
                       tr("Outrigger B middle"), tr("Outrigger C full"), tr("Outrigger D full")},
                      digits<Bit<26, 0>, Bit<26, 1>, Bit<26, 2>, Bit<26, 3>, Bit<26, 4>, Bit<26, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      CraneRows::ActionNames("Tpchr03_02"),
                      digits<Bit<9, 6>, Bit<9, 7>, Bit<9, 4>, Bit<9, 5>, Bit<7, 7>, Bit<9, 2>, Bit<5, 7>, Bit<9, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"), onOff,
                      {tr("Active block"), tr("Sensor fault"), tr("Left"), tr("Right"), tr("Wall"),
                       tr("Ceiling"), tr("Hook up"), tr("Hook down")},
                      digits<Bit<15, 6>, Bit<25, 6>, Bit<25, 3>, Bit<25, 2>, Bit<25, 1>, Bit<25, 0>, Bit<13, 7>, Bit<9, 3>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Operator intervent"), tr("Install mode"), tr("Oil filter clogged")},
                      digits<Bit<25, 7>, Bit<11, 7>, Bit<15, 7>>, shown);
    // clang-format on
    return items;
}
