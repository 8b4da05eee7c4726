// The remote converter input and the poller against a private MariaDB on 127.0.0.1.

#include "containerwriter.h"
#include "logformatconverter.h"
#include "messagecapture.h"
#include "nimbconverterinput.h"
#include "nimbralprocessor.h"
#include "packedstampwriter.h"
#include "remotetestbed.h"
#include "tempconverteroutput.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Two device ids: rows stored under devB must never show up when an input or poller reads for
// devA, which several tests check by mixing both.
const QString devA = QStringLiteral("0000000012345");
const QString devB = QStringLiteral("0000000067890");

// A 14-byte 99-0 record: stamp, time_ms, prs1, prs2, operation, flags, Average.
QByteArray record99(int second, quint16 ms, quint16 prs1, quint16 prs2, quint16 average)
{
    // The 14 bytes are laid out as: the packed stamp in bytes 0 to 3, time_ms at 4, prs1 at 6,
    // prs2 at 8, operation 1 at 10, flags 0 at 11 and Average at 12; each Bytes setter returns the
    // builder, so the writes chain.
    Bytes b(14);
    b.put(0, packedStampBytes(2016, 3, 4, 5, 6, second));
    b.u16(4, ms).u16(6, prs1).u16(8, prs2).u8(10, 1).u8(11, 0).u16(12, average);
    return b.data();
}

} // namespace

// QtTest runs the private slots in their declared order; init() gives each of them an empty table
// and an open connection, so no test depends on rows or state left by another.
class TestRemoteInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readSectionTakesTheFirstRow();
    void readSectionIntoBuffer_data();
    void readSectionIntoBuffer();
    void base64SkipsForeignCharacters();
    void emptyRecordSection();
    void recordsInServerOrderAndOnlyNew();
    void emptyRecordDataEndsTheSection();
    void rowsOfEveryFormatVersionAreRead();
    void closedConnectionFails();
    void conversionZeroFillsShortRecords();

    void pollerLogsFormatsAtStart();
    void pollerWithoutSectionsRunsNoQuery();
    void pollerReadsNewRowsOnly();
    void pollerReadsAtMost100RowsPerTick();
    void pollerStopsAtTheFirstFailingSection();

private:
    // Fetches the connection registered in initTestCase by its name, passing false so that the
    // lookup alone never opens it; init() opens it explicitly when needed.
    QSqlDatabase velmora() { return QSqlDatabase::database(QStringLiteral("velmora"), false); }
    // Owns the private database server; its port feeds the connection, and rootQuery reaches
    // tables that addRow does not cover.
    RemoteTestbed m_bed;
};

// Starts the server first, because the connection below needs its port, then registers the shared
// "velmora" MySQL connection under the name that velmora() and init() use.
void TestRemoteInput::initTestCase()
{
    QString error;
    // A failure here ends initTestCase, so QtTest runs none of the test functions against a server
    // that is not there.
    QVERIFY2(m_bed.start(&error), qPrintable(error));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("velmora"));
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(m_bed.server.port());
    db.setDatabaseName(RemoteTestbed::databaseName());
    db.setUserName(RemoteTestbed::userName());
    db.setPassword(RemoteTestbed::password());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

// Runs before every test function and every data row; clearing the rows keeps ids and sections
// from earlier tests out of the counts and orders each test expects.
void TestRemoteInput::init()
{
    QVERIFY(m_bed.clearRows());
    // A test may close the shared connection, for example through the input's close(), so it is
    // opened again here rather than assumed open.
    if (!velmora().isOpen())
        QVERIFY(velmora().open());
}

// The named connection is removed before the server stops; velmora() hands out only temporaries,
// so no QSqlDatabase copy is still alive here to make the removal warn.
void TestRemoteInput::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(QStringLiteral("velmora"));
    m_bed.server.stop();
}

