/*
 * Checks the static shape of formats 11.9 and 11.10 without converting a whole log. This covers
 * section names, descriptions, types and record sizes, and the field lists' rows, state texts and
 * bit names. It also covers the translation contexts the texts pass through and single-field
 * decoding of zeroed records with a few patched bytes. Finally it checks how the lstat payload is
 * stored in CommonSectionDb and read back through GetValue. The helpers build fresh lists on each
 * call, so a translator installed beforehand marks their texts.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection_lstat.h"
#include "filesection_records.h"
#include "filesection_statch_11_09.h"
#include "filesection_tpchr11_10.h"
#include "logformat11.h"
#include "logformatconverter.h"
#include "tpchr11_09.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

QList<RecordItem> list11_09()
{
    // GetItems returns a heap list owned by the caller. unique_ptr frees it after the copy is
    // returned.
    std::unique_ptr<QList<RecordItem>> list(Tpchr11_09::GetItems());
    return *list;
}

QList<RecordItem> list11_10()
{
    return FileSection_Tpchr11_10(true).items;
}

// The degree sign (U+00B0) is the slewing angle unit in both versions, and it is never passed
// through a translator.
const QString kDegree = QString(QChar(0x00B0));

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
const QStringList kRows11_09 = {
    "RecordDate|Record Date||4|0|0,0,0",  "RecordTime|Record Time||5|0|0,0,0",
    "UgStr|Boom angle|deg|0|1|-90,95,95", "UgAz|Slewing angle|" + kDegree + "|1|0|-181,181,181",
    "LStr|Boom length|m|0|1|0,0,0",       "RStr|Tip radius|m|0|1|0,0,0",
    "HStr|Tip height|m|0|1|0,0,0",        "Mz|Load|%|1|0|0,90,100",
    "CtrlSrc|Control source||2|0|0,0,0",  "Locks|Locks||6|0|0,0,0",
    "Outputs|Outputs||6|0|0,0,0",         "Flags|Flags||6|0|0,0,0"};

// The 28 fields of 11.10 in list order. The unsigned currents are in mA, and the bit fields all
// have type 6.
const QStringList kRows11_10 = {"RecordDate|Record Date||4|0|0,0,0",
                                "RecordTime|Record Time||5|0|0,0,0",
                                "UgStr|Boom angle|deg|0|1|-90,95,95",
                                "UgAz|Slewing angle|" + kDegree + "|1|0|-181,181,181",
                                "LStr|Boom length|m|0|1|0,0,0",
                                "KneeAngle1|Knee 1 angle|deg|0|1|0,0,0",
                                "KneeAngle2|Knee 2 angle|deg|0|1|0,0,0",
                                "RStr|Tip radius|m|0|1|0,0,0",
                                "RPlat|Platform radius|m|0|1|0,0,0",
                                "HStr|Tip height|m|0|1|0,0,0",
                                "HPlat|Platform height|m|0|1|0,0,0",
                                "CtrlSrc|Control source||2|0|0,0,0",
                                "Locks|Locks||6|0|0,0,0",
                                "Inputs|Inputs||6|0|0,0,0",
                                "KD33InOut|KD3.3 In/Out||6|0|0,0,0",
                                "KD33InErrors|KD3.3 In errors||6|0|0,0,0",
                                "KD33OutErrors|KD3.3 Out errors||6|0|0,0,0",
                                "Outputs|Outputs||6|0|0,0,0",
                                "Current09_out1|I craddle L/R|mA|1|0|0,0,0",
                                "Current09_out2|I craddle U/D|mA|1|0|0,0,0",
                                "Current05_out1|I boom U/D|mA|1|0|0,0,0",
                                "Current05_out2|I boom L/R|mA|1|0|0,0,0",
                                "Current05_out3|I boom Ext/Ret|mA|1|0|0,0,0",
                                "Current05_out4|I knee 2 U/D|mA|1|0|0,0,0",
                                "Current05_out5|I knee 1 U/D|mA|1|0|0,0,0",
                                "InErrors|In errors||6|0|0,0,0",
                                "OutErrors|Out errors||6|0|0,0,0",
                                "Flags|Flags||6|0|0,0,0"};

// The input error texts are shared by KD33InErrors and InErrors; the output error texts by
// KD33OutErrors and OutErrors.
const QStringList kInputErrors = {"0 = Ok", "3 = State error, input connected to \"+\" power supply",
                                  "4 = State error, input connected to ground"};
const QStringList kOutputErrors = {"0 = Ok", "3 = Output breakdown", "4 = Short circuit or overheating",
                                   "5 = No load", "6 = Overcurrent"};
const QStringList kLockTexts = {"0 = Locked", "1 = Allowed", "2 = Speed limit", "3 = Not supported"};

} // namespace

class TestFormat11Lists : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void registered();
    void fieldTables_data();
    void fieldTables();
    void stateTexts();
    void textsUnderTranslation();
    void decoding_data();
    void decoding();
    void lstatPayloads_data();
    void lstatPayloads();
    void lstatValues();
};

void TestFormat11Lists::sections()
{
    LogFormat11_09Converter f9;
    QCOMPARE(f9.major, 11u);
    QCOMPARE(f9.minor, 9u);
    QCOMPARE(f9.GetSectionsNames(), (QStringList{"format", "statact", "statch", "field_desc"}));
    QCOMPARE(f9.GetSectionsDescs(), (QStringList{"Device info", QString::fromUtf8("Последние часы работы"),
                                                 "Settings", "Field descriptions"}));
    QCOMPARE(f9.FindSection("statact")->type, FileSection::SectionType(0xA1));
    QVERIFY(dynamic_cast<FileSection_Statch_11_09 *>(f9.FindSection("statch")) != nullptr);
    QCOMPARE(int(f9.FindSection("statch")->type), 0x141);
    auto *statact9 = static_cast<FileSection_Records *>(f9.FindSection("statact"));
    QCOMPARE(statact9->number, 30ul);
    QCOMPARE(statact9->reach, 27);
    QCOMPARE(statact9->fileName, QStringLiteral("statact"));
    // statact lists 13 names for 12 fields in the 11.9 list, adding Remark at the end.
    QCOMPARE(statact9->GetItemsNames().size(), 13);
    QCOMPARE(statact9->GetItemsNames().last(), QStringLiteral("Remark"));
    // field_desc describes exactly the fields of the version's list.
    QCOMPARE(f9.FindSection("field_desc")->GetItemsNames(), FileSection::GetItemsNames(list11_09()));

    LogFormat11_10Converter f10;
    QCOMPARE(f10.major, 11u);
    QCOMPARE(f10.minor, 10u);
    QCOMPARE(f10.GetSectionsNames(), (QStringList{"format", "lstat", "statact", "field_desc"}));
    QCOMPARE(f10.GetSectionsDescs(),
             (QStringList{"Device info", "Crane info", QString::fromUtf8("Последние часы работы"),
                          "Field descriptions"}));
    FileSection *lstat = f10.FindSection("lstat");
    QVERIFY(dynamic_cast<FileSection_Lstat *>(lstat) != nullptr);
    QCOMPARE(int(lstat->type), 0x412);
    QCOMPARE(lstat->fileName, QStringLiteral("lstat"));
    QCOMPARE(lstat->GetItemsNames(),
             (QStringList{"SystemSN", "CraneSN", "ZoneBlocks", "WindBlocks", "MountDate", "SetupDate"}));
    QCOMPARE(lstat->GetItemsCaptions(),
             (QStringList{"System serial number", "Crane serial number", "Zone blocks count",
                          "Wind blocks count", "Date of mounting", "Setup date"}));
    auto *statact10 = dynamic_cast<FileSection_Tpchr11_10 *>(f10.FindSection("statact"));
    QVERIFY(statact10 != nullptr);
    QCOMPARE(int(statact10->type), 0xA1);
    QCOMPARE(statact10->number, 60ul);
    QCOMPARE(statact10->reach, 57);
    QCOMPARE(statact10->items.size(), 28); // no Remark
    QCOMPARE(f10.FindSection("field_desc")->GetItemsNames(), statact10->GetItemsNames());
    // Every section of both formats is shown.
    for (FileSection *s : f9.sections + f10.sections)
        QVERIFY(s->show);
}

void TestFormat11Lists::registered()
{
    LogFormatConverter registry;
    QVERIFY(registry.SelectFormat(11, 9));
    QCOMPARE(registry.CurrentFormat()->sections.size(), 4);
    QVERIFY(registry.SelectFormat(11, 10));
    QCOMPARE(registry.CurrentFormat()->GetSectionsNames().at(1), QStringLiteral("lstat"));
}

void TestFormat11Lists::fieldTables_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("reach");
    QTest::newRow("11-9") << 9 << kRows11_09 << 27;
    QTest::newRow("11-10") << 10 << kRows11_10 << 57;
}

void TestFormat11Lists::fieldTables()
{
    QFETCH(int, minor);
    QFETCH(QStringList, rows);
    QFETCH(int, reach);
    const QList<RecordItem> list = minor == 9 ? list11_09() : list11_10();
    QCOMPARE(FieldLists::rows(list), rows);
    QCOMPARE(ListReach(list), reach);
    // Every field is visible (visibility 0) and has a decoder, so decoding() can call any of them.
    for (const RecordItem &it : list) {
        QCOMPARE(int(it.visibility), 0);
        QVERIFY(it.decoder != nullptr);
    }
}

void TestFormat11Lists::stateTexts()
{
    const QList<RecordItem> l9 = list11_09();
    const QList<RecordItem> l10 = list11_10();
    // item() indexes with FindItemIndex, so every key used here is in the list.
    auto item = [](const QList<RecordItem> &l, const char *key) { return l.at(FindItemIndex(l, key)); };
    QCOMPARE(item(l9, "Locks").valueTexts, kLockTexts);
    QCOMPARE(item(l9, "Locks").bitNames, (QStringList{"Boom lifting", "Boom lowering", "Boom extension",
                                                      "Boom retraction", "Turn left", "Turn right"}));
    QCOMPARE(item(l9, "Outputs").valueTexts, (QStringList{"0 = Off", "6 = Short circuit"}));
    QCOMPARE(item(l9, "Outputs").bitNames,
             (QStringList{"boom up", "boom down", "rot. left", "rot. right", "tel. up", "tel. down"}));
    QCOMPARE(item(l9, "Flags").valueTexts, (QStringList{"0 = Unset", "1 = Set"}));
    QCOMPARE(item(l9, "Flags").bitNames, (QStringList{"Stop button", "Signal button", "Pilot"}));

    QCOMPARE(item(l10, "Locks").valueTexts, kLockTexts);
    QCOMPARE(item(l10, "Locks").bitNames.size(), 11);
    QCOMPARE(item(l10, "Locks").bitNames.at(10), QStringLiteral("Platform work"));
    QCOMPARE(item(l10, "Inputs").valueTexts,
             (QStringList{"0 = Off", "1 = On", "2 = Error", "3 = Unsupported"}));
    QCOMPARE(item(l10, "Inputs").bitNames,
             (QStringList{"Nominal load", "Craddle overload", "Impact sensor"}));
    QCOMPARE(item(l10, "KD33InOut").valueTexts, (QStringList{"0 = Off", "1 = On"}));
    QCOMPARE(item(l10, "KD33InOut").bitNames, (QStringList{"In1", "In2", "In3", "In4", "In5", "In6", "In7",
                                                           "In8", "In9", "Out1", "Out2", "Out3"}));
    QCOMPARE(item(l10, "KD33InErrors").valueTexts, kInputErrors);
    // The input error bit names are the first nine KD3.3 names, the inputs. The output error names
    // are all twelve.
    QCOMPARE(item(l10, "KD33InErrors").bitNames, item(l10, "KD33InOut").bitNames.mid(0, 9));
    QCOMPARE(item(l10, "KD33OutErrors").valueTexts, kOutputErrors);
    QCOMPARE(item(l10, "KD33OutErrors").bitNames, item(l10, "KD33InOut").bitNames);
    QCOMPARE(item(l10, "Outputs").bitNames, (QStringList{"Pilot", "Sound signal", "Craddle left",
                                                         "Craddle right", "Craddle down", "Craddle up"}));
    QCOMPARE(item(l10, "InErrors").valueTexts, kInputErrors);
    QCOMPARE(item(l10, "InErrors").bitNames,
             (QStringList{"Impact sensor", "Nominal load", "Craddle overload"}));
    QCOMPARE(item(l10, "OutErrors").valueTexts, kOutputErrors);
    QCOMPARE(item(l10, "OutErrors").bitNames,
             (QStringList{"Pilot", "Sound signal", "PWM boom U/D", "PWM boom L/R", "PWM boom Ext/Ret",
                          "PWM knee 2 U/D", "PWM knee 1 U/D", "PWM craddle L/R", "PWM craddle U/D"}));
    QCOMPARE(item(l10, "Flags").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(item(l10, "Flags").bitNames, QStringList{"Auto horizon enabled"});
}

void TestFormat11Lists::textsUnderTranslation()
{
    // Marks the three contexts the 11.x texts use. The marker stays installed until the end of
    // this slot.
    ContextMarkingTranslator marker({"QObject", "Tpchr11_09", "FileSection_Tpchr11_10"});
    const TranslatorScope installed(marker);
    const QList<RecordItem> l9 = list11_09();
    const QList<RecordItem> l10 = list11_10();
    FileSection_Lstat lstat(true);
    QByteArray record(57, '\0');
    // Byte 48 is the control source. Value 9 has no name, so the decoder returns its "Unsupported"
    // text, translated at decode time under FileSection_Tpchr11_10.
    record[48] = 9;
    const QString unsupported = l10.at(FindItemIndex(l10, "CtrlSrc")).decoder(record.data()).toString();

    auto item = [](const QList<RecordItem> &l, const char *key) { return l.at(FindItemIndex(l, key)); };
    QCOMPARE(item(l9, "Mz").caption, QStringLiteral("[Tpchr11_09]Load"));
    // "%" and the degree sign stay unmarked, while "deg" is translated.
    QCOMPARE(item(l9, "Mz").unit, QStringLiteral("%"));
    QCOMPARE(item(l9, "UgAz").unit, kDegree);
    QCOMPARE(item(l9, "UgStr").unit, QStringLiteral("[Tpchr11_09]deg"));
    QCOMPARE(item(l9, "Flags").bitNames.at(0), QStringLiteral("[Tpchr11_09]Stop button"));
    QCOMPARE(item(l10, "HPlat").caption, QStringLiteral("[FileSection_Tpchr11_10]Platform height"));
    QCOMPARE(item(l10, "UgAz").unit, kDegree);
    QCOMPARE(item(l10, "Current05_out3").unit, QStringLiteral("[FileSection_Tpchr11_10]mA"));
    QCOMPARE(item(l10, "OutErrors").valueTexts.at(4),
             QStringLiteral("[FileSection_Tpchr11_10]6 = Overcurrent"));
    QCOMPARE(unsupported, QStringLiteral("[FileSection_Tpchr11_10]Unsupported"));
    // The lstat section takes its texts from the QObject context.
    QCOMPARE(lstat.description, QStringLiteral("[QObject]Crane info"));
    QCOMPARE(lstat.items.at(2).caption, QStringLiteral("[QObject]Zone blocks count"));
    QCOMPARE(lstat.items.at(2).unit, QString());
}

void TestFormat11Lists::decoding_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Patch>("bytes");
    QTest::addColumn<QString>("expected");
    // The meta type records which QVariant type each decoder returns: float for the boom angle,
    // int for slewing, double for lengths, uint for load and currents, and string for texts and
    // bit fields.
    QTest::addColumn<int>("metaType");

    const int f = QMetaType::Float;
    const int d = QMetaType::Double;
    const int i = QMetaType::Int;
    const int u = QMetaType::UInt;
    const int s = QMetaType::QString;
    QTest::newRow("9 boom length 255") << 9 << "LStr" << Patch{{8, 255}} << "25.5" << d;
    QTest::newRow("9 load 255") << 9 << "Mz" << Patch{{11, 255}} << "255" << u;
    QTest::newRow("9 boom angle 0x80") << 9 << "UgStr" << Patch{{4, 0x80}} << "-128" << f;
    // Little-endian bytes 0x4C, 0xFF give 0xFF4C, which is -180 as a signed 16-bit value.
    QTest::newRow("9 slewing 0xFF4C") << 9 << "UgAz" << Patch{{6, 0x4C}, {7, 0xFF}} << "-180" << i;
    // Bytes 9 = 1 and 10 = 2 show that the radius comes from byte 10 (0.2) and the height from
    // byte 9 (0.1).
    QTest::newRow("9 radius is byte 10") << 9 << "RStr" << Patch{{9, 1}, {10, 2}} << "0.2" << d;
    QTest::newRow("9 height is byte 9") << 9 << "HStr" << Patch{{9, 1}, {10, 2}} << "0.1" << d;
    QTest::newRow("9 display panel") << 9 << "CtrlSrc" << Patch{} << "Display panel" << s;
    QTest::newRow("9 top panel") << 9 << "CtrlSrc" << Patch{{26, 3}} << "Top panel" << s;
    // Sources 4 and 255 both fall outside the named values 0 to 3.
    QTest::newRow("9 source 4") << 9 << "CtrlSrc" << Patch{{26, 4}} << "Unsupported" << s;
    QTest::newRow("9 source 255") << 9 << "CtrlSrc" << Patch{{26, 255}} << "Unsupported" << s;
    // Byte 19 carries two-bit lock states: 0x01 lands in the fourth digit, 0x04 in the third, and
    // the high nibble is not read.
    QTest::newRow("9 locks b19 0x01") << 9 << "Locks" << Patch{{19, 0x01}} << "000100" << s;
    QTest::newRow("9 locks b19 0x04") << 9 << "Locks" << Patch{{19, 0x04}} << "001000" << s;
    QTest::newRow("9 locks b19 high bits") << 9 << "Locks" << Patch{{19, 0xF0}} << "000000" << s;
    QTest::newRow("9 outputs spanning 14")
        << 9 << "Outputs" << Patch{{14, 0xC0}, {15, 0x01}} << "700000" << s;
    QTest::newRow("9 outputs b16 0x38") << 9 << "Outputs" << Patch{{16, 0x38}} << "000007" << s;
    QTest::newRow("9 outputs spanning 16")
        << 9 << "Outputs" << Patch{{16, 0xC0}, {17, 0x01}} << "000070" << s;
    QTest::newRow("9 outputs unread bits")
        << 9 << "Outputs" << Patch{{15, 0x80}, {17, 0xFE}} << "000000" << s;
    QTest::newRow("9 flags 0x38") << 9 << "Flags" << Patch{{13, 0x38}} << "700" << s;
    // Only bits 3-5 of byte 13 carry the three flags, so 0xC7 reads all zero.
    QTest::newRow("9 flags 0xC7") << 9 << "Flags" << Patch{{13, 0xC7}} << "000" << s;

    // In 11.10 the boom angle is the signed byte 16.
    QTest::newRow("10 boom angle 0xFF") << 10 << "UgStr" << Patch{{16, 0xFF}} << "-1" << f;
    QTest::newRow("10 slewing 0xFF4C") << 10 << "UgAz" << Patch{{4, 0x4C}, {5, 0xFF}} << "-180" << i;
    QTest::newRow("10 length 0xFFFF") << 10 << "LStr" << Patch{{6, 0xFF}, {7, 0xFF}} << "6553.5" << d;
    QTest::newRow("10 tip height 0xFFFF") << 10 << "HStr" << Patch{{8, 0xFF}, {9, 0xFF}} << "6553.5" << d;
    QTest::newRow("10 platform height 0xFFFF")
        << 10 << "HPlat" << Patch{{10, 0xFF}, {11, 0xFF}} << "-0.1" << d;
    // 0xFC77 is -905 tenths, so the angle reads -90.5.
    QTest::newRow("10 knee 2 -90.5") << 10 << "KneeAngle2" << Patch{{20, 0x77}, {21, 0xFC}} << "-90.5" << d;
    QTest::newRow("10 pillars") << 10 << "CtrlSrc" << Patch{} << "Pillars control" << s;
    QTest::newRow("10 remote panel") << 10 << "CtrlSrc" << Patch{{48, 2}} << "Remote panel" << s;
    QTest::newRow("10 source 4") << 10 << "CtrlSrc" << Patch{{48, 4}} << "Unsupported" << s;
    QTest::newRow("10 current 0xFFFF")
        << 10 << "Current09_out1" << Patch{{40, 0xFF}, {41, 0xFF}} << "65535" << u;
    // Byte 52 = 0x3F fills the first two three-bit error codes with 7. Both KD3.3 error fields
    // share those low bits, and 0xC0 reaches neither.
    QTest::newRow("10 in errors 0x3F") << 10 << "KD33InErrors" << Patch{{52, 0x3F}} << "770000000" << s;
    QTest::newRow("10 out errors 0x3F") << 10 << "KD33OutErrors" << Patch{{52, 0x3F}} << "770000000000" << s;
    QTest::newRow("10 in errors 0xC0") << 10 << "KD33InErrors" << Patch{{52, 0xC0}} << "000000000" << s;
    // The top three bits of byte 55 reach only the tenth output error digit, which lies beyond the
    // nine input errors.
    QTest::newRow("10 out errors b55 0xE0")
        << 10 << "KD33OutErrors" << Patch{{55, 0xE0}} << "000000000700" << s;
    QTest::newRow("10 in errors b55 0xE0") << 10 << "KD33InErrors" << Patch{{55, 0xE0}} << "000000000" << s;
    // Bits spanning bytes 22 and 23 form the first input error code and leave the other three bit
    // fields zero.
    QTest::newRow("10 InErrors spanning") << 10 << "InErrors" << Patch{{22, 0xC0}, {23, 0x01}} << "700" << s;
    QTest::newRow("10 Inputs untouched") << 10 << "Inputs" << Patch{{22, 0xC0}, {23, 0x01}} << "000" << s;
    QTest::newRow("10 Outputs untouched")
        << 10 << "Outputs" << Patch{{22, 0xC0}, {23, 0x01}} << "000000" << s;
    QTest::newRow("10 OutErrors untouched")
        << 10 << "OutErrors" << Patch{{22, 0xC0}, {23, 0x01}} << "000000000" << s;
    // Byte 37 = 0x30 yields the single flag digit 3.
    QTest::newRow("10 flags 3") << 10 << "Flags" << Patch{{37, 0x30}} << "3" << s;
    QTest::newRow("10 unread bits") << 10 << "Locks" << Patch{{46, 0xC0}, {47, 0xFF}, {17, 0xFF}}
                                    << "00000000000" << s;
    QTest::newRow("10 unread bits of 39")
        << 10 << "OutErrors" << Patch{{39, 0xFC}, {25, 0xC0}} << "000000000" << s;
}

// Each field decodes a heap record of exactly the list's reach, zero but for the given bytes.
void TestFormat11Lists::decoding()
{
    QFETCH(int, minor);
    QFETCH(QString, key);
    QFETCH(Patch, bytes);
    QFETCH(QString, expected);
    QFETCH(int, metaType);
    const QList<RecordItem> list = minor == 9 ? list11_09() : list11_10();
    QVERIFY(FindItemIndex(list, key) >= 0);
    const int size = minor == 9 ? 27 : 57;
    const QVariant value = FieldLists::decode(list, key, bytes, size);
    QCOMPARE(value.toString(), expected);
    QCOMPARE(int(value.userType()), metaType);
}

void TestFormat11Lists::lstatPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("rows");

    const QString mount =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1600000000).date(), QLocale::ShortFormat);
    const QString epoch = QLocale().toString(QDateTime::fromSecsSinceEpoch(0).date(), QLocale::ShortFormat);
    const QString before = QLocale().toString(QDateTime::fromSecsSinceEpoch(-1).date(), QLocale::ShortFormat);
    Bytes full(48);
    // Each serial number slot keeps one character fewer than it is given: 10 letters read as 9,
    // and 15 as 14. A count of 0xFFFFFFFF reads unsigned.
    full.put(0, "ABCDEFGHIJ").put(10, "KLMNOPQRSTUVWXY").u32(28, 0xFFFFFFFF).u32(32, 12).i32(40, 1600000000);
    QTest::newRow("48 full slots") << full.data()
                                   << QStringList{"SystemSN=ABCDEFGHI",    "CraneSN=KLMNOPQRSTUVWX",
                                                  "ZoneBlocks=4294967295", "WindBlocks=12",
                                                  "MountDate=" + mount,    "SetupDate=" + epoch};
    Bytes shortText(48);
    // A text ends at its first zero byte, so "SN7" drops what follows. The 0xFF bytes at 25-27 and
    // 36-39 fall outside every read field, and -1 as the setup date reads as the day before the
    // epoch.
    shortText.put(0, QByteArray("SN7\0XYZAB", 9))
        .put(10, "R-1")
        .put(25, "\xFF\xFF\xFF")
        .put(36, "\xFF\xFF\xFF\xFF")
        .i32(44, -1);
    QTest::newRow("48 short texts") << shortText.data()
                                    << QStringList{"SystemSN=SN7",       "CraneSN=R-1",
                                                   "ZoneBlocks=0",       "WindBlocks=0",
                                                   "MountDate=" + epoch, "SetupDate=" + before};
    // Any size other than 48 is refused, however full the payload.
    QTest::newRow("47") << QByteArray(47, '\x31') << QStringList();
    QTest::newRow("49") << QByteArray(49, '\x31') << QStringList();
}

// Exactly 48 bytes store the six parameters in order; any other size stores nothing.
void TestFormat11Lists::lstatPayloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, rows);
    // The database is open for this slot, so the lstat table it writes can be read back here.
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_Lstat lstat(true);
    // Process reports success exactly when rows are expected.
    QCOMPARE(lstat.Process(payload), !rows.isEmpty());
    QStringList stored;
    // A refused payload may leave no lstat table at all, so it is checked before reading.
    if (CommonSectionDb::tableExists("lstat"))
        for (const auto &row : CommonSectionDb::paramRows("lstat"))
            stored << row.first + "=" + row.second.toString();
    QCOMPARE(stored, rows);
}

// The basic-information read-back answers from the lstat table.
void TestFormat11Lists::lstatValues()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_Lstat lstat(true);
    Bytes payload(48);
    payload.put(0, "SYS-1").put(10, "PLAT-22").i32(40, 1600000000).i32(44, 0);
    QVERIFY(lstat.Process(payload));
    QCOMPARE(lstat.GetValue(FileSection_AbstractBasicInfo::CraneSN).toString(), QStringLiteral("PLAT-22"));
    QCOMPARE(lstat.GetValue(FileSection_AbstractBasicInfo::SystemSN).toString(), QStringLiteral("SYS-1"));
    QCOMPARE(lstat.GetValue(FileSection_AbstractBasicInfo::MountDate).toString(),
             QLocale().toString(QDateTime::fromSecsSinceEpoch(1600000000).date(), QLocale::ShortFormat));
    // The lstat table holds no crane model or read time, so those lookups return empty strings.
    QCOMPARE(lstat.GetValue(FileSection_AbstractBasicInfo::CraneModel).toString(), QString());
    QCOMPARE(lstat.GetValue(FileSection_AbstractBasicInfo::ReadDateTime).toString(), QString());
}

QTEST_GUILESS_MAIN(TestFormat11Lists)
#include "tst_format11lists.moc"
