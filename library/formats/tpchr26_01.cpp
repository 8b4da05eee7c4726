/*
 * Builds the 26-1 field list in the constructor: a stamp entry, then one RecordItem per value with
 * its key, caption, result kind, texts and a decoding template over byte offsets. The text lists
 * are built once at the top and shared, so both drive blocks show the same state, mode and error
 * texts. Tpchr26_02 copies this list and looks up the ff56_c1 digit items by key to reuse their
 * texts, so those keys must stay as they are for that lookup to work.
 */
#include "tpchr26_01.h"

using namespace DecoderKit;

// Appends every field to `items` in one chained statement; nothing else in the class writes the
// list.
Tpchr26_01::Tpchr26_01()
{
    // Every field of this format is shown; the same visibility goes to each RecordItem.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // Default-constructed QString passed as the unit text of every Integer and Number field here.
    const QString none;
    // Captions of the state digits, their value texts and bit names are generic texts.
    const QStringList outputStates = {QObject::tr("00 = Off"), QObject::tr("01 = On"),
                                      QObject::tr("10 = Error")};
    // Four texts for a two-bit state digit, one per value 0-3; used for ff56_c1_state (byte 30
    // bits 0-1) and ff56_c2_state (byte 45 bits 0-1).
    const QStringList driveStates = {QObject::tr("00 = Off"), QObject::tr("01 = Current control"),
                                     QObject::tr("10 = Voltage control"), QObject::tr("11 = Error")};
    // Movement-mode texts; the mode sits in bits 2-3 of the same byte as the state, 30 for c1 and
    // 45 for c2, so one byte yields two separate fields.
    const QStringList movementModes = {QObject::tr("00 = Off"), QObject::tr("01 = Forward"),
                                       QObject::tr("10 = Backward"), QObject::tr("11 = Recuperation")};
    // Three texts, for raw values 00, 01 and 10 of the c0 state digit at byte 52 bits 0-1.
    const QStringList breakStates = {QObject::tr("00 = Off"), QObject::tr("01 = Rele is ON"),
                                     QObject::tr("10 = Error")};
    // One-bit digit texts shared by the c1, c2 and c0 error strings, where each error name gets
    // one bit.
    const QStringList falseTrue = {QObject::tr("0 = false"), QObject::tr("1 = true")};
    // A single bit name, so each state field is a one-digit string.
    const QStringList state = {QObject::tr("state")};
    // Single name for the one-digit movement-mode fields.
    const QStringList movementMode = {QObject::tr("movement mode")};
    // Sixteen names for two-bit digits from bytes 10 down to 7, four per byte, low bits first:
    // out16 is byte 10 bits 0-1, out13 byte 10 bits 6-7, out5 byte 8 bits 6-7, out1 byte 7 bits
    // 6-7; each digit uses the outputStates texts.
    const QStringList outputs = {
        QObject::tr("out16"), QObject::tr("out15"), QObject::tr("out14"), QObject::tr("out13"),
        QObject::tr("out12"), QObject::tr("out11"), QObject::tr("out10"), QObject::tr("out9"),
        QObject::tr("out8"),  QObject::tr("out7"),  QObject::tr("out6"),  QObject::tr("out5"),
        QObject::tr("out4"),  QObject::tr("out3"),  QObject::tr("out2"),  QObject::tr("out1")};
    // Fourteen names paired in order with the error bits, high byte first from bit 5 down: for c1
    // "Max speed limit" is byte 36 bit 5 and "U phase current overload" byte 35 bit 0; c2 uses
    // bytes 51 and 50 the same way, and 26-2 reuses this list for c8.
    const QStringList driveErrors = {QObject::tr("Max speed limit"),
                                     QObject::tr("CAN line breakdown"),
                                     QObject::tr("Program error"),
                                     QObject::tr("Voltage overload"),
                                     QObject::tr("Engine overheating"),
                                     QObject::tr("W phase key everheating"),
                                     QObject::tr("V phase key everheating"),
                                     QObject::tr("U phase key everheating"),
                                     QObject::tr("W phase driver protection"),
                                     QObject::tr("V phase driver protection"),
                                     QObject::tr("U phase driver protection"),
                                     QObject::tr("W phase current overload"),
                                     QObject::tr("V phase current overload"),
                                     QObject::tr("U phase current overload")};
    // Six names for byte 52 bits 5 down to 0, so "Isolation breakdown" is bit 5 and "Current
    // overload" bit 0.
    const QStringList breakErrors = {
        QObject::tr("Isolation breakdown"), QObject::tr("Breaking key breakdown"),
        QObject::tr("Break module error"),  QObject::tr("Break module overheating"),
        QObject::tr("Voltage overload"),    QObject::tr("Current overload")};

    // One-letter aliases keep the rows short: Integer for whole values, Number for the c2 voltage
    // and rpm, StateDigits for the digit strings.
    const auto I = RecordItem::Integer;
    const auto N = RecordItem::Number;
    const auto S = RecordItem::StateDigits;
    // clang-format off
    items
        << recordStamp("Tpchr26_01")
        << RecordItem(I, "engine_rpm", tr("Engine rpm"), none, 0, asUInt<U16<4>>, shown)
        << RecordItem(I, "ff64_AE_pressure_TK", tr("Pressure TK"), none, 0, asUInt<U8<6>>, shown)
        << RecordItem(S, "FED9_AE_discr_outs", QObject::tr("FED9_AE_discr_outs"), outputStates, outputs,
                      digits<Bits<10, 0, 2>, Bits<10, 2, 2>, Bits<10, 4, 2>, Bits<10, 6, 2>,
                             Bits<9, 0, 2>, Bits<9, 2, 2>, Bits<9, 4, 2>, Bits<9, 6, 2>,
                             Bits<8, 0, 2>, Bits<8, 2, 2>, Bits<8, 4, 2>, Bits<8, 6, 2>,
                             Bits<7, 0, 2>, Bits<7, 2, 2>, Bits<7, 4, 2>, Bits<7, 6, 2>>, shown)
        << RecordItem(I, "FED9_AE_analog_out1", tr("FED9_AE_analog_out1"), none, 0, asUInt<U16<11>>, shown)
        << RecordItem(I, "FED9_AE_analog_out2", tr("FED9_AE_analog_out2"), none, 0, asUInt<U16<13>>, shown)
        << RecordItem(I, "ff79_AF_pressure_GB", tr("ff79_AF_pressure_GB"), none, 0, asUInt<U8<15>>, shown)
        << RecordItem(I, "ff79_AF_Generator_Temp", tr("ff79_AF_Generator_Temp"), none, 0, asInt<U16<16>>, shown)
        << RecordItem(I, "ff79_AF_water_temp_DVS", tr("ff79_AF_water_temp_DVS"), none, 0, asInt<U16<18>>, shown)
        << RecordItem(I, "ff79_AF_water_temp_transmis", tr("ff79_AF_water_temp_transmis"), none, 0, asInt<U16<20>>, shown)
        // drive block of unit c1
        << RecordItem(I, "ff55_c1_max_current", tr("ff55_c1_max_current"), none, 0, truncInt<U16<22>, 1, 20>, shown)
        << RecordItem(I, "ff55_c1_power", tr("ff55_c1_power"), none, 0, asUInt<U16<24>, NoGuard, 2>, shown)
        << RecordItem(I, "ff55_c1_voltage", tr("ff55_c1_voltage"), none, 0, reads<28>(&VoltageFloat<26>), shown)
        << RecordItem(I, "ff55_c1_rpm", tr("ff55_c1_rpm"), none, 0, reads<30>(&Speed<28>), shown)
        << RecordItem(S, "ff56_c1_state", QObject::tr("ff56_c1_state"), driveStates, state, digits<Bits<30, 0, 2>>, shown)
        << RecordItem(S, "ff56_c1_movement_mode", QObject::tr("ff56_c1_movement_mode"), movementModes, movementMode, digits<Bits<30, 2, 2>>, shown)
        << RecordItem(I, "ff56_c1_temp_key_U", tr("ff56_c1_temp_key_U"), none, 0, offsetValue<U8<31>, 40>, shown)
        << RecordItem(I, "ff56_c1_temp_key_V", tr("ff56_c1_temp_key_V"), none, 0, offsetValue<U8<32>, 40>, shown)
        << RecordItem(I, "ff56_c1_temp_key_W", tr("ff56_c1_temp_key_W"), none, 0, offsetValue<U8<33>, 40>, shown)
        << RecordItem(I, "ff56_c1_temp_engine", tr("ff56_c1_temp_engine"), none, 0, offsetValue<U8<34>, 40>, shown)
        << RecordItem(S, "ff56_c1_errors", QObject::tr("ff56_c1_errors"), falseTrue, driveErrors,
                      digits<Bit<36, 5>, Bit<36, 4>, Bit<36, 3>, Bit<36, 2>, Bit<36, 1>, Bit<36, 0>, Bit<35, 7>,
                             Bit<35, 6>, Bit<35, 5>, Bit<35, 4>, Bit<35, 3>, Bit<35, 2>, Bit<35, 1>, Bit<35, 0>>, shown)
        // drive block of unit c2: the same bytes, other result kinds
        << RecordItem(I, "ff55_c2_max_current", tr("ff55_c2_max_current"), none, 0, truncUInt<U16<37>, 1, 20>, shown)
        << RecordItem(I, "ff55_c2_power", tr("ff55_c2_power"), none, 0, asUInt<U16<39>, NoGuard, 2>, shown)
        << RecordItem(N, "ff55_c2_voltage", tr("ff55_c2_voltage"), none, 0, times<U16<41>, 1, 20>, shown)
        << RecordItem(N, "ff55_c2_rpm", tr("ff55_c2_rpm"), none, 0, reads<45>(&SpeedFloat<43>), shown)
        << RecordItem(S, "ff56_c2_state", QObject::tr("ff56_c2_state"), driveStates, state, digits<Bits<45, 0, 2>>, shown)
        << RecordItem(S, "ff56_c2_movement_mode", QObject::tr("ff56_c2_movement_mode"), movementModes, movementMode, digits<Bits<45, 2, 2>>, shown)
        << RecordItem(I, "ff56_c2_temp_key_U", tr("ff56_c2_temp_key_U"), none, 0, offsetValue<U8<46>, 40>, shown)
        << RecordItem(I, "ff56_c2_temp_key_V", tr("ff56_c2_temp_key_V"), none, 0, offsetValue<U8<47>, 40>, shown)
        << RecordItem(I, "ff56_c2_temp_key_W", tr("ff56_c2_temp_key_W"), none, 0, offsetValue<U8<48>, 40>, shown)
        << RecordItem(I, "ff56_c2_temp_engine", tr("ff56_c2_temp_engine"), none, 0, offsetValue<U8<49>, 40>, shown)
        << RecordItem(S, "ff56_c2_errors", QObject::tr("ff56_c2_errors"), falseTrue, driveErrors,
                      digits<Bit<51, 5>, Bit<51, 4>, Bit<51, 3>, Bit<51, 2>, Bit<51, 1>, Bit<51, 0>, Bit<50, 7>,
                             Bit<50, 6>, Bit<50, 5>, Bit<50, 4>, Bit<50, 3>, Bit<50, 2>, Bit<50, 1>, Bit<50, 0>>, shown)
        // braking module c0: state and error digits share bits 0 and 1 of byte 52
        << RecordItem(S, "ff56_c0_state", QObject::tr("ff56_c0_state"), breakStates, state, digits<Bits<52, 0, 2>>, shown)
        << RecordItem(S, "ff56_c0_errors", QObject::tr("ff56_c0_errors"), falseTrue, breakErrors,
                      digits<Bit<52, 5>, Bit<52, 4>, Bit<52, 3>, Bit<52, 2>, Bit<52, 1>, Bit<52, 0>>, shown)
        << RecordItem(I, "ff60_c0_break_module_temp", tr("ff60_c0_break_module_temp"), none, 0, offsetValue<U8<58>, 40>, shown)
        << RecordItem(I, "ff61_c0_breaking_key_current", tr("ff61_c0_breaking_key_current"), none, 0, asUInt<U16<60>>, shown)
        << RecordItem(I, "ff61_c0_breaking_key_temp", tr("ff61_c0_breaking_key_temp"), none, 0, asInt<I16<62>>, shown);
    // clang-format on
}
