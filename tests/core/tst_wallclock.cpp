// Stored date texts read back as readings of the recorder's clock, in zones whose clocks skip them
// (Berlin 2024-03-31 02:00-02:59, Apia the whole of 2011-12-30): every form a date-time text may
// take, and texts that hold none; and readings written as stored texts, by their own digits.
#include "dbquery.h"
#include "localzone.h"
#include "wallclock.h"

#include <QtTest>

// Reads stored texts as readings of the recorder's clock, writes readings back as stored texts,
// and subtracts elapsed time from readings.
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
        // Builds a reading carrying the recorder's digits in UTC, so the digits stay the same
        // whatever the local zone.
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
        // A date alone reads as midnight of that day.
        QTest::newRow("a date alone") << berlin << "2024-03-31" << at(2024, 3, 31, 0, 0) << "31 Mar 2024";
        QTest::newRow("a day skipped") << QByteArray("Pacific/Apia") << "2011-12-30T12:00:00"
                                       << at(2011, 12, 30, 12, 0) << "30 Dec 2011";
        // A null text gives an invalid reading and an empty shown day.
        QTest::newRow("NULL") << berlin << QString() << QDateTime() << "";
        // An hour without minutes is rejected.
        QTest::newRow("to the hour") << berlin << "2024-03-31T02" << QDateTime() << "";
        QTest::newRow("no such day") << berlin << "2024-02-30T10:00:00" << QDateTime() << "";
        QTest::newRow("no such hour") << berlin << "2024-03-31T24:30:00" << QDateTime() << "";
        QTest::newRow("other separator") << berlin << "2024-03-31X02:30:00" << QDateTime() << "";
        // A text in display form is not a stored form and reads as none.
        QTest::newRow("a shown date") << berlin << "31.03.2024 02:30" << QDateTime() << "";
        QTest::newRow("a number") << berlin << "20240331" << QDateTime() << "";
        // The latest reading a stored text can hold still reads back.
        QTest::newRow("the last millisecond")
            << berlin << "9999-12-31T23:59:59.999" << at(9999, 12, 31, 23, 59, 59, 999) << "31 Dec 9999";
        // A text naming a zone holds an instant, not the recorder's digits.
        QTest::newRow("an offset after") << berlin << "2024-03-31T02:30:00+03:00" << QDateTime() << "";
        // A trailing Z names a zone, so the text reads as none.
        QTest::newRow("UTC after") << berlin << "2024-03-31T02:30:00Z" << QDateTime() << "";
        QTest::newRow("milliseconds and an offset west")
            << berlin << "2024-03-31T02:30:00.250-04:00" << QDateTime() << "";
        QTest::newRow("words after the time") << berlin << "2024-03-31T02:30:00 and on" << QDateTime() << "";
        // Slashes in the date are rejected.
        QTest::newRow("slashes") << berlin << "2024/03/31T02:30:00" << QDateTime() << "";
        QTest::newRow("to the minute with an offset")
            << berlin << "2024-03-31T02:30+0100" << QDateTime() << "";
    }
    void fromText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QDateTime, reading);
        QFETCH(QString, day);
        // The zone named by the row is kept for the whole check; the expected readings do not
        // depend on it.
        const LocalZone viewing(zone);
        const QDateTime read = WallClock::fromText(text);
        // Validity is compared first, and values are compared only when a reading is expected.
        QCOMPARE(read.isValid(), reading.isValid());
        if (reading.isValid()) {
            // QDateTime equality compares instants, so the spec is checked on its own to hold the
            // digits in UTC.
            QCOMPARE(read.timeSpec(), Qt::UTC);
            QCOMPARE(read, reading);
        }
        // The shown day, for example "31 Mar 2024", is empty wherever the text reads as none.
        QCOMPARE(WallClock::shownDay(text), day);
        const QByteArray utf8 = text.toUtf8();
        // The raw-bytes reader must agree with fromText on the same text given with an explicit
        // size.
        QCOMPARE(WallClock::fromUtf8Text(utf8.constData(), utf8.size()), read);
    }

    // A reading is stored by its own digits to the second in any zone, also past 9999 where the
    // year takes five digits; an instant that carries an offset by the digits of that offset's
    // clock.
    void storedText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("reading");
        QTest::addColumn<QString>("text");
        // Same digits-in-UTC builder as in fromText_data.
        const auto at = [](int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("the skipped hour in Berlin")
            << QByteArray("Europe/Berlin") << at(2024, 3, 31, 2, 30) << "2024-03-31T02:30:00";
        // Milliseconds are cut, not rounded: 12:00:00.999 is stored as 12:00:00.
        QTest::newRow("milliseconds dropped")
            << QByteArray("Europe/Berlin") << at(2024, 6, 15, 12, 0, 0, 999) << "2024-06-15T12:00:00";
        QTest::newRow("the last millisecond of 9999 in Santiago")
            << QByteArray("America/Santiago") << at(9999, 12, 31, 23, 59, 59, 999) << "9999-12-31T23:59:59";
        // The year 10000 is written with five digits and no sign.
        QTest::newRow("the first second of 10000 in Berlin")
            << QByteArray("Europe/Berlin") << at(10000, 1, 1, 0, 0) << "10000-01-01T00:00:00";
        QTest::newRow("the first hour of 10000 in Santiago")
            << QByteArray("America/Santiago") << at(10000, 1, 1, 0, 30, 15, 500) << "10000-01-01T00:30:15";
        QTest::newRow("12345 in Tokyo")
            << QByteArray("Asia/Tokyo") << at(12345, 6, 7, 8, 9, 10) << "12345-06-07T08:09:10";
        // Written by the offset's own clock, 14:00; not the instant's UTC digits, 11:00, and not
        // Santiago's.
        QTest::newRow("an instant three hours ahead")
            << QByteArray("America/Santiago")
            << QDateTime(QDate(2024, 6, 15), QTime(14, 0), Qt::OffsetFromUTC, 3 * 3600)
            << "2024-06-15T14:00:00";
        QTest::newRow("an instant three hours ahead, in 10000")
            << QByteArray("America/Santiago")
            << QDateTime(QDate(10000, 1, 1), QTime(1, 0), Qt::OffsetFromUTC, 3 * 3600)
            << "10000-01-01T01:00:00";
        // An invalid reading gives a null string, not an empty one.
        QTest::newRow("none") << QByteArray("Europe/Berlin") << QDateTime() << QString();
    }
    void storedText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, reading);
        QFETCH(QString, text);
        const LocalZone viewing(zone);
        const QString stored = DbQuery::DateText(reading);
        QCOMPARE(stored, text);
        // QCOMPARE treats a null QString and an empty one as equal, so the null state is checked
        // separately.
        QCOMPARE(stored.isNull(), text.isNull());
    }

    // Two hours of elapsed time before the first moment the local clock showed the end, as the
    // local clock showed it; two hours of the digits where it never showed the end. The readings
    // were worked out with Python's zoneinfo from the system's tzdata.
    void elapsedBefore_data()
    {
        // Each row subtracts 7200 seconds from end and expects start.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("start");
        // 2014-10-26: 02:00 +04 became 01:00 +03. 02:30 +03 is 23:30Z; 21:30Z was 01:30 +04.
        QTest::newRow("Moscow 2014, after the repeated hour")
            << QByteArray("Europe/Moscow") << "2014-10-26T02:30:00"
            << "2014-10-26T01:30:00";
        QTest::newRow("Moscow 2014, its first second after")
            << QByteArray("Europe/Moscow") << "2014-10-26T02:00:00"
            << "2014-10-26T01:00:00";
        QTest::newRow("Moscow 2014, its last second after")
            << QByteArray("Europe/Moscow") << "2014-10-26T02:59:59"
            << "2014-10-26T01:59:59";
        // 01:30 was first shown at +04, which is 21:30Z; two hours earlier is 19:30Z, which was
        // 23:30 +04 on the day before.
        QTest::newRow("Moscow 2014, in the repeated hour")
            << QByteArray("Europe/Moscow") << "2014-10-26T01:30:00"
            << "2014-10-25T23:30:00";
        // 2011-03-27: 02:00 +03 became 03:00 +04.
        QTest::newRow("Moscow 2011, after the skipped hour")
            << QByteArray("Europe/Moscow") << "2011-03-27T03:30:00"
            << "2011-03-27T00:30:00";
        // 02:30 was never shown, so two hours are taken from its digits: 00:30.
        QTest::newRow("Moscow 2011, in the skipped hour")
            << QByteArray("Europe/Moscow") << "2011-03-27T02:30:00"
            << "2011-03-27T00:30:00";
        QTest::newRow("Berlin, after the repeated hour")
            << QByteArray("Europe/Berlin") << "2024-10-27T03:30:00"
            << "2024-10-27T02:30:00";
        QTest::newRow("Santiago, after the repeated hour")
            << QByteArray("America/Santiago") << "2024-04-07T00:30:00"
            << "2024-04-06T23:30:00";
        QTest::newRow("Santiago, in the repeated hour")
            << QByteArray("America/Santiago") << "2024-04-06T23:30:00"
            << "2024-04-06T21:30:00";
        // 2024-04-07: 02:00 +11 became 01:30 +10:30; 2024-10-06: 02:00 +10:30 became 02:30 +11.
        QTest::newRow("Lord Howe, after the repeated half hour")
            << QByteArray("Australia/Lord_Howe") << "2024-04-07T02:10:00"
            << "2024-04-07T00:40:00";
        QTest::newRow("Lord Howe, in the repeated half hour")
            << QByteArray("Australia/Lord_Howe") << "2024-04-07T01:45:00"
            << "2024-04-06T23:45:00";
        QTest::newRow("Lord Howe, after the skipped half hour")
            << QByteArray("Australia/Lord_Howe") << "2024-10-06T03:00:00"
            << "2024-10-06T00:30:00";
        QTest::newRow("Lord Howe, in the skipped half hour")
            << QByteArray("Australia/Lord_Howe") << "2024-10-06T02:15:00"
            << "2024-10-06T00:15:00";
        // Samoa went from -10 to +14 after 2011-12-29.
        QTest::newRow("Apia, after the skipped day") << QByteArray("Pacific/Apia") << "2011-12-31T01:00:00"
                                                     << "2011-12-29T23:00:00";
        QTest::newRow("the last millisecond of 9999 in Berlin")
            << QByteArray("Europe/Berlin") << "9999-12-31T23:59:59.999"
            << "9999-12-31T21:59:59.999";
        // At the end of 9999 the subtraction gives 21:59:59.999 in both zones, so the result stays
        // within range and keeps its milliseconds.
        QTest::newRow("the last millisecond of 9999 in Santiago")
            << QByteArray("America/Santiago") << "9999-12-31T23:59:59.999"
            << "9999-12-31T21:59:59.999";
    }
    void elapsedBefore()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, end);
        QFETCH(QString, start);
        const LocalZone viewing(zone);
        // 7200 seconds is two hours of elapsed time.
        const QDateTime from = WallClock::elapsedBefore(WallClock::fromText(end), 7200);
        // The result carries the local clock's digits in UTC, the same way fromText gives them.
        QCOMPARE(from.timeSpec(), Qt::UTC);
        QCOMPARE(from, WallClock::fromText(start));
    }
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
