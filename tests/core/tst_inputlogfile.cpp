/*
 * Checks InputLogFile, a reader for a container made of a seven-byte signature followed by named
 * sections. Each section is a one-byte name length, the name, a 32-bit little-endian size and that
 * many data bytes. ContainerWriter builds the test files, and openBytes writes each one under a
 * fresh name before opening it. Lookups scan from the signature every time and stop at the first
 * matching name or at a malformed head. Record sections add a head of record size R and count C,
 * after which readNextRecord hands out records while recordsLeft counts down. Failures show up as
 * empty results, false returns and messages that the tests match exactly.
 */
#include "containerwriter.h"
#include "inputlogfile.h"
#include "messagecapture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Encodes v least significant byte first, the order the container's size fields use; le32(4) is 04
// 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// The explicit length of seven keeps the trailing zero byte, which the constructor that takes a
// plain C string would stop at.
QByteArray magic()
{
    return QByteArray("QORZKT\0", 7);
}

// Four records of four bytes: 00 00 00 00, 01 01 01 01, ...
QList<QByteArray> records(int count, int size = 4)
{
    QList<QByteArray> list;
    // Record i is filled with the byte i, so the records differ and their order shows in the data.
    for (int i = 0; i < count; ++i)
        list << QByteArray(size, char(i));
    return list;
}

} // namespace

class TestInputLogFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir scratch;
    // Each test file takes the next counter value in its name, so no two files share a name;
    // closeAndReopen rebuilds the last name from it.
    int fileCounter = 0;

    // Writes the bytes to a fresh file and opens it through the reader.
    bool openBytes(InputLogFile &input, const QByteArray &bytes)
    {
        const QString path = scratch.filePath(QStringLiteral("log%1.zkt").arg(++fileCounter));
        QFile f(path);
        // A short write or a failed create returns false before the reader is given the name.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        input.setFileName(path);
        return input.open();
    }

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    // A reader with no file name has zeroed record counters, yields empty records and cannot open.
    void constructedEmpty()
    {
        InputLogFile input;
        QVERIFY(input.fileName().isEmpty());
        QCOMPARE(input.recordSize, 0u);
        QCOMPARE(input.recordsLeft, 0u);
        QVERIFY(!input.hasMoreRecords());
        QVERIFY(!input.hasNewData());
        QVERIFY(input.readNextRecord().isEmpty());
        QVERIFY(!input.open()); // no file name
    }

    // Validity needs the exact seven signature bytes at the start; bytes after them, such as a
    // section, do not matter. A missing zero byte, other letter case or fewer bytes fail, and an
    // empty file still opens but is not valid.
    void isValid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("magic only") << magic() << true;
        QTest::newRow("with a section") << ContainerWriter().section("a", "xy").bytes() << true;
        QTest::newRow("no zero byte") << QByteArray("QORZKTX") << false;
        QTest::newRow("wrong case") << QByteArray("qorzkt\0", 7) << false;
        QTest::newRow("too short") << QByteArray("QORZK") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void isValid()
    {
        QFETCH(QByteArray, bytes);
        InputLogFile input;
        QVERIFY(openBytes(input, bytes));
        QTEST(input.isValid(), "valid");
    }

    void readSections()
    {
        ContainerWriter w;
        w.section("first", "12345")
            .formatSection("OHM", 22, 3)
            .section("empty", QByteArray())
            .section("last", "Z");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QCOMPARE(input.readSection("first"), QByteArray("12345"));
        QCOMPARE(input.readSection("last"), QByteArray("Z"));
        // Lookups rescan from the start, in any order.
        const QByteArray format = input.readSection("format");
        // formatSection gives 36 bytes: the text at the start, and in the last four its two
        // numbers as 16-bit little-endian values, 0x16 being 22.
        QCOMPARE(format.size(), 36);
        QCOMPARE(format.left(3), QByteArray("OHM"));
        QCOMPARE(format.mid(32), QByteArray("\x16\x00\x03\x00", 4));
        QVERIFY(input.readSection("empty").isEmpty());
        QVERIFY(input.readSection("missing").isEmpty());
        // Names must match exactly: case and length both count, so a prefix of a name finds
        // nothing.
        QVERIFY(input.readSection("FIRST").isEmpty());
        QVERIFY(input.readSection("firs").isEmpty());
        unsigned int size = 99;
        // findSection reports the section's size through its pointer, here 0 for the empty
        // section.
        QVERIFY(input.findSection("empty", &size));
        QCOMPARE(size, 0u);
        QVERIFY(input.findSection("first", &size));
        QCOMPARE(size, 5u);
        // findSection leaves the position at the section's data: 7 signature bytes, 1 length byte,
        // 5 name bytes and 4 size bytes make 17.
        QCOMPARE(input.pos(), qint64(7 + 1 + 5 + 4));
    }

    // With two sections named format, the scan stops at the first.
    void duplicateNamesReadTheFirst()
    {
        ContainerWriter w;
        w.formatSection("FIRST", 1, 1).formatSection("SECOND", 2, 2);
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QCOMPARE(input.readSection("format").left(5), QByteArray("FIRST"));
    }

    // The name is declared four bytes long, a, b, a zero byte and x, but is compared only up to
    // the zero byte, so it answers to ab.
    void nameEndsAtZeroByte()
    {
        ContainerWriter w;
        w.raw(QByteArray("\x04"
                         "ab\0x",
                         5))
            .raw(le32(2))
            .raw("OK");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QCOMPARE(input.readSection("ab"), QByteArray("OK"));
    }

    // With only the signature, the not-found message lists no names.
    void emptyContainer()
    {
        InputLogFile input;
        QVERIFY(openBytes(input, magic()));
        QTest::ignoreMessage(QtDebugMsg, "format not found, file sections are ");
        QVERIFY(input.readSection("format").isEmpty());
    }

    // Each section passed during the scan is logged. For a, the head ends at offset 13 (7 + 1 + 1
    // + 4), the data is 1 byte, and 10 bytes remain of the 23-byte file. The final message lists
    // every name seen.
    void notFoundListsTheNames()
    {
        ContainerWriter w;
        w.section("a", "1").section("bb", "22");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression("^item_name = a; name_len = 1; offset = 13, tail size = 1; bytes_aval = 10$"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^item_name = bb;"));
        QTest::ignoreMessage(QtDebugMsg, "c not found, file sections are a, bb");
        QVERIFY(input.readSection("c").isEmpty());
    }

    // A zero name length ends the scan, whatever follows.
    void zeroNameLength()
    {
        ContainerWriter w;
        w.section("a", "1").raw(QByteArray(1, '\0')).section("b", "2");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        // The lookup for a finds it before reaching the zero byte, so only the names after that
        // byte are lost.
        QCOMPARE(input.readSection("a"), QByteArray("1"));
        QTest::ignoreMessage(QtDebugMsg, "Section name lenght = 0!");
        QVERIFY(input.readSection("b").isEmpty());
    }

    // A declared size beyond the file: that lookup and every later one fail,
    // without a "not found" message.
    void oversizeSection()
    {
        ContainerWriter w;
        w.section("a", "1")
            .raw(QByteArray("\x03"
                            "big",
                            4))
            .raw(le32(100))
            .raw("tiny")
            .section("c", "3");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QCOMPARE(input.readSection("a"), QByteArray("1"));
        MessageCapture log;
        QVERIFY(input.readSection("big").isEmpty());
        QVERIFY(input.readSection("c").isEmpty());
        // Neither failed lookup says not found or logs c's head, since the scan never gets past
        // big's size.
        QVERIFY(!log.contains("not found"));
        QVERIFY(!log.contains("item_name = c"));
    }

    // Heads that the file ends inside: a name declared five bytes long with only two present, and
    // a one-byte name followed by just two of its four size bytes.
    void truncatedHeads_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("name cut") << QByteArray("\x05"
                                                "ab",
                                                3);
        QTest::newRow("size cut") << QByteArray("\x01"
                                                "x"
                                                "\x02\x00",
                                                4);
    }
    void truncatedHeads()
    {
        QFETCH(QByteArray, tail);
        InputLogFile input;
        QVERIFY(openBytes(input, magic() + tail));
        // Both lookups fail, including abcde, whose length matches the declared five.
        QVERIFY(input.readSection("x").isEmpty());
        QVERIFY(input.readSection("abcde").isEmpty());
    }

    // A size above what a byte array holds fails the lookup cleanly.
    void hugeSectionSize()
    {
        ContainerWriter w;
        w.raw(QByteArray("\x01"
                         "h",
                         2))
            .raw(le32(0xFFFFFFF0u))
            .raw("data");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        // 0xFFFFFFF0 exceeds both the file and what a QByteArray holds, and the lookup fails both
        // when it returns a byte array and when it fills a buffer.
        QVERIFY(input.readSection("h").isEmpty());
        char buffer[4];
        QVERIFY(!input.readSection("h", buffer, 4));
    }

    // The buffer form succeeds only when the section's size equals the asked size exactly; any
    // other size logs the corrupted message naming both sizes.
    void readSectionIntoBuffer_data()
    {
        QTest::addColumn<int>("sectionSize");
        QTest::addColumn<int>("askSize");
        QTest::addColumn<bool>("result");
        QTest::newRow("exact") << 36 << 36 << true;
        QTest::newRow("larger section") << 40 << 36 << false;
        QTest::newRow("smaller section") << 30 << 36 << false;
        QTest::newRow("empty") << 0 << 0 << true;
    }
    void readSectionIntoBuffer()
    {
        QFETCH(int, sectionSize);
        QFETCH(int, askSize);
        QFETCH(bool, result);
        QByteArray data(sectionSize, '\0');
        for (int i = 0; i < sectionSize; ++i)
            data[i] = char(i + 1);
        ContainerWriter w;
        w.section("format", data);
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        // One guard byte past the asked size must stay 0x7F, which shows the read writes nothing
        // beyond askSize bytes.
        QByteArray buffer(askSize + 1, '\x7F');
        if (!result) {
            QTest::ignoreMessage(QtDebugMsg,
                                 qPrintable(QStringLiteral("Section format corrupted: %1 size instead of %2")
                                                .arg(sectionSize)
                                                .arg(askSize)));
        }
        QCOMPARE(input.readSection("format", buffer.data(), askSize), result);
        if (result)
            QCOMPARE(buffer.left(askSize), data);
        QCOMPARE(buffer.at(askSize), '\x7F');
        // A missing section fails the buffer form too.
        QVERIFY(!input.readSection("missing", buffer.data(), askSize));
    }

    // readSectionHead copies the first bytes of a section, reports in rest how many bytes remain,
    // and leaves the position right after the head. Here the section is 10 bytes and the head 4,
    // so rest is 6 and the next read gives 45.
    void readSectionHead()
    {
        ContainerWriter w;
        w.section("s", "0123456789");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        char head[4];
        unsigned int rest = 77;
        QVERIFY(input.readSectionHead("s", head, 4, &rest));
        QCOMPARE(QByteArray(head, 4), QByteArray("0123"));
        QCOMPARE(rest, 6u);
        QCOMPARE(input.read(2), QByteArray("45"));
        char big[11];
        // A head longer than the section fails and sets rest to 0; the rest pointer may be null.
        QVERIFY(!input.readSectionHead("s", big, 11, &rest));
        QCOMPARE(rest, 0u);
        QVERIFY(input.readSectionHead("s", big, 10, nullptr));
        QVERIFY(!input.readSectionHead("t", big, 1, &rest));
    }

    // R, C and the data bytes after the head; what the reader delivers.
    void recordSections_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("count");
        QTest::addColumn<int>("delivered");
        QTest::addColumn<bool>("corruption");
        QByteArray four;
        for (const QByteArray &r : records(4))
            four += r;
        QTest::newRow("four whole") << le32(4) + le32(4) + four << true << 4u << 4u << 4 << false;
        QTest::newRow("no records") << le32(4) + le32(0) << true << 4u << 0u << 0 << false;
        // R 4 and C 10 claim 40 bytes but only 30 follow, so the count is clamped to 30 / 4 = 7
        // whole records, with a corruption warning.
        QTest::newRow("R 4 C 10 with 30 bytes")
            << le32(4) + le32(10) + QByteArray(30, 'r') << true << 4u << 7u << 7 << true;
        // Eleven bytes hold two records of four, and the three spare bytes pass without a warning.
        QTest::newRow("bytes after the last record ignored")
            << le32(4) + le32(2) + QByteArray(11, 'r') << true << 4u << 2u << 2 << false;
        // 0x10000 × 0x10001 does not fit in 32 bits; the 8 data bytes hold 0 whole records, so the
        // count becomes 0 with a warning while R is kept.
        QTest::newRow("R x C overflows 32 bits")
            << le32(0x10000) + le32(0x10001) + QByteArray(8, 'r') << true << 0x10000u << 0u << 0 << true;
        // A zero record size fails the open, and so does data shorter than the eight-byte head.
        QTest::newRow("R 0") << le32(0) + le32(5) + QByteArray(8, 'r') << false << 0u << 0u << 0 << false;
        QTest::newRow("head cut") << le32(4) + QByteArray(2, 'r') << false << 0u << 0u << 0 << false;
    }
    void recordSections()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, opened);
        QFETCH(int, delivered);
        QFETCH(bool, corruption);
        ContainerWriter w;
        // The after section makes the file go on past tpchr. The R 4 C 10 row still ends at 7
        // records, so only the section's own size bounds its records.
        w.section("tpchr", data).section("after", "A");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        // The out values start at 123 and 456, so the test can see that a failed open leaves them
        // untouched.
        unsigned int size = 123, count = 456;
        MessageCapture log;
        const bool result = input.openRecordSection("tpchr", false, &size, &count);
        QCOMPARE(log.messages().contains("File data corruption"), corruption);
        QCOMPARE(result, opened);
        if (!opened) {
            QCOMPARE(size, 123u);
            QCOMPARE(count, 456u);
            return;
        }
        QTEST(size, "size");
        QTEST(count, "count");
        QTEST(input.recordSize, "size");
        QTEST(input.recordsLeft, "count");
        // Every delivered record must be exactly R bytes long; once hasMoreRecords is false,
        // readNextRecord gives an empty record.
        int got = 0;
        while (input.hasMoreRecords()) {
            const QByteArray record = input.readNextRecord();
            QCOMPARE(record.size(), int(size));
            ++got;
        }
        QCOMPARE(got, delivered);
        QVERIFY(input.readNextRecord().isEmpty());
    }

    // Records come back in order, and hasMoreRecords turns false after the last one.
    void recordContents()
    {
        ContainerWriter w;
        w.recordSection("tp", 3, {QByteArray("abc"), QByteArray("def")});
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QVERIFY(input.openRecordSection("tp", true, nullptr, nullptr));
        QCOMPARE(input.readNextRecord(), QByteArray("abc"));
        QVERIFY(input.hasMoreRecords());
        QCOMPARE(input.readNextRecord(), QByteArray("def"));
        QVERIFY(!input.hasMoreRecords());
    }

    // R = 0 leaves the previous section's counters as they were.
    void zeroRecordSizeKeepsState()
    {
        ContainerWriter w;
        w.recordSection("good", 2, records(3, 2)).recordSection("zero", 0, {}, 5);
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        // The good section sets R 2 with three records; the zero section's failed open must leave
        // both values as they are.
        QVERIFY(input.openRecordSection("good", false, nullptr, nullptr));
        QCOMPARE(input.recordsLeft, 3u);
        QVERIFY(!input.openRecordSection("zero", false, nullptr, nullptr));
        QCOMPARE(input.recordsLeft, 3u);
        QCOMPARE(input.recordSize, 2u);
    }

    // The file ends inside the last record and the section's size says so:
    // the count is clamped to the whole records.
    void truncatedLastRecord()
    {
        // Built by hand so that the section's size says 18 bytes (the 8-byte head and 10 data
        // bytes), while R 4 and C 3 claim 12 data bytes; 10 / 4 gives 2 whole records.
        QByteArray bytes = magic();
        bytes += QByteArray("\x02"
                            "rs",
                            3) +
                 le32(8 + 10) + le32(4) + le32(3);
        bytes += QByteArray("AAAABBBBCC");
        InputLogFile input;
        QVERIFY(openBytes(input, bytes));
        QTest::ignoreMessage(QtWarningMsg, "File data corruption");
        unsigned int count = 0;
        QVERIFY(input.openRecordSection("rs", false, nullptr, &count));
        QCOMPARE(count, 2u);
        QCOMPARE(input.readNextRecord(), QByteArray("AAAA"));
        QCOMPARE(input.readNextRecord(), QByteArray("BBBB"));
        QVERIFY(!input.hasMoreRecords());
    }

    // A record that the file cannot complete is delivered empty.
    void shortReadGivesEmptyRecord()
    {
        ContainerWriter w;
        w.recordSection("rs", 4, {QByteArray("AAAA"), QByteArray("BBBB"), QByteArray("CCCC")});
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        QVERIFY(input.openRecordSection("rs", false, nullptr, nullptr));
        QCOMPARE(input.readNextRecord(), QByteArray("AAAA"));
        // After AAAA, seeking two bytes before the end leaves too few bytes for a record; the
        // failed read returns empty but still counts recordsLeft down from 2 to 1.
        QVERIFY(input.seek(input.size() - 2));
        QVERIFY(input.readNextRecord().isEmpty());
        QCOMPARE(input.recordsLeft, 1u);
    }

    // The file keeps its name while it is open on its handle (messages name it) and once closed.
    void closeAndReopen()
    {
        // The reader is used as a QFile for its name and through AbstractConverterInput for close,
        // open and lookup; reopening through the base gives read-only mode, and lookups work
        // again.
        ContainerWriter w;
        w.section("a", "1");
        InputLogFile input;
        QVERIFY(openBytes(input, w.bytes()));
        const QString name = scratch.filePath(QStringLiteral("log%1.zkt").arg(fileCounter));
        const QFile &file = input;
        QCOMPARE(file.fileName(), name);
        AbstractConverterInput *source = &input;
        source->close();
        QVERIFY(!input.isOpen());
        QVERIFY(source->open());
        QVERIFY(input.openMode() == QIODevice::ReadOnly);
        QCOMPARE(file.fileName(), name);
        QCOMPARE(source->readSection("a"), QByteArray("1"));
    }

    // Opening a file that does not exist fails and leaves an error description.
    void missingFile()
    {
        InputLogFile input;
        input.setFileName(scratch.filePath("absent.zkt"));
        QVERIFY(!input.open());
        QVERIFY(!input.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInputLogFile)
#include "tst_inputlogfile.moc"
