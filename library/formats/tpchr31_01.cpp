/*
 * Builds the field list of the format 31-1 record: each RecordItem pairs a column name, caption,
 * unit and precision with a DecoderKit decoder that reads fixed byte offsets of the raw record.
 * Most fields use the generic readers. The roll angles go through roll, and the twelve joystick
 * axes go through joyAxis, which copies a six-byte block and hands it to JoyParce. JoyParce reads
 * the block as one 48-bit value and picks a magnitude, a null flag and a direction bit for the
 * requested axis, and JoyParcePrm turns those three into a signed deflection. Captions are
 * translated when the constructor runs; enum texts are translated at each decode.
 */
#include "tpchr31_01.h"

#include "decoderkit.h"

#include <cstring>

using namespace DecoderKit;

namespace {

// Bits 0-1 of byte 4; translated at every decode.
const EnumText kPosts[] = {
    {0, QT_TRANSLATE_NOOP("Tpchr31_01", "Outrigger control")},
    {1, QT_TRANSLATE_NOOP("Tpchr31_01", "Top panel")},
    {2, QT_TRANSLATE_NOOP("Tpchr31_01", "Main panel")},
    {3, QT_TRANSLATE_NOOP("Tpchr31_01", "Remote panel")},
};
const EnumTable kActiveCtrl = {"Tpchr31_01", QT_TRANSLATE_NOOP("Tpchr31_01", "Remote panel"), kPosts,
                               sizeof kPosts / sizeof kPosts[0]};

// byte / 10 - 12.5, with no zero guard.
template <int Off> QVariant roll(const void *record)
{
    // Level is byte 125: it gives 0.0, byte 0 gives -12.5 and byte 255 gives 13.0, so the range is
    // -12.5..13.0 in steps of 0.1.
    return double(readU8(record, Off)) / 10.0 - 12.5;
}

// Block is the record offset of a six-byte joystick block. The record has three such blocks, at
// 66, 72 and 78, and the last ends just before the movement bits at byte 84.
template <int Block, Tpchr31_01::joy_axle_e Axle, Tpchr31_01::joy_pos_e Pos>
QVariant joyAxis(const void *record)
{
    Tpchr31_01::joy_state_t state;
    // Copies the block into a local joy_state_t, so JoyParce, which takes a non-const pointer,
    // never gets a pointer into the record; the record must hold bytes Block..Block+5.
    std::memcpy(state.bytes, static_cast<const char *>(record) + Block, sizeof state.bytes);
    return Tpchr31_01::JoyParce(&state, Axle, Pos);
}

// Pairs joyAxis with Block + 6, one past the block's last byte. The roll fields follow the same
// pattern, pairing byte 31 with 32 and byte 32 with 33.
template <int Block, Tpchr31_01::joy_axle_e Axle, Tpchr31_01::joy_pos_e Pos>
constexpr FieldDecoding joy = reads<Block + 6>(&joyAxis<Block, Axle, Pos>);

// Short aliases keep each joystick item of the constructor on one line.
constexpr Tpchr31_01::joy_axle_e X = Tpchr31_01::JoyAxleX;
constexpr Tpchr31_01::joy_axle_e Y = Tpchr31_01::JoyAxleY;
constexpr Tpchr31_01::joy_pos_e L = Tpchr31_01::JoyLeft;
constexpr Tpchr31_01::joy_pos_e R = Tpchr31_01::JoyRight;

} // namespace

// The null flag wins over the other two. Otherwise a set direction bit gives +magnitude and a
// clear one gives -magnitude; for example, magnitude 300 with direction 0 gives -300. Coming from
// JoyParce the magnitude is at most 1023, so the negation cannot overflow.
int Tpchr31_01::JoyParcePrm(bool null, unsigned int direction, unsigned int magnitude)
{
    if (null)
        return 0;
    return direction != 0 ? int(magnitude) : 0 - int(magnitude);
}

