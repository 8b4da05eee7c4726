/*
 * Describes the 21-1 record for three users: GetItems builds the field list, GetEventsR one event
 * rule per position and state of the two-bit Blocks string, and GetEventsG a state graph for that
 * string. Each call allocates a new object and hands it to the caller. GetEventsG builds a
 * temporary list through GetItems only to read its Blocks row, so the graph follows changes to
 * that row.
 */
#include "tpchr21_01.h"

#include "decoderkit.h"
#include "eventcondgroup.h"
#include "eventgraph.h"

#include <memory>

using namespace DecoderKit;

namespace {

// "count (hoist)": part-line count of byte 11, main or auxiliary hoist by byte 31 bit 0.
QVariant partLine(const void *r)
{
    // Bit 0 of byte 31 picks the hoist. The text is translated at each call under the Tpchr21_01
    // context, since this free function has no tr of its own.
    const QString hoist = (readU8(r, 31) & 1u) ? QCoreApplication::translate("Tpchr21_01", "Aux")
                                               : QCoreApplication::translate("Tpchr21_01", "Main");
    // The low five bits of byte 11 are the count: byte 11 = 0x24 with byte 31 bit 0 set gives "4
    // (Aux)". Bits 5-7 of byte 11 are the three outputs.
    return QStringLiteral("%1 (%2)").arg(readU8(r, 11) & 0x1Fu).arg(hoist);
}

} // namespace

