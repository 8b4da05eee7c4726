/*
 * Builds the field list of format 22-3: the constructor appends a stamp and then one RecordItem
 * per field to items, each holding a name, texts and a DecoderKit accessor that reads its value
 * from the raw record. Numeric fields read single bytes or 16- or 32-bit words at fixed offsets,
 * while StateDigits fields join several one- or two-bit reads into one digit string. The positions
 * of that string follow the order of the accessors and of the names given beside them. Two local
 * accessor types derive the Controls digits from one four-bit selector. Entries follow display
 * groups rather than byte order, so the joystick words at 58 to 72 come after the currents at 86
 * to 114.
 */
#include "tpchr22_3.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Control selection: bits 6-9 of the uint16 at 84, tested as digits 1 to 3 of "Controls".
typedef U16<84, 6, 0xF> ControlSelection;
// Accessor for the first Controls digit, giving 1 whenever the selector is nonzero. A selection of
// 3 matches neither ControlIs<1> nor ControlIs<2>, so it sets this digit alone, and a selection of
// 0 clears all three selector digits.
struct AnyControl
{
    // Copies the selector's end, since the value comes only from the selector's bits.
    static constexpr int end = ControlSelection::end;
    // Collapses every nonzero selection to 1, so the digit stays within the 0 and 1 of the
    // setNotSet legend.
    static quint32 get(const void *r) { return ControlSelection::get(r) != 0 ? 1u : 0u; }
};
// Accessor that gives 1 only when the selector equals Value. For example, a selector of 2 makes
// the first three Controls digits 1, 0, 1 (any, equals 1, equals 2), and a selector of 1 makes
// them 1, 1, 0.
template <quint32 Value> struct ControlIs
{
    static constexpr int end = ControlSelection::end;
    // Exact comparison, so selector values 3 to 15 give 0 for both instantiations used below.
    static quint32 get(const void *r) { return ControlSelection::get(r) == Value ? 1u : 0u; }
};

// A two-bit state from bit N of byte Off.
template <int Off, int N> using State = Bits<Off, N, 2>;

} // namespace