int Tpchr31_01::JoyParce(joy_state_t *state, joy_axle_e axle, joy_pos_e pos)
{
    // Joins the six bytes into one 48-bit value, so each bit number below is a position in that
    // value.
    const quint64 w = readU48(state->bytes, 0);
    const auto bit = [w](int n) { return unsigned((w >> n) & 1u); };
    // Ten bits starting at position `from`, so 0..1023.
    const auto magnitude = [w](int from) { return unsigned((w >> from) & 0x3FFu); };
    // Layout: left X magnitude in bits 0-9, left Y in 10-19, right X in 20-29 and right Y in
    // 32-41, since bits 30 and 31 are the left null flags. The right null flags are bits 42-43,
    // and the direction bits 44-47 follow the order LX, LY, RX, RY. For example, bits 0-9 = 512
    // with bit 30 clear and bit 44 set give a left X of 512.
    if (pos == JoyLeft && axle == JoyAxleX)
        return JoyParcePrm(bit(30), bit(44), magnitude(0));
    if (pos == JoyLeft && axle == JoyAxleY)
        return JoyParcePrm(bit(31), bit(45), magnitude(10));
    if (pos == JoyRight && axle == JoyAxleX)
        return JoyParcePrm(bit(42), bit(46), magnitude(20));
    if (pos == JoyRight && axle == JoyAxleY)
        return JoyParcePrm(bit(43), bit(47), magnitude(32));
    // Reached only with an enum value outside the four pairs handled above.
    return 0;
}

