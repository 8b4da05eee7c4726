/*
 * Checks the field list that Tpchr31_01 builds for the 31-1 record and the values it decodes from
 * raw bytes. Most tests start from rec(), a zeroed 127-byte record with a packed time stamp at
 * offset 0. They patch a few bytes through the Bytes builder and read one field back as text
 * through field(), which runs the format's own converter. The translation tests install a
 * translator through TranslatorScope before the list is built or a record is decoded, then remove
 * it by resetting the scope. The texts captured while it was installed keep their translated form,
 * and later decodes come out untranslated. The joystick tests call the static decoding helpers on
 * a six-byte block directly, then through each of the record's three blocks.
 */
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "fieldlists.h"
#include "filesection.h"
#include "formatrecords.h"
#include "logformat31.h"
#include "packedstampwriter.h"
#include "tpchr31_01.h"

#include "translatorscope.h"
#include "tsfiletranslator.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

// The field list of the 31-1 record: rows, digit texts, context, the joystick
// block and single values worked out from the bytes.

namespace {

// Alias for looking up one item of a list by its key, as in item(items, "Actions").
const auto item = FieldLists::item;

// key|caption|unit|type|precision|min,warn,max of every field, in list order.
QStringList expectedRows()
{
    // The first 23 rows are the plain measured and status fields. The loops below append the rest
    // in list order for 60 rows in all: 4 joystick axes, 7 currents, 7 bit lists, 8 panel axes, 2
    // outrigger lists, 8 outrigger currents and Flags.
    QStringList rows = {"RecordDate|Record Date||4|0|0,0,0",
                        "RecordTime|Record Time||5|0|0,0,0",
                        "BoomA|Boom angle|deg|0|1|0,0,0",
                        "BoomL|Boom length|m|0|2|0,0,0",
                        "BoomR|Boom radius|m|0|2|0,0,0",
                        "PlatR|Plat. radius|m|0|2|0,0,0",
                        "PlatA|Plat angle|deg|0|1|0,0,0",
                        "Knee1A|Knee 1 angle|deg|0|1|0,0,0",
                        "Knee2A|Knee 2 angle|deg|0|1|0,0,0",
                        "BoomH|Boom height|m|0|2|0,0,0",
                        "PlatH|Plat height|m|0|2|0,0,0",
                        "MaxR|Max radius|m|0|2|0,0,0",
                        "MaxRLeft|Max left radius|m|0|2|0,0,0",
                        "MaxRRight|Max right radius|m|0|2|0,0,0",
                        "PlatAzim|Slewing angle|deg|1|1|-1,361,361",
                        "KrenX|Kren X|deg|0|1|0,0,0",
                        "KrenY|Kren Y|deg|0|1|0,0,0",
                        "Wind|Wind|m/s|0|1|0,0,0",
                        "MainLoad|Main load|%|1|0|0,90,100",
                        "PlatLoad|Plat load|%|1|0|0,90,100",
                        "ActiveCtrl|Active control||2|0|0,0,0",
                        "Actions|Actions||6|0|0,0,0",
                        "Restrictions|Restrictions||6|0|0,0,0"};
    // Shared by the main joystick rows and the panel loop below. Each entry is only key|caption,
    // and the loops append the unit, type, precision and limits.
    const QStringList joys = {"LJoyX|Left joy X", "LJoyY|Left joy Y", "RJoyX|Right joy X",
                              "RJoyY|Right joy Y"};
    for (const QString &j : joys)
        rows << j + "||1|0|0,0,0";
    for (const char *r :
         {"BoomER|Boom tel. I", "BoomUD|Boom lift I", "BoomLR|Boom rot. I", "KneeUD|Knee lift I",
          "Knee2UD|Knee 2 lift I", "CraddleUD|Craddle lift I", "CraddleLR|Craddle rot. I"})
        rows << QString::fromLatin1(r) + "||1|0|0,0,0";
    for (const char *r :
         {"Buttons|Buttons", "Outs|Outputs", "CtrlInputs|Controller inputs", "ButtonsKD27|Buttons KD27.1",
          "ButtonsKD5|Buttons KD5.7", "ButtonsKD243|Buttons KD24.3", "ButtonsKD245|Buttons KD24.5"})
        rows << QString::fromLatin1(r) + "||6|0|0,0,0";
    // Each panel gets its own copy of the four axes, with a key prefix that has no dot and a
    // caption prefix that has one. For example, KD243 and "Left joy X" give "KD243LJoyX|KD24.3
    // Left joy X||1|0|0,0,0".
    for (const char *panel : {"KD243", "KD245"})
        for (const QString &j : joys) {
            const QStringList parts = j.split('|');
            const QString p = QString::fromLatin1(panel);
            const QString caption = p == "KD243" ? "KD24.3 " : "KD24.5 ";
            rows << p + parts.at(0) + "|" + caption + parts.at(1) + "||1|0|0,0,0";
        }
    rows << "OutrActions|Outrigger actions||6|0|0,0,0"
         << "OutrStates|Outrigger states||6|0|0,0,0";
    for (const char *r :
         {"OutrFLER|Outr FL Ext/Ret I", "OutrFLUD|Outr FL Up/Down I", "OutrRLER|Outr RL Ext/Ret I",
          "OutrRLUD|Outr RL Up/Down I", "OutrFRER|Outr FR Ext/Ret I", "OutrFRUD|Outr FR Up/Down I",
          "OutrRRER|Outr RR Ext/Ret I", "OutrRRUD|Outr RR Up/Down I"})
        rows << QString::fromLatin1(r) + "||1|0|0,0,0";
    return rows << "Flags|Flags||6|0|0,0,0";
}

Bytes rec()
{
    // 127 bytes is the list's reach checked in reach(), so every field reads inside this buffer.
    // All bytes except the stamp are zero, and several value rows use that as their baseline:
    // PlatH reads -320 and KrenX -12.5 from zeros.
    Bytes b(127);
    b.put(0, packedStampBytes(2015, 6, 26, 10, 39, 30));
    return b;
}

// One field's stored text, as the format's "tpchr" section decodes the record.
QString field(const QByteArray &record, const QString &key)
{
    return FormatRecords::field(LogFormat31_01Converter(), record, key);
}

// Copies the first six bytes into the decoder's block type, so the argument must hold at least six
// bytes.
Tpchr31_01::joy_state_t block(const QByteArray &six)
{
    Tpchr31_01::joy_state_t s;
    for (int i = 0; i < 6; ++i)
        s.bytes[i] = quint8(six.at(i));
    return s;
}

} // namespace

