/*
 * Tests LogFormat::GetNewFileName, which proposes a file name from the model, serial and read time
 * held in the basic_info table. Each test opens a CommonSectionDb, fills basic_info by hand or
 * through FileSection_BasicInfo3, and asks a format for the name. The data rows fix how the texts
 * are trimmed, and how characters unfit for a path become '_'. They also fix how the name is cut
 * to leave room for a suffix, and that a format without a basic info section, or whose basic_info
 * table another section writes, falls back to the current time. main sets UTC and a Russian
 * default locale before anything runs.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"

#include "dbquery.h"
#include "filesection_basicinfo.h"
#include "filesection_basicinfo3.h"
#include "filesection_maxval.h"
#include "logformat.h"
#include "recorditem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Fills "basic_info" by hand, as a converted log holds it.
void storeBasicInfo(const QString &model, const QString &serial, const QString &readTime)
{
    // Rows go in as model, time, serial, yet the expected names put the serial before the time, so
    // the order comes from the param names, not the rows.
    QVERIFY(DbQuery::AddTable("basic_info", {"param", "value"}));
    QSqlQuery q;
    QVERIFY(q.prepare("INSERT INTO basic_info (param, value) VALUES (?, ?)"));
    const QList<QPair<QString, QString>> rows{
        {"CraneModel", model}, {"ReadDateTime", readTime}, {"CraneSN", serial}};
    for (const auto &row : rows) {
        q.addBindValue(row.first);
        q.addBindValue(row.second);
        QVERIFY(q.exec());
    }
}

// The basic info section need not be the first section of the format.
class Format : public LogFormat
{
public:
    Format() { sections << new FileSection_MaxVal(true) << new FileSection_BasicInfo(true); }
    // These test formats delete the sections they hold.
    ~Format() override { qDeleteAll(sections); }
};

class FormatWithoutBasicInfo : public LogFormat
{
public:
    FormatWithoutBasicInfo() { sections << new FileSection_MaxVal(true); }
    ~FormatWithoutBasicInfo() override { qDeleteAll(sections); }
};

// A "basic_info" table that some other kind of section writes.
class FormatWithForeignBasicInfo : public LogFormat
{
public:
    FormatWithForeignBasicInfo()
    {
        auto *s = new FileSection_MaxVal(true);
        s->table = "basic_info";
        sections << s;
    }
    ~FormatWithForeignBasicInfo() override { qDeleteAll(sections); }
};

// Matches only a whole name of the form yyyy-MM-ddTHH-mm-ss, which is what a format gives when it
// does not read basic_info.
bool isTimeName(const QString &name)
{
    static const QRegularExpression re("^\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$");
    return re.match(name).hasMatch();
}

} // namespace

class TestNewFileName : public QObject
{
    Q_OBJECT

private slots:
    // Fails early unless the default locale set in main reached RecordItem, since the expected
    // names assume it.
    void initTestCase() { QCOMPARE(RecordItem::Locale()->name(), QString("ru_RU")); }

    void storedValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("readTime");
        QTest::addColumn<QString>("name");
        const QString nul(QChar(0));
        // Trailing zero characters and blanks are cut from the model and blanks around the serial
        // are cut; in the time, the blank becomes '-' and each ':' becomes '.'.
        QTest::newRow("example") << "AB-1" + nul + nul + "  "
                                 << " 12 "
                                 << "01.02.2015 10:20:30"
                                 << "AB-1_12_01.02.2015-10.20.30";
        // An empty serial is written as 0.
        QTest::newRow("empty serial") << "AB-1" + nul + nul + "  "
                                      << ""
                                      << "01.02.2015 10:20:30"
                                      << "AB-1_0_01.02.2015-10.20.30";
        // A serial left empty after trimming blanks and zero characters also becomes 0; a time
        // without seconds keeps its shorter form.
        QTest::newRow("serial of blanks and zero characters") << "AB-1"
                                                              << " " + nul + " "
                                                              << "01.02.2015 10:20"
                                                              << "AB-1_0_01.02.2015-10.20";
        QTest::newRow("Cyrillic model stays")
            << QString::fromUtf8("КС-45717") << "7"
            << "07.03.2015 09:05" << QString::fromUtf8("КС-45717_7_07.03.2015-09.05");
        // The blanks around the time become '-' rather than being dropped.
        QTest::newRow("time text is not trimmed") << "M"
                                                  << "1"
                                                  << " 01.02.2015 "
                                                  << "M_1_-01.02.2015-";
        // Device texts and locale formats must never make a path.
        QTest::newRow("slashes in the model") << "../../etc/passwd"
                                              << "1"
                                              << "01.02.2015 10:20"
                                              << "___.._etc_passwd_1_01.02.2015-10.20";
        // Backslashes become '_' like slashes, while the dots stay: "..\\x" gives ".._x".
        QTest::newRow("backslash in the serial") << "M"
                                                 << "..\\x"
                                                 << "01.02.2015 10:20"
                                                 << "M_.._x_01.02.2015-10.20";
        // The slashes of a locale date become '_', its blanks '-' and its ':' a '.'.
        QTest::newRow("US short date") << "M"
                                       << "1"
                                       << "2/1/15 10:20 AM"
                                       << "M_1_2_1_15-10.20-AM";
        // Each character reserved in Windows file names becomes '_'; an empty time leaves the name
        // ending in the '_' that joins it.
        QTest::newRow("reserved characters") << "a?b*c:d<e>f\"g|h"
                                             << "1"
                                             << ""
                                             << "a_b_c_d_e_f_g_h_1_";
        // Tab, newline, DEL and carriage return each become '_'.
        QTest::newRow("control characters") << "a\tb\nc"
                                            << "x\x7fy"
                                            << "t\rt"
                                            << "a_b_c_x_y_t_t";
        // A zero character inside the model is dropped, while one at the end of the time becomes
        // '_'.
        QTest::newRow("zero character inside") << "a" + nul + "b"
                                               << "1"
                                               << "x" + nul << "ab_1_x_";
    }

    void storedValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, readTime);
        QFETCH(QString, name);
        // A fresh CommonSectionDb for each row, so no basic_info table is left behind by an
        // earlier row.
        CommonSectionDb db;
        storeBasicInfo(model, serial, readTime);
        Format format;
        QCOMPARE(format.GetNewFileName(), name);
    }

    // Device texts that would make a hidden, special or overlong name. The time text
    // "01.02.2015-10.20.30" takes 19 bytes, the two '_' 2: model and serial share 225 of the 246
    // bytes a name may take, which leaves room for "_old" and ".tmv4" within 255.
    void deviceTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        const QString zhe(QChar(0x0416)); // 'Ж', two bytes in UTF-8
        const QString long300 = zhe.repeated(300);
        // A leading dot of the model becomes '_', while the serial keeps its dot.
        QTest::newRow("hidden") << ".hidden"
                                << ".hidden"
                                << "_hidden_.hidden_01.02.2015-10.20.30";
        // Both dots of the model ".." become '_', giving "__" before the joining '_'; the serial
        // ".." stays as it is.
        QTest::newRow("parent folder") << ".."
                                       << ".."
                                       << "___.._01.02.2015-10.20.30";
        // The model's leading dots and its slash each become '_'; in the serial only the slash
        // does.
        QTest::newRow("path up") << "../x"
                                 << "../x"
                                 << "___x_.._x_01.02.2015-10.20.30";
        // A leading '-' of the model becomes '_'; the serial keeps it.
        QTest::newRow("option") << "-x"
                                << "-x"
                                << "_x_-x_01.02.2015-10.20.30";
        // An empty model leaves the name starting with the joining '_'.
        QTest::newRow("empty model") << ""
                                     << "7"
                                     << "_7_01.02.2015-10.20.30";
        QTest::newRow("empty model and serial") << ""
                                                << ""
                                                << "_0_01.02.2015-10.20.30";
        // The lone dot becomes '_', and the empty serial becomes 0.
        QTest::newRow("dot model, empty serial") << "."
                                                 << ""
                                                 << "__0_01.02.2015-10.20.30";
        // Blanks alone leave an empty model; a serial of a single '-' is kept.
        QTest::newRow("blank model, dash serial") << "   "
                                                  << "-"
                                                  << "_-_01.02.2015-10.20.30";
        QTest::newRow("slash and backslash") << "a/b\\c"
                                             << "d\\e/f"
                                             << "a_b_c_d_e_f_01.02.2015-10.20.30";
        // The serial needs 2 bytes: the model keeps 223, that is 111 letters.
        QTest::newRow("300 Cyrillic letters of model")
            << long300 << "12" << zhe.repeated(111) + "_12_01.02.2015-10.20.30";
        // The model needs 1 byte: the serial keeps 224, 112 letters; 246 bytes in all.
        QTest::newRow("300 Cyrillic letters of serial")
            << "M" << long300 << "M_" + zhe.repeated(112) + "_01.02.2015-10.20.30";
        // Half each: the model keeps 112 bytes, the serial the 113 left, of which 112 are whole letters.
        QTest::newRow("300 Cyrillic letters of both")
            << long300 << long300 << zhe.repeated(56) + "_" + zhe.repeated(56) + "_01.02.2015-10.20.30";
        // The leading dot becomes a 1-byte '_'. With the serial taking 1 byte, the model has 224
        // bytes, and after the '_' only 111 two-byte letters fit in the 223 left.
        QTest::newRow("300 Cyrillic letters after a dot")
            << "." + long300 << "1"
            << "_" + zhe.repeated(111) + "_1_01.02.2015-10.20.30";
    }
    void deviceTexts()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, name);
        CommonSectionDb db;
        storeBasicInfo(model, serial, "01.02.2015 10:20:30");
        Format format;
        const QString proposed = format.GetNewFileName();
        QCOMPARE(proposed, name);
        // sizeof counts the string's terminating zero, hence the -1: the name plus "_old.tmv4"
        // must stay within 255 UTF-8 bytes.
        QVERIFY(proposed.toUtf8().size() + int(sizeof "_old.tmv4") - 1 <= 255);
    }

    // A time text longer than any name keeps its start; the device texts give way entirely.
    void overlongTime()
    {
        CommonSectionDb db;
        storeBasicInfo("M", "1", QString(300, 'T'));
        Format format;
        // The two joining '_' stay, and the time is cut to the 244 bytes left of the 246.
        QCOMPARE(format.GetNewFileName(), "__" + QString(244, 'T'));
    }

    void withoutBasicInfoSection()
    {
        CommonSectionDb db;
        storeBasicInfo("AB-1", "12", "01.02.2015 10:20:30");
        FormatWithoutBasicInfo format;
        // before loses its milliseconds below, because the name carries whole seconds; one second
        // either side allows for the clock moving during the call.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QString name = format.GetNewFileName();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        // Although basic_info holds a model and serial, a format without a basic info section
        // falls back to the current time.
        QVERIFY2(isTimeName(name), qPrintable(name));
        const QDateTime stamp = QDateTime::fromString(name, "yyyy-MM-ddTHH-mm-ss");
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
    }

    void foreignBasicInfoSectionIsNotRead()
    {
        CommonSectionDb db;
        storeBasicInfo("AB-1", "12", "01.02.2015 10:20:30");
        FormatWithForeignBasicInfo format;
        // The table's name alone is not enough: the table must belong to a basic info section of
        // the format.
        QVERIFY(isTimeName(format.GetNewFileName()));
    }

    void withoutTable()
    {
        CommonSectionDb db;
        Format format;
        // With no basic_info table, the model and time are empty and the serial is 0.
        QCOMPARE(format.GetNewFileName(), QString("_0_"));
    }

    // From the container through the section into the name.
    void convertedLog_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("name");
        // Container bytes in Windows-1251 come out as Cyrillic in the name.
        QTest::newRow("Windows-1251 model")
            << QByteArray("\xCA\xD1-45717") << QString::fromUtf8("КС-45717_SN-9_01.02.2015-10.20");
        QTest::newRow("hostile model")
            << QByteArray("..\\a/b:c") << QString("___a_b_c_SN-9_01.02.2015-10.20");
    }

    void convertedLog()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, name);
        // A 114-byte basic_info payload, with the model at offset 0 and the serial written in
        // Windows-1251 at offset 32.
        Bytes b(114);
        b.put(0, model).cp1251(32, "SN-9");
        b.u8(96 + 3, 15).u8(96 + 4, 3).u8(96 + 5, 7);
        b.u8(108, 30).u8(109, 20).u8(110, 10).u8(111, 15).u8(112, 2).u8(113, 1);
        const QByteArray zkt = ContainerWriter().formatSection("T", 19, 1).section("basic_info", b).bytes();
        CommonSectionDb db;
        auto *section = new FileSection_BasicInfo3(true);
        // The payload is read back out of the container bytes and processed before the name is
        // asked for.
        QVERIFY(section->Process(CommonSectionDb::readContainerSection(zkt, "basic_info")));
        LogFormat format;
        format.sections << section;
        QCOMPARE(format.GetNewFileName(), name);
        delete section;
    }
};

int main(int argc, char **argv)
{
    // UTC and a Russian locale are set before the application starts, so times and their formats
    // are fixed.
    qputenv("TZ", "UTC");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication app(argc, argv);
    TestNewFileName test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logformat_newfilename.moc"
