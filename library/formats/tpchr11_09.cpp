/*
 * Builds, on each call, a new heap list of the operating record's fields. The stamp is decoded
 * from offset 0 with unixDate and unixTime, and is followed by boom, slewing, load, control source
 * and three digit strings. Each RecordItem carries its byte offset in its decoder template, so the
 * row order here is the display order and need not match the byte order.
 */
#include "tpchr11_09.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Panel names for the control source in byte 26, marked under the Tpchr11_09 context so this
// class's translations cover them.
const EnumText kSources[] = {{0, QT_TRANSLATE_NOOP("Tpchr11_09", "Display panel")},
                             {1, QT_TRANSLATE_NOOP("Tpchr11_09", "Bottom panel")},
                             {2, QT_TRANSLATE_NOOP("Tpchr11_09", "Remote panel")},
                             {3, QT_TRANSLATE_NOOP("Tpchr11_09", "Top panel")}};
// The count 4 must match the entries of kSources.
const EnumTable kControlSource = {"Tpchr11_09", QT_TRANSLATE_NOOP("Tpchr11_09", "Unsupported"), kSources, 4};

} // namespace

QList<RecordItem> *Tpchr11_09::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // The slewing angle's unit is the degree sign itself, where the other angles use the
    // translated "deg".
    const QString degree = QString(QChar(0x00B0));

    const auto N = RecordItem::Number;
    const auto S = RecordItem::StateDigits;
    // In Locks, digits 3 and 4 take byte 19 bits 2-3 and then bits 0-1, and digits 5 and 6 go back
    // to byte 18. In Outputs the first digit, U16<14, 6, 7>, takes three bits from bit 6 of the
    // word at 14, so it crosses the byte boundary; the next digit starts at bit 1 of byte 15.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr11_09", unixDate<0>, unixTime<0>)
        // whole degrees
        << RecordItem(N, "UgStr", tr("Boom angle"), tr("deg"), 1, -90, 95, 95, timesF<I8<4>, 1>, shown)
        << RecordItem(RecordItem::Integer, "UgAz", tr("Slewing angle"), degree, 0, -181, 181, 181, asInt<I16<6>>, shown)
        << RecordItem(N, "LStr", tr("Boom length"), tr("m"), 1, dividedBy<U8<8>, 10>, shown)
        << RecordItem(N, "RStr", tr("Tip radius"), tr("m"), 1, dividedBy<U8<10>, 10>, shown)
        << RecordItem(N, "HStr", tr("Tip height"), tr("m"), 1, dividedBy<U8<9>, 10>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 100, asUInt<U8<11>>, shown)
        << RecordItem(RecordItem::Text, "CtrlSrc", tr("Control source"), none, enumText<U8<26>, kControlSource>, shown)
        << RecordItem(S, "Locks", tr("Locks"),
                      {tr("0 = Locked"), tr("1 = Allowed"), tr("2 = Speed limit"), tr("3 = Not supported")},
                      {tr("Boom lifting"), tr("Boom lowering"), tr("Boom extension"), tr("Boom retraction"),
                       tr("Turn left"), tr("Turn right")},
                      digits<Bits<18, 0, 2>, Bits<18, 2, 2>, Bits<19, 2, 2>, Bits<19, 0, 2>,
                             Bits<18, 4, 2>, Bits<18, 6, 2>>, shown)
        << RecordItem(S, "Outputs", tr("Outputs"), {tr("0 = Off"), tr("6 = Short circuit")},
                      {tr("boom up"), tr("boom down"), tr("rot. left"), tr("rot. right"), tr("tel. up"),
                       tr("tel. down")},
                      digits<U16<14, 6, 7>, Bits<15, 1, 3>, Bits<15, 4, 3>, Bits<16, 0, 3>,
                             U16<16, 6, 7>, Bits<16, 3, 3>>, shown)
        << RecordItem(S, "Flags", tr("Flags"), {tr("0 = Unset"), tr("1 = Set")},
                      {tr("Stop button"), tr("Signal button"), tr("Pilot")},
                      digits<Bits<13, 3, 3>, Bits<14, 0, 3>, Bits<14, 3, 3>>, shown);
    // clang-format on
    return items;
}