class TestFormat31Lists : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void digitTexts();
    void textsUnderTheListsContext();
    void russianTexts();
    void joystickBlock_data();
    void joystickBlock();
    void joystickOperations();
    void values_data();
    void values();
    void reach();
};

void TestFormat31Lists::rows()
{
    // Constructing a Tpchr31_01 fills items. FieldLists::rows turns each item into the
    // key|caption|unit|type|precision|limits form that expectedRows() spells out.
    const QList<RecordItem> items = Tpchr31_01().items;
    QCOMPARE(items.size(), 60);
    QCOMPARE(FieldLists::rows(items), expectedRows());
    FieldLists::checkPlainFields(items);
}

void TestFormat31Lists::digitTexts()
{
    const QList<RecordItem> items = Tpchr31_01().items;
    // Two-state texts shared by most bit lists. Restrictions and Flags have their own texts, and
    // the four ButtonsKD lists use the pushed form.
    const QStringList active = {"0 = Inactive", "1 = Active"};
    const QStringList pushed = {"0 = Released", "1 = Pushed"};
    // Actions and Restrictions name the same 14 movements. The values() rows show Actions storing
    // one bit per movement and Restrictions one of four levels per movement.
    const QStringList movements = {"Boom extension",  "Boom retraction",  "Boom lifting",   "Boom lowering",
                                   "Turn left",       "Turn right",       "Knee 1 lifting", "Knee 1 lowering",
                                   "Craddle lifting", "Craddle lowering", "Craddle left",   "Craddle right",
                                   "Knee 2 lifting",  "Knee 2 lowering"};
    QCOMPARE(item(items, "Actions").valueTexts, active);
    QCOMPARE(item(items, "Actions").bitNames, movements);
    QCOMPARE(item(items, "Restrictions").valueTexts,
             (QStringList{"0 = Locked", "1 = Limit 30%", "2 = Limit 50%", "3 = Allowed"}));
    QCOMPARE(item(items, "Restrictions").bitNames, movements);
    QCOMPARE(item(items, "Buttons").valueTexts, active);
    QCOMPARE(item(items, "Buttons").bitNames,
             (QStringList{"Emergency stop", "Engine start/stop", "Control override", "Platform align mode",
                          "Unlock", "Emergency pump on/off", "Platform light", "Boom light",
                          "Steps combination"}));
    QCOMPARE(item(items, "Outs").valueTexts, active);
    QCOMPARE(item(items, "Outs").bitNames,
             (QStringList{"Platform pilot", "Column beep",        "Column light yellow", "Column light red",
                          "Operator light", "Boom light",         "Craddle pilot",       "Light finder",
                          "Antifog light",  "Work light",         "Craddle light",       "Engine start",
                          "Engine stop",    "Main power",         "Boom hydro circuit",  "Boom hydro chassis",
                          "Chassis pilot",  "Left craddle light", "Right craddle light", "Beep"}));
    QCOMPARE(item(items, "CtrlInputs").valueTexts, active);
    QCOMPARE(item(items, "CtrlInputs").bitNames,
             (QStringList{"Passage to/from the stairs 1", "Passage to/from the stairs 2", "Steps combination",
                          "Front stop", "Side stop", "Boom on the rack", "Work liquid low level",
                          "Main hydro cirquit sink 1", "Main hydro cirquit sink 2",
                          "Drain hydro cirquit sink", "Emergency pump"}));
    QCOMPARE(item(items, "ButtonsKD27").valueTexts, pushed);
    QCOMPARE(item(items, "ButtonsKD27").bitNames,
             (QStringList{"Emergency stop", "Steps combination", "Unlock", "Mode: boom/platform", "Beep",
                          "Engine start/stop", "Platform align mode", "Control override",
                          "Head & platform light", "Emergency pump ON"}));
    QCOMPARE(item(items, "ButtonsKD5").valueTexts, pushed);
    QCOMPARE(
        item(items, "ButtonsKD5").bitNames,
        (QStringList{"Emergency stop", "Hydro circuit switch outriggers/boom", "Outrigger auto hang",
                     "Outrigger auto roll", "Unlock", "Control mode boom/platform or front/rear outriggers",
                     "Beep", "Engine start/stop", "Platform align mode", "Control override",
                     "Axis combination", "Steps combination"}));
    QCOMPARE(item(items, "ButtonsKD243").valueTexts, pushed);
    // This name has two blanks after "switch", while the ButtonsKD5 name has one. russianTexts()
    // checks that the two are translated as separate source texts.
    QCOMPARE(item(items, "ButtonsKD243").bitNames,
             (QStringList{"Emergency stop", "Hydro circuit switch  outriggers/boom", "Outrigger auto hang",
                          "Outrigger auto roll", "Beep", "Engine start/stop",
                          "Auto mode: Complete/Incomplete outline left"}));
    QCOMPARE(item(items, "ButtonsKD245").valueTexts, pushed);
    QCOMPARE(item(items, "ButtonsKD245").bitNames,
             (QStringList{"Emergency stop", "Hydro circuit switch  outriggers/boom", "Outrigger auto hang",
                          "Outrigger auto roll", "Outriggers light", "Beep", "Engine start/stop",
                          "Auto mode: Complete/Incomplete outline right"}));
    QCOMPARE(item(items, "OutrActions").valueTexts, active);
    QCOMPARE(item(items, "OutrActions").bitNames,
             (QStringList{"Front left extension", "Front left retraction", "Rear left extension",
                          "Rear left retraction", "Front right extension", "Front right retraction",
                          "Rear right extension", "Rear right retraction", "Front left lowering",
                          "Front left lifting", "Rear left lowering", "Rear left lifting",
                          "Front right lowering", "Front right lifting", "Rear right lowering",
                          "Rear right lifting", "Main pump", "Emergency pump"}));
    QCOMPARE(item(items, "OutrStates").valueTexts, active);
    QCOMPARE(item(items, "OutrStates").bitNames,
             (QStringList{"Front left transport", "Front left up", "Front left down", "Front left extended",
                          "Rear left transport", "Rear left up", "Rear left down", "Rear left extended",
                          "Front right transport", "Front right up", "Front right down",
                          "Front right extended", "Rear right transport", "Rear right up", "Rear right down",
                          "Rear right extended", "Left boxes opened", "Right boxes opened"}));
    QCOMPARE(item(items, "Flags").valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(item(items, "Flags").bitNames,
             (QStringList{"Install mode", "Autoalign mode ON", "Autoalign PWM ON"}));
}

void TestFormat31Lists::textsUnderTheListsContext()
{
    // Prefixes every text translated under the Tpchr31_01 context with "[Tpchr31_01]", so the
    // checks below can tell which texts went through the translator and under which context.
    ContextMarkingTranslator marker({"Tpchr31_01"});
    // Held in a unique_ptr so the translator can be removed midway by reset(), while the results
    // made under it remain for the checks.
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(marker));
    QVERIFY(installed->installed());
    // Built while the marker is installed, so its captions, units and texts keep their marks after
    // the scope is gone.
    const QList<RecordItem> items = Tpchr31_01().items;
    // The active control post is translated when a record is decoded.
    const QString translatedPost = field(rec().u8(4, 0x01).data(), "ActiveCtrl");
    // From here on, decodes run untranslated. The last check relies on this: the same record then
    // yields plain "Top panel".
    installed.reset();

    QCOMPARE(item(items, "RecordDate").caption, QStringLiteral("[Tpchr31_01]Record Date"));
    // Empty units and the "%" unit come back without a mark, while the other units carry the
    // context prefix.
    QCOMPARE(item(items, "RecordDate").unit, QString());
    QCOMPARE(item(items, "BoomA").unit, QStringLiteral("[Tpchr31_01]deg"));
    QCOMPARE(item(items, "Wind").unit, QStringLiteral("[Tpchr31_01]m/s"));
    QCOMPARE(item(items, "MainLoad").unit, QStringLiteral("%"));
    QCOMPARE(item(items, "PlatLoad").caption, QStringLiteral("[Tpchr31_01]Plat load"));
    QCOMPARE(item(items, "LJoyX").unit, QString());
    QCOMPARE(item(items, "OutrRRUD").caption, QStringLiteral("[Tpchr31_01]Outr RR Up/Down I"));
    // Value texts and bit names are translated one by one, not only the captions.
    QCOMPARE(item(items, "Restrictions").valueTexts.at(2), QStringLiteral("[Tpchr31_01]2 = Limit 50%"));
    QCOMPARE(item(items, "ButtonsKD243").bitNames.at(1),
             QStringLiteral("[Tpchr31_01]Hydro circuit switch  outriggers/boom"));
    QCOMPARE(item(items, "Flags").bitNames.at(2), QStringLiteral("[Tpchr31_01]Autoalign PWM ON"));
    QCOMPARE(translatedPost, QStringLiteral("[Tpchr31_01]Top panel"));
    QCOMPARE(field(rec().u8(4, 0x01).data(), "ActiveCtrl"), QStringLiteral("Top panel"));
}

