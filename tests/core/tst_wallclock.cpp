// Stored date texts read back as readings of the recorder's clock, in zones whose clocks skip them
// (Berlin 2024-03-31 02:00-02:59, Apia the whole of 2011-12-30): every form a date-time text may
// take, and texts that hold none.
#include "localzone.h"
#include "wallclock.h"

#include <QtTest>

class TestWallClock : public QObject
{
    Q_OBJECT

private slots:
    void fromText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("reading");
        QTest::addColumn<QString>("day");
        const QByteArray berlin("Europe/Berlin");
        const auto at = [](int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("stored") << berlin << "2024-03-31T02:30:00" << at(2024, 3, 31, 2, 30) << "31 Mar 2024";
        QTest::newRow("milliseconds")
            << berlin << "2024-03-31T02:30:00.250" << at(2024, 3, 31, 2, 30, 0, 250) << "31 Mar 2024";
        QTest::newRow("space between")
            << berlin << "2024-03-31 02:30:00" << at(2024, 3, 31, 2, 30) << "31 Mar 2024";
        QTest::newRow("to the minute")
            << berlin << "2024-03-31T02:30" << at(2024, 3, 31, 2, 30) << "31 Mar 2024";
        QTest::newRow("a date alone") << berlin << "2024-03-31" << at(2024, 3, 31, 0, 0) << "31 Mar 2024";
        QTest::newRow("a day skipped") << QByteArray("Pacific/Apia") << "2011-12-30T12:00:00"
                                       << at(2011, 12, 30, 12, 0) << "30 Dec 2011";
        QTest::newRow("NULL") << berlin << QString() << QDateTime() << "";
        QTest::newRow("to the hour") << berlin << "2024-03-31T02" << QDateTime() << "";
        QTest::newRow("no such day") << berlin << "2024-02-30T10:00:00" << QDateTime() << "";
        QTest::newRow("no such hour") << berlin << "2024-03-31T24:30:00" << QDateTime() << "";
        QTest::newRow("other separator") << berlin << "2024-03-31X02:30:00" << QDateTime() << "";
        QTest::newRow("a shown date") << berlin << "31.03.2024 02:30" << QDateTime() << "";
        QTest::newRow("a number") << berlin << "20240331" << QDateTime() << "";
    }
    void fromText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QDateTime, reading);
        QFETCH(QString, day);
        const LocalZone viewing(zone);
        const QDateTime read = WallClock::fromText(text);
        QCOMPARE(read.isValid(), reading.isValid());
        if (reading.isValid()) {
            QCOMPARE(read.timeSpec(), Qt::UTC);
            QCOMPARE(read, reading);
        }
        QCOMPARE(WallClock::shownDay(text), day);
    }
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