// Blocks takes two bits per digit from bytes 28-30. It runs up byte 30, then byte 29 bits 0-3,
// then byte 28 bits 6-7, byte 29 bits 6-7 and 4-5, and byte 28 from bits 4-5 down to 0-1. The
// event rules and the graph address these digits by position 0 to 11, so reordering them changes
// the events. Mz passes pairGuarded the offsets of Q (16) and QMax (24).
QList<RecordItem> *Tpchr21_01::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;

    // Flags have one value text, for 1. "Boom type" and "Active cycle" are bits 1 and 2 of byte
    // 31, beside the hoist bit read by partLine.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << recordStamp("Tpchr21_01")
        << RecordItem(RecordItem::Number, "UgStr", tr("Boom angle"), tr("deg"), 2, -20, 90, 110, dividedBy<U16<4, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::Number, "UgJib", tr("Jib angle"), tr("deg"), 2, -20, 90, 110, dividedBy<U16<6, 0, 0x7FFF>, 256, -20>, shown)
        << RecordItem(RecordItem::Number, "LStr", tr("Boom length"), tr("m"), fixed88<U16<8, 0, 0x7FFF>>, shown)
        << RecordItem(RecordItem::Number, "LJib", tr("Jib length"), tr("m"), fixed88<U8<10>>, shown)
        << RecordItem(RecordItem::Number, "UgAz", tr("Slewing angle"), tr("deg"), 0, -1, 361, 361, asUInt<U16<26, 0, 0x1FF>>, shown)
        << RecordItem(RecordItem::Text, "Np", tr("Part line"), none, reads<32>(&partLine), shown)
        << RecordItem(RecordItem::Integer, "Nstr", asUInt<U8<27, 1, 3>>, shown)
        << RecordItem(RecordItem::Integer, "KwIndex", tr("Counterweight index"), none, asUInt<U8<27, 3, 3>>, shown)
        << RecordItem(RecordItem::Integer, "TwrAngle", tr("Tower angle"), none, asUInt<U8<27, 5>>, shown)
        << RecordItem(RecordItem::Number, "Force", tr("Force"), tr("kg"), 2, asInt<U16<14>>, shown)
        << RecordItem(RecordItem::Number, "Q", tr("Load weight"), tr("t"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(RecordItem::Number, "R", tr("Radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<20>, 64000>, shown)
        << RecordItem(RecordItem::Number, "H", tr("Tip Height"), tr("m"), 2, 0, 255, 256, fixed88<U16<22>, 64000>, shown)
        << RecordItem(RecordItem::Number, "QMax", tr("Max. load"), tr("t"), 2, 0, 255, 256, fixed88<U16<24>>, shown)
        << RecordItem(RecordItem::Integer, "Mz", tr("Load"), "%", 0, 0, 90, 110, pairGuarded<U8<12>, 16, 24>, shown)
        // two-bit states; digits 7 to 9 leave the byte order
        << RecordItem(RecordItem::StateDigits, "Blocks", tr("Blocks"),
                      {tr("0 = No block"), tr("1 = Block"), tr("2 = Ignore"), tr("3 = Bypass")},
                      {tr("Cutoff Radius Min"), tr("Cutoff Radius Max"), tr("Cutoff Boom Angle Min"),
                       tr("Cutoff Boom Angle Max"), tr("Minimum radius"), tr("Maximum radius"), tr("Moment overload"),
                       tr("QM overload"), tr("Overhoist"), tr("Two Loads"), tr("Forbidden operating mode"),
                       tr("Hardware fault")},
                      digits<Bits<30, 0, 2>, Bits<30, 2, 2>, Bits<30, 4, 2>, Bits<30, 6, 2>,
                              Bits<29, 0, 2>, Bits<29, 2, 2>, Bits<28, 6, 2>, Bits<29, 6, 2>,
                              Bits<29, 4, 2>, Bits<28, 4, 2>, Bits<28, 2, 2>, Bits<28, 0, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outs", tr("Outputs"), {tr("0 = Disabled"), tr("1 = Enabled")},
                      {tr("Output1"), tr("Output2"), tr("Output3")},
                      digits<Bit<11, 5>, Bit<11, 6>, Bit<11, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("1 = Set")},
                      {tr("Operator intervention"), tr("Setup mode"), tr("Head mode"), tr("Boom type"),
                       tr("Active cycle")},
                      digits<Bit<7, 7>, Bit<5, 7>, Bit<9, 7>, Bit<31, 1>, Bit<31, 2>>, shown);
    // clang-format on
    return items;
}

// The 36 rules address Blocks digits by index, so they must follow the digit order in GetItems:
// index 6 is "Moment overload", read from byte 28 bits 6-7. State 0 has no rule of its own.
EventCondGroup *Tpchr21_01::GetEventsR()
{
    typedef EventCondition C;
    const int any = EventRule::Any;
    // Every condition refers to this field name, so it must match the name of the Blocks row in
    // GetItems.
    const QString blocks = QStringLiteral("Blocks");

    EventCondGroup *group = new EventCondGroup;
    // One rule per block position (0..11) and state: 1 block, 2 ignore, 3 bypass.
    // clang-format off
    group->rules
        << EventRule(C(blocks, 0, 1u), tr("Cutoff Radius Min"), any)
        << EventRule(C(blocks, 0, 2u), tr("Cutoff Radius Min Ignore"), any)
        << EventRule(C(blocks, 0, 3u), tr("Cutoff Radius Min Bypass"), any)
        << EventRule(C(blocks, 1, 1u), tr("Cutoff Radius Max"), any)
        << EventRule(C(blocks, 1, 2u), tr("Cutoff Radius Max Ignore"), any)
        << EventRule(C(blocks, 1, 3u), tr("Cutoff Radius Max Bypass"), any)
        << EventRule(C(blocks, 2, 1u), tr("Cutoff Boom Angle Min"), any)
        << EventRule(C(blocks, 2, 2u), tr("Cutoff Boom Angle Min Ignore"), any)
        << EventRule(C(blocks, 2, 3u), tr("Cutoff Boom Angle Bypass"), any)
        << EventRule(C(blocks, 3, 1u), tr("Cutoff Boom Angle Max"), any)
        << EventRule(C(blocks, 3, 2u), tr("Cutoff Boom Angle Max Ignore"), any)
        << EventRule(C(blocks, 3, 3u), tr("Cutoff Boom Angle Max Bypass"), any)
        << EventRule(C(blocks, 4, 1u), tr("Minimum radius"), any)
        << EventRule(C(blocks, 4, 2u), tr("Minimum radius Ignore"), any)
        << EventRule(C(blocks, 4, 3u), tr("Minimum radius Bypass"), any)
        << EventRule(C(blocks, 5, 1u), tr("Maximum radius"), any)
        << EventRule(C(blocks, 5, 2u), tr("Maximum radius Ignore"), any)
        << EventRule(C(blocks, 5, 3u), tr("Maximum radius Bypass"), any)
        << EventRule(C(blocks, 6, 1u), tr("Moment overload"), any)
        << EventRule(C(blocks, 6, 2u), tr("Moment overload Ignore"), any)
        << EventRule(C(blocks, 6, 3u), tr("Moment overload Bypass"), any)
        << EventRule(C(blocks, 7, 1u), tr("QM overload"), any)
        << EventRule(C(blocks, 7, 2u), tr("QM overload Ignore"), any)
        << EventRule(C(blocks, 7, 3u), tr("QM overload Bypass"), any)
        << EventRule(C(blocks, 8, 1u), tr("Overhoist"), any)
        << EventRule(C(blocks, 8, 2u), tr("Overhoist Ignore"), any)
        << EventRule(C(blocks, 8, 3u), tr("Overhoist Bypass"), any)
        << EventRule(C(blocks, 9, 1u), tr("Two Loads"), any)
        << EventRule(C(blocks, 9, 2u), tr("Two Loads Ignore"), any)
        << EventRule(C(blocks, 9, 3u), tr("Two Loads Bypass"), any)
        << EventRule(C(blocks, 10, 1u), tr("Forbidden operating mode"), any)
        << EventRule(C(blocks, 10, 2u), tr("Forbidden operating mode Ignore"), any)
        << EventRule(C(blocks, 10, 3u), tr("Forbidden operating mode Bypass"), any)
        << EventRule(C(blocks, 11, 1u), tr("Hardware fault"), any)
        << EventRule(C(blocks, 11, 2u), tr("Hardware fault Ignore"), any)
        << EventRule(C(blocks, 11, 3u), tr("Hardware fault Bypass"), any);
    // clang-format on
    return group;
}

// The graph takes its watched positions from the Blocks row, while GetEventsR lists them by hand,
// so an edit to the Blocks digits needs a matching edit there.
EventGraph *Tpchr21_01::GetEventsG()
{
    // Twelve transitions cover every ordered pair of distinct states 0 to 3, and the last argument
    // is false only for moves out of state 0.
    EventGraph *graph = new EventGraph;
    // The watched positions and their states come from the field's bit names and value texts.
    const std::unique_ptr<QList<RecordItem>> items(GetItems());
    // The unique_ptr frees the temporary list when the function returns. The Blocks row is passed
    // as a pointer into that list, so AddItemStates has to take what it needs before then.
    graph->AddItemStates(FindItem(items.get(), QStringLiteral("Blocks")));

    // States 0 off, 1 on, 2 ignored, 3 bypassed; leaving "off" carries no duration.
    // clang-format off
    graph->transitions
        << EventGraphTransition(0, 1, tr("ON"), false)
        << EventGraphTransition(0, 2, tr("IGN"), false)
        << EventGraphTransition(0, 3, tr("Bypass"), false)
        << EventGraphTransition(1, 0, tr("ON->OFF"), true)
        << EventGraphTransition(1, 2, tr("ON->IGN"), true)
        << EventGraphTransition(1, 3, tr("ON->Bypass"), true)
        << EventGraphTransition(2, 0, tr("IGN->OFF"), true)
        << EventGraphTransition(2, 1, tr("IGN->ON"), true)
        << EventGraphTransition(2, 3, tr("IGN->Bypass"), true)
        << EventGraphTransition(3, 0, tr("Bypass->OFF"), true)
        << EventGraphTransition(3, 1, tr("Bypass->ON"), true)
        << EventGraphTransition(3, 2, tr("Bypass->IGN"), true);
    // clang-format on
    return graph;
}