// Every tr call here resolves under the Tpchr31_01 context, in the language loaded when the object
// is built.
Tpchr31_01::Tpchr31_01()
{
    // Items are appended in column order, with the record stamp first. For example, BoomA keeps
    // the low twelve bits of the 16-bit value at byte 25 and divides by 10, so 0x0384 (900) shows
    // as 90.0 deg.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // State labels shared by the two-state digit fields: a clear bit is shown with the first text
    // and a set bit with the second.
    const QStringList active = {tr("0 = Inactive"), tr("1 = Active")};
    const QStringList pushed = {tr("0 = Released"), tr("1 = Pushed")};
    // Names the fourteen movements of both Actions (one bit each, bytes 84-85) and Restrictions
    // (two bits each, bytes 86-89, with values 0..3 matching its four state labels). A movement
    // added here needs a bit in one digits list and a bit pair in the other, at the same position.
    const QStringList movements = {tr("Boom extension"),   tr("Boom retraction"), tr("Boom lifting"),
                                   tr("Boom lowering"),    tr("Turn left"),       tr("Turn right"),
                                   tr("Knee 1 lifting"),   tr("Knee 1 lowering"), tr("Craddle lifting"),
                                   tr("Craddle lowering"), tr("Craddle left"),    tr("Craddle right"),
                                   tr("Knee 2 lifting"),   tr("Knee 2 lowering")};

    // clang-format off
    items
        << recordStamp("Tpchr31_01")
        << RecordItem(RecordItem::Number, "BoomA", tr("Boom angle"), tr("deg"), 1, dividedBy<U16<25, 0, 0x0FFF>, 10>, shown)
        << RecordItem(RecordItem::Number, "BoomL", tr("Boom length"), tr("m"), 2, dividedBy<U16<20>, 100>, shown)
        << RecordItem(RecordItem::Number, "BoomR", tr("Boom radius"), tr("m"), 2, dividedBy<U16<16>, 100>, shown)
        << RecordItem(RecordItem::Number, "PlatR", tr("Plat. radius"), tr("m"), 2, dividedBy<U16<18>, 100>, shown)
        << RecordItem(RecordItem::Number, "PlatA", tr("Plat angle"), tr("deg"), 1, dividedBy<U16<28, 0, 0x0FFF>, 10>, shown)
        << RecordItem(RecordItem::Number, "Knee1A", tr("Knee 1 angle"), tr("deg"), 1, dividedBy<U16<26, 4>, 10>, shown)
        << RecordItem(RecordItem::Number, "Knee2A", tr("Knee 2 angle"), tr("deg"), 1, dividedBy<U16<22, 0, 0x0FFF>, 10>, shown)
        << RecordItem(RecordItem::Number, "BoomH", tr("Boom height"), tr("m"), 2, dividedBy<U16<14>, 100>, shown)
        << RecordItem(RecordItem::Number, "PlatH", tr("Plat height"), tr("m"), 2, dividedBy<U16<12>, 100, -320>, shown)
        << RecordItem(RecordItem::Number, "MaxR", tr("Max radius"), tr("m"), 2, dividedBy<U16<10>, 100>, shown)
        << RecordItem(RecordItem::Number, "MaxRLeft", tr("Max left radius"), tr("m"), 2, dividedBy<U16<8>, 100>, shown)
        << RecordItem(RecordItem::Number, "MaxRRight", tr("Max right radius"), tr("m"), 2, dividedBy<U16<6>, 100>, shown)
        << RecordItem(RecordItem::Integer, "PlatAzim", tr("Slewing angle"), tr("deg"), 1, -1, 361, 361, dividedBy<U16<23, 4>, 10>, shown)
        << RecordItem(RecordItem::Number, "KrenX", tr("Kren X"), tr("deg"), 1, reads<32>(&roll<31>), shown)
        << RecordItem(RecordItem::Number, "KrenY", tr("Kren Y"), tr("deg"), 1, reads<33>(&roll<32>), shown)
        << RecordItem(RecordItem::Number, "Wind", tr("Wind"), tr("m/s"), 1, dividedBy<U8<30>, 10>, shown)
        << RecordItem(RecordItem::Integer, "MainLoad", tr("Main load"), "%", 0, 0, 90, 100, asInt<U8<33>>, shown)
        << RecordItem(RecordItem::Integer, "PlatLoad", tr("Plat load"), "%", 0, 0, 90, 100, asInt<U8<34>>, shown)
        << RecordItem(RecordItem::Text, "ActiveCtrl", tr("Active control"), none, enumText<U8<4, 0, 3>, kActiveCtrl>, shown)
        << RecordItem(RecordItem::StateDigits, "Actions", tr("Actions"), active, movements,
                      digits<Bit<84, 0>, Bit<84, 1>, Bit<84, 2>, Bit<84, 3>, Bit<84, 4>, Bit<84, 5>, Bit<84, 6>,
                              Bit<84, 7>, Bit<85, 0>, Bit<85, 1>, Bit<85, 2>, Bit<85, 3>, Bit<85, 4>, Bit<85, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "Restrictions", tr("Restrictions"),
                      {tr("0 = Locked"), tr("1 = Limit 30%"), tr("2 = Limit 50%"), tr("3 = Allowed")}, movements,
                      digits<Bits<86, 0, 2>, Bits<86, 2, 2>, Bits<86, 4, 2>, Bits<86, 6, 2>,
                              Bits<87, 0, 2>, Bits<87, 2, 2>, Bits<87, 4, 2>, Bits<87, 6, 2>,
                              Bits<88, 0, 2>, Bits<88, 2, 2>, Bits<88, 4, 2>, Bits<88, 6, 2>,
                              Bits<89, 0, 2>, Bits<89, 2, 2>>, shown)
        << RecordItem(RecordItem::Integer, "LJoyX", tr("Left joy X"), none, 0, joy<66, X, L>, shown)
        << RecordItem(RecordItem::Integer, "LJoyY", tr("Left joy Y"), none, 0, joy<66, Y, L>, shown)
        << RecordItem(RecordItem::Integer, "RJoyX", tr("Right joy X"), none, 0, joy<66, X, R>, shown)
        << RecordItem(RecordItem::Integer, "RJoyY", tr("Right joy Y"), none, 0, joy<66, Y, R>, shown)
        << RecordItem(RecordItem::Integer, "BoomER", tr("Boom tel. I"), none, 0, asInt<U16<42>>, shown)
        << RecordItem(RecordItem::Integer, "BoomUD", tr("Boom lift I"), none, 0, asInt<U16<44>>, shown)
        << RecordItem(RecordItem::Integer, "BoomLR", tr("Boom rot. I"), none, 0, asInt<U16<46>>, shown)
        << RecordItem(RecordItem::Integer, "KneeUD", tr("Knee lift I"), none, 0, asInt<U16<52>>, shown)
        << RecordItem(RecordItem::Integer, "Knee2UD", tr("Knee 2 lift I"), none, 0, asInt<U16<58>>, shown)
        << RecordItem(RecordItem::Integer, "CraddleUD", tr("Craddle lift I"), none, 0, asInt<U16<56>>, shown)
        << RecordItem(RecordItem::Integer, "CraddleLR", tr("Craddle rot. I"), none, 0, asInt<U16<54>>, shown)
        << RecordItem(RecordItem::StateDigits, "Buttons", tr("Buttons"), active,
                      {tr("Emergency stop"), tr("Engine start/stop"), tr("Control override"), tr("Platform align mode"),
                       tr("Unlock"), tr("Emergency pump on/off"), tr("Platform light"), tr("Boom light"),
                       tr("Steps combination")},
                      digits<Bit<40, 0>, Bit<40, 1>, Bit<40, 2>, Bit<40, 3>, Bit<40, 4>, Bit<40, 5>,
                              Bit<48, 2>, Bit<48, 3>, Bit<48, 5>>, shown)
        << RecordItem(RecordItem::StateDigits, "Outs", tr("Outputs"), active,
                      {tr("Platform pilot"), tr("Column beep"), tr("Column light yellow"), tr("Column light red"),
                       tr("Operator light"), tr("Boom light"), tr("Craddle pilot"), tr("Light finder"),
                       tr("Antifog light"), tr("Work light"), tr("Craddle light"), tr("Engine start"),
                       tr("Engine stop"), tr("Main power"), tr("Boom hydro circuit"), tr("Boom hydro chassis"),
                       tr("Chassis pilot"), tr("Left craddle light"), tr("Right craddle light"), tr("Beep")},
                      digits<Bit<40, 6>, Bit<40, 7>, Bit<41, 0>, Bit<41, 1>, Bit<41, 2>, Bit<41, 3>,
                              Bit<49, 4>, Bit<49, 5>, Bit<49, 6>, Bit<49, 7>, Bit<50, 0>,
                              Bit<99, 1>, Bit<99, 2>, Bit<99, 3>, Bit<111, 2>, Bit<111, 3>, Bit<111, 4>,
                              Bit<124, 0>, Bit<124, 1>, Bit<124, 2>>, shown)
        << RecordItem(RecordItem::StateDigits, "CtrlInputs", tr("Controller inputs"), active,
                      {tr("Passage to/from the stairs 1"), tr("Passage to/from the stairs 2"), tr("Steps combination"),
                       tr("Front stop"), tr("Side stop"), tr("Boom on the rack"), tr("Work liquid low level"),
                       tr("Main hydro cirquit sink 1"), tr("Main hydro cirquit sink 2"), tr("Drain hydro cirquit sink"),
                       tr("Emergency pump")},
                      digits<Bit<48, 0>, Bit<48, 1>, Bit<48, 4>, Bit<49, 2>, Bit<49, 3>,
                              Bit<125, 3>, Bit<125, 4>, Bit<125, 5>, Bit<125, 6>, Bit<125, 7>, Bit<126, 0>>, shown)
        << RecordItem(RecordItem::StateDigits, "ButtonsKD27", tr("Buttons KD27.1"), pushed,
                      {tr("Emergency stop"), tr("Steps combination"), tr("Unlock"), tr("Mode: boom/platform"), tr("Beep"),
                       tr("Engine start/stop"), tr("Platform align mode"), tr("Control override"),
                       tr("Head & platform light"), tr("Emergency pump ON")},
                      digits<Bit<60, 0>, Bit<60, 1>, Bit<60, 2>, Bit<60, 3>, Bit<60, 4>, Bit<60, 5>, Bit<60, 6>,
                              Bit<60, 7>, Bit<61, 0>, Bit<61, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "ButtonsKD5", tr("Buttons KD5.7"), pushed,
                      {tr("Emergency stop"), tr("Hydro circuit switch outriggers/boom"), tr("Outrigger auto hang"),
                       tr("Outrigger auto roll"), tr("Unlock"), tr("Control mode boom/platform or front/rear outriggers"),
                       tr("Beep"), tr("Engine start/stop"), tr("Platform align mode"), tr("Control override"),
                       tr("Axis combination"), tr("Steps combination")},
                      digits<Bit<62, 0>, Bit<62, 1>, Bit<62, 2>, Bit<62, 3>, Bit<62, 4>, Bit<62, 5>, Bit<62, 6>,
                              Bit<62, 7>, Bit<63, 0>, Bit<63, 1>, Bit<63, 2>, Bit<63, 3>>, shown)
        // bit 4 of byte 64 belongs to no button
        << RecordItem(RecordItem::StateDigits, "ButtonsKD243", tr("Buttons KD24.3"), pushed,
                      {tr("Emergency stop"), tr("Hydro circuit switch  outriggers/boom"), tr("Outrigger auto hang"),
                       tr("Outrigger auto roll"), tr("Beep"), tr("Engine start/stop"),
                       tr("Auto mode: Complete/Incomplete outline left")},
                      digits<Bit<64, 0>, Bit<64, 1>, Bit<64, 2>, Bit<64, 3>, Bit<64, 5>, Bit<64, 6>, Bit<64, 7>>, shown)
        << RecordItem(RecordItem::StateDigits, "ButtonsKD245", tr("Buttons KD24.5"), pushed,
                      {tr("Emergency stop"), tr("Hydro circuit switch  outriggers/boom"), tr("Outrigger auto hang"),
                       tr("Outrigger auto roll"), tr("Outriggers light"), tr("Beep"), tr("Engine start/stop"),
                       tr("Auto mode: Complete/Incomplete outline right")},
                      digits<Bit<65, 0>, Bit<65, 1>, Bit<65, 2>, Bit<65, 3>, Bit<65, 4>, Bit<65, 5>, Bit<65, 6>,
                              Bit<65, 7>>, shown)
        << RecordItem(RecordItem::Integer, "KD243LJoyX", tr("KD24.3 Left joy X"), none, 0, joy<72, X, L>, shown)
        << RecordItem(RecordItem::Integer, "KD243LJoyY", tr("KD24.3 Left joy Y"), none, 0, joy<72, Y, L>, shown)
        << RecordItem(RecordItem::Integer, "KD243RJoyX", tr("KD24.3 Right joy X"), none, 0, joy<72, X, R>, shown)
        << RecordItem(RecordItem::Integer, "KD243RJoyY", tr("KD24.3 Right joy Y"), none, 0, joy<72, Y, R>, shown)
        << RecordItem(RecordItem::Integer, "KD245LJoyX", tr("KD24.5 Left joy X"), none, 0, joy<78, X, L>, shown)
        << RecordItem(RecordItem::Integer, "KD245LJoyY", tr("KD24.5 Left joy Y"), none, 0, joy<78, Y, L>, shown)
        << RecordItem(RecordItem::Integer, "KD245RJoyX", tr("KD24.5 Right joy X"), none, 0, joy<78, X, R>, shown)
        << RecordItem(RecordItem::Integer, "KD245RJoyY", tr("KD24.5 Right joy Y"), none, 0, joy<78, Y, R>, shown)
        << RecordItem(RecordItem::StateDigits, "OutrActions", tr("Outrigger actions"), active,
                      {tr("Front left extension"), tr("Front left retraction"), tr("Rear left extension"),
                       tr("Rear left retraction"), tr("Front right extension"), tr("Front right retraction"),
                       tr("Rear right extension"), tr("Rear right retraction"), tr("Front left lowering"),
                       tr("Front left lifting"), tr("Rear left lowering"), tr("Rear left lifting"),
                       tr("Front right lowering"), tr("Front right lifting"), tr("Rear right lowering"),
                       tr("Rear right lifting"), tr("Main pump"), tr("Emergency pump")},
                      digits<Bit<98, 0>, Bit<98, 1>, Bit<98, 2>, Bit<98, 3>, Bit<98, 4>, Bit<98, 5>, Bit<98, 6>, Bit<98, 7>,
                              Bit<110, 0>, Bit<110, 1>, Bit<110, 2>, Bit<110, 3>, Bit<110, 4>, Bit<110, 5>, Bit<110, 6>,
                              Bit<110, 7>, Bit<111, 0>, Bit<111, 1>>, shown)
        << RecordItem(RecordItem::StateDigits, "OutrStates", tr("Outrigger states"), active,
                      {tr("Front left transport"), tr("Front left up"), tr("Front left down"), tr("Front left extended"),
                       tr("Rear left transport"), tr("Rear left up"), tr("Rear left down"), tr("Rear left extended"),
                       tr("Front right transport"), tr("Front right up"), tr("Front right down"),
                       tr("Front right extended"), tr("Rear right transport"), tr("Rear right up"),
                       tr("Rear right down"), tr("Rear right extended"), tr("Left boxes opened"),
                       tr("Right boxes opened")},
                      digits<Bit<100, 3>, Bit<112, 1>, Bit<124, 3>, Bit<124, 4>, Bit<100, 4>, Bit<112, 2>, Bit<124, 5>,
                              Bit<124, 6>, Bit<100, 5>, Bit<112, 3>, Bit<124, 7>, Bit<125, 0>, Bit<100, 6>, Bit<112, 4>,
                              Bit<125, 1>, Bit<125, 2>, Bit<100, 7>, Bit<112, 5>>, shown)
        << RecordItem(RecordItem::Integer, "OutrFLER", tr("Outr FL Ext/Ret I"), none, 0, asInt<U16<102>>, shown)
        << RecordItem(RecordItem::Integer, "OutrFLUD", tr("Outr FL Up/Down I"), none, 0, asInt<U16<114>>, shown)
        << RecordItem(RecordItem::Integer, "OutrRLER", tr("Outr RL Ext/Ret I"), none, 0, asInt<U16<104>>, shown)
        << RecordItem(RecordItem::Integer, "OutrRLUD", tr("Outr RL Up/Down I"), none, 0, asInt<U16<116>>, shown)
        << RecordItem(RecordItem::Integer, "OutrFRER", tr("Outr FR Ext/Ret I"), none, 0, asInt<U16<106>>, shown)
        << RecordItem(RecordItem::Integer, "OutrFRUD", tr("Outr FR Up/Down I"), none, 0, asInt<U16<118>>, shown)
        << RecordItem(RecordItem::Integer, "OutrRRER", tr("Outr RR Ext/Ret I"), none, 0, asInt<U16<108>>, shown)
        << RecordItem(RecordItem::Integer, "OutrRRUD", tr("Outr RR Up/Down I"), none, 0, asInt<U16<120>>, shown)
        << RecordItem(RecordItem::StateDigits, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")},
                      {tr("Install mode"), tr("Autoalign mode ON"), tr("Autoalign PWM ON")},
                      digits<Bit<4, 2>, Bit<50, 1>, Bit<50, 2>>, shown);
    // clang-format on
}
