/*
 * Fills the 25-2 field list once, in the constructor, into a local list that is then assigned to
 * `items`. Most rows read one 16-bit word; the temperatures use signed I16 words. The state rows
 * use a local decoder that splits bytes into 2-bit states, one digit each, named io1 to io16 or
 * io1 to io32. Those names come from a table whose texts are marked for translation in the
 * Tpchr25_02 context and are translated when the lists are built. Rows follow the motors c1 to c4
 * in turn, while the words of each kind are interleaved by motor, so the offsets in the list jump.
 */
#include "tpchr25_02.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

// Count bytes from From, four 2-bit states each, highest bit pair first.
template <int From, int Count> QVariant stateDigits(const void *record)
{
    // Each byte yields exactly four one-character digits, so Count * 4 is the final length: 16 for
    // the four-byte rows and 32 for the eight-byte rows, matching io16 and io32.
    QString text;
    text.reserve(Count * 4);
    // Bytes are taken in record order, and each byte's pairs from bits 7-6 down to bits 1-0.
    // Example: byte 0xB4 splits into the pairs 10 11 01 00, giving "2310"; a following byte 0x03
    // adds "0003", for "23100003". Each digit lies in 0-3.
    for (int i = 0; i < Count; ++i) {
        const quint32 byte = readU8(record, From + i);
        for (int shift = 6; shift >= 0; shift -= 2)
            text += QString::number((byte >> shift) & 3u);
    }
    return text;
}
// The reads<> bound is From + Count, one past the last byte the decoder reads; states<22, 4> thus
// covers bytes 22-25 and states<54, 8> covers bytes 54-61.
template <int From, int Count>
constexpr FieldDecoding states = reads<From + Count>(&stateDigits<From, Count>);

// Bit names of the state digits, one per digit.
const char *const kIoNames[] = {
    QT_TRANSLATE_NOOP("Tpchr25_02", "io1"),  QT_TRANSLATE_NOOP("Tpchr25_02", "io2"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io3"),  QT_TRANSLATE_NOOP("Tpchr25_02", "io4"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io5"),  QT_TRANSLATE_NOOP("Tpchr25_02", "io6"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io7"),  QT_TRANSLATE_NOOP("Tpchr25_02", "io8"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io9"),  QT_TRANSLATE_NOOP("Tpchr25_02", "io10"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io11"), QT_TRANSLATE_NOOP("Tpchr25_02", "io12"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io13"), QT_TRANSLATE_NOOP("Tpchr25_02", "io14"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io15"), QT_TRANSLATE_NOOP("Tpchr25_02", "io16"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io17"), QT_TRANSLATE_NOOP("Tpchr25_02", "io18"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io19"), QT_TRANSLATE_NOOP("Tpchr25_02", "io20"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io21"), QT_TRANSLATE_NOOP("Tpchr25_02", "io22"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io23"), QT_TRANSLATE_NOOP("Tpchr25_02", "io24"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io25"), QT_TRANSLATE_NOOP("Tpchr25_02", "io26"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io27"), QT_TRANSLATE_NOOP("Tpchr25_02", "io28"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io29"), QT_TRANSLATE_NOOP("Tpchr25_02", "io30"),
    QT_TRANSLATE_NOOP("Tpchr25_02", "io31"), QT_TRANSLATE_NOOP("Tpchr25_02", "io32")};

// Translates the first count entries of kIoNames through Tpchr25_02::tr, the same context their
// QT_TRANSLATE_NOOP marks use, so the extracted strings are found at run time. count must lie in 0
// to 32, the table's length; 0 gives an empty list.
QStringList ioNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << Tpchr25_02::tr(kIoNames[i]);
    return names;
}

} // namespace