void TestRemoteInput::readSectionTakesTheFirstRow()
{
    // devB's row is inserted first, so a read that ignored the device would return "other device"
    // instead of "first".
    QVERIFY(m_bed.addRow(devB, "99", "0", "basic_info", 1, "other device"));
    QVERIFY(m_bed.addRow(devA, "99", "0", "basic_info", 2, "first"));
    QVERIFY(m_bed.addRow(devA, "99", "0", "basic_info", 3, "second"));
    NimbConverterInput input;
    input.deviceId = devA;
    QVERIFY(input.isValid());
    // Of devA's two rows (ids 2 and 3), only the first, "first", is returned; a section with no
    // row gives an empty array.
    QCOMPARE(input.readSection("basic_info"), QByteArray("first"));
    QCOMPARE(input.readSection("missing"), QByteArray());
    // Reading a whole section leaves record reading alone.
    QCOMPARE(input.hasMoreRecords(), false);
    QCOMPARE(input.readNextRecord(), QByteArray());
}

void TestRemoteInput::readSectionIntoBuffer_data()
{
    // The stored section is 6 bytes long, so only a buffer length of exactly 6 succeeds; 5 and 7
    // both fail.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exact") << 6 << true;
    QTest::newRow("shorter buffer") << 5 << false;
    QTest::newRow("longer buffer") << 7 << false;
}

void TestRemoteInput::readSectionIntoBuffer()
{
    QFETCH(int, length);
    QFETCH(bool, ok);
    QVERIFY(m_bed.addRow(devA, "99", "0", "sect", 1, QByteArray("\x01\x02\x03\x04\x05\x06", 6)));
    NimbConverterInput input;
    input.deviceId = devA;
    char buffer[8];
    // Every byte starts as 0x5A, so any byte the read writes shows up in the comparison below.
    memset(buffer, 0x5A, sizeof buffer);
    QCOMPARE(input.readSection("sect", buffer, length), ok);
    // On success only bytes 0 to 5 change and bytes 6 and 7 keep 0x5A; on failure nothing at all
    // is copied, not even a partial prefix.
    const QByteArray expected = ok ? QByteArray("\x01\x02\x03\x04\x05\x06\x5A\x5A", 8) : QByteArray(8, 0x5A);
    QCOMPARE(QByteArray(buffer, 8), expected);
}

void TestRemoteInput::base64SkipsForeignCharacters()
{
    // "QUJD" is "ABC"; the line break and the star are not Base64 and are skipped.
    QVERIFY(m_bed.server.rootQuery(
        QStringLiteral("INSERT INTO telemetry.tessaron (dev_id, rec_type, rec_id, rec_data)"
                       " VALUES ('0000000012345', 'sect', 1, 'QU\\nJ*D')")));
    // The row goes in through rootQuery so that rec_data holds exactly this text; the C++ literal
    // carries a backslash and n, which MySQL reads as a line break inside the string.
    NimbConverterInput input;
    input.deviceId = devA;
    QCOMPARE(input.readSection("sect"), QByteArray("ABC"));
}

void TestRemoteInput::emptyRecordSection()
{
    // The only row belongs to devB, so devA's section exists for the query but holds no rows.
    QVERIFY(m_bed.addRow(devB, "99", "0", "tpchr", 1, record99(0, 1, 2, 3, 4)));
    NimbConverterInput input;
    input.deviceId = devA;
    // Starting at 77 shows that opening an empty section still writes 0 into both outputs instead
    // of leaving them as they were.
    unsigned size = 77;
    unsigned count = 77;
    QVERIFY(input.openRecordSection("tpchr", false, &size, &count));
    QCOMPARE(size, 0u);
    QCOMPARE(count, 0u);
    QCOMPARE(input.hasMoreRecords(), false);
    QCOMPARE(input.readNextRecord(), QByteArray());
    // Nothing was read, so the section keeps the "never read" value -1.
    QCOMPARE(input.lastRecordId("tpchr"), -1);
}

