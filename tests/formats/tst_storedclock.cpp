// The stored texts of the recorder's clock: a log converted in a zone whose clock skips or repeats
// the stamps stores each stamp, and each date of the basic information, as written, as a
// conversion in UTC stores it. The stamps are laid by packedStampBytes and dateGroup as the
// recorders write them; the expected texts are their digits. Unix stamps are moments, stored as
// the local clock shows them.
#include "containerwriter.h"
#include "convertedlog.h"
#include "decoderkit.h"
#include "filesection_records.h"
#include "localzone.h"
#include "packedstampwriter.h"

#include <QtTest>

using namespace DecoderKit;

namespace {

struct Reading
{
    int year, month, day, hour, minute, second;
};

// A 99-0 log: its basic information mounted at `mount` (the setup date left to it) and read out
// at `read`, and one 14-byte record per stamp.
QByteArray log99(const QList<Reading> &stamps, const Reading &mount, const Reading &read)
{
    Bytes info(114);
    info.cp1251(0, "KS-45717").cp1251(64, "1234");
    info.put(96, dateGroup(mount.year, mount.month, mount.day, mount.hour, mount.minute, mount.second));
    info.put(108, dateGroup(read.year, read.month, read.day, read.hour, read.minute, read.second));
    QList<QByteArray> records;
    for (const Reading &s : stamps)
        records
            << Bytes(14).put(0, packedStampBytes(s.year, s.month, s.day, s.hour, s.minute, s.second)).data();
    ContainerWriter w;
    w.formatSection("TEST-REC", 99, 0).section("basic_info", info).recordSection("tpchr", 14, records);
    return w.bytes();
}

} // namespace

Q_DECLARE_METATYPE(QList<Reading>)
Q_DECLARE_METATYPE(QList<qint32>)
Q_DECLARE_METATYPE(Reading)