void TestFormat31Lists::joystickBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("axes"); // left X, left Y, right X, right Y

    // Each row gives six raw bytes and the four axis values expected from them, in the column
    // order noted above.
    QTest::newRow("mixed") << QByteArray("\x00\xB2\xD4\x04\xFF\xD7", 6) << QList<int>{512, -300, 0, 1023};
    QTest::newRow("zeros") << QByteArray(6, '\0') << QList<int>{0, 0, 0, 0};
    // left X 1023 backwards, left Y null with magnitude 5, right X 1 forwards, right Y 700 backwards
    QTest::newRow("signs") << QByteArray("\xFF\x17\x10\x80\xBC\x42", 6) << QList<int>{-1023, 0, 1, -700};
    // every magnitude 1023, every null flag set
    QTest::newRow("all null") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF", 6) << QList<int>{0, 0, 0, 0};
    // every magnitude 1023, every direction 1, no null flag
    QTest::newRow("all forward") << QByteArray("\xFF\xFF\xFF\x3F\xFF\xF3", 6)
                                 << QList<int>{1023, 1023, 1023, 1023};
}

void TestFormat31Lists::joystickBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, axes);
    Tpchr31_01::joy_state_t s = block(bytes);
    // JoyParce reads one axis of one stick from the block, and the four calls cover both axes of
    // both sticks.
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::JoyAxleX, Tpchr31_01::JoyLeft), axes.at(0));
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::JoyAxleY, Tpchr31_01::JoyLeft), axes.at(1));
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::JoyAxleX, Tpchr31_01::JoyRight), axes.at(2));
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::JoyAxleY, Tpchr31_01::JoyRight), axes.at(3));
    // JoyParce receives the block by pointer, so this check confirms it leaves the bytes as they
    // were.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(s.bytes), 6), bytes); // the block is not changed

    // The same values through the record's three blocks.
    const char *keys[3][4] = {{"LJoyX", "LJoyY", "RJoyX", "RJoyY"},
                              {"KD243LJoyX", "KD243LJoyY", "KD243RJoyX", "KD243RJoyY"},
                              {"KD245LJoyX", "KD245LJoyY", "KD245RJoyX", "KD245RJoyY"}};
    // The three six-byte blocks sit back to back at 66, 72 and 78: the main joysticks, then the
    // KD24.3 and KD24.5 panels. Each record patches only one block, and the decoded text of each
    // axis must match the direct call.
    const int offsets[] = {66, 72, 78};
    for (int b = 0; b < 3; ++b) {
        const QByteArray record = rec().put(offsets[b], bytes).data();
        for (int a = 0; a < 4; ++a)
            QCOMPARE(field(record, QString::fromLatin1(keys[b][a])), QString::number(axes.at(a)));
    }
}

