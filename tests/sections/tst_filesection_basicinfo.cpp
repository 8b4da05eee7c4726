/*
 * Tests the three crane-info sections, each of which decodes one fixed-size binary record into
 * named text parameters stored in a "basic_info" table. makeSection picks one of three layouts.
 * The tests then check each layout's settings, its exact payload size, and how it decodes fields:
 * text written with Bytes::cp1251, six-byte date groups, and the fallback from setup date to mount
 * date. They also read the stored values back through paramRows, GetValue, GetReport and GetModel,
 * each test holding its own CommonSectionDb. main sets TZ to UTC and a Russian default locale
 * before the tests run, so expected date strings are fixed.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"

#include "filesection_basicinfo.h"
#include "filesection_basicinfo2.h"
#include "filesection_basicinfo3.h"
#include "listmodel.h"
#include "recorditem.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Dates are written in the converting machine's short locale format; the tests run
// in ru_RU, whose short forms are "dd.MM.yyyy" and "dd.MM.yyyy HH:mm".

namespace {

using Rows = QList<QPair<QString, QVariant>>;

// 1 and 2 pick the first two layouts and any other number the third; the caller owns the returned
// section, and settings shows the flag becomes show.
FileSection_AbstractBasicInfo *makeSection(int variant)
{
    switch (variant) {
    case 1:
        return new FileSection_BasicInfo(true);
    case 2:
        return new FileSection_BasicInfo2(true);
    default:
        return new FileSection_BasicInfo3(true);
    }
}

// A date group: second, minute, hour, year - 2000, month, day.
Bytes &dateGroup(Bytes &b, int offset, int s, int mi, int h, int y, int mo, int d)
{
    // Writes the six bytes in the order second, minute, hour, year, month, day and returns b for
    // chaining; a year byte of 15 stands for 2015.
    return b.u8(offset, s)
        .u8(offset + 1, mi)
        .u8(offset + 2, h)
        .u8(offset + 3, y)
        .u8(offset + 4, mo)
        .u8(offset + 5, d);
}

QVariant text(const char *s)
{
    // Builds a QString-typed value from UTF-8 so that Cyrillic literals compare equal to decoded
    // text.
    return QVariant(QString::fromUtf8(s));
}

QByteArray container(const QByteArray &payload)
{
    // Wraps the payload in a container beside a format section, so tests can read it back with
    // readContainerSection as a stored file would be read.
    return ContainerWriter().formatSection("TEST", 99, 0).section("basic_info", payload).bytes();
}

} // namespace

class TestBasicInfo : public QObject
{
    Q_OBJECT

private slots:
    // Every expected date string below uses the ru_RU short forms, so a different locale would
    // fail every date check.
    void initTestCase() { QCOMPARE(RecordItem::Locale()->name(), QString("ru_RU")); }

    void settings_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("captions");
        // The key order is the order of the stored rows: layout 2 adds CraneComment, and layout 3
        // adds SystemModel and moves ReadDateTime last.
        QTest::newRow("BasicInfo") << 1 << QStringList{"CraneModel", "ReadDateTime", "CraneSN",
                                                       "SystemSN",   "MountDate",    "SetupDate"}
                                   << QStringList{"Crane model",         "Date/time of reading",
                                                  "Crane serial number", "System serial number",
                                                  "Date of mounting",    "Setup date"};
        QTest::newRow("BasicInfo2")
            << 2 << QStringList{"CraneModel", "CraneComment", "ReadDateTime", "CraneSN",
                                "SystemSN",   "MountDate",    "SetupDate"}
            << QStringList{"Crane model",         "Crane comment",        "Date/time of reading",
                           "Crane serial number", "System serial number", "Date of mounting",
                           "Setup date"};
        QTest::newRow("BasicInfo3") << 3 << QStringList{"CraneModel", "CraneSN",   "SystemModel", "SystemSN",
                                                        "MountDate",  "SetupDate", "ReadDateTime"}
                                    << QStringList{"Crane model",         "Crane serial number",
                                                   "System model",        "System serial number",
                                                   "Date of mounting",    "Setup date",
                                                   "Date/time of reading"};
    }

    void settings()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, captions);
        std::unique_ptr<FileSection_AbstractBasicInfo> s(makeSection(variant));
        QCOMPARE(s->fileName, QString("basic_info"));
        QCOMPARE(s->table, QString("basic_info"));
        QCOMPARE(s->description, QString("Crane info"));
        QCOMPARE(int(s->type), 0x412);
        QCOMPARE(s->show, true);
        QCOMPARE(s->GetItemsNames(), keys);
        QCOMPARE(s->GetItemsCaptions(), captions);
        for (const RecordItem &item : s->items) {
            QCOMPARE(int(item.type), 2);
            QVERIFY(item.unit.isEmpty());
            QCOMPARE(item.precision, 0u);
            QCOMPARE(int(item.visibility), 0);
            QCOMPARE(item.min, 0.0);
            QCOMPARE(item.max, 0.0);
            QCOMPARE(item.warn, 0.0);
            QVERIFY(item.decoder);
        }
        // The constructor flag alone sets show.
        std::unique_ptr<FileSection_AbstractBasicInfo> hidden(new FileSection_BasicInfo2(false));
        QCOMPARE(hidden->show, false);
    }

    // The base alone is an unnamed parameter list that stores nothing.
    void baseSection()
    {
        CommonSectionDb db;
        FileSection_AbstractBasicInfo base(false);
        QCOMPARE(base.table, QString("EmptySection"));
        QCOMPARE(base.fileName, QString("EmptySection"));
        QVERIFY(base.description.isEmpty());
        QCOMPARE(int(base.type), 0x12);
        QVERIFY(base.items.isEmpty());
        QCOMPARE(base.show, false);
        // With no items the base refuses even a correctly sized payload.
        QVERIFY(!base.Process(QByteArray(82, '\0')));
        // An unknown value is an empty string, not an invalid QVariant.
        QCOMPARE(base.GetValue(FileSection_AbstractBasicInfo::CraneModel), text(""));
    }

    void payloadSize_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        // Layout 1 accepts exactly 82 bytes and layouts 2 and 3 exactly 114; one byte more or less
        // is refused.
        QTest::newRow("82 of 82") << 1 << 82 << true;
        QTest::newRow("81 of 82") << 1 << 81 << false;
        QTest::newRow("83 of 82") << 1 << 83 << false;
        QTest::newRow("114 of 82") << 1 << 114 << false;
        QTest::newRow("82 of 114 (2)") << 2 << 82 << false;
        QTest::newRow("113 of 114 (2)") << 2 << 113 << false;
        QTest::newRow("114 of 114 (2)") << 2 << 114 << true;
        QTest::newRow("82 of 114 (3)") << 3 << 82 << false;
        QTest::newRow("115 of 114 (3)") << 3 << 115 << false;
        QTest::newRow("114 of 114 (3)") << 3 << 114 << true;
    }

    void payloadSize()
    {
        QFETCH(int, variant);
        QFETCH(int, size);
        QFETCH(bool, accepted);
        CommonSectionDb db;
        QVERIFY(db.isOpen());
        std::unique_ptr<FileSection_AbstractBasicInfo> s(makeSection(variant));
        QCOMPARE(s->Process(QByteArray(size, '\0')), accepted);
        // The table exists only after an accepted payload, so a refused one stores nothing.
        QCOMPARE(CommonSectionDb::tableExists("basic_info"), accepted);
    }

    // 82 zero bytes: empty texts, and NULL dates (month 0).
    void zeroPayload()
    {
        CommonSectionDb db;
        FileSection_BasicInfo s(true);
        // Every byte is zero, so each text field decodes to an empty string, and each date group
        // has month 0 and is stored as NULL.
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container(Bytes(82)), "basic_info")));
        const Rows expected{{"CraneModel", text("")},  {"ReadDateTime", QVariant()},
                            {"CraneSN", text("")},     {"SystemSN", text("")},
                            {"MountDate", QVariant()}, {"SetupDate", QVariant()}};
        QCOMPARE(CommonSectionDb::paramRows("basic_info"), expected);
    }

    void basicInfoRecord()
    {
        Bytes b(82);
        // Layout 1 offsets: model at 0, crane SN at 32, system SN at 48, then date groups for
        // mount at 64, setup at 70 and reading time at 76.
        b.cp1251(0, QString::fromUtf8("КС-45717")).put(16, QByteArray(16, 'Z')); // 16..31 not read
        b.cp1251(32, "SN 0042");
        b.put(48, QByteArray("ABCDEFGHIJKLMNOP")); // 16 bytes, no zero: 15 characters
        dateGroup(b, 64, 10, 20, 12, 15, 3, 7);    // 7 March 2015
        dateGroup(b, 70, 0, 0, 0, 0, 9, 9);        // year 0: the mounting date stands
        // The reading time keeps only hours and minutes, so 10:20:30 is shown as "01.02.2015
        // 10:20".
        dateGroup(b, 76, 30, 20, 10, 15, 2, 1);    // 1 February 2015 10:20:30
        CommonSectionDb db;
        FileSection_BasicInfo s(true);
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container(b), "basic_info")));
        const Rows expected{{"CraneModel", text("КС-45717")},  {"ReadDateTime", text("01.02.2015 10:20")},
                            {"CraneSN", text("SN 0042")},      {"SystemSN", text("ABCDEFGHIJKLMNO")},
                            {"MountDate", text("07.03.2015")}, {"SetupDate", text("07.03.2015")}};
        QCOMPARE(CommonSectionDb::paramRows("basic_info"), expected);

        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::CraneModel), text("КС-45717"));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::CraneSN), text("SN 0042"));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::SystemSN), text("ABCDEFGHIJKLMNO"));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::MountDate), text("07.03.2015"));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::SetupDate), text("07.03.2015"));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::ReadDateTime), text("01.02.2015 10:20"));
        // No SystemModel row in this layout, and no key for 7.
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::SystemModel), text(""));
        // Keys outside the known set, such as 7 or -1, also give an empty string.
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::BasicInfoValueTypes(7)), text(""));
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::BasicInfoValueTypes(-1)), text(""));
    }

    void basicInfo2Record()
    {
        Bytes b(114);
        // Layout 2 offsets: model at 0, comment at 32, crane SN at 64, system SN at 80, and date
        // groups at 96, 102 and 108.
        b.put(0, QByteArray(20, 'M'));  // 20 model bytes: the 16-byte field gives 15
        b.put(32, QByteArray(32, 'C')); // comment field 32 bytes: 31 characters
        b.cp1251(64, "CSN-1").cp1251(80, "SSN-2");
        dateGroup(b, 96, 0, 0, 0, 16, 12, 31); // 31 December 2016
        dateGroup(b, 102, 0, 0, 0, 17, 1, 2);  // year set: the setup date's own bytes
        // 23:59:59 is shown as "23:59", the seconds dropped.
        dateGroup(b, 108, 59, 59, 23, 15, 2, 1);
        CommonSectionDb db;
        FileSection_BasicInfo2 s(true);
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container(b), "basic_info")));
        const Rows expected{{"CraneModel", QString(15, 'M')},
                            {"CraneComment", QString(31, 'C')},
                            {"ReadDateTime", text("01.02.2015 23:59")},
                            {"CraneSN", text("CSN-1")},
                            {"SystemSN", text("SSN-2")},
                            {"MountDate", text("31.12.2016")},
                            {"SetupDate", text("02.01.2017")}};
        QCOMPARE(CommonSectionDb::paramRows("basic_info"), expected);
    }

    void basicInfo3Record()
    {
        Bytes b(114);
        // Layout 3 offsets: model at 0, crane SN at 32, system model at 48, system SN at 80, and
        // date groups at 96, 102 and 108.
        b.put(0, QByteArray(20, 'M')); // the 32-byte model field keeps all 20
        b.cp1251(32, "CSN-3");
        b.cp1251(48, QString::fromUtf8("ОНК-160С"));
        b.put(80, QByteArray(16, 'S'));
        dateGroup(b, 96, 10, 20, 12, 15, 3, 7);
        // The setup group is all zero; its year 0 makes it take the mount date even though its
        // month is also 0, so the year test runs before the month test.
        dateGroup(b, 102, 0, 0, 0, 0, 0, 0);
        dateGroup(b, 108, 30, 20, 24, 15, 2, 1); // hour 24: the date at midnight
        CommonSectionDb db;
        FileSection_BasicInfo3 s(true);
        QVERIFY(s.Process(CommonSectionDb::readContainerSection(container(b), "basic_info")));
        const Rows expected{{"CraneModel", QString(20, 'M')},          {"CraneSN", text("CSN-3")},
                            {"SystemModel", text("ОНК-160С")},         {"SystemSN", QString(15, 'S')},
                            {"MountDate", text("07.03.2015")},         {"SetupDate", text("07.03.2015")},
                            {"ReadDateTime", text("01.02.2015 00:00")}};
        QCOMPARE(CommonSectionDb::paramRows("basic_info"), expected);
        QCOMPARE(s.GetValue(FileSection_AbstractBasicInfo::SystemModel), text("ОНК-160С"));
    }

    void dates_data()
    {
        QTest::addColumn<QByteArray>("mount");
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QVariant>("mountText");
        QTest::addColumn<QVariant>("setupText");
        // Builds one six-byte group in the same order as dateGroup.
        const auto g = [](int s, int mi, int h, int y, int mo, int d) {
            const char group[] = {char(s), char(mi), char(h), char(y), char(mo), char(d)};
            return QByteArray(group, 6);
        };
        QTest::newRow("setup year 0 takes the mount date")
            << g(10, 20, 12, 15, 3, 7) << g(0, 0, 0, 0, 5, 5) << text("07.03.2015") << text("07.03.2015");
        // A nonzero year with month 0 is NULL and does not fall back to the mount date.
        QTest::newRow("setup month 0 is NULL even with a valid mount date")
            << g(10, 20, 12, 15, 3, 7) << g(0, 0, 0, 15, 0, 0) << text("07.03.2015") << QVariant();
        QTest::newRow("setup with its own year ignores the mount date")
            << g(0, 0, 0, 0, 0, 0) << g(0, 0, 0, 20, 6, 15) << QVariant() << text("15.06.2020");
        QTest::newRow("29 February of a leap year")
            << g(0, 0, 0, 16, 2, 29) << g(0, 0, 0, 16, 2, 29) << text("29.02.2016") << text("29.02.2016");
        QTest::newRow("29 February of another year is impossible")
            << g(0, 0, 0, 15, 2, 29) << g(0, 0, 0, 15, 2, 29) << QVariant() << QVariant();
        QTest::newRow("month 13 and day 0 are impossible")
            << g(0, 0, 0, 15, 13, 1) << g(0, 0, 0, 15, 1, 0) << QVariant() << QVariant();
        // Year byte 255 gives 2255, and time bytes of 99 do not make a date invalid.
        QTest::newRow("time bytes play no part in a date")
            << g(99, 99, 99, 15, 3, 7) << g(0, 0, 0, 255, 12, 31) << text("07.03.2015") << text("31.12.2255");
    }

    void dates()
    {
        QFETCH(QByteArray, mount);
        QFETCH(QByteArray, setup);
        QFETCH(QVariant, mountText);
        QFETCH(QVariant, setupText);
        Bytes b(82);
        // The groups sit at the layout-1 mount and setup offsets, and Process gets the raw record
        // with no container around it.
        b.put(64, mount).put(70, setup);
        CommonSectionDb db;
        FileSection_BasicInfo s(true);
        QVERIFY(s.Process(b));
        const Rows rows = CommonSectionDb::paramRows("basic_info");
        // Rows 4 and 5 are MountDate and SetupDate in the layout-1 key order.
        QCOMPARE(rows.at(4), qMakePair(QString("MountDate"), mountText));
        QCOMPARE(rows.at(5), qMakePair(QString("SetupDate"), setupText));
    }

    void getValueWithoutTable()
    {
        CommonSectionDb db;
        FileSection_BasicInfo s(true);
        // Before any Process, GetValue still returns a valid QString that is empty.
        const QVariant v = s.GetValue(FileSection_AbstractBasicInfo::ReadDateTime);
        QVERIFY(v.isValid());
        QCOMPARE(v.userType(), int(QMetaType::QString));
        QCOMPARE(v.toString(), QString());
    }

    void reportAndModel()
    {
        Bytes b(82);
        b.cp1251(0, "AB-1").cp1251(32, "12");
        dateGroup(b, 64, 0, 0, 0, 15, 3, 7);
        CommonSectionDb db;
        FileSection_BasicInfo s(true);
        QVERIFY(s.Process(b));

        const QStringList report = s.GetReport(ReportParams());
        // The report opens with a centred heading built from the section description.
        QCOMPARE(report.value(0), QString("<H2 ALIGN=CENTER>Crane info</H2>"));
        const QString joined = report.join('\n');
        QVERIFY(joined.contains("Crane model"));
        QVERIFY(joined.contains(">AB-1<"));
        QVERIFY(joined.contains(">07.03.2015<"));

        // The caller owns the model; its six rows are the layout-1 parameters, captions in column
        // 0 and values in column 1, so row 2 is the crane serial number.
        std::unique_ptr<QSqlQueryModel> model(s.GetModel());
        QVERIFY(qobject_cast<ListModel *>(model.get()));
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 0).data().toString(), QString("Crane model"));
        QCOMPARE(model->index(0, 1).data().toString(), QString("AB-1"));
        QCOMPARE(model->index(2, 0).data().toString(), QString("Crane serial number"));
        QCOMPARE(model->index(2, 1).data().toString(), QString("12"));
    }
};

int main(int argc, char **argv)
{
    // Set before QGuiApplication exists, so that dates are formatted from UTC.
    qputenv("TZ", "UTC");
    // initTestCase checks that RecordItem::Locale() then reports ru_RU.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QGuiApplication app(argc, argv);
    TestBasicInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesection_basicinfo.moc"
