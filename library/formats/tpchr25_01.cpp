/*
 * Fills the 25-1 field list once, in the constructor, in display order. Most rows read one 16-bit
 * word at an even offset. The four drives' error words are split into 11-digit state strings by a
 * local template, while currents and engine speed are scaled and several temperatures and
 * percentages are offset by the decoder kit. The row order follows the drives, not the bytes: each
 * drive's channel_1 word lies at 86-92 and its channel_2 word eight bytes later at 94-100. The
 * generator's error byte at 102 is read whole as one integer, and the engine rows use bytes 108 to
 * 114.
 */
#include "tpchr25_01.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Bits 10 down to 0 of an error word, one digit each.
template <int Off, int N> using WordBit = U16<Off, N, 1u>;
// Expands to one digits decoder that reads eleven single-bit slices of the word at Off, bit 10
// first, so the string reads left to right from the highest bit down. Example: a word of 0x0401
// has bits 10 and 0 set, so its first and last digits are 1 and the nine between them are 0. Bits
// 11-15 of the word are not read. The four error rows use this decoder with offsets 22, 24, 26 and
// 28.
template <int Off>
constexpr FieldDecoding errorBits =
    digits<WordBit<Off, 10>, WordBit<Off, 9>, WordBit<Off, 8>, WordBit<Off, 7>, WordBit<Off, 6>,
           WordBit<Off, 5>, WordBit<Off, 4>, WordBit<Off, 3>, WordBit<Off, 2>, WordBit<Off, 1>,
           WordBit<Off, 0>>;

} // namespace

