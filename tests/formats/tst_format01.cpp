/*
 * Checks the 1-1 log format from its definition through to a converted database. The helpers build
 * section payloads and 26-byte records with Bytes and packedStampBytes, and fullLog packs them
 * into a container through ContainerWriter, with one erased record among them. The slots first
 * inspect LogFormat01_01Converter and its Tpchr01_01 field list: names, captions, translation
 * contexts, per-field decoding and reach. They then store a single operating-time section through
 * CommonSectionDb, convert the whole container with ConvertedLog, and finally run
 * LogFormatConverter on a file whose operating-time section is too short.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "convertedlog.h"
#include "fieldlists.h"
#include "filesection.h"
#include "filesection_craneoptimewithto.h"
#include "formatrecords.h"
#include "inputlogfile.h"
#include "logformat01.h"
#include "logformatconverter.h"
#include "packedstampwriter.h"
#include "tpchr01_01.h"
#include "translatorscope.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// The 18 record columns in field-list order. tpchr and tp add "Remark" after them, while
// field_desc has these keys alone.
const QStringList kKeys = {"RecordDate", "RecordTime",   "UgStr", "LStr",   "UgAz", "Force", "Npol",
                           "Nstr",       "Nkontur",      "Q",     "R",      "H",    "QMax",  "Mz",
                           "Actions",    "Restrictions", "Flags", "Outputs"};

// Builds an 82-byte basic_info payload: model text at 0, crane serial at 32, system serial at 48,
// then three six-byte stamps at 64, 70 and 76. Each stamp holds second, minute, hour, year after
// 2000, month and day.
QByteArray basicInfo82(const QByteArray &model)
{
    Bytes b(82);
    b.put(0, model).put(32, "ABCDEFGHIJKLMNOP").put(48, "S-7");
    b.u8(64, 10).u8(65, 20).u8(66, 12).u8(67, 15).u8(68, 3).u8(69, 7); // 2015-03-07
    b.u8(70, 0).u8(71, 0).u8(72, 0).u8(73, 16).u8(74, 5).u8(75, 9);    // 2016-05-09
    b.u8(76, 30).u8(77, 20).u8(78, 10).u8(79, 15).u8(80, 2).u8(81, 1); // 2015-02-01 10:20:30
    // The result is cut to exactly the 82 bytes of this payload.
    return b.data().left(82);
}

// Four single floats in order. fullLog uses this for the max_val payload, and converts uses it for
// the 16-byte operating-time payload.
QByteArray floats16(float a, float b, float c, float d)
{
    return Bytes(16).f32(0, a).f32(4, b).f32(8, c).f32(12, d).data();
}

// Thirteen 32-bit counters holding 1 to 13, so the first and last rows of cycles can be told
// apart.
QByteArray cycles52()
{
    Bytes b(52);
    for (int i = 0; i < 13; ++i)
        b.u32(4 * i, quint32(i + 1));
    return b.data();
}

// A record of the 1-1 layout, 26 bytes.
Bytes rec(const QByteArray &stamp)
{
    // The record is zero-filled except for the four stamp bytes at offset 0, so unset fields read
    // as 0. Callers chain further writes onto the returned Bytes.
    Bytes b(26);
    b.put(0, stamp);
    return b;
}

// Builds a 1-1 container around the given operating-time payload, so a test can pass in a bad one.
// tpchr gets three records, with the middle one erased, and tp gets two.
ContainerWriter fullLog(const QByteArray &optime)
{
    // The erased record has a valid stamp and a Q word, so its absence from tpchr comes from the
    // erase mark alone.
    Bytes erased = rec(packedStampBytes(2015, 1, 1, 0, 0, 0));
    erased.u16(14, 0x0A80).erased();
    ContainerWriter writer;
    writer.formatSection("VORN", 1, 1);
    writer.section("basic_info", basicInfo82("0123"));
    writer.section("max_val", floats16(25.0f, 12.5f, 30.25f, 40.0f));
    writer.section("kran_optime", optime);
    writer.section("cycles", cycles52());
    // The first tpchr record, checked in converts: 0xE500 loses bit 15 to become 101, which wraps
    // to -27. 0xFC00 masks to 60. Byte 8 is 0x2C = 44, plus 256 for bit 0 of byte 9, so UgAz is
    // 300. 0x8000 | 1234 masks to Force 1234. Q 64001 is above its guard and gives 0, while R
    // 64000 gives 250. Byte 23 0x73 splits into Npol 3 and Nstr 7.
    writer.recordSection("tpchr", 26,
                         {rec(packedStampBytes(2015, 6, 26, 10, 39, 30))
                              .u16(4, 0xE500)
                              .u16(6, 0xFC00)
                              .u8(8, 0x2C)
                              .u8(9, 0x6B)
                              .u16(10, 0x8000 | 1234)
                              .u8(12, 0xFD)
                              .u8(13, 0xAA)
                              .u16(14, 64001)
                              .u16(16, 64000)
                              .u16(18, 0x0A80)
                              .u16(20, 0x1400)
                              .u8(22, 95)
                              .u8(23, 0x73)
                              .u8(24, 0x41)
                              .u8(25, 0x81)
                              .data(),
                          erased.data(),
                          rec(packedStampBytes(2016, 2, 29, 23, 59, 59))
                              .u16(4, 0x1900)
                              .u16(6, 0x0A80)
                              .u16(14, 65280)
                              .u16(20, 0x0200)
                              .u8(22, 50)
                              .data()});
    // In the first tp record, UgStr 0x6400 gives 100 and Q 0x0A80 gives 10.5. The second record's
    // minute 60 voids both of its stamps, and its byte 23 0xF0 gives Nstr 15.
    writer.recordSection("tp", 26,
                         {rec(packedStampBytes(2017, 1, 2, 3, 4, 5))
                              .u16(4, 0x6400)
                              .u8(9, 0x08)
                              .u16(14, 0x0A80)
                              .u16(20, 0xFEFF)
                              .u8(22, 200)
                              .u8(24, 0x40)
                              .u8(25, 0x80)
                              .data(),
                          rec(packedStampBytes(2017, 1, 2, 3, 60, 5)).u8(23, 0xF0).data()});
    return writer;
}

} // namespace

class TestFormat01 : public QObject
{
    Q_OBJECT

private slots:
    void sections();
    void fieldList();
    void translationContexts();
    void decoders_data();
    void decoders();
    void craneModel_data();
    void craneModel();
    void reach();
    void optimeSizes_data();
    void optimeSizes();
    void converts();
    void shortOptimeFailsItsSection();
};

void TestFormat01::sections()
{
    LogFormat01_01Converter format;
    QCOMPARE(format.major, 1u);
    QCOMPARE(format.minor, 1u);
    // GetSectionsNames includes field_desc, although converts shows that no table is made for it.
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "max_val", "kran_optime",
                                                     "cycles", "tpchr", "tp", "field_desc"}));
    for (FileSection *s : format.sections)
        QVERIFY(s->show);
    FileSection *tpchr = format.FindSection(QStringLiteral("tpchr"));
    FileSection *tp = format.FindSection(QStringLiteral("tp"));
    QCOMPARE(tpchr->description, QString::fromUtf8("Последние часы работы"));
    QCOMPARE(tp->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(tp->fileName, QStringLiteral("tp"));
    QCOMPARE(int(tpchr->type), 0xA1);
    QCOMPARE(tpchr->reach, 26);
    QCOMPARE(tp->reach, 26);
    // Both record sections share one item list plus Remark, while field_desc lists only the bare
    // keys.
    QCOMPARE(tpchr->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(tp->GetItemsNames(), kKeys + QStringList{"Remark"});
    QCOMPARE(format.FindSection(QStringLiteral("field_desc"))->GetItemsNames(), kKeys);
    QCOMPARE(format.FindSection(QStringLiteral("kran_optime"))->GetItemsNames(),
             (QStringList{"Mch", "q_sum", "Np"}));
    FileSection *basic = format.FindSection(QStringLiteral("basic_info"));
    QCOMPARE(basic->GetItemsNames(),
             (QStringList{"CraneModel", "ReadDateTime", "CraneSN", "SystemSN", "MountDate", "SetupDate"}));
    QCOMPARE(basic->GetItemsCaptions(),
             (QStringList{"Crane model", "Date/time of reading", "Crane serial number",
                          "System serial number", "Date of mounting", "Setup date"}));
    for (const RecordItem &item : basic->items) {
        QCOMPARE(int(item.type), 2);
        QVERIFY(item.unit.isEmpty());
        QVERIFY(item.decoder);
    }
}

// The list as its table gives it: key, caption, unit, type, precision, limits (min, warn, max).
void TestFormat01::fieldList()
{
    Tpchr01_01 list;
    const QStringList rows = {"RecordDate|Record Date||4|0|0,0,0",
                              "RecordTime|Record Time||5|0|0,0,0",
                              "UgStr|Boom angle|deg|0|2|-10,110,110",
                              "LStr|Boom length|m|0|2|0,60,60",
                              "UgAz|Slewing angle|deg|1|0|0,0,0",
                              "Force|Force|kg|1|2|0,0,0",
                              "Npol|Reeving||1|0|0,0,0",
                              "Nstr|Equipment key||1|0|0,0,0",
                              "Nkontur|Kontur key||1|0|0,0,0",
                              "Q|Load weight|t|0|2|0,255,256",
                              "R|Radius|m|0|2|0,255,256",
                              "H|Tip Height|m|0|2|0,255,256",
                              "QMax|Max. load|t|0|2|0,255,256",
                              "Mz|Load|%|1|0|0,0,0",
                              "Actions|Actions||6|0|0,0,0",
                              "Restrictions|Restrictions||6|0|0,0,0",
                              "Flags|Flags||6|0|0,0,0",
                              "Outputs|Outputs||6|0|0,0,0"};
    QCOMPARE(FieldLists::rows(list.items), rows);
    // No field is hidden, and each one has a decoder.
    for (const RecordItem &it : list.items) {
        QCOMPARE(int(it.visibility), 0);
        QVERIFY(it.decoder);
    }
    const QStringList onOff = {"0 = Off", "1 = On"};
    // Items 14 to 17 are bit sets. valueTexts name the digit values, and bitNames name each digit
    // position: 8, 11, 4 and 2 names, one per digit of the decoded Actions, Restrictions, Flags
    // and Outputs texts.
    QCOMPARE(list.items.at(14).valueTexts, onOff);
    QCOMPARE(list.items.at(14).bitNames,
             (QStringList{"Turn right", "Turn left", "Hoist up", "Hoist down", "Boom extension",
                          "Boom retraction", "Boom lifting", "Boom lowering"}));
    QCOMPARE(list.items.at(15).valueTexts, onOff);
    QCOMPARE(list.items.at(15).bitNames,
             (QStringList{"Sensor fault", "Maximum radius", "Minimum radius", "Left", "Right", "Wall",
                          "Ceiling", "Power line proximity", "Restricted zone", "Hook up", "Hook down"}));
    QCOMPARE(list.items.at(16).valueTexts, (QStringList{"0 = Not set", "1 = Set"}));
    QCOMPARE(list.items.at(16).bitNames,
             (QStringList{"Not used", "Operator intervent", "Install mode", "Fast leb"}));
    QCOMPARE(list.items.at(17).valueTexts, onOff);
    QCOMPARE(list.items.at(17).bitNames, (QStringList{"out2", "out1"}));
}

void TestFormat01::translationContexts()
{
    // Prefixes texts of the contexts Tpchr01_01 and QObject with their context name in brackets.
    ContextMarkingTranslator marker({"Tpchr01_01", "QObject"});
    // The format is built while the translator is installed, and the checks run after `under`
    // returns. The marks therefore show that captions, units and bit texts were translated when
    // the format was built.
    const auto format = TranslatorScope::under(marker, [] { return LogFormat01_01Converter(); });

    const FileSection *tpchr = format.FindSection(QStringLiteral("tpchr"));
    const RecordItem &ugStr = tpchr->items.at(2);
    QCOMPARE(ugStr.caption, QStringLiteral("[Tpchr01_01]Boom angle"));
    QCOMPARE(ugStr.unit, QStringLiteral("[Tpchr01_01]deg"));
    QCOMPARE(tpchr->items.at(13).unit, QStringLiteral("%")); // plain
    QCOMPARE(tpchr->items.at(14).bitNames.first(), QStringLiteral("[Tpchr01_01]Turn right"));
    QCOMPARE(tpchr->items.at(16).valueTexts.first(), QStringLiteral("[Tpchr01_01]0 = Not set"));
    // Section descriptions stay untranslated even while the translator is active.
    QCOMPARE(tpchr->description, QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format.FindSection(QStringLiteral("tp"))->description, QString::fromUtf8("Таблица перегрузок"));
    // basic_info and kran_optime take their captions from the QObject context, not from the field
    // list's own context.
    QCOMPARE(format.FindSection(QStringLiteral("basic_info"))->items.at(0).caption,
             QStringLiteral("[QObject]Crane model"));
    QCOMPARE(format.FindSection(QStringLiteral("kran_optime"))->items.at(0).caption,
             QStringLiteral("[QObject]Operating hours"));
}

// One field of one record, decoded as the records section stores it.
void TestFormat01::decoders_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray stamp = packedStampBytes(2015, 6, 26, 10, 39, 30);
    // Every row decodes one field of a tpchr record, read at its key's position in the values.
    QTest::newRow("UgStr 25") << rec(stamp).u16(4, 0x1900).data() << "UgStr"
                              << "25";
    QTest::newRow("UgStr 100") << rec(stamp).u16(4, 0x6400).data() << "UgStr"
                               << "100";
    QTest::newRow("UgStr wraps") << rec(stamp).u16(4, 0x6500).data() << "UgStr"
                                 << "-27";
    QTest::newRow("UgStr bit 15") << rec(stamp).u16(4, 0x9900).data() << "UgStr"
                                  << "25";
    QTest::newRow("LStr masked") << rec(stamp).u16(6, 0xFC00).data() << "LStr"
                                 << "60";
    // Flags also takes digits from the LStr word: 0xFC00 gives "1001", while bits 5 and 4 of byte
    // 9 give the "0110" row further down.
    QTest::newRow("Flags of LStr word") << rec(stamp).u16(6, 0xFC00).data() << "Flags"
                                        << "1001";
    // Q's own guard zeroes only Q, so at 64001 Mz keeps 77. At 65280, the pair guard on the words
    // of Q and QMax zeroes Mz as well.
    QTest::newRow("Q 64001") << rec(stamp).u16(14, 64001).u8(22, 77).data() << "Q"
                             << "0";
    QTest::newRow("Mz kept at Q 64001") << rec(stamp).u16(14, 64001).u8(22, 77).data() << "Mz"
                                        << "77";
    QTest::newRow("Q 65280") << rec(stamp).u16(14, 65280).u8(22, 77).data() << "Q"
                             << "0";
    QTest::newRow("Mz at Q 65280") << rec(stamp).u16(14, 65280).u8(22, 77).data() << "Mz"
                                   << "0";
    QTest::newRow("Mz at QMax 65280") << rec(stamp).u16(20, 65280).u8(22, 77).data() << "Mz"
                                      << "0";
    QTest::newRow("QMax 64000") << rec(stamp).u16(20, 64000).data() << "QMax"
                                << "250";
    QTest::newRow("H 10.5") << rec(stamp).u16(18, 0x0A80).data() << "H"
                            << "10.5";
    // UgAz is byte 8 plus 256 for bit 0 of byte 9. Bits 7 and 6 of byte 9 feed Outputs "11"
    // instead.
    QTest::newRow("UgAz 0") << rec(stamp).u8(8, 0).u8(9, 0xC0).data() << "UgAz"
                            << "0";
    QTest::newRow("Outputs 11") << rec(stamp).u8(8, 0).u8(9, 0xC0).data() << "Outputs"
                                << "11";
    QTest::newRow("UgAz 256") << rec(stamp).u8(9, 0x01).data() << "UgAz"
                              << "256";
    // Force drops bit 15, so 0xFFFF gives 32767.
    QTest::newRow("Force masked") << rec(stamp).u16(10, 0xFFFF).data() << "Force"
                                  << "32767";
    // Byte 23 0xA5 gives Npol 5 from its low half and Nstr 10 from its high half.
    QTest::newRow("Npol") << rec(stamp).u8(23, 0xA5).data() << "Npol"
                          << "5";
    QTest::newRow("Nstr") << rec(stamp).u8(23, 0xA5).data() << "Nstr"
                          << "10";
    QTest::newRow("Nkontur") << rec(stamp).u8(12, 0xFE).data() << "Nkontur"
                             << "6";
    // Byte 24 0x01 sets the seventh of eight digits and 0x40 sets the first, so the digit order
    // does not follow bit order.
    QTest::newRow("Actions boom lifting") << rec(stamp).u8(24, 0x01).data() << "Actions"
                                          << "00000010";
    QTest::newRow("Actions turn right") << rec(stamp).u8(24, 0x40).data() << "Actions"
                                        << "10000000";
    QTest::newRow("Actions none") << rec(stamp).data() << "Actions"
                                  << "00000000";
    QTest::newRow("Restrictions") << rec(stamp).u8(25, 0x80).u8(9, 0x08).data() << "Restrictions"
                                  << "10000000001";
    QTest::newRow("Restrictions none") << rec(stamp).data() << "Restrictions"
                                       << "00000000000";
    QTest::newRow("Flags of byte 9") << rec(stamp).u8(9, 0x30).data() << "Flags"
                                     << "0110";
    // RecordDate carries both the date and the time of the stamp.
    QTest::newRow("date") << rec(stamp).data() << "RecordDate"
                          << "2015-06-26T10:39:30";
    QTest::newRow("month 0") << rec(QByteArray(4, '\0')).data() << "RecordDate"
                             << "<NULL>";
    // A second of 60 is out of range, so RecordTime is null as well.
    QTest::newRow("second 60") << rec(packedStampBytes(2015, 6, 26, 10, 39, 60)).data() << "RecordTime"
                               << "<NULL>";
}

void TestFormat01::decoders()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    LogFormat01_01Converter format;
    FileSection *tpchr = format.FindSection(QStringLiteral("tpchr"));
    // GetRecordValues returns one text per item, so FindItemIndex on the same items gives the
    // key's position.
    const QStringList values = tpchr->GetRecordValues(record);
    const QString value = values.at(FindItemIndex(tpchr->items, key));
    // A null text, which stands for a stored NULL, is mapped to "<NULL>" so that it differs from
    // an empty text.
    QCOMPARE(value.isNull() ? QStringLiteral("<NULL>") : value, expected);
}

void TestFormat01::craneModel_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // A model text beginning with '0' is replaced by "KC-5871", whatever follows it. Any other
    // text is kept, a leading blank included.
    QTest::newRow("digits from 0") << QByteArray("0123") << "KC-5871";
    QTest::newRow("just 0") << QByteArray("0") << "KC-5871";
    QTest::newRow("other digit") << QByteArray("1023") << "1023";
    QTest::newRow("blank before 0") << QByteArray(" 0") << " 0";
    // At full width, only 15 of the 16 characters are kept.
    QTest::newRow("full width") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNO";
    QTest::newRow("full width from 0") << QByteArray("0BCDEFGHIJKLMNOP") << "KC-5871";
    // An empty model gives an empty text that is not null, which craneModel checks.
    QTest::newRow("empty") << QByteArray() << "";
    // The high bytes decode to the Cyrillic letters the test expects.
    QTest::newRow("cyrillic") << QByteArray("\xCA\xD1-1", 4) << QString::fromUtf8("КС-1");
}

void TestFormat01::craneModel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    LogFormat01_01Converter format;
    // Only the model column, value 0, is checked; basicInfo82 puts the row's bytes at offset 0.
    const QStringList values =
        format.FindSection(QStringLiteral("basic_info"))->GetRecordValues(basicInfo82(bytes));
    QCOMPARE(values.at(0), expected);
    QVERIFY(!values.at(0).isNull());
}

// Every decoder stays inside the 26 bytes; a record one byte short reads byte 25 as 0.
void TestFormat01::reach()
{
    Tpchr01_01 list;
    // The items need 26 bytes, the size of a 1-1 record.
    QCOMPARE(ListReach(list.items), 26);

    LogFormat01_01Converter format;
    FileSection *tp = format.FindSection(QStringLiteral("tp"));
    // Bytes 9, 24 and 25 are all set, so every Restrictions digit is 1 in the full record.
    const QByteArray full =
        rec(packedStampBytes(2015, 6, 26, 10, 39, 30)).u8(24, 0xFF).u8(25, 0xFF).u8(9, 0xFF);
    const QStringList whole = tp->GetRecordValues(full);
    const QStringList shorter = tp->GetRecordValues(full.left(25));
    QCOMPARE(whole.at(15), QStringLiteral("11111111111"));
    // In the 25-byte record, byte 25 reads as 0. The three digits fed by byte 9 stay 1, the digits
    // from byte 25 fall to 0, and every other column is unchanged.
    QCOMPARE(shorter.at(15), QStringLiteral("10000001100"));
    for (int i = 0; i < whole.size(); ++i)
        if (i != 15)
            QCOMPARE(shorter.at(i), whole.at(i));
}

void TestFormat01::optimeSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("stored");
    // Only a payload of exactly 16 bytes is stored; 12, 15 and 17 bytes are refused.
    QTest::newRow("12") << 12 << false;
    QTest::newRow("15") << 15 << false;
    QTest::newRow("16") << 16 << true;
    QTest::newRow("17") << 17 << false;
}

void TestFormat01::optimeSizes()
{
    QFETCH(int, size);
    QFETCH(bool, stored);
    // The database is kept open while the section is processed and its table is checked.
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    FileSection_CraneOptimeWithTO section(true);
    QCOMPARE(section.table, QStringLiteral("kran_optime"));
    QCOMPARE(section.fileName, QStringLiteral("kran_optime"));
    QCOMPARE(int(section.type), 0x212);
    QCOMPARE(section.description, QStringLiteral("Crane oper. times"));
    // The bytes after the three floats are filled with 0xEE, and only the first three floats
    // become rows.
    Bytes payload(size, '\xEE');
    payload.f32(0, 0.5f).f32(4, 100.0f).f32(8, -3.0f);
    // Process reports whether the table was written, and the table exists only in that case.
    QCOMPARE(section.Process(payload.data().left(size)), stored);
    QCOMPARE(CommonSectionDb::tableExists(QStringLiteral("kran_optime")), stored);
    if (stored) {
        const auto rows = CommonSectionDb::paramRows(QStringLiteral("kran_optime"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).first, QStringLiteral("Mch"));
        QCOMPARE(rows.at(0).second.toString(), QStringLiteral("0.5"));
        QCOMPARE(rows.at(1).second.toString(), QStringLiteral("100"));
        QCOMPARE(rows.at(2).first, QStringLiteral("Np"));
        QCOMPARE(rows.at(2).second.toString(), QStringLiteral("-3"));
    }
}

void TestFormat01::converts()
{
    // The 16-byte operating-time payload is accepted here, so the conversion succeeds.
    ConvertedLog log(fullLog(floats16(1234.5f, 2.25f, 7.0f, -1.0f)).bytes());
    QVERIFY2(log.ok(), qPrintable(log.error()));
    // No table for the field documentation.
    QCOMPARE(log.tables(),
             (QStringList{"format", "basic_info", "max_val", "kran_optime", "cycles", "tpchr", "tp"}));
    // The format row at index 1 holds the version 1-1 as "001-01".
    QCOMPARE(log.paramRows("format").at(1).second.toString(), QStringLiteral("001-01"));

    const auto basic = log.paramRows("basic_info");
    QCOMPARE(basic.size(), 6);
    // cellTexts shows dates in the default locale's short format, so the expected texts are built
    // with the same QLocale.
    const QLocale locale;
    QCOMPARE(
        cellTexts({basic.at(0).second, basic.at(1).second, basic.at(2).second, basic.at(3).second,
                   basic.at(4).second, basic.at(5).second}),
        (QStringList{"KC-5871",
                     locale.toString(QDateTime(QDate(2015, 2, 1), QTime(10, 20, 30)), QLocale::ShortFormat),
                     "ABCDEFGHIJKLMNO", "S-7", locale.toString(QDate(2015, 3, 7), QLocale::ShortFormat),
                     locale.toString(QDate(2016, 5, 9), QLocale::ShortFormat)}));

    const auto maxVal = log.paramRows("max_val");
    QCOMPARE(maxVal.size(), 4);
    // The float 25.0 is shown as "25", while 30.25 is compared as a number.
    QCOMPARE(maxVal.at(0).second.toString(), QStringLiteral("25"));
    QCOMPARE(maxVal.at(2).second.toDouble(), 30.25);
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    QCOMPARE(optime.at(0).first, QStringLiteral("Mch"));
    QCOMPARE(optime.at(0).second.toDouble(), 1234.5);
    QCOMPARE(optime.at(1).second.toDouble(), 2.25);
    QCOMPARE(optime.at(2).second.toDouble(), 7.0);
    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 13);
    QCOMPARE(cycles.at(0).second.toString(), QStringLiteral("1"));
    QCOMPARE(cycles.at(12).second.toString(), QStringLiteral("13"));

    // Each record table starts with an id column, ahead of the keys and Remark.
    const QStringList columns = QStringList{"id"} + kKeys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);

    const QList<QVariantList> tpchr = log.tableRows("tpchr");
    QCOMPARE(tpchr.size(), 2); // the erased record is skipped
    QCOMPARE(cellTexts(tpchr.at(0)),
             (QStringList{"2015-06-26T10:39:30", "10:39:30", "-27", "60", "300", "1234", "3", "7", "5", "0",
                          "250", "10.5", "20", "95", "10000010", "10000010101", "1011", "01", "<NULL>"}));
    // The leap day 2016-02-29 is valid, and LStr 0x0A80 gives 10.5. Q at 65280 zeroes both Q and
    // the Mz of 50 through the pair guard, and QMax 0x0200 gives 2.
    QCOMPARE(cellTexts(tpchr.at(1)),
             (QStringList{"2016-02-29T23:59:59", "23:59:59", "25", "10.5", "0", "0", "0", "0", "0", "0", "0",
                          "0", "2", "0", "00000000", "00000000000", "0000", "00", "<NULL>"}));
    // The ids run 1, 2 with no gap where the erased record was.
    QCOMPARE(log.rows("SELECT id FROM tpchr ORDER BY id"), (QList<QVariantList>{{1}, {2}}));

    // QMax raw 0xFEFF is above its guard (0), yet low enough to keep Mz.
    const QList<QVariantList> tp = log.tableRows("tp");
    // Both tp records stay, even though the second has no valid stamp.
    QCOMPARE(tp.size(), 2);
    QCOMPARE(cellTexts(tp.at(0)),
             (QStringList{"2017-01-02T03:04:05", "03:04:05", "100", "0", "0", "0", "0", "0", "0", "10.5", "0",
                          "0", "0", "200", "10000000", "10000000001", "0000", "00", "<NULL>"}));
    // Minute 60: no date-time and no time.
    QCOMPARE(cellTexts(tp.at(1)),
             (QStringList{"<NULL>", "<NULL>", "0", "0", "0", "0", "0", "15", "0", "0", "0", "0", "0", "0",
                          "00000000", "00000000000", "0000", "00", "<NULL>"}));
}

// A 12-byte operating-time payload is refused: no table, and the fill step reports failure.
void TestFormat01::shortOptimeFailsItsSection()
{
    const QByteArray container = fullLog(QByteArray(12, '\0')).bytes();
    // The converter reads from a file, so the container is written to the temp directory first.
    const QString path = QDir::temp().filePath(QStringLiteral("short_optime.zkt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(container);
    file.close();

    CommonSectionDb db;
    QVERIFY(db.isOpen());
    InputLogFile input;
    input.setFileName(path);
    QVERIFY(input.open());
    // The format is selected and the input is set before FillRecordsDatabase, which reads through
    // converter.input.
    LogFormatConverter converter;
    QVERIFY(converter.SelectFormat(1, 1));
    converter.input = &input;
    // The short operating-time section makes the whole fill report failure.
    QVERIFY(!converter.FillRecordsDatabase());
    input.close();
    QVERIFY(!CommonSectionDb::tableExists(QStringLiteral("kran_optime")));
    // The other sections are still stored despite that failure: max_val and cycles exist, and
    // tpchr holds its two unerased rows.
    QVERIFY(CommonSectionDb::tableExists(QStringLiteral("max_val")));
    QVERIFY(CommonSectionDb::tableExists(QStringLiteral("cycles")));
    QCOMPARE(CommonSectionDb::rows(QStringLiteral("SELECT COUNT(*) FROM tpchr")).value(0).value(0).toInt(),
             2);
}

QTEST_GUILESS_MAIN(TestFormat01)
#include "tst_format01.moc"