// Builds each row in display order. Layout traced from the offsets: the controller's auxio5
// channels 3-6 sit in reverse at 20, 18, 16 and 14. The motors' channels 3-6 lie in blocks of
// eight bytes, from channel 6 at 62-68 up to channel 3 at 86-92, one word per motor in each block.
// Currents, powers, voltages and W values follow at 94, 102, 110 and 118, one word per motor. Six
// temperature blocks start at 126 and step by eight, again one signed word per motor. The
// generator's words follow from 174, then the engine bytes from 206 to 212.
Tpchr25_02::Tpchr25_02()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // The captions of the state digits stay untranslated; their value texts are generic.
    const QStringList onOff = {QObject::tr("0 = Off"), QObject::tr("1 = On")};
    // Built once and shared by all state rows of each size: the 16 names label the two four-byte
    // rows and the 32 names label the four eight-byte motor error rows. Both lists start with the
    // same sixteen names, since both come from the same table.
    const QStringList io16 = ioNames(16);
    const QStringList io32 = ioNames(32);

    // Filled locally and assigned to `items` only once complete. The generator rows are listed as
    // I, U, P, W but read the words at 174, 178, 176 and 180, matching the motors' byte order of
    // I, P, U, W. The engine rows scale as in 25-1: a speed word of 6401 gives 6401 / 8 = 800.125,
    // shown as 800 rpm.
    QList<RecordItem> list;
    // clang-format off
    list
        << recordStamp("Tpchr25_02")
        << RecordItem(RecordItem::Integer, "motor_req_c1_I", tr("Motor req. I (c1)"), none, asUInt<U16<4>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c2_I", tr("Motor req. I (c2))"), none, asUInt<U16<6>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c3_I", tr("Motor req. I (c3)"), none, asUInt<U16<8>>, shown)
        << RecordItem(RecordItem::Integer, "motor_req_c4_I", tr("Motor req. I (c4)"), none, asUInt<U16<10>>, shown)
        << RecordItem(RecordItem::Integer, "generator_req_U", tr("Gen. req. U"), none, asUInt<U16<12>>, shown)
        << RecordItem(RecordItem::Integer, "controller_channel3", tr("Ctrl. auxio5 ch3"), none, asUInt<U16<20>>, shown)
        << RecordItem(RecordItem::Integer, "controller_channel4", tr("Ctrl. auxio5 ch4"), none, asUInt<U16<18>>, shown)
        << RecordItem(RecordItem::Integer, "controller_channel5", tr("Ctrl. auxio5 ch5"), none, asUInt<U16<16>>, shown)
        << RecordItem(RecordItem::Integer, "controller_channel6", tr("Ctrl. auxio5 ch6"), none, asUInt<U16<14>>, shown)
        // the same 16 states as generator_errors
        << RecordItem(RecordItem::StateDigits, "controller_auxio1_io", QStringLiteral("Ctrl. auxio1 io"), onOff, io16, states<22, 4>, shown)
        << RecordItem(RecordItem::Integer, "controller_auxio1_ch1", tr("Ctrl. auxio1 ch1"), none, asInt<U16<26>>, shown)
        << RecordItem(RecordItem::Integer, "controller_auxio1_ch2", tr("Ctrl. auxio1 ch2"), none, asInt<U16<28>>, shown)
        << RecordItem(RecordItem::StateDigits, "engine1_errors", QStringLiteral("Motor c1 errors"), onOff, io32, states<30, 8>, shown)
        << RecordItem(RecordItem::StateDigits, "engine2_errors", QStringLiteral("Motor c2 errors"), onOff, io32, states<38, 8>, shown)
        << RecordItem(RecordItem::StateDigits, "engine3_errors", QStringLiteral("Motor c3 errors"), onOff, io32, states<46, 8>, shown)
        << RecordItem(RecordItem::StateDigits, "engine4_errors", QStringLiteral("Motor c4 errors"), onOff, io32, states<54, 8>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel3", tr("Motor c1 ch3"), none, asUInt<U16<86>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel4", tr("Motor c1 ch4"), none, asUInt<U16<78>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel5", tr("Motor c1 ch5"), none, asUInt<U16<70>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_channel6", tr("Motor c1 ch6"), none, asUInt<U16<62>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel3", tr("Motor c2 ch3"), none, asUInt<U16<88>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel4", tr("Motor c2 ch4"), none, asUInt<U16<80>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel5", tr("Motor c2 ch5"), none, asUInt<U16<72>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_channel6", tr("Motor c2 ch6"), none, asUInt<U16<64>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel3", tr("Motor c3 ch3"), none, asUInt<U16<90>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel4", tr("Motor c3 ch4"), none, asUInt<U16<82>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel5", tr("Motor c3 ch5"), none, asUInt<U16<74>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_channel6", tr("Motor c3 ch6"), none, asUInt<U16<66>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel3", tr("Motor c4 ch3"), none, asUInt<U16<92>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel4", tr("Motor c4 ch4"), none, asUInt<U16<84>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel5", tr("Motor c4 ch5"), none, asUInt<U16<76>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_channel6", tr("Motor c4 ch6"), none, asUInt<U16<68>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_I", tr("Motor c1 I"), none, asUInt<U16<94>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_U", tr("Motor c1 U"), none, asUInt<U16<110>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_P", tr("Motor c1 P"), none, asUInt<U16<102>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_W", tr("Motor c1 W"), none, asUInt<U16<118>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_I", tr("Motor c2 I"), none, asUInt<U16<96>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_U", tr("Motor c2 U"), none, asUInt<U16<112>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_P", tr("Motor c2 P"), none, asUInt<U16<104>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_W", tr("Motor c2 W"), none, asUInt<U16<120>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_I", tr("Motor c3 I"), none, asUInt<U16<98>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_U", tr("Motor c3 U"), none, asUInt<U16<114>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_P", tr("Motor c3 P"), none, asUInt<U16<106>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_W", tr("Motor c3 W"), none, asUInt<U16<122>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_I", tr("Motor c4 I"), none, asUInt<U16<100>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_U", tr("Motor c4 U"), none, asUInt<U16<116>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_P", tr("Motor c4 P"), none, asUInt<U16<108>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_W", tr("Motor c4 W"), none, asUInt<U16<124>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T1", tr("Motor c1 T1"), none, asInt<I16<126>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T2", tr("Motor c1 T2"), none, asInt<I16<134>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T3", tr("Motor c1 T3"), none, asInt<I16<142>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T4", tr("Motor c1 T4"), none, asInt<I16<150>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T5", tr("Motor c1 T5"), none, asInt<I16<158>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c1_T6", tr("Motor c1 T6"), none, asInt<I16<166>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T1", tr("Motor c2 T1"), none, asInt<I16<128>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T2", tr("Motor c2 T2"), none, asInt<I16<136>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T3", tr("Motor c2 T3"), none, asInt<I16<144>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T4", tr("Motor c2 T4"), none, asInt<I16<152>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T5", tr("Motor c2 T5"), none, asInt<I16<160>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c2_T6", tr("Motor c2 T6"), none, asInt<I16<168>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T1", tr("Motor c3 T1"), none, asInt<I16<130>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T2", tr("Motor c3 T2"), none, asInt<I16<138>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T3", tr("Motor c3 T3"), none, asInt<I16<146>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T4", tr("Motor c3 T4"), none, asInt<I16<154>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T5", tr("Motor c3 T5"), none, asInt<I16<162>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c3_T6", tr("Motor c3 T6"), none, asInt<I16<170>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T1", tr("Motor c4 T1"), none, asInt<I16<132>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T2", tr("Motor c4 T2"), none, asInt<I16<140>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T3", tr("Motor c4 T3"), none, asInt<I16<148>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T4", tr("Motor c4 T4"), none, asInt<I16<156>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T5", tr("Motor c4 T5"), none, asInt<I16<164>>, shown)
        << RecordItem(RecordItem::Integer, "motor_c4_T6", tr("Motor c4 T6"), none, asInt<I16<172>>, shown)
        << RecordItem(RecordItem::Integer, "generator_I", tr("Gen. I"), none, asUInt<U16<174>>, shown)
        << RecordItem(RecordItem::Integer, "generator_U", tr("Gen. U"), none, asUInt<U16<178>>, shown)
        << RecordItem(RecordItem::Integer, "generator_P", tr("Gen. P"), none, asUInt<U16<176>>, shown)
        << RecordItem(RecordItem::Integer, "generator_W", tr("Gen. W"), none, asUInt<U16<180>>, shown)
        << RecordItem(RecordItem::Integer, "generator_channel3", tr("Gen. auxio5 ch3"), none, asUInt<U16<188>>, shown)
        << RecordItem(RecordItem::Integer, "generator_channel4", tr("Gen. auxio5 ch4"), none, asUInt<U16<186>>, shown)
        << RecordItem(RecordItem::Integer, "generator_channel5", tr("Gen. auxio5 ch5"), none, asUInt<U16<184>>, shown)
        << RecordItem(RecordItem::Integer, "generator_channel6", tr("Gen. auxio5 ch6"), none, asUInt<U16<182>>, shown)
        // reads the bytes of controller_auxio1_io
        << RecordItem(RecordItem::StateDigits, "generator_errors", QStringLiteral("Generator errors"), onOff, io16, states<22, 4>, shown)
        << RecordItem(RecordItem::Integer, "generator_T1", tr("Gen. T1"), none, asInt<I16<198>>, shown)
        << RecordItem(RecordItem::Integer, "generator_T2", tr("Gen. T2"), none, asInt<I16<200>>, shown)
        << RecordItem(RecordItem::Integer, "generator_T3", tr("Gen. T3"), none, asInt<I16<202>>, shown)
        << RecordItem(RecordItem::Integer, "generator_T4", tr("Gen. T4"), none, asInt<I16<204>>, shown)
        << RecordItem(RecordItem::Integer, "engine_torque_mode", tr("Engine Torque Mode"), none, 0, asUInt<U8<206>>, shown)
        << RecordItem(RecordItem::Integer, "drivers_demand_engine", tr("Drivers Demand Engine"), tr("%"), 0, offsetValue<U8<207>, 125>, shown)
        << RecordItem(RecordItem::Integer, "actual_engine", tr("Actual Engine"), tr("%"), 0, offsetValue<U8<208>, 125>, shown)
        // 0.125 rpm per bit
        << RecordItem(RecordItem::Integer, "engine_speed", tr("Engine Speed"), tr("rpm"), 0, truncInt<U16<210>, 1, 8>, shown)
        << RecordItem(RecordItem::Integer, "engine_coolant_temperature", tr("Engine Coolant Temperature"), tr("C"), 0, offsetValue<U8<212>, 40>, shown);
    // clang-format on
    items = list;
}