// The word at 84 serves two fields: its bits 6 to 9 feed Controls through ControlSelection, while
// Buttons_KD12 reads two-bit states from byte 84 starting at bits 0, 2 and 4. Likewise byte 57
// gives BlockCAN its last bit at bit 0 and Controls its last digit at bit 1. The single-bit status
// fields from Restrictions to BlockCAN read bits 52.0 through 57.0 with no gap, in the order their
// names are listed.
Tpchr22_3::Tpchr22_3()
{
    // Every entry below appends with this visibility, so no field of this format is hidden.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // The fifteen valve-current words sit every two bytes from 86 to 114, and the six obstacle
    // distances take single bytes 43 to 48.
    const auto N = RecordItem::Number;
    const auto I = RecordItem::Integer;
    // A D item passes a legend, then one name per digit position, then a digits<...> list of
    // accessors, where accessor k fills position k of the string.
    const auto D = RecordItem::StateDigits;
    // Passed where the unit goes for the joystick fields, which are shown as plain unsigned
    // values.
    const QString none;
    // The first list given to a StateDigits item is its legend of values, and the second names its
    // positions. setNotSet serves Controls, Restrictions and MechState.
    const QStringList setNotSet = {tr("0 = Not set"), tr("1 = Set")};
    // pushed serves the KD4.6, KD5.1 QNL and KD12 button fields. KD3.2 and KD5.1 pass longer
    // legends that also say what 0 and 1 mean for their toggle and mode digits.
    const QStringList pushed = {tr("0 = Not pushed"), tr("1 = Pushed")};
    // block serves MotionBlocks, both controller block fields and BlockCAN, all of which use
    // single-bit reads.
    const QStringList block = {tr("0 = Not block"), tr("1 = Block")};
    // onOff serves Outputs and Inputs2703.
    const QStringList onOff = {tr("0 = Off"), tr("1 = On")};
    // inputStates adds the value 2, which a two-bit State read can yield; Inputs2601 and
    // Inputs2602 use it. Their states run in two-bit steps from 117.6 through 121.2, straight
    // after Outputs at 116.0 to 117.4 and before Inputs2703 at 121.4 and 121.6.
    const QStringList inputStates = {tr("0 = Off"), tr("1 = On"), tr("2 = Executing error")};
    // Shared by BlockContr2601 (bits 54.2 to 55.1) and BlockContr2602 (bits 55.2 to 56.1), each
    // pairing these eight names with its eight bits in order. Further down, Buttons_KD32 starts
    // with three states from byte 76 in rising bit order, then reads bytes 74 and 75 each from bit
    // 6 down to bit 0. For KrenX and KrenY, a raw 2560 gives 1 degree under the divide-by-2560
    // rule.
    const QStringList contrBlocks = {
        tr("Incorrect tune params for axis"),         tr("Length of extension axis more than max"),
        tr("Length of extension axis less than min"), tr("FRAM param load failed"),
        tr("Short circuit in the dats line"),         tr("Relay of security failed"),
        tr("No answer from security controller"),     tr("Relay of security are off")};

    // clang-format off
    items
        << recordStamp("Tpchr22_3")
        << RecordItem(N, "AngStr", tr("Boom angle"), tr("deg"), 2, fixed88<I32<4>>, shown)
        << RecordItem(N, "AngMon", tr("Monitor angle"), tr("deg"), 2, fixed88<I32<8>>, shown)
        << RecordItem(N, "AngAzim", tr("Slewing angle"), tr("deg"), 2, asUInt<U16<12>>, shown)
        << RecordItem(N, "LenStr", tr("Boom length"), tr("m"), fixed88<U16<14>>, shown)
        << RecordItem(N, "RadMon", tr("Monitor radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<16>, 64000>, shown)
        << RecordItem(N, "RadStr", tr("Boom radius"), tr("m"), 2, 0, 255, 256, fixed88<U16<18>, 64000>, shown)
        << RecordItem(N, "Height", tr("Max monitor height"), tr("m"), 2, fixed88<U16<20>>, shown)
        << RecordItem(N, "RadMax", tr("Max radius"), tr("m"), 2, fixed88<U16<22>>, shown)
        << RecordItem(N, "PillarL0Len", tr("Pillar 0 length"), tr("m"), 2, fixed88<U16<24>>, shown)
        << RecordItem(N, "PillarL1Len", tr("Pillar 1 length"), tr("m"), 2, fixed88<U16<26>>, shown)
        << RecordItem(N, "PillarL2Len", tr("Pillar 2 length"), tr("m"), 2, fixed88<U16<28>>, shown)
        << RecordItem(N, "PillarL3Len", tr("Pillar 3 length"), tr("m"), 2, fixed88<U16<30>>, shown)
        // raw / 256 / 10: one unit is 1/2560 degree
        << RecordItem(N, "KrenX", tr("Kren X"), tr("deg"), 2, dividedBy<I16<32>, 2560>, shown)
        << RecordItem(N, "KrenY", tr("Kren Y"), tr("deg"), 2, dividedBy<I16<34>, 2560>, shown)
        << RecordItem(D, "Controls", tr("Controls"), setNotSet,
                      {tr("Axis control"), tr("Static control panel"), tr("Remote control panel"), tr("Install mode")},
                      digits<AnyControl, ControlIs<1>, ControlIs<2>, Bit<57, 1>>, shown)
        << RecordItem(N, "Wind", tr("Wind"), tr("mps"), 2, dividedByF<U16<36>, 100>, shown)
        << RecordItem(I, "Rpm", tr("Engine rpm"), tr("rpm"), asUInt<U16<38>, 65530>, shown)
        << RecordItem(I, "EngWaterTemp", tr("Engine water temp"), tr("Cdeg"), asInt<I8<40>>, shown)
        << RecordItem(I, "EngOilTemp", tr("Engine oil temp"), tr("Cdeg"), asInt<I8<41>>, shown)
        << RecordItem(N, "EngOilPres", tr("Engine oil press"), tr("atm"), 2, dividedByF<U8<42>, 10>, shown)
        << RecordItem(I, "UdsDist1", tr("Distance to the obstacle 1"), tr("sm"), asUInt<U8<43>>, shown)
        << RecordItem(I, "UdsDist2", tr("Distance to the obstacle 2"), tr("sm"), asUInt<U8<44>>, shown)
        << RecordItem(I, "UdsDist3", tr("Distance to the obstacle 3"), tr("sm"), asUInt<U8<45>>, shown)
        << RecordItem(I, "UdsDist4", tr("Distance to the obstacle 4"), tr("sm"), asUInt<U8<46>>, shown)
        << RecordItem(I, "UdsDist5", tr("Distance to the obstacle 5"), tr("sm"), asUInt<U8<47>>, shown)
        << RecordItem(I, "UdsDist6", tr("Distance to the obstacle 6"), tr("sm"), asUInt<U8<48>>, shown)
        << RecordItem(N, "CurrentUpDownBoom", tr("Current Up/Down boom"), tr("A"), 3, dividedByF<U16<86>, 1000>, shown)
        << RecordItem(N, "CurrentTelescope", tr("Current Telescope"), tr("A"), 3, dividedByF<U16<88>, 1000>, shown)
        << RecordItem(N, "CurrentUpDownKnee", tr("Current Up/Down Knee"), tr("A"), 3, dividedByF<U16<90>, 1000>, shown)
        << RecordItem(N, "CurrentRotBoom", tr("Current boom rotate"), tr("A"), 3, dividedByF<U16<92>, 1000>, shown)
        << RecordItem(N, "CurrentHydroDistr", tr("Current Hydro Distributor"), tr("A"), 3, dividedByF<U16<94>, 1000>, shown)
        << RecordItem(N, "CurrentPush12", tr("Current ext/ret front left outrigger"), tr("A"), 3, dividedByF<U16<96>, 1000>, shown)
        << RecordItem(N, "CurrentPush34", tr("Current ext/ret rear left outrigger"), tr("A"), 3, dividedByF<U16<98>, 1000>, shown)
        << RecordItem(N, "CurrentPush56", tr("Current ext/ret front right outrigger"), tr("A"), 3, dividedByF<U16<100>, 1000>, shown)
        << RecordItem(N, "CurrentPush78", tr("Current ext/ret rear right outrigger"), tr("A"), 3, dividedByF<U16<102>, 1000>, shown)
        << RecordItem(N, "CurrentPush11", tr("Current foamer valve"), tr("A"), 3, dividedByF<U16<104>, 1000>, shown)
        << RecordItem(N, "CurrentLift12", tr("Current up/down front left outrigger"), tr("A"), 3, dividedByF<U16<106>, 1000>, shown)
        << RecordItem(N, "CurrentLift34", tr("Current up/down rear left outrigger"), tr("A"), 3, dividedByF<U16<108>, 1000>, shown)
        << RecordItem(N, "CurrentLift56", tr("Current up/down front right outrigger"), tr("A"), 3, dividedByF<U16<110>, 1000>, shown)
        << RecordItem(N, "CurrentLift78", tr("Current up/down rear right outrigger"), tr("A"), 3, dividedByF<U16<112>, 1000>, shown)
        << RecordItem(N, "CurrentLift9", tr("Current pomp"), tr("A"), 3, dividedByF<U16<114>, 1000>, shown)
        << RecordItem(I, "JOY1_XRight", tr("Joy1 right"), none, asUInt<U16<58>>, shown)
        << RecordItem(I, "JOY1_XLeft", tr("Joy1 left"), none, asUInt<U16<60>>, shown)
        << RecordItem(I, "JOY1_YUp", tr("Joy1 up"), none, asUInt<U16<62>>, shown)
        << RecordItem(I, "JOY1_YDown", tr("Joy1 down"), none, asUInt<U16<64>>, shown)
        << RecordItem(I, "JOY2_XRight", tr("Joy2 right"), none, asUInt<U16<66>>, shown)
        << RecordItem(I, "JOY2_XLeft", tr("Joy2 left"), none, asUInt<U16<68>>, shown)
        << RecordItem(I, "JOY2_YUp", tr("Joy2 up"), none, asUInt<U16<70>>, shown)
        << RecordItem(I, "JOY2_YDown", tr("Joy2 down"), none, asUInt<U16<72>>, shown)
        << RecordItem(D, "Buttons_KD32", tr("Buttons KD3.2"),
                      {tr("0 = Not pushed"), tr("1 = Pushed"), tr("2 = Not avaliable"), tr("Toogle functionary buttons: 0 = a, 1 = b")},
                      {tr("Beep"), tr("Prohibition of work hydro destributor"), tr("Toogle functionary button"),
                       tr("a)Extension front left outrigger; b)Up front left outrigger"),
                       tr("a)Extension rear left outrigger; b)Down front left outrigger"),
                       tr("a)Extension front right outrigger; b)Up front right outrigger"),
                       tr("a)Extension rear right outrigger; b)Down front right outrigger"),
                       tr("a)Retraction left outriggers into; b)Up rear left outrigger"),
                       tr("a)Proxess outrigger to transport state; b)Down rear left outrigger"),
                       tr("a)Retraction right outriggers into; b)Up rear right outrigger"),
                       tr("a)Automatic deploy outriggers; b)Down rear right outrigger")},
                      digits<State<76, 0>, State<76, 2>, State<76, 4>, State<74, 6>, State<74, 4>, State<74, 2>,
                             State<74, 0>, State<75, 6>, State<75, 4>, State<75, 2>, State<75, 0>>, shown)
        << RecordItem(D, "Buttons_KD46", tr("Buttons KD4.6"), pushed,
                      {tr("Start/stop diesel engine"), tr("Block bypass"), tr("Emergency operation stop"),
                       tr("Toogle enable setup mode"), tr("Automatic combine of axis"), tr("Foamer valve open"),
                       tr("Switch work to main control panel"), tr("On/off obstacle block")},
                      digits<State<78, 4>, State<77, 6>, State<77, 4>, State<77, 2>, State<77, 0>, State<76, 6>,
                             State<78, 2>, State<78, 0>>, shown)
        << RecordItem(D, "Buttons_KD51", tr("Buttons KD5.1"),
                      {tr("0 = Not pushed"), tr("1 = Pushed"), tr("Switch control: 0 = outriggers, 1 = boom"),
                       tr("Main mode: 0 = hare, 1 = tortoise"), tr("Mode of outrigger control: 0 = ext/ret, 1 = up/down")},
                      {tr("Start diesel engine"), tr("Switch between control"), tr("Bypass block"), tr("Beep"),
                       tr("Emergency operation stop"), tr("Switch main mode"), tr("Automatic combine of axis"),
                       tr("Mode of outrigger control"), tr("Switch work to remote control panel"),
                       tr("Unfolding outriggers"), tr("Folding outriggers"), tr("Enable/disable block of front impact")},
                      digits<State<79, 4>, State<79, 2>, State<79, 0>, State<78, 6>, State<80, 4>, State<80, 2>,
                             State<80, 0>, State<79, 6>, State<81, 4>, State<81, 2>, State<81, 0>, State<80, 6>>, shown)
        << RecordItem(D, "Buttons_KD51_QNL", tr("Buttons KD5.1 QNL"), pushed,
                      {tr("Increment diesel rpm"), tr("Decrement diesel rpm"), tr("Top light enabled"),
                       tr("Control of foam mixer gate")},
                      digits<State<82, 4>, State<82, 2>, State<82, 0>, State<81, 6>>, shown)
        << RecordItem(D, "Buttons_KD12", tr("Buttons KD12"), pushed,
                      {tr("Light enabled"), tr("Manual switch hydrocontour"), tr("Proxess outrigger to transport state"),
                       tr("Selector of rate extend left outriggers"), tr("Automatic deploy outriggers"),
                       tr("Selector of rate extend right outriggers"), tr("Emergency operation stop"),
                       tr("Increment diesel rpm")},
                      digits<State<83, 4>, State<83, 2>, State<83, 0>, State<82, 6>, State<84, 4>, State<84, 2>,
                             State<84, 0>, State<83, 6>>, shown)
        << RecordItem(D, "Restrictions", tr("Restrictions"), setNotSet,
                      {tr("Key stop pushed"), tr("Dats fault"), tr("Oncomming a turn for maximum radius"), tr("Maximum radius")},
                      digits<Bit<52, 0>, Bit<52, 1>, Bit<52, 2>, Bit<52, 3>>, shown)
        << RecordItem(D, "MechState", tr("Mechanism state"), setNotSet,
                      {tr("Boom on the rack"), tr("Not full outline"), tr("Subsidence of outriggers"),
                       tr("Chassis not aligned"), tr("Dangerous heeling"), tr("Axis are combined"),
                       tr("Axis combine mode"), tr("Rack stacking area")},
                      digits<Bit<52, 4>, Bit<52, 5>, Bit<52, 6>, Bit<52, 7>, Bit<53, 0>, Bit<53, 1>, Bit<53, 2>,
                             Bit<53, 3>>, shown)
        << RecordItem(D, "MotionBlocks", tr("Motion blocks"), block,
                      {tr("Minimum height of monitor lift"), tr("Cabin area"), tr("Minimum distance to border"),
                       tr("Oncoming to border"), tr("High wind speed"), tr("Maximum wind speed")},
                      digits<Bit<53, 4>, Bit<53, 5>, Bit<53, 6>, Bit<53, 7>, Bit<54, 0>, Bit<54, 1>>, shown)
        << RecordItem(D, "BlockContr2601", tr("Controller TQ2.8-4-26-01 Blocks"), block, contrBlocks,
                      digits<Bit<54, 2>, Bit<54, 3>, Bit<54, 4>, Bit<54, 5>, Bit<54, 6>, Bit<54, 7>, Bit<55, 0>,
                             Bit<55, 1>>, shown)
        << RecordItem(D, "BlockContr2602", tr("Controller TQ2.8-4-26-02 Blocks"), block, contrBlocks,
                      digits<Bit<55, 2>, Bit<55, 3>, Bit<55, 4>, Bit<55, 5>, Bit<55, 6>, Bit<55, 7>, Bit<56, 0>,
                             Bit<56, 1>>, shown)
        << RecordItem(D, "BlockCAN", tr("CAN line blocks"), block,
                      {tr("Engine error"), tr("TQ2.8-9-27-01 error"), tr("TQ2.8-4-26-01 error"), tr("TQ2.8-4-26-02 error"),
                       tr("KD3.2 error"), tr("KD4.6 error"), tr("KD12.1 error")},
                      digits<Bit<56, 2>, Bit<56, 3>, Bit<56, 4>, Bit<56, 5>, Bit<56, 6>, Bit<56, 7>, Bit<57, 0>>, shown)
        << RecordItem(D, "Outputs", tr("Outputs"), onOff,
                      {tr("Hydrocontur valve"), tr("Transport axis"), tr("Transfer case off"),
                       tr("Opening shutter frother valve"), tr("Stop diesel engine"), tr("Unload hydrocontrol valve"),
                       tr("Block state")},
                      digits<State<116, 0>, State<116, 2>, State<116, 4>, State<116, 6>, State<117, 0>, State<117, 2>,
                             State<117, 4>>, shown)
        << RecordItem(D, "Inputs2601", tr("Inputs TQ2.8-4-26-01"), inputStates,
                      {tr("Security relay state"), tr("Not transport axis"), tr("Auto axis unfold"), tr("Auto axis fold"),
                       tr("Pump station enabled"), tr("Lift equipment enabled"), tr("Setupping boom to rack")},
                      digits<State<117, 6>, State<118, 0>, State<118, 2>, State<118, 4>, State<118, 6>, State<119, 0>,
                             State<119, 2>>, shown)
        << RecordItem(D, "Inputs2602", tr("Inputs TQ2.8-4-26-02"), inputStates,
                      {tr("Security relay state"), tr("Auto axis unfold"), tr("Auto axis fold"), tr("Setupping jib to rack"),
                       tr("Whells sensor: Front-Right"), tr("Whells sensor: Front-Left"), tr("Whells sensor: Rear-Right"),
                       tr("Whells sensor: Rear-Left")},
                      digits<State<119, 4>, State<119, 6>, State<120, 0>, State<120, 2>, State<120, 4>, State<120, 6>,
                             State<121, 0>, State<121, 2>>, shown)
        << RecordItem(D, "Inputs2703", tr("Inputs TQ2.8-4-27-03"), onOff,
                      {tr("Axis combination"), tr("Closure knees")},
                      digits<State<121, 4>, State<121, 6>>, shown);
    // clang-format on
}