void TestRemoteInput::recordsInServerOrderAndOnlyNew()
{
    // The rows go in as ids 5, 9, 7, and they come back in that same insertion order rather than
    // sorted by id; r7 is only 3 bytes long.
    const QByteArray r5 = record99(5, 50, 1, 1, 1);
    const QByteArray r9 = record99(9, 90, 2, 2, 2);
    const QByteArray r7 = QByteArray("\x07\x07\x07", 3);
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 5, r5));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 9, r9));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 7, r7));
    // A row of another section with a larger id, which must neither be counted nor change tpchr's
    // last id.
    QVERIFY(m_bed.addRow(devA, "99", "0", "other", 100, "x"));

    NimbConverterInput input;
    input.deviceId = devA;
    QCOMPARE(input.lastRecordId("tpchr"), -1);
    // Only-new reading of a section never read starts at id 0.
    unsigned size = 0;
    unsigned count = 0;
    QVERIFY(input.openRecordSection("tpchr", true, &size, &count));
    QCOMPARE(count, 3u);
    QCOMPARE(size, 14u); // the first row's length
    QVERIFY(input.hasMoreRecords());
    QCOMPARE(input.readNextRecord(), r5);
    // The last id follows each readNextRecord call: 5 after r5, then 9, then 7 after r7.
    QCOMPARE(input.lastRecordId("tpchr"), 5);
    QCOMPARE(input.readNextRecord(), r9);
    QVERIFY(input.hasMoreRecords());
    QCOMPARE(input.readNextRecord(), r7); // shorter than the first: handed on as it is
    QCOMPARE(input.lastRecordId("tpchr"), 7);
    QCOMPARE(input.hasMoreRecords(), false);
    QCOMPARE(input.readNextRecord(), QByteArray());
    QCOMPARE(input.hasMoreRecords(), false);

    // The next only-new opening starts after the last id read (7), not after the largest (9).
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 8, "eight"));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 6, "six"));
    // Only ids above 7 count now: 9 and 8 qualify and 6 does not; a null size pointer is accepted.
    QVERIFY(input.openRecordSection("tpchr", true, nullptr, &count));
    QCOMPARE(count, 2u); // 9 and 8
    QCOMPARE(input.readNextRecord(), r9);
    QCOMPARE(input.readNextRecord(), QByteArray("eight"));
    QCOMPARE(input.lastRecordId("tpchr"), 8);

    // Without onlyNew every row is read again.
    QVERIFY(input.openRecordSection("tpchr", false, nullptr, nullptr));
    int rows = 0;
    // The loop also ends on an empty record, since an empty row ends a section; here all five rows
    // are non-empty (5, 9, 7, 8, 6).
    while (input.hasMoreRecords() && !input.readNextRecord().isEmpty())
        ++rows;
    QCOMPARE(rows, 5);
    QCOMPARE(input.lastRecordId("other"), -1);
}

void TestRemoteInput::emptyRecordDataEndsTheSection()
{
    // A row whose data is empty is stored under id 1.
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 1, QByteArray()));
    NimbConverterInput input;
    input.deviceId = devA;
    unsigned size = 5;
    QVERIFY(input.openRecordSection("tpchr", false, &size, nullptr));
    // The reported size is the first row's length, here 0, and the pre-set 5 is overwritten.
    QCOMPARE(size, 0u);
    QVERIFY(input.hasMoreRecords());
    // The empty row looks the same as the end of the section to the caller, yet it counts as read:
    // its id 1 becomes the last id.
    QCOMPARE(input.readNextRecord(), QByteArray());
    QCOMPARE(input.lastRecordId("tpchr"), 1);
}

void TestRemoteInput::rowsOfEveryFormatVersionAreRead()
{
    // Rows of formats 2-7 and 2-9 are both returned, so opening a record section does not filter
    // on the format columns.
    QVERIFY(m_bed.addRow(devA, "2", "7", "tpchr", 1, "a"));
    QVERIFY(m_bed.addRow(devA, "2", "9", "tpchr", 2, "b"));
    NimbConverterInput input;
    input.deviceId = devA;
    unsigned count = 0;
    QVERIFY(input.openRecordSection("tpchr", false, nullptr, &count));
    QCOMPARE(count, 2u);
    QCOMPARE(input.readNextRecord(), QByteArray("a"));
    QCOMPARE(input.readNextRecord(), QByteArray("b"));
}

