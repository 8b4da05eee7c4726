/*
 * Builds the "statact" record list of an aerial platform's recent operating state. Each record
 * carries a Unix stamp, boom geometry, the control source, output currents, and packed 2-bit and
 * 3-bit state fields for locks, inputs, outputs and a KD3.3 module. The constructor fills the
 * items through InitRecords before taking the reach, and DataValidation accepts every record.
 */
#include "filesection_tpchr11_10.h"

#include "decoderkit.h"

using namespace DecoderKit;

namespace {

const EnumText kSources[] = {{0, QT_TRANSLATE_NOOP("FileSection_Tpchr11_10", "Pillars control")},
                             {1, QT_TRANSLATE_NOOP("FileSection_Tpchr11_10", "Bottom panel")},
                             {2, QT_TRANSLATE_NOOP("FileSection_Tpchr11_10", "Remote panel")},
                             {3, QT_TRANSLATE_NOOP("FileSection_Tpchr11_10", "Top panel")}};
// Byte 48 values 0 to 3 are listed; any other value shows "Unsupported".
const EnumTable kControlSource = {"FileSection_Tpchr11_10",
                                  QT_TRANSLATE_NOOP("FileSection_Tpchr11_10", "Unsupported"), kSources, 4};

} // namespace

FileSection_Tpchr11_10::FileSection_Tpchr11_10(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("statact");
    table = fileName;
    // The fixed Russian title is never translated.
    description = QStringLiteral("Последние часы работы");
    // InitRecords must run before ListReach, which works from the finished items.
    InitRecords();
    number = 60;
    reach = ListReach(items);
}

// Every record is accepted whatever its bytes hold, including one that is all zero.
bool FileSection_Tpchr11_10::DataValidation(const QByteArray &record)
{
    Q_UNUSED(record);
    return true;
}

