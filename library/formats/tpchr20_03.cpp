#include "tpchr20_03.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

const EnumText kModes[] = {
    {0, QT_TRANSLATE_NOOP("Tpchr20_03", "Crane mode")},
    {1, QT_TRANSLATE_NOOP("Tpchr20_03", "Prepare")},
    {2, QT_TRANSLATE_NOOP("Tpchr20_03", "Craddle mode")},
    {3, QT_TRANSLATE_NOOP("Tpchr20_03", "Undefined mode")},
};
const EnumTable kWorkMode = {"Tpchr20_03", QT_TRANSLATE_NOOP("Tpchr20_03", "Undefined mode"), kModes,
                             sizeof kModes / sizeof kModes[0]};

// Bits 0-1 of the word at 24 are the mode; without cradle force (bits 2-15) it is always crane mode.
QVariant workMode(const void *record)
{
    const quint32 word = readU16(record, 24);
    return enumLookup(kWorkMode, (word & 0xFFFCu) == 0 ? 0 : word & 3u);
}

} // namespace

// A list of its own: the 20-2 fields (several at new offsets) with the work
// mode and the cradle values, all texts under this class's context.
Tpchr20_03::Tpchr20_03()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};

    // clang-format off
    items
        << RecordItem(RecordItem::Date, "RecordDate", tr("Record Date"), none, stampDate, shown)
        << RecordItem(RecordItem::Time, "RecordTime", tr("Record Time"), none, stampTime, shown)
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -20, 105, 105, dividedBy<U16<4, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), 2, 0, 100, 100, fixed88<U16<6, 0, 0x3FFF>>, shown)
        << RecordItem(RecordItem::Number, "UgAz", tr("Slewing angle"), tr("deg"), asInt<U16<8, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Number, "Pp", tr("Piston hydraulic pressure"), tr("atm"), 2, 0, 1000, 1000, times<U16<10, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Number, "Psh", tr("Rod hydraulic pressure"), tr("atm"), 2, 0, 1000, 1000, times<U16<12, 0, 0x7FFF>, 625, 25600>, shown)
        << RecordItem(RecordItem::Integer, "Npol", tr("Reeving"), none, asUInt<U8<34, 0, 0x0F>>, shown)
        << RecordItem(RecordItem::Integer, "Nkontur", tr("Kontur key"), none, asUInt<U8<9, 1, 7>>, shown)
        << RecordItem(RecordItem::Integer, "IndexJib", tr("Jib number"), none, asUInt<U8<9, 4>>, shown)
        << RecordItem(RecordItem::Text, "WorkMode", tr("Work mode"), none, reads<26>(&workMode), shown)
        << RecordItem(RecordItem::Number, "KwQ", tr("Counterweight q"), tr("t"), 1, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<14>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", pairGuarded<U8<33>, 14, 20>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 2, tilt<U8<39>>, shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 2, tilt<U8<40>>, shown)
        // 255 (no data) gives 0, else raw x 10
        << RecordItem(RecordItem::Integer, "Rpm", tr("Engine rpm"), tr("rpm"), 0, 0, 2500, 2500, asUInt<U8<37>, 254, 10>, shown)
        << RecordItem(RecordItem::Integer, "TempHydro", tr("Temp hydro"), tr("deg"), 0, -41, 80, 100, offsetValue<U8<38>, 40>, shown)
        << RecordItem(RecordItem::Number, "Qcr", tr("Load weight craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<26, 0, 0x7FF>>, shown)
        << RecordItem(RecordItem::Number, "Rcr", tr("Radius craddle"), tr("m"), 2, 0, 255, 256, fixed88<U16<30>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMaxCr", tr("Max. load craddle"), tr("t"), 2, 0, 255, 256, fixed88<U16<28, 0, 0x7FF>>, shown)
        << RecordItem(RecordItem::Integer, "MzCr", tr("Load craddle"), "%", asUInt<U8<32>>, shown)
        << RecordItem(RecordItem::Integer, "ForceCr", tr("Force craddle"), "kg", 0, asUInt<U16<24, 2>, 16380>, shown)
        << RecordItem(RecordItem::StateDigits, "KwState", tr("Counterweight state"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Automatic weighing"), tr("Switch checked")},
                      digits<Bit<27, 6>, Bit<27, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), onOff,
                      {tr("Turn right"), tr("Turn left"), tr("Hoist up"), tr("Hoist down"), tr("Boom extension"),
                       tr("Boom retraction"), tr("Boom lifting"), tr("Boom lowering"), tr("Fast leb")},
                      digits<Bit<35, 6>, Bit<35, 7>, Bit<35, 4>, Bit<35, 5>, Bit<35, 2>,
                              Bit<35, 3>, Bit<35, 0>, Bit<35, 1>, Bit<5, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Blocks", tr("Blocks"), onOff,
                      {tr("Sensor fault"), tr("Maximum radius"), tr("Minimum radius"), tr("Left"),
                       tr("Right"), tr("Wall"), tr("Ceiling"), tr("Power line proximity"),
                       tr("Restricted zone"), tr("Hook up"), tr("Hook down"), tr("Telescope moment"),
                       tr("Craddle moment")},
                      digits<Bit<34, 6>, Bit<36, 5>, Bit<36, 4>, Bit<36, 3>,
                              Bit<36, 2>, Bit<36, 1>, Bit<36, 0>, Bit<34, 5>,
                              Bit<34, 4>, Bit<36, 6>, Bit<36, 7>, Bit<34, 7>,
                              Bit<27, 3>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Operator intervent"), tr("Install mode")},
                      digits<Bit<7, 7>, Bit<7, 6>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outputs", tr("Outputs"), onOff,
                      {tr("out1"), tr("out2"), tr("Out contour")},
                      digits<Bit<11, 7>, Bit<13, 7>, Bit<27, 4>>, shown);
    // clang-format on
}