void TestRemoteInput::closedConnectionFails()
{
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 1, "a"));
    NimbConverterInput input;
    input.deviceId = devA;
    QVERIFY(input.openRecordSection("tpchr", false, nullptr, nullptr));
    // After close() the input reports itself invalid, and the shared connection is left closed for
    // init() to reopen.
    input.close();
    QCOMPARE(input.isValid(), false);
    unsigned count = 42;
    // Count starts at 42, and it still holds 42 after the failed open, which shows that a failure
    // leaves the outputs untouched.
    QCOMPARE(input.openRecordSection("tpchr", false, nullptr, &count), false);
    QCOMPARE(count, 42u);
    {
        // The capture lives only inside this block, so the check below sees just the error logged
        // by this one readSection call.
        MessageCapture capture;
        QCOMPARE(input.readSection("tpchr"), QByteArray());
        QVERIFY2(capture.contains(QStringLiteral("Error reading section tpchr: ")),
                 qPrintable(capture.messages().join('\n')));
    }
    // Reopening restores full use: the section opens again with its one row, and errorString is
    // empty after these successful calls.
    QVERIFY(input.open());
    QVERIFY(input.isValid());
    QVERIFY(input.openRecordSection("tpchr", false, nullptr, &count));
    QCOMPARE(count, 1u);
    QCOMPARE(input.hasNewData(), true);
    QCOMPARE(input.errorString(), QString());
}

void TestRemoteInput::conversionZeroFillsShortRecords()
{
    // A short record (stamp, time_ms 300, prs1 40) is decoded as if zero-filled: prs2 and Average 0.
    QVERIFY(m_bed.addRow(devA, "99", "0", "format", 1, ContainerWriter::formatData("REMOTE-99", 99, 0)));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 1, record99(1, 100, 10, 7, 60)));
    // Eight bytes hold the stamp, time_ms 300 and prs1 40; the record ends where prs2 would begin
    // at offset 8.
    Bytes shortRecord(8);
    shortRecord.put(0, packedStampBytes(2016, 3, 4, 5, 6, 2)).u16(4, 300).u16(6, 40);
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 2, shortRecord.data()));

    LogFormatConverter converter;
    // The converter is set to format 99-0, matching the stored format row; its input and output
    // are the objects wired just below.
    QVERIFY(converter.SelectFormat(99, 0));
    NimbConverterInput input;
    input.deviceId = devA;
    TempConverterOutput output;
    QVERIFY(output.prepare());
    converter.input = &input;
    converter.output = &output;
    // Each ConversionStep call does part of the work; the loop runs until a call returns false.
    while (converter.ConversionStep()) {
    }
    {
        // The check connection and its query live in this block, so both are destroyed before
        // removeDatabase below, which Qt would otherwise report as a connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(output.getAbsoluteFileName(QStringLiteral("records.sqlite3")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT time_ms, prs1, prs2, Average FROM tpchr ORDER BY id")));
        QStringList rows;
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString()}
                        .join(',');
        // The full record decodes as written, while the short one yields prs2 0 and Average 0 for
        // the bytes it lacks.
        QCOMPARE(rows, QStringList() << "100,10,7,60"
                                     << "300,40,0,0");
        // The SystemModel value "REMOTE-99" comes from the format row, which shows that the format
        // section was also read through the remote input.
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM format WHERE param = 'SystemModel'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("REMOTE-99"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // Called only after the check connection is gone, so the SQLite file is no longer held open by
    // this test.
    output.finalize();
}

void TestRemoteInput::pollerLogsFormatsAtStart()
{
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 1, "a"));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 2, "b"));
    QVERIFY(m_bed.addRow(devB, "2", "7", "tpchr", 1, "c"));
    // The capture must exist before the processor is built, because the format messages are logged
    // by the constructor.
    MessageCapture capture;
    NimbralProcessor processor(devA);
    // Construction alone starts a 5000 ms timer.
    QCOMPARE(processor.timer()->interval(), 5000);
    QVERIFY(processor.timer()->isActive());
    // devB's format 2-7 appears next to devA's 99-0, so the start-up listing is not limited to the
    // processor's device; the list is sorted because the order of the messages is not checked.
    QStringList formats = capture.messages().filter(QStringLiteral("Format "));
    formats.sort();
    QCOMPARE(formats, QStringList() << "Format 2-7"
                                    << "Format 99-0");
}

void TestRemoteInput::pollerWithoutSectionsRunsNoQuery()
{
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 1, "a"));
    NimbralProcessor processor(devA);
    // The capture is created after construction, so the start-up format lines are not in it, and a
    // tick with no tracked section must log nothing at all.
    MessageCapture capture;
    processor.slotUpdateDataTimerTimeout();
    QCOMPARE(capture.messages(), QStringList());
}