// Each construction appends its own rows to `items`. Captions go through tr(), so they are looked
// up in the Tpchr25_01 context; the four error rows and their bit names use QObject::tr instead.
// Worked scales: a current word of 1039 gives 1039 x 0.05 = 51.95, shown as 51 A; an engine speed
// word of 6401 gives 6401 / 8 = 800.125, shown as 800 rpm.
Tpchr25_01::Tpchr25_01()
{
    // Every row in this list is visible, so one local value is passed to all of them.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // The drives' error words are described in the generic context.
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};
    // Eleven names, one per digit of errorBits: the first digit is bit 10 and is called error11,
    // and the last digit is bit 0 and is called error1. All four error rows share this list and
    // onOff, so reordering either list would mislabel the bits of every drive.
    const QStringList errorNames = {QObject::tr("error11"), QObject::tr("error10"), QObject::tr("error9"),
                                    QObject::tr("error8"),  QObject::tr("error7"),  QObject::tr("error6"),
                                    QObject::tr("error5"),  QObject::tr("error4"),  QObject::tr("error3"),
                                    QObject::tr("error2"),  QObject::tr("error1")};

    // clang-format off
    items
        << recordStamp("Tpchr25_01")
        << RecordItem(RecordItem::Integer, "motor_req_c1_U", tr("Control point of power (ed1)"), none, 0, asUInt<U16<4>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c2_U", tr("Control point of power (ed2)"), none, 0, asUInt<U16<6>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c3_U", tr("Control point of power (ed3)"), none, 0, asUInt<U16<8>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c4_U", tr("Control point of power (ed4)"), none, 0, asUInt<U16<10>>, shown)
        << RecordItem(RecordItem::Integer, "generator_T1", tr("Generator temperture"), none, 0, asInt<U16<20>>, shown)
        << RecordItem(RecordItem::Integer, "ED1_flags", tr("Engine1 flags"), none, 0, asUInt<U16<12>>, shown)
        << RecordItem(RecordItem::Integer, "ED2_flags", tr("Engine2 flags"), none, 0, asUInt<U16<14>>, shown)
        << RecordItem(RecordItem::Integer, "ED3_flags", tr("Engine3 flags"), none, 0, asUInt<U16<16>>, shown)
        << RecordItem(RecordItem::Integer, "ED4_flags", tr("Engine4 flags"), none, 0, asUInt<U16<18>>, shown)
        << RecordItem(RecordItem::StateDigits, "engine1_errors", QObject::tr("engine1_errors"), onOff, errorNames, errorBits<22>, shown)
        << RecordItem(RecordItem::StateDigits, "engine2_errors", QObject::tr("engine2_errors"), onOff, errorNames, errorBits<24>, shown)
        << RecordItem(RecordItem::StateDigits, "engine3_errors", QObject::tr("engine3_errors"), onOff, errorNames, errorBits<26>, shown)
        << RecordItem(RecordItem::StateDigits, "engine4_errors", QObject::tr("engine4_errors"), onOff, errorNames, errorBits<28>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_V", tr("Engine1 Velocity"), tr("rpm"), 0, asUInt<U16<30>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_V", tr("Engine2 Velocity"), tr("rpm"), 0, asUInt<U16<32>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_V", tr("Engine3 Velocity"), tr("rpm"), 0, asUInt<U16<34>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_V", tr("Engine4 Velocity"), tr("rpm"), 0, asUInt<U16<36>>, shown)
        // x 0.05, cut toward zero
        << RecordItem(RecordItem::Integer, "motor_c1_I", tr("Engine1 Current"), tr("A"), 0, truncUInt<U16<38>, 1, 20>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_I", tr("Engine2 Current"), tr("A"), 0, truncUInt<U16<40>, 1, 20>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_I", tr("Engine3 Current"), tr("A"), 0, truncUInt<U16<42>, 1, 20>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_I", tr("Engine4 Current"), tr("A"), 0, truncUInt<U16<44>, 1, 20>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_U", tr("Engine1 Voltage"), tr("V"), 0, asUInt<U16<46>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_U", tr("Engine2 Voltage"), tr("V"), 0, asUInt<U16<48>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_U", tr("Engine3 Voltage"), tr("V"), 0, asUInt<U16<50>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_U", tr("Engine4 Voltage"), tr("V"), 0, asUInt<U16<52>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T1", tr("Engine1 T1"), tr("C"), 0, offsetValue<U16<54>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T2", tr("Engine1 T2"), tr("C"), 0, offsetValue<U16<56>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T3", tr("Engine1 T3"), tr("C"), 0, offsetValue<U16<58>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T4", tr("Engine1 T4"), tr("C"), 0, offsetValue<U16<60>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T1", tr("Engine2 T1"), tr("C"), 0, offsetValue<U16<62>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T2", tr("Engine2 T2"), tr("C"), 0, offsetValue<U16<64>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T3", tr("Engine2 T3"), tr("C"), 0, offsetValue<U16<66>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T4", tr("Engine2 T4"), tr("C"), 0, offsetValue<U16<68>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T1", tr("Engine3 T1"), tr("C"), 0, offsetValue<U16<70>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T2", tr("Engine3 T2"), tr("C"), 0, offsetValue<U16<72>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T3", tr("Engine3 T3"), tr("C"), 0, offsetValue<U16<74>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T4", tr("Engine3 T4"), tr("C"), 0, offsetValue<U16<76>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T1", tr("Engine4 T1"), tr("C"), 0, offsetValue<U16<78>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T2", tr("Engine4 T2"), tr("C"), 0, offsetValue<U16<80>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T3", tr("Engine4 T3"), tr("C"), 0, offsetValue<U16<82>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T4", tr("Engine4 T4"), tr("C"), 0, offsetValue<U16<84>, 40>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel_1", tr("Engine1 Channel1"), none, 0, asUInt<U16<86>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel_2", tr("Engine1 Channel2"), none, 0, asUInt<U16<94>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel_1", tr("Engine2 Channel1"), none, 0, asUInt<U16<88>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel_2", tr("Engine2 Channel2"), none, 0, asUInt<U16<96>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel_1", tr("Engine3 Channel1"), none, 0, asUInt<U16<90>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel_2", tr("Engine3 Channel2"), none, 0, asUInt<U16<98>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel_1", tr("Engine4 Channel1"), none, 0, asUInt<U16<92>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel_2", tr("Engine4 Channel2"), none, 0, asUInt<U16<100>>, shown)
        << RecordItem(RecordItem::Integer, "generator_errors", tr("Generator errors"), none, 0, asUInt<U8<102>>, shown)
        << RecordItem(RecordItem::Integer, "params_generator_T", tr("T"), none, 0, asUInt<U16<104>>, shown)
        << RecordItem(RecordItem::Integer, "params_generator_P", tr("P"), none, 0, asUInt<U16<106>>, shown)
        << RecordItem(RecordItem::Integer, "engine_torque_mode", tr("Engine Torque Mode"), none, 0, asUInt<U8<108>>, shown)
        << RecordItem(RecordItem::Integer, "drivers_demand_engine", tr("Drivers Demand Engine"), tr("%"), 0, offsetValue<U8<109>, 125>, shown)
        << RecordItem(RecordItem::Integer, "actual_engine", tr("Actual Engine"), tr("%"), 0, offsetValue<U8<110>, 125>, shown)
        // 0.125 rpm per bit
        << RecordItem(RecordItem::Integer, "engine_speed", tr("Engine Speed"), tr("rpm"), 0, truncInt<U16<112>, 1, 8>, shown)
        << RecordItem(RecordItem::Integer, "engine_coolant_temperature", tr("Engine Coolant Temperature"), tr("C"), 0, offsetValue<U8<114>, 40>, shown);
    // clang-format on
}