void FileSection_Tpchr11_10::InitRecords()
{
    // The items read the stamp from 0, geometry at 4 to 21, status bits at 22 to 25 and 36 to 38,
    // currents at 26 to 35 and 40 to 43, locks at 44 to 46, the control source at 48 and the KD3.3
    // fields at 49 to 56.
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    const QString none;
    // The slewing angle uses the degree sign as its unit, where the other angles use a translated
    // "deg".
    const QString degree = QString(QChar(0x00B0));
    // These state texts are shared: offOn for 2-bit on/off fields, and the two error lists for the
    // 3-bit error codes of inputs and outputs.
    const QStringList offOn = {tr("0 = Off"), tr("1 = On")};
    const QStringList inputErrors = {tr("0 = Ok"),
                                     tr("3 = State error, input connected to \"+\" power supply"),
                                     tr("4 = State error, input connected to ground")};
    const QStringList outputErrors = {tr("0 = Ok"), tr("3 = Output breakdown"),
                                      tr("4 = Short circuit or overheating"), tr("5 = No load"),
                                      tr("6 = Overcurrent")};

    // Lengths, radii, heights and knee angles are stored in tenths and divided by ten. Example: a
    // value of 125 in the word at 6 gives a boom length of 12.5 m. The currents are plain 16-bit
    // milliamperes.
    const auto N = RecordItem::Number;
    const auto I = RecordItem::Integer;
    // In each StateDigits item, the names pair by position with the sources in digits, so both
    // lists must keep the same length: eleven for Locks, twelve for KD33OutErrors. Bits reads a
    // field of a given width inside one byte. U16 with a shift of 6 or 7 and mask 7 reads a 3-bit
    // field that crosses into the next byte. Example: byte 53 = 0xC0 and byte 54 = 0x01 give the
    // word 0x01C0; shifted right six and masked with 7, that is 7 for In5. KD33OutErrors repeats
    // the nine input sources before its three outputs.
    const auto S = RecordItem::StateDigits;
    // clang-format off
    items
        << recordStamp("FileSection_Tpchr11_10", unixDate<0>, unixTime<0>)
        // whole degrees
        << RecordItem(N, "UgStr", tr("Boom angle"), tr("deg"), 1, -90, 95, 95, timesF<I8<16>, 1>, shown)
        << RecordItem(I, "UgAz", tr("Slewing angle"), degree, 0, -181, 181, 181, asInt<I16<4>>, shown)
        << RecordItem(N, "LStr", tr("Boom length"), tr("m"), 1, dividedBy<U16<6>, 10>, shown)
        << RecordItem(N, "KneeAngle1", tr("Knee 1 angle"), tr("deg"), 1, dividedBy<I16<18>, 10>, shown)
        << RecordItem(N, "KneeAngle2", tr("Knee 2 angle"), tr("deg"), 1, dividedBy<I16<20>, 10>, shown)
        << RecordItem(N, "RStr", tr("Tip radius"), tr("m"), 1, dividedBy<I16<12>, 10>, shown)
        << RecordItem(N, "RPlat", tr("Platform radius"), tr("m"), 1, dividedBy<I16<14>, 10>, shown)
        << RecordItem(N, "HStr", tr("Tip height"), tr("m"), 1, dividedBy<U16<8>, 10>, shown)
        << RecordItem(N, "HPlat", tr("Platform height"), tr("m"), 1, dividedBy<I16<10>, 10>, shown)
        << RecordItem(RecordItem::Text, "CtrlSrc", tr("Control source"), none, enumText<U8<48>, kControlSource>, shown)
        << RecordItem(S, "Locks", tr("Locks"),
                      {tr("0 = Locked"), tr("1 = Allowed"), tr("2 = Speed limit"), tr("3 = Not supported")},
                      {tr("Boom lifting"), tr("Boom lowering"), tr("Boom extension"), tr("Boom retraction"),
                       tr("Turn left"), tr("Turn right"), tr("Knee 1 lifting"), tr("Knee 1 lowering"),
                       tr("Knee 2 lifting"), tr("Knee 2 lowering"), tr("Platform work")},
                      digits<Bits<44, 0, 2>, Bits<44, 2, 2>, Bits<44, 4, 2>, Bits<44, 6, 2>,
                             Bits<45, 0, 2>, Bits<45, 2, 2>, Bits<45, 4, 2>, Bits<45, 6, 2>,
                             Bits<46, 0, 2>, Bits<46, 2, 2>, Bits<46, 4, 2>>, shown)
        << RecordItem(S, "Inputs", tr("Inputs"), {tr("0 = Off"), tr("1 = On"), tr("2 = Error"), tr("3 = Unsupported")},
                      {tr("Nominal load"), tr("Craddle overload"), tr("Impact sensor")},
                      digits<Bits<36, 0, 2>, Bits<36, 2, 2>, Bits<22, 0, 2>>, shown)
        << RecordItem(S, "KD33InOut", tr("KD3.3 In/Out"), offOn,
                      {tr("In1"), tr("In2"), tr("In3"), tr("In4"), tr("In5"), tr("In6"), tr("In7"), tr("In8"),
                       tr("In9"), tr("Out1"), tr("Out2"), tr("Out3")},
                      digits<Bits<49, 0, 2>, Bits<49, 2, 2>, Bits<49, 4, 2>, Bits<49, 6, 2>,
                             Bits<50, 0, 2>, Bits<50, 2, 2>, Bits<50, 4, 2>, Bits<50, 6, 2>,
                             Bits<51, 0, 2>, Bits<51, 2, 2>, Bits<51, 4, 2>, Bits<51, 6, 2>>, shown)
        << RecordItem(S, "KD33InErrors", tr("KD3.3 In errors"), inputErrors,
                      {tr("In1"), tr("In2"), tr("In3"), tr("In4"), tr("In5"), tr("In6"), tr("In7"), tr("In8"),
                       tr("In9")},
                      digits<Bits<52, 0, 3>, Bits<52, 3, 3>, Bits<53, 0, 3>, Bits<53, 3, 3>, U16<53, 6, 7>,
                             Bits<54, 1, 3>, Bits<54, 4, 3>, U16<54, 7, 7>, Bits<55, 2, 3>>, shown)
        // positions 1 to 9 read the sources of KD33InErrors
        << RecordItem(S, "KD33OutErrors", tr("KD3.3 Out errors"), outputErrors,
                      {tr("In1"), tr("In2"), tr("In3"), tr("In4"), tr("In5"), tr("In6"), tr("In7"), tr("In8"),
                       tr("In9"), tr("Out1"), tr("Out2"), tr("Out3")},
                      digits<Bits<52, 0, 3>, Bits<52, 3, 3>, Bits<53, 0, 3>, Bits<53, 3, 3>, U16<53, 6, 7>,
                             Bits<54, 1, 3>, Bits<54, 4, 3>, U16<54, 7, 7>, Bits<55, 2, 3>,
                             Bits<55, 5, 3>, Bits<56, 0, 3>, Bits<56, 3, 3>>, shown)
        << RecordItem(S, "Outputs", tr("Outputs"), offOn,
                      {tr("Pilot"), tr("Sound signal"), tr("Craddle left"), tr("Craddle right"), tr("Craddle down"),
                       tr("Craddle up")},
                      digits<Bits<22, 4, 2>, Bits<22, 2, 2>, Bits<36, 4, 2>, Bits<36, 6, 2>,
                             Bits<37, 0, 2>, Bits<37, 2, 2>>, shown)
        << RecordItem(I, "Current09_out1", tr("I craddle L/R"), tr("mA"), asUInt<U16<40>>, shown)
        << RecordItem(I, "Current09_out2", tr("I craddle U/D"), tr("mA"), asUInt<U16<42>>, shown)
        << RecordItem(I, "Current05_out1", tr("I boom U/D"), tr("mA"), asUInt<U16<26>>, shown)
        << RecordItem(I, "Current05_out2", tr("I boom L/R"), tr("mA"), asUInt<U16<28>>, shown)
        << RecordItem(I, "Current05_out3", tr("I boom Ext/Ret"), tr("mA"), asUInt<U16<30>>, shown)
        << RecordItem(I, "Current05_out4", tr("I knee 2 U/D"), tr("mA"), asUInt<U16<32>>, shown)
        << RecordItem(I, "Current05_out5", tr("I knee 1 U/D"), tr("mA"), asUInt<U16<34>>, shown)
        << RecordItem(S, "InErrors", tr("In errors"), inputErrors,
                      {tr("Impact sensor"), tr("Nominal load"), tr("Craddle overload")},
                      digits<U16<22, 6, 7>, U16<37, 6, 7>, Bits<38, 1, 3>>, shown)
        << RecordItem(S, "OutErrors", tr("Out errors"), outputErrors,
                      {tr("Pilot"), tr("Sound signal"), tr("PWM boom U/D"), tr("PWM boom L/R"), tr("PWM boom Ext/Ret"),
                       tr("PWM knee 2 U/D"), tr("PWM knee 1 U/D"), tr("PWM craddle L/R"), tr("PWM craddle U/D")},
                      digits<Bits<23, 4, 3>, Bits<23, 1, 3>, U16<23, 7, 7>, Bits<24, 2, 3>, Bits<24, 5, 3>,
                             Bits<25, 0, 3>, Bits<25, 3, 3>, Bits<38, 4, 3>, U16<38, 7, 7>>, shown)
        << RecordItem(S, "Flags", tr("Flags"), {tr("0 = Not set"), tr("1 = Set")}, {tr("Auto horizon enabled")},
                      digits<Bits<37, 4, 2>>, shown);
    // clang-format on
}