void TestRemoteInput::pollerReadsNewRowsOnly()
{
    const QDateTime date(QDate(2021, 5, 6), QTime(7, 8, 9));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 3, "three", date));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 7, "seven", date));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 5, "five", date));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 1, "old", date));
    QVERIFY(m_bed.addRow(devA, "99", "0", "tpchr", 41, "other format", date));
    QVERIFY(m_bed.addRow(devB, "test", "1.0", "tpchr", 42, "other device", date));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "events", 41, "A", date));

    NimbralProcessor processor(devA);
    // tpchr is tracked from id 2, so id 1 ("old") is skipped; events is tracked from 0.
    processor.trackSection(QStringLiteral("tpchr"), 2);
    processor.trackSection(QStringLiteral("events"), 0);
    MessageCapture capture;
    processor.slotUpdateDataTimerTimeout();
    // Each message has the form "|id|date-time|data in Base64".
    const QString d = QStringLiteral("|2021-05-06T07:08:09.000|"); // the date-time as Qt writes it
    // "events" comes first in key order; "three" is dGhyZWU=.
    QCOMPARE(capture.messages(), QStringList() << "|41" + d + "QQ=="
                                               << "|3" + d + "dGhyZWU="
                                               << "|7" + d + "c2V2ZW4="
                                               << "|5" + d + "Zml2ZQ==");
    // The stored position is 5, the last id read, not 7, the largest; rows 41 (format 99-0) and 42
    // (devB) produced no message.
    QCOMPARE(processor.trackedSections().value(QStringLiteral("tpchr")).toInt(), 5);

    // The next tick asks for ids greater than 5, the last one read.
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 4, "four", date));
    QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", 6, "six", date));
    capture.clear();
    // This tick asks for ids above 5, so it returns 7 again and the new 6 in insertion order,
    // while the new 4 is left out.
    processor.slotUpdateDataTimerTimeout();
    QCOMPARE(capture.messages(), QStringList() << "|7" + d + "c2V2ZW4="
                                               << "|6" + d + "c2l4");
}

void TestRemoteInput::pollerReadsAtMost100RowsPerTick()
{
    for (int id = 1; id <= 130; ++id)
        QVERIFY(m_bed.addRow(devA, "test", "1.0", "tpchr", id, "r"));
    NimbralProcessor processor(devA);
    processor.trackSection(QStringLiteral("tpchr"), 0);
    MessageCapture capture;
    processor.slotUpdateDataTimerTimeout();
    // With ids 1 to 130 tracked from 0, the first tick stops after 100 rows at id 100, and the
    // second tick resumes at 101 for the remaining 30.
    QCOMPARE(capture.messages().size(), 100);
    QVERIFY(capture.messages().last().startsWith(QStringLiteral("|100|")));
    capture.clear();
    processor.slotUpdateDataTimerTimeout();
    QCOMPARE(capture.messages().size(), 30);
    QVERIFY(capture.messages().first().startsWith(QStringLiteral("|101|")));
}

void TestRemoteInput::pollerStopsAtTheFirstFailingSection()
{
    NimbralProcessor processor(devA);
    processor.trackSection(QStringLiteral("a"), 0);
    processor.trackSection(QStringLiteral("b"), 0);
    // With the table renamed away, every query fails.
    QVERIFY(
        m_bed.server.rootQuery(QStringLiteral("RENAME TABLE telemetry.tessaron TO telemetry.tessaron_away")));
    MessageCapture capture;
    processor.slotUpdateDataTimerTimeout();
    // The table is renamed back before any check, because a failing QCOMPARE returns at once and
    // would leave it missing for the tests that follow.
    QVERIFY(
        m_bed.server.rootQuery(QStringLiteral("RENAME TABLE telemetry.tessaron_away TO telemetry.tessaron")));
    // A single message means section b was not queried after section a failed.
    QCOMPARE(capture.messages().size(), 1);
    QVERIFY2(capture.messages().first().startsWith(QStringLiteral("Unable to exec query ")),
             qPrintable(capture.messages().first()));
}

int main(int argc, char **argv)
{
    // The application object must exist before QtTest runs the test functions.
    QApplication app(argc, argv);
    TestRemoteInput test;
    // This macro records the source directory so that QtTest can find test data relative to this
    // file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remoteinput.moc"