void TestFormat31Lists::joystickOperations()
{
    Tpchr31_01::joy_state_t s = block(QByteArray("\x00\xB2\xD4\x04\xFF\xD7", 6));
    // An axis or position value outside the named enumerators (here 2) yields 0 instead of a
    // reading.
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::joy_axle_e(2), Tpchr31_01::JoyLeft), 0);
    QCOMPARE(Tpchr31_01::JoyParce(&s, Tpchr31_01::JoyAxleY, Tpchr31_01::joy_pos_e(2)), 0);
    // The arguments are the null flag, the direction and the magnitude. A set null flag gives 0 in
    // both rows, direction 0 gives the negated magnitude and direction 1 the magnitude itself; for
    // example, (false, 0, 700) gives -700.
    QCOMPARE(Tpchr31_01::JoyParcePrm(true, 1, 700), 0);
    QCOMPARE(Tpchr31_01::JoyParcePrm(false, 0, 700), -700);
    QCOMPARE(Tpchr31_01::JoyParcePrm(false, 1, 700), 700);
    QCOMPARE(Tpchr31_01::JoyParcePrm(false, 0, 1023), -1023);
    QCOMPARE(Tpchr31_01::JoyParcePrm(true, 0, 1023), 0);
}

void TestFormat31Lists::values_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // A single six-byte write at offset 22 feeds the first four rows, so they all share one
    // record.
    const QByteArray pairs = rec().put(22, QByteArray("\x34\x12\x0A\x10\x27\x05", 6)).data();
    QTest::newRow("Knee2A") << pairs << "Knee2A"
                            << "56.4";
    QTest::newRow("PlatAzim") << pairs << "PlatAzim"
                              << "16.1";
    QTest::newRow("BoomA") << pairs << "BoomA"
                           << "180.8";
    QTest::newRow("Knee1A") << pairs << "Knee1A"
                            << "8.2";
    // Writes 3620 four bits up in the 16-bit word at byte 23. The expected 362 is 3620 read at
    // precision 1, so the field takes the bits above the low nibble.
    QTest::newRow("PlatAzim 3620") << rec().u16(23, 3620 << 4).data() << "PlatAzim"
                                   << "362";
    // Only the low 12 bits of the word at byte 28 count. 0x00A is 10 tenths, shown as 1, and the
    // set high nibble is ignored.
    QTest::newRow("PlatA high nibble") << rec().u16(28, 0xF00A).data() << "PlatA"
                                       << "1";
    // Zero gives -320 and 32000 gives 0, so the stored word is offset by 32000 and scaled by
    // 1/100: (0 - 32000) / 100 = -320.
    QTest::newRow("PlatH 0") << rec().data() << "PlatH"
                             << "-320";
    QTest::newRow("PlatH 32000") << rec().u16(12, 32000).data() << "PlatH"
                                 << "0";
    // KrenX and KrenY are centered on 125, in tenths: (0 - 125) / 10 = -12.5 and (255 - 125) / 10
    // = 13.
    QTest::newRow("KrenX 0") << rec().data() << "KrenX"
                             << "-12.5";
    QTest::newRow("KrenX 125") << rec().u8(31, 125).data() << "KrenX"
                               << "0";
    QTest::newRow("KrenY 255") << rec().u8(32, 255).data() << "KrenY"
                               << "13";
    // Wind and BoomL have no offset: 255 / 10 = 25.5 and 65535 / 100 = 655.35. MainLoad shows the
    // raw byte, even above its max of 100.
    QTest::newRow("Wind 255") << rec().u8(30, 255).data() << "Wind"
                              << "25.5";
    QTest::newRow("BoomL 65535") << rec().u16(20, 65535).data() << "BoomL"
                                 << "655.35";
    QTest::newRow("MainLoad 255") << rec().u8(33, 255).data() << "MainLoad"
                                  << "255";
    // Byte 4 is shared by ActiveCtrl and Flags. The ActiveCtrl rows fit the two lowest bits
    // choosing the post: 0 is outrigger control, 0x06 gives 2 (main panel) and 0xFF gives 3
    // (remote panel). The same 0x06 also sets the first flag, Install mode.
    QTest::newRow("ActiveCtrl 0") << rec().data() << "ActiveCtrl"
                                  << "Outrigger control";
    QTest::newRow("ActiveCtrl b4 0x06") << rec().u8(4, 0x06).data() << "ActiveCtrl"
                                        << "Main panel";
    QTest::newRow("ActiveCtrl 3") << rec().u8(4, 0xFF).data() << "ActiveCtrl"
                                  << "Remote panel";
    QTest::newRow("Install mode") << rec().u8(4, 0x06).data() << "Flags"
                                  << "100";
    // Restrictions holds two bits per movement, lowest pair first. 0xE4 is 11 10 01 00 in binary,
    // which reads as 0, 1, 2, 3 for the first four movements.
    QTest::newRow("Restrictions b86 0xE4") << rec().u8(86, 0xE4).data() << "Restrictions"
                                           << "01230000000000";
    // The 14 movements use 28 bits starting at byte 86, so the high nibble of byte 89 is never
    // read.
    QTest::newRow("Restrictions unread bits") << rec().u8(89, 0xF0).data() << "Restrictions"
                                              << "00000000000000";
    QTest::newRow("Actions zero") << rec().data() << "Actions"
                                  << "00000000000000";
    // Actions has one bit per movement. Bit 5 of byte 85 (0x20) is the 14th and last, and bits 6
    // and 7 (0xC0) are outside the list.
    QTest::newRow("Actions unread bits") << rec().u8(85, 0xC0).data() << "Actions"
                                         << "00000000000000";
    QTest::newRow("Actions last") << rec().u8(85, 0x20).data() << "Actions"
                                  << "00000000000001";
    // Currents show the raw 16-bit word, so 0xFFFF is 65535 and 0x1234 is 4660.
    QTest::newRow("raw 0xFFFF") << rec().u16(42, 0xFFFF).data() << "BoomER"
                                << "65535";
    QTest::newRow("Knee2UD") << rec().u16(58, 0x1234).data() << "Knee2UD"
                             << "4660";
    // ButtonsKD243 has seven names over eight bits: bit 4 of byte 64 is skipped and bit 7 maps to
    // the seventh name. ButtonsKD245 at byte 65 reads bit 4 as its fifth name.
    QTest::newRow("KD24.3 skips bit 4") << rec().u8(64, 0x10).data() << "ButtonsKD243"
                                        << "0000000";
    QTest::newRow("KD24.3 last") << rec().u8(64, 0x80).data() << "ButtonsKD243"
                                 << "0000001";
    QTest::newRow("KD24.5 bit 4") << rec().u8(65, 0x10).data() << "ButtonsKD245"
                                  << "00001000";
    // These single-bit rows pin where a list starts or ends. Byte 124 bit 2 is the 20th Outs name
    // and byte 126 bit 0 the 11th input. Byte 100 bit 3 is the first outrigger state, and bits 0
    // and 1 of byte 111 are the two pumps.
    QTest::newRow("Outs last") << rec().u8(124, 0x04).data() << "Outs"
                               << "00000000000000000001";
    QTest::newRow("CtrlInputs last") << rec().u8(126, 0x01).data() << "CtrlInputs"
                                     << "00000000001";
    QTest::newRow("OutrStates first") << rec().u8(100, 0x08).data() << "OutrStates"
                                      << "100000000000000000";
    QTest::newRow("OutrActions pumps") << rec().u8(111, 0x03).data() << "OutrActions"
                                       << "000000000000000011";
}

