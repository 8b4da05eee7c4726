// The stored texts of packed time stamps in a time zone with daylight-saving changes: the
// decoders look the offset up once per hour, and hours at or beside a change take the exact
// local-time path. Expected texts are the wall-clock times of the stamps; a time in the spring
// gap gives no date-time (NULL) and keeps its time of day, as local time does.
#include "decoderkit.h"
#include "filesection_records.h"
#include "packedstampwriter.h"

#include <QtTest>

#include <ctime>

using namespace DecoderKit;

class TestStoredLocalTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void unixStampsAcrossTheAutumnChange();
};

namespace {

QList<RecordItem> stampItems()
{
    return {RecordItem(RecordItem::Date, "RecordDate", stampDate, RecordItem::Shown),
            RecordItem(RecordItem::Time, "RecordTime", stampTime, RecordItem::Shown)};
}

} // namespace

void TestStoredLocalTime::initTestCase()
{
    // Central European time: summer time from 2015-03-29 02:00 to 2015-10-25 03:00.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestStoredLocalTime::texts_data()
{
    QTest::addColumn<QList<QByteArray>>("stamps");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("times");

    QTest::newRow("summer hour, then the next hour and back")
        << QList<QByteArray>{packedStampBytes(2015, 6, 26, 10, 59, 59),
                             packedStampBytes(2015, 6, 26, 11, 0, 0), packedStampBytes(2015, 6, 26, 10, 0, 0)}
        << QStringList{"2015-06-26T10:59:59", "2015-06-26T11:00:00", "2015-06-26T10:00:00"}
        << QStringList{"10:59:59", "11:00:00", "10:00:00"};
    QTest::newRow("spring change") << QList<QByteArray>{packedStampBytes(2015, 3, 29, 1, 59, 59),
                                                        packedStampBytes(2015, 3, 29, 2, 30, 0),
                                                        packedStampBytes(2015, 3, 29, 3, 0, 0)}
                                   << QStringList{"2015-03-29T01:59:59", QString(), "2015-03-29T03:00:00"}
                                   << QStringList{"01:59:59", "02:30:00", "03:00:00"};
    QTest::newRow("autumn change") << QList<QByteArray>{packedStampBytes(2015, 10, 25, 1, 30, 0),
                                                        packedStampBytes(2015, 10, 25, 2, 30, 0),
                                                        packedStampBytes(2015, 10, 25, 3, 30, 0)}
                                   << QStringList{"2015-10-25T01:30:00", "2015-10-25T02:30:00",
                                                  "2015-10-25T03:30:00"}
                                   << QStringList{"01:30:00", "02:30:00", "03:30:00"};
    QTest::newRow("winter hour") << QList<QByteArray>{packedStampBytes(2016, 1, 2, 23, 59, 59)}
                                 << QStringList{"2016-01-02T23:59:59"} << QStringList{"23:59:59"};
}

void TestStoredLocalTime::texts()
{
    QFETCH(QList<QByteArray>, stamps);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, times);
    QList<RecordItem> items = stampItems();
    FileSection_Records section("t", "t", &items, false);
    section.reach = 4;
    for (int i = 0; i < stamps.size(); ++i) {
        const QStringList values = section.GetRecordValues(stamps.at(i));
        QCOMPARE(values.value(0), dates.at(i));
        QCOMPARE(values.value(0).isNull(), dates.at(i).isNull());
        QCOMPARE(values.value(1), times.at(i));
    }
}

void TestStoredLocalTime::unixStampsAcrossTheAutumnChange()
{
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

QTEST_GUILESS_MAIN(TestStoredLocalTime)
#include "tst_storedlocaltime.moc"