class TestStoredClock : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { LocalZone::use("UTC"); }

    void readings_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<Reading>>("stamps");
        QTest::addColumn<Reading>("mount");
        QTest::addColumn<Reading>("read");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("info"); // MountDate, SetupDate, ReadDateTime

        // 2024-03-31: 02:00 CET is followed by 03:00 CEST.
        QTest::newRow("Berlin, the hour skipped in spring")
            << QByteArray("Europe/Berlin")
            << QList<Reading>{{2024, 3, 31, 1, 59, 59},
                              {2024, 3, 31, 2, 0, 0},
                              {2024, 3, 31, 2, 30, 0},
                              {2024, 3, 31, 2, 59, 59},
                              {2024, 3, 31, 3, 0, 0}}
            << Reading{2024, 3, 31, 2, 15, 0} << Reading{2024, 3, 31, 2, 30, 0}
            << QStringList{"2024-03-31T01:59:59", "2024-03-31T02:00:00", "2024-03-31T02:30:00",
                           "2024-03-31T02:59:59", "2024-03-31T03:00:00"}
            << QStringList{"01:59:59", "02:00:00", "02:30:00", "02:59:59", "03:00:00"}
            << QStringList{"31.03.2024", "31.03.2024", "31.03.2024 02:30"};
        // 2024-09-08 begins at 01:00: 24:00 of the 7th is 01:00 of the 8th.
        QTest::newRow("Santiago, the midnight skipped")
            << QByteArray("America/Santiago")
            << QList<Reading>{{2024, 9, 7, 23, 59, 59},
                              {2024, 9, 8, 0, 0, 0},
                              {2024, 9, 8, 0, 30, 0},
                              {2024, 9, 8, 0, 59, 59},
                              {2024, 9, 8, 1, 0, 0}}
            << Reading{2024, 9, 8, 0, 0, 0} << Reading{2024, 9, 8, 0, 30, 0}
            << QStringList{"2024-09-07T23:59:59", "2024-09-08T00:00:00", "2024-09-08T00:30:00",
                           "2024-09-08T00:59:59", "2024-09-08T01:00:00"}
            << QStringList{"23:59:59", "00:00:00", "00:30:00", "00:59:59", "01:00:00"}
            << QStringList{"08.09.2024", "08.09.2024", "08.09.2024 00:30"};
        // Samoa went from UTC-10 to UTC+14 after 2011-12-29: the 30th never came.
        QTest::newRow("Apia, the day skipped")
            << QByteArray("Pacific/Apia")
            << QList<Reading>{{2011, 12, 29, 23, 59, 59},
                              {2011, 12, 30, 0, 0, 0},
                              {2011, 12, 30, 12, 0, 0},
                              {2011, 12, 30, 23, 59, 59},
                              {2011, 12, 31, 0, 0, 0}}
            << Reading{2011, 12, 30, 8, 0, 0} << Reading{2011, 12, 30, 12, 0, 0}
            << QStringList{"2011-12-29T23:59:59", "2011-12-30T00:00:00", "2011-12-30T12:00:00",
                           "2011-12-30T23:59:59", "2011-12-31T00:00:00"}
            << QStringList{"23:59:59", "00:00:00", "12:00:00", "23:59:59", "00:00:00"}
            << QStringList{"30.12.2011", "30.12.2011", "30.12.2011 12:00"};
        // 2024-10-27: 03:00 CEST is followed by 02:00 CET.
        QTest::newRow("Berlin, the hour repeated in autumn")
            << QByteArray("Europe/Berlin")
            << QList<Reading>{{2024, 10, 27, 1, 59, 59}, {2024, 10, 27, 2, 0, 0}, {2024, 10, 27, 2, 30, 0},
                              {2024, 10, 27, 2, 59, 59}, {2024, 10, 27, 3, 0, 0}, {2024, 10, 27, 2, 30, 0}}
            << Reading{2024, 10, 27, 2, 0, 0} << Reading{2024, 10, 27, 2, 30, 0}
            << QStringList{"2024-10-27T01:59:59", "2024-10-27T02:00:00", "2024-10-27T02:30:00",
                           "2024-10-27T02:59:59", "2024-10-27T03:00:00", "2024-10-27T02:30:00"}
            << QStringList{"01:59:59", "02:00:00", "02:30:00", "02:59:59", "03:00:00", "02:30:00"}
            << QStringList{"27.10.2024", "27.10.2024", "27.10.2024 02:30"};
        QTest::newRow("UTC, a plain day")
            << QByteArray("UTC")
            << QList<Reading>{{2024, 6, 15, 0, 0, 0}, {2024, 6, 15, 12, 34, 56}, {2024, 6, 15, 23, 59, 59}}
            << Reading{2024, 6, 15, 0, 0, 0} << Reading{2024, 6, 15, 12, 34, 56}
            << QStringList{"2024-06-15T00:00:00", "2024-06-15T12:34:56", "2024-06-15T23:59:59"}
            << QStringList{"00:00:00", "12:34:56", "23:59:59"}
            << QStringList{"15.06.2024", "15.06.2024", "15.06.2024 12:34"};
    }
    void readings()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<Reading>, stamps);
        QFETCH(Reading, mount);
        QFETCH(Reading, read);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, times);
        QFETCH(QStringList, info);
        const QByteArray log = log99(stamps, mount, read);
        for (const QByteArray &convertedIn : {zone, QByteArray("UTC")}) {
            LocalZone::use(convertedIn);
            const ConvertedLog converted(log);
            QVERIFY2(converted.ok(), qPrintable(converted.error()));
            QStringList storedDates;
            QStringList storedTimes;
            for (const QVariantList &row :
                 converted.rows("SELECT RecordDate, RecordTime FROM tpchr ORDER BY id")) {
                storedDates << row.value(0).toString();
                storedTimes << row.value(1).toString();
            }
            QCOMPARE(storedDates, dates);
            QCOMPARE(storedTimes, times);
            QStringList storedInfo;
            for (const char *key : {"MountDate", "SetupDate", "ReadDateTime"}) {
                const QList<QVariantList> value = converted.rows(
                    QStringLiteral("SELECT value FROM basic_info WHERE param = '%1'").arg(key));
                storedInfo << value.value(0).value(0).toString();
            }
            QCOMPARE(storedInfo, info);
        }
    }

    // Unix stamps across every kind of clock change, in the order a log holds them: each stored as
    // the local clock showed it, to the second. The texts were worked out with Python's zoneinfo
    // from the system's tzdata.
    void unixStampsInEveryChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<qint32>>("stamps");
        QTest::addColumn<QStringList>("texts");
        // 2014-10-26 02:00 +04 became 01:00 +03, both standard time: 01:00-01:59 comes twice.
        QTest::newRow("Moscow 2014, the hour repeated")
            << QByteArray("Europe/Moscow") << QList<qint32>{1414273800, 1414274400, 1414275000, 1414277340,
                                                            1414277400, 1414278000, 1414278600}
            << QStringList{"2014-10-26T01:50:00", "2014-10-26T01:00:00", "2014-10-26T01:10:00",
                           "2014-10-26T01:49:00", "2014-10-26T01:50:00", "2014-10-26T02:00:00",
                           "2014-10-26T02:10:00"};
        // 2011-03-27 02:00 +03 became 03:00 +04, both standard time.
        QTest::newRow("Moscow 2011, the hour skipped")
            << QByteArray("Europe/Moscow") << QList<qint32>{1301179800, 1301180399, 1301180400, 1301181000}
            << QStringList{"2011-03-27T01:50:00", "2011-03-27T01:59:59", "2011-03-27T03:00:00",
                           "2011-03-27T03:10:00"};
        QTest::newRow("Berlin, the hour repeated")
            << QByteArray("Europe/Berlin")
            << QList<qint32>{1729990200, 1729990799, 1729990800, 1729994399, 1729994400}
            << QStringList{"2024-10-27T02:50:00", "2024-10-27T02:59:59", "2024-10-27T02:00:00",
                           "2024-10-27T02:59:59", "2024-10-27T03:00:00"};
        QTest::newRow("Santiago, the hour repeated")
            << QByteArray("America/Santiago") << QList<qint32>{1712458200, 1712458799, 1712458800, 1712459400}
            << QStringList{"2024-04-06T23:50:00", "2024-04-06T23:59:59", "2024-04-06T23:00:00",
                           "2024-04-06T23:10:00"};
        QTest::newRow("Santiago, the midnight skipped")
            << QByteArray("America/Santiago") << QList<qint32>{1725767400, 1725767999, 1725768000}
            << QStringList{"2024-09-07T23:50:00", "2024-09-07T23:59:59", "2024-09-08T01:00:00"};
        // Half an hour back in April, half an hour on in October.
        QTest::newRow("Lord Howe, half an hour repeated")
            << QByteArray("Australia/Lord_Howe")
            << QList<qint32>{1712415000, 1712415599, 1712415600, 1712417399, 1712417400}
            << QStringList{"2024-04-07T01:50:00", "2024-04-07T01:59:59", "2024-04-07T01:30:00",
                           "2024-04-07T01:59:59", "2024-04-07T02:00:00"};
        QTest::newRow("Lord Howe, half an hour skipped")
            << QByteArray("Australia/Lord_Howe") << QList<qint32>{1728141600, 1728142199, 1728142200}
            << QStringList{"2024-10-06T01:50:00", "2024-10-06T01:59:59", "2024-10-06T02:30:00"};
        QTest::newRow("Apia, the day skipped")
            << QByteArray("Pacific/Apia") << QList<qint32>{1325238600, 1325239199, 1325239200}
            << QStringList{"2011-12-29T23:50:00", "2011-12-29T23:59:59", "2011-12-31T00:00:00"};
    }
    void unixStampsInEveryChange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<qint32>, stamps);
        QFETCH(QStringList, texts);
        LocalZone::use(zone);
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", unixDate<0>, RecordItem::Shown),
                                RecordItem(RecordItem::Time, "RecordTime", unixTime<0>, RecordItem::Shown)};
        FileSection_Records section("t", "t", &items, false);
        section.reach = 4;
        QStringList stored;
        QStringList times;
        for (const qint32 stamp : stamps) {
            QByteArray bytes(4, '\0');
            qToLittleEndian<qint32>(stamp, bytes.data());
            const QStringList values = section.GetRecordValues(bytes);
            stored << values.value(0);
            times << values.value(1);
            QCOMPARE(unixDate<0>(bytes.constData()).toDateTime().toSecsSinceEpoch(), qint64(stamp));
        }
        QCOMPARE(stored, texts);
        QStringList expectedTimes;
        for (const QString &text : texts)
            expectedTimes << text.mid(11);
        QCOMPARE(times, expectedTimes);
    }

    // The zone changed between stamps of one hour: each stamp is stored as the clock of the zone
    // in force then shows it. 1718454896 is 19889 days and 45296 s after the epoch, 2024-06-15
    // 12:34:56 UTC; Berlin is then 2 hours ahead, Tokyo 9, Kolkata 5 1/2, Santiago 4 behind.
    void unixStampsAfterAChangeOfZone()
    {
        const qint32 stamp = 1718454896;
        const QList<QPair<QByteArray, QString>> inTurn{{"UTC", "2024-06-15T12:34:56"},
                                                       {"Europe/Berlin", "2024-06-15T14:34:56"},
                                                       {"Asia/Tokyo", "2024-06-15T21:34:56"},
                                                       {"Asia/Kolkata", "2024-06-15T18:04:56"},
                                                       {"America/Santiago", "2024-06-15T08:34:56"},
                                                       {"UTC", "2024-06-15T12:34:56"}};
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", unixDate<0>, RecordItem::Shown)};
        FileSection_Records section("t", "t", &items, false);
        section.reach = 4;
        for (const auto &zone : inTurn) {
            LocalZone::use(zone.first);
            QByteArray bytes(4, '\0');
            qToLittleEndian<qint32>(stamp, bytes.data());
            QCOMPARE(section.GetRecordValues(bytes).value(0), zone.second);
        }
    }

    // Unix stamps are moments: stored as the local clock shows them, so the two moments of
    // 02:30 on the autumn day read alike.
    void unixStampsAcrossTheAutumnChange()
    {
        LocalZone::use("Europe/Berlin");
        // 2015-10-25 00:30:00 UTC is 02:30 summer time; one hour later it is 02:30 winter time.
        const qint32 first = 1445733000;
        const QList<QPair<qint32, QString>> expected{{first - 3600, "2015-10-25T01:30:00"},
                                                     {first, "2015-10-25T02:30:00"},
                                                     {first + 3600, "2015-10-25T02:30:00"},
                                                     {first + 7200, "2015-10-25T03:30:00"}};
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", unixDate<0>, RecordItem::Shown)};
        FileSection_Records section("t", "t", &items, false);
        section.reach = 4;
        for (const auto &e : expected) {
            QByteArray bytes(4, '\0');
            qToLittleEndian<qint32>(e.first, bytes.data());
            QCOMPARE(section.GetRecordValues(bytes).value(0), e.second);
            QCOMPARE(unixDate<0>(bytes.constData()).toDateTime().toSecsSinceEpoch(), qint64(e.first));
        }
    }
};

int main(int argc, char **argv)
{
    // The dates of the basic information are written in the locale's short forms, "dd.MM.yyyy"
    // and "dd.MM.yyyy HH:mm" in Russian.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication app(argc, argv);
    TestStoredClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storedclock.moc"