void TestFormat31Lists::values()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(field(record, key), expected);
}

void TestFormat31Lists::reach()
{
    // 127 is the size rec() allocates, so no field reads past the test record.
    QCOMPARE(ListReach(Tpchr31_01().items), 127);
}

// Every text of the list has its Russian text under its context; "%" stays.
void TestFormat31Lists::russianTexts()
{
    // The path is relative, so it only resolves when the test runs from the right directory;
    // isLoaded() fails the test otherwise.
    TsFileTranslator ru(QStringLiteral("viewer/resources/tr/quelvar_ru/format31.ts"));
    QVERIFY(ru.isLoaded());
    // The English list is built before the install and the Russian one after it, so
    // untranslatedTexts compares them text by text. The two "%" units are the only texts left
    // unchanged.
    const QList<RecordItem> english = Tpchr31_01().items;
    std::unique_ptr<TranslatorScope> installed(new TranslatorScope(ru));
    const QList<RecordItem> russian = Tpchr31_01().items;
    // Decoded while the Russian translator is installed, because decoding translates the post
    // text. 0x03 selects the remote panel.
    const QString post = field(rec().u8(4, 0x03).data(), "ActiveCtrl");
    installed.reset();
    QCOMPARE(untranslatedTexts(english, russian), (QStringList{"%", "%"}));
    // The two source texts that differ in their blanks are translated apart.
    QVERIFY(item(russian, "ButtonsKD5").bitNames.at(1) != item(russian, "ButtonsKD243").bitNames.at(1));
    QCOMPARE(post, QString::fromUtf8("Выносной пульт"));
}

QTEST_GUILESS_MAIN(TestFormat31Lists)
#include "tst_format31lists.moc"
