/*
 * Checks the settings-change section, which turns each 12-byte record (time, parameter code, raw
 * value) into one row of the statch table. The code is looked up in the section's SpnDescription
 * list to get a name, scale, offset, unit and description. The 11-09 and 11-10 subclasses carry
 * their own lists and the base class has none. Records pass through StartProcess, one Process call
 * per record and EndProcess, either directly or through CommonSectionDb::runRecords on a container
 * built by ContainerWriter, which returns one result per record. Inserts are committed in blocks
 * of 500, and the report, the table model and GetQuery are tested as well.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"

#include "customtablemodel.h"
#include "filesection_statch.h"
#include "filesection_statch_11_09.h"
#include "filesection_statch_11_10.h"

#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

// The tests run with TZ=UTC, so the stored local times are the UTC times of the records.

namespace {

// Name of the record section inside the container; it matches the table the section writes.
const QByteArray kRecordSection("statch");

// One record: seconds since the epoch at offset 0, the parameter code at 4 and the raw value at 8,
// each a 32-bit field.
QByteArray record(quint32 seconds, quint32 code, quint32 raw)
{
    return Bytes(12).u32(0, seconds).u32(4, code).u32(8, raw);
}

// Wraps the records in a container with a TEST format section (11, 9) and one record section of
// fixed record size, by default the 12 bytes that record() produces.
QByteArray container(const QList<QByteArray> &records, quint32 recordSize = 12)
{
    return ContainerWriter()
        .formatSection("TEST", 11, 9)
        .recordSection(kRecordSection, recordSize, records)
        .bytes();
}

// The stored columns after id: RecordDate .. Desc.
QList<QVariantList> storedRows()
{
    // The id column is left out, so rows compare without depending on the ids given.
    return CommonSectionDb::rows(
        "SELECT RecordDate, RecordTime, SPN, PrmName, Value, Units, Desc FROM statch ORDER BY id");
}

// Expected row with an empty description, the common case; rows with a description are written out
// in full.
QVariantList row(const char *date, const char *time, const char *spn, const QString &name, const char *value,
                 const QString &units)
{
    return {QString(date), QString(time), QString(spn), name, QString(value), units, QString("")};
}

// Counts rows through the named connection and returns -1 when the query fails, for example while
// the table does not exist. On a second connection it sees only committed rows, which commitBlocks
// relies on.
int countRows(const QString &connection)
{
    QSqlQuery q(QSqlDatabase::database(connection));
    if (!q.exec("SELECT COUNT(*) FROM statch") || !q.next())
        return -1;
    return q.value(0).toInt();
}

// A section with a small table of its own.
class TestStatch : public FileSection_Statch
{
public:
    TestStatch() : FileSection_Statch(true)
    {
        // Value = raw times scale minus offset: A0 with raw 10, scale 1 and offset -125 stores 10
        // - (-125) = 135. Two entries share code 0x11, and ownTable shows the first wins: raw 21
        // is stored as "first", 21, "one", not as the doubled value.
        spnDescriptions << SpnDescription("L0", 0x80004C30, 0.001f, 0.0f, "m", "")
                        << SpnDescription("A0", 0x80004130, 1.0f, -125.0f, "deg", "")
                        << SpnDescription("first", 0x11, 1.0f, 0.0f, "", "one")
                        << SpnDescription("second", 0x11, 2.0f, 0.0f, "", "two");
    }
};

} // namespace

class TestFileSectionStatch : public QObject
{
    Q_OBJECT

private slots:
    void settings()
    {
        // Built with show false; the base section has no descriptions, so every code read through
        // it is Undefined.
        FileSection_Statch s(false);
        QCOMPARE(s.fileName, QString("statch"));
        QCOMPARE(s.table, QString("statch"));
        QCOMPARE(s.description, QString("Settings"));
        QCOMPARE(int(s.type), 0x141);
        QCOMPARE(s.number, 16ul);
        QCOMPARE(s.show, false);
        QVERIFY(s.spnDescriptions.isEmpty());
        QCOMPARE(s.GetItemsNames(),
                 (QStringList{"RecordDate", "RecordTime", "SPN", "PrmName", "Value", "Units", "Desc"}));
        QCOMPARE(s.GetItemsCaptions(), (QStringList{"Record Date", "Record Time", "SPN", "Param", "Value",
                                                    "Units", "Description"}));
        // Item types per column, in the order of the names above.
        const QList<int> types{4, 5, 2, 2, 0, 2, 2};
        for (int i = 0; i < s.items.size(); ++i) {
            const RecordItem &item = s.items.at(i);
            QCOMPARE(int(item.type), types.at(i));
            QVERIFY(!item.decoder);
            QCOMPARE(int(item.visibility), 0);
            QVERIFY(item.unit.isEmpty());
            QCOMPARE(item.precision, 0u);
            QCOMPARE(item.min, 0.0);
            QCOMPARE(item.max, 0.0);
            QCOMPARE(item.warn, 0.0);
        }

        // The versioned sections share the table, type and columns with the base and differ in
        // their description lists.
        FileSection_Statch_11_09 s9(true);
        QCOMPARE(s9.spnDescriptions.size(), 48);
        QCOMPARE(s9.table, QString("statch"));
        QCOMPARE(int(s9.type), 0x141);
        QCOMPARE(s9.GetItemsNames(), s.GetItemsNames());
        FileSection_Statch_11_10 s10(true);
        QCOMPARE(s10.spnDescriptions.size(), 51);
        QCOMPARE(s10.description, QString("Settings"));
    }

    void ownTable()
    {
        CommonSectionDb db;
        TestStatch s;
        // Six records: a dated L0, A0 at the epoch, an erased record with an all-ones time, an
        // unknown code, the duplicated code 0x11 and an unknown code with a large raw value. Every
        // call reports success, the erased one included, yet only five rows are stored.
        const QList<bool> results = CommonSectionDb::runRecords(
            &s, container({record(1425737109, 0x80004C30, 12345), record(0, 0x80004130, 10),
                           record(0xFFFFFFFF, 0x80004C30, 1), record(60, 0x12345, 7), record(3599, 0x11, 21),
                           record(86399, 0xABCDEF, 1234567)}));
        QCOMPARE(results, QList<bool>({true, true, true, true, true, true}));
        QCOMPARE(CommonSectionDb::columns("statch"),
                 (QStringList{"id", "RecordDate", "RecordTime", "SPN", "PrmName", "Value", "Units", "Desc"}));
        // An unknown code stores Undefined, the raw value unscaled and no units. SPN is 0x plus
        // eight lowercase hex digits, and large values keep six significant digits, so 1234567
        // becomes 1.23457e+06. RecordDate holds the ISO date and time, RecordTime the time alone.
        const QList<QVariantList> expected{
            row("2015-03-07T14:05:09", "14:05:09", "0x80004c30", "L0", "12.345", "m"),
            row("1970-01-01T00:00:00", "00:00:00", "0x80004130", "A0", "135", "deg"),
            row("1970-01-01T00:01:00", "00:01:00", "0x00012345", "Undefined", "7", ""),
            {QString("1970-01-01T00:59:59"), QString("00:59:59"), QString("0x00000011"), QString("first"),
             QString("21"), QString(""), QString("one")},
            row("1970-01-01T23:59:59", "23:59:59", "0x00abcdef", "Undefined", "1.23457e+06", "")};
        QCOMPARE(storedRows(), expected);
        // The erased record takes no id.
        QCOMPARE(CommonSectionDb::rows("SELECT id FROM statch ORDER BY id").size(), 5);
        // The last id is 5, so the ids stay consecutive across the skipped record.
        QCOMPARE(CommonSectionDb::rows("SELECT id FROM statch ORDER BY id").last().first(), QVariant(5));
    }

    void baseTableIsEmpty()
    {
        CommonSectionDb db;
        FileSection_Statch s(true);
        // With no descriptions even the L0 code is Undefined, and its raw 12345 is stored
        // unscaled.
        CommonSectionDb::runRecords(&s, container({record(0, 0x80004C30, 12345), record(0, 0x007200A5, 3)}));
        const QList<QVariantList> expected{
            row("1970-01-01T00:00:00", "00:00:00", "0x80004c30", "Undefined", "12345", ""),
            row("1970-01-01T00:00:00", "00:00:00", "0x007200a5", "Undefined", "3", "")};
        QCOMPARE(storedRows(), expected);
    }

    void emptyAndShortRecords()
    {
        CommonSectionDb db;
        TestStatch s;
        // Process is driven directly between StartProcess and EndProcess, without a container.
        // Fields are little-endian: the six-byte record starts 3C 00 00 00, which is 60 seconds,
        // and its code bytes 30 4C give 0x00004c30.
        QVERIFY(s.StartProcess());
        // An empty record is refused but does not end the run; the later records are still stored.
        QVERIFY(!s.Process(QByteArray()));
        // Six bytes: the time and half of the code; the rest reads as zero bytes.
        QVERIFY(s.Process(QByteArray::fromHex("3C000000304C")));
        // Three bytes are never an erased record.
        QVERIFY(s.Process(QByteArray::fromHex("FFFFFF")));
        QVERIFY(s.EndProcess());
        // The three-byte record's time reads as 0x00FFFFFF, 16777215 seconds, which is 1970-07-14
        // 04:20:15; with no code or value bytes, both are zero.
        const QList<QVariantList> expected{
            row("1970-01-01T00:01:00", "00:01:00", "0x00004c30", "Undefined", "0", ""),
            row("1970-07-14T04:20:15", "04:20:15", "0x00000000", "Undefined", "0", "")};
        QCOMPARE(storedRows(), expected);
    }

    // Records worked out by hand from the parameter tables.
    void parameterTables_data()
    {
        // Each row runs one record at time 0 through the 11-09 or the 11-10 section and gives the
        // expected SPN, name, value and units.
        QTest::addColumn<int>("version");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<quint32>("raw");
        QTest::addColumn<QString>("spn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("units");
        // Unit of the ampere rows, written as a Unicode escape.
        const QString a = QString::fromUtf8("\u0410");
        // 11-9
        QTest::newRow("11-9 L0") << 9 << 0x80004C30u << 12345u << "0x80004c30"
                                 << "L0"
                                 << "12.345"
                                 << "m";
        // Scale 1/128 and offset -200: 25600 / 128 - (-200) = 400.
        QTest::newRow("11-9 W1 1/128 -200") << 9 << 0x80005731u << 25600u << "0x80005731"
                                            << "W1"
                                            << "400"
                                            << "deg";
        QTest::newRow("11-9 W2 0.1 -12.5") << 9 << 0x80005732u << 125u << "0x80005732"
                                           << "W2"
                                           << "25"
                                           << "deg";
        // 1000 * 0.001 - (-32) = 33.
        QTest::newRow("11-9 H2 0.001 -32") << 9 << 0x80004832u << 1000u << "0x80004832"
                                           << "H2"
                                           << "33"
                                           << "m";
        QTest::newRow("11-9 A0 -125") << 9 << 0x80004130u << 10u << "0x80004130"
                                      << "A0"
                                      << "135"
                                      << "deg";
        QTest::newRow("11-9 A3[1]") << 9 << 0x80413301u << 0u << "0x80413301"
                                    << "A3[1]"
                                    << "125"
                                    << "deg";
        QTest::newRow("11-9 A5 no offset") << 9 << 0x80004135u << 90u << "0x80004135"
                                           << "A5"
                                           << "90"
                                           << "deg";
        QTest::newRow("11-9 TF") << 9 << 0x80005446u << 25u << "0x80005446"
                                 << "TF"
                                 << "2.5"
                                 << "";
        QTest::newRow("11-9 R5[1]") << 9 << 0x80523501u << 2500u << "0x80523501"
                                    << "R5[1]"
                                    << "2.5"
                                    << "m";
        QTest::newRow("11-9 F10 kg") << 9 << 0x8000463Au << 3000u << "0x8000463a"
                                     << "F10"
                                     << "3000"
                                     << "kg";
        QTest::newRow("11-9 DR metres") << 9 << 0x80004452u << 1500u << "0x80004452"
                                        << "DR"
                                        << "1.5"
                                        << "m";
        QTest::newRow("11-9 DR2[1] per cent") << 9 << 0x80445241u << 40u << "0x80445241"
                                              << "DR2[1]"
                                              << "40"
                                              << "%";
        QTest::newRow("11-9 DW degrees") << 9 << 0x80004457u << 5u << "0x80004457"
                                         << "DW"
                                         << "130"
                                         << "deg";
        QTest::newRow("11-9 DA1") << 9 << 0x80444101u << 25u << "0x80444101"
                                  << "DA1"
                                  << "150"
                                  << "deg";
        QTest::newRow("11-9 RPM") << 9 << 0x8052504Du << 1500u << "0x8052504d"
                                  << "RPM"
                                  << "1500"
                                  << "";
        // The 11-09 table lists the FRQ code as LCK with no scaling; under 11-10 the same code is
        // FRQ, and 6400 is stored as 50 Hz.
        QTest::newRow("11-9 LCK carries the FRQ code") << 9 << 0x80465251u << 6400u << "0x80465251"
                                                       << "LCK"
                                                       << "6400"
                                                       << "";
        // A code missing from a table stores Undefined and the raw value, as in the base section.
        QTest::newRow("11-9 lacks 0x80004C32") << 9 << 0x80004C32u << 77u << "0x80004c32"
                                               << "Undefined"
                                               << "77"
                                               << "";
        QTest::newRow("11-9 lacks 0x007200A5") << 9 << 0x007200A5u << 5u << "0x007200a5"
                                               << "Undefined"
                                               << "5"
                                               << "";
        // 11-10
        QTest::newRow("11-10 L0 new code") << 10 << 0x007200A5u << 12345u << "0x007200a5"
                                           << "L0"
                                           << "12.345"
                                           << "m";
        QTest::newRow("11-10 old L0 code") << 10 << 0x80004C30u << 12345u << "0x80004c30"
                                           << "Undefined"
                                           << "12345"
                                           << "";
        // Two codes map to L1, and both scale by 0.001 in these rows.
        QTest::newRow("11-10 L1 first") << 10 << 0x80004C31u << 1000u << "0x80004c31"
                                        << "L1"
                                        << "1"
                                        << "m";
        QTest::newRow("11-10 L1 second") << 10 << 0x80004C32u << 2000u << "0x80004c32"
                                         << "L1"
                                         << "2"
                                         << "m";
        QTest::newRow("11-10 FRQ") << 10 << 0x80465251u << 6400u << "0x80465251"
                                   << "FRQ"
                                   << "50"
                                   << "Hz";
        // Under 11-10, DR and DW are unscaled per-cent values, while 11-09 gives DR in metres and
        // DW in degrees.
        QTest::newRow("11-10 DR per cent") << 10 << 0x80004452u << 55u << "0x80004452"
                                           << "DR"
                                           << "55"
                                           << "%";
        QTest::newRow("11-10 DW per cent") << 10 << 0x80004457u << 5u << "0x80004457"
                                           << "DW"
                                           << "5"
                                           << "%";
        QTest::newRow("11-10 F8 no unit") << 10 << 0x80004638u << 12u << "0x80004638"
                                          << "F8"
                                          << "12"
                                          << "";
        QTest::newRow("11-10 W1") << 10 << 0x80005731u << 25600u << "0x80005731"
                                  << "W1"
                                  << "400"
                                  << "deg";
        QTest::newRow("11-10 R2") << 10 << 0x80005232u << 500u << "0x80005232"
                                  << "R2"
                                  << "32.5"
                                  << "m";
        QTest::newRow("11-10 I11 amperes") << 10 << 0x80493031u << 1500u << "0x80493031"
                                           << "I11"
                                           << "1.5" << a;
        QTest::newRow("11-10 I62 amperes") << 10 << 0x80493532u << 250u << "0x80493532"
                                           << "I62"
                                           << "0.25" << a;
        QTest::newRow("11-10 I13 A/s") << 10 << 0x80493033u << 2000u << "0x80493033"
                                       << "I13"
                                       << "2"
                                       << "A/s";
        QTest::newRow("11-10 I64 A/s") << 10 << 0x80493534u << 1u << "0x80493534"
                                       << "I64"
                                       << "0.001"
                                       << "A/s";
        // Scale 1 and offset 0, like the 11-9 row: the value follows the raw value.
        QTest::newRow("11-10 RPM follows raw") << 10 << 0x8052504Du << 1500u << "0x8052504d"
                                               << "RPM"
                                               << "1500"
                                               << "";
        QTest::newRow("11-10 RPM zero") << 10 << 0x8052504Du << 0u << "0x8052504d"
                                        << "RPM"
                                        << "0"
                                        << "";
    }

    void parameterTables()
    {
        QFETCH(int, version);
        QFETCH(quint32, code);
        QFETCH(quint32, raw);
        QFETCH(QString, spn);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, units);
        CommonSectionDb db;
        std::unique_ptr<FileSection_Statch> s;
        // Version 9 selects the 11-09 section; any other value selects the 11-10 one.
        if (version == 9)
            s.reset(new FileSection_Statch_11_09(true));
        else
            s.reset(new FileSection_Statch_11_10(true));
        // One record at time 0, so the stored date and time are the epoch.
        const QList<bool> results = CommonSectionDb::runRecords(s.get(), container({record(0, code, raw)}));
        QCOMPARE(results, QList<bool>{true});
        const QList<QVariantList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0), (QVariantList{QString("1970-01-01T00:00:00"), QString("00:00:00"), spn, name,
                                           value, units, QString("")}));
    }

    // Before the 501st and the 1001st record the open block is committed.
    void commitBlocks()
    {
        CommonSectionDb db;
        // A second SQLite connection on the same file sees only committed rows, so its count shows
        // when each block is committed.
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        reader.setDatabaseName(db.path());
        QVERIFY(reader.open());
        {
            // The section lives inside this block, so it is destroyed before the reader connection
            // is closed and removed.
            FileSection_Statch s(true);
            QVERIFY(s.StartProcess());
            for (int i = 0; i < 500; ++i)
                QVERIFY(s.Process(record(quint32(i), 1, quint32(i))));
            // 500 records are still one open block, so nothing is visible to the reader yet.
            QCOMPARE(countRows("reader"), 0);
            // The 501st call commits the first 500 before adding its own record to a new block.
            QVERIFY(s.Process(record(500, 1, 500)));
            QCOMPARE(countRows("reader"), 500);
            for (int i = 501; i < 1000; ++i)
                QVERIFY(s.Process(record(quint32(i), 1, quint32(i))));
            QCOMPARE(countRows("reader"), 500);
            QVERIFY(s.Process(record(1000, 1, 1000)));
            QCOMPARE(countRows("reader"), 1000);
            // EndProcess commits the last open block, here holding only the 1001st record.
            QVERIFY(s.EndProcess());
            QCOMPARE(countRows("reader"), 1001);
        }
        reader.close();
        // The handle is dropped before removeDatabase, which Qt warns about while a QSqlDatabase
        // copy still refers to the connection.
        reader = QSqlDatabase();
        QSqlDatabase::removeDatabase("reader");
    }

    // A block commit that fails stops the section and fails the run, even when the
    // last commit then succeeds: the records after the block were never stored.
    void lostBlockFailsTheRun()
    {
        CommonSectionDb db;
        QSqlQuery sql;
        // A deferred foreign key makes COMMIT itself fail, as a full disk would.
        QVERIFY(sql.exec("PRAGMA foreign_keys = ON"));
        QVERIFY(sql.exec("CREATE TABLE parent (code TEXT PRIMARY KEY)"));
        // The section writes into this pre-made table. Each SPN must name a parent row, and with
        // the check deferred the inserts pass and only COMMIT fails while parent is empty.
        QVERIFY(sql.exec(
            "CREATE TABLE statch (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, RecordDate, RecordTime, "
            "SPN REFERENCES parent(code) DEFERRABLE INITIALLY DEFERRED, PrmName, Value, Units, Desc)"));
        FileSection_Statch s(true);
        QVERIFY(s.StartProcess());
        for (int i = 0; i < 500; ++i)
            QVERIFY(s.Process(record(quint32(i), 1, 0)));
        // The 501st call tries to commit the first block, fails, and returns false.
        QVERIFY(!s.Process(record(500, 1, 0)));
        // The parent row lets the final commit pass; the lost block still fails the run.
        QVERIFY(sql.exec("INSERT INTO parent VALUES ('0x00000001')"));
        QVERIFY(!s.EndProcess());
        // Only the 500 records of the failed block end up stored; the 501st is absent.
        QCOMPARE(countRows(QSqlDatabase::defaultConnection), 500);
    }

    void model()
    {
        CommonSectionDb db;
        TestStatch s;
        CommonSectionDb::runRecords(&s, container({record(1425737109, 0x80004C30, 12345)}));
        // GetModel returns a CustomTableModel owned by the caller that reads the section's table
        // and points at the section's own items list.
        std::unique_ptr<CustomTableModel> m(s.GetModel());
        QVERIFY(m);
        QCOMPARE(m->table, QString("statch"));
        QVERIFY(m->items == &s.items);
        QCOMPARE(m->rowCount(), 1);
        // Eight columns: id plus the seven items, so each item column sits one to the right.
        // Header 4 is the fourth item's caption, Param, and cell 3 holds the SPN.
        QCOMPARE(m->columnCount(), 8);
        QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QString("Param"));
        QCOMPARE(m->index(0, 3).data().toString(), QString("0x80004c30"));
        QCOMPARE(m->index(0, 4).data().toString(), QString("L0"));
    }

    // The settings are chosen for a report without a range or columns (they have no time table):
    // the report lists every row, dated or not, with the fields the tab shows.
    void reportListsEveryRow()
    {
        CommonSectionDb db;
        FileSection_Statch_11_09 s(true);
        QList<QByteArray> records;
        // Nine changes a day apart from 1970-01-02.
        for (quint32 day = 1; day <= 9; ++day)
            records << record(day * 86400, 0x80004C30, 1000 * day);
        CommonSectionDb::runRecords(&s, container(records));
        // The hidden Desc drops out of the report; it is shown again right after, so the items end
        // as they began.
        FindItem(s.items, "Desc")->visibility = RecordItem::Hidden;
        const QStringList report = s.GetReport(ReportParams());
        FindItem(s.items, "Desc")->visibility = RecordItem::Shown;
        QCOMPARE(report.first(), QString("<H2 ALIGN=CENTER>Settings</H2>"));
        const QString all = report.join('\n');
        // One header row plus one row per record.
        QCOMPARE(all.count("<TR"), 1 + 9);
        for (const char *caption : {"Record Date", "Record Time", "SPN", "Param", "Value", "Units"})
            QVERIFY2(all.contains(QString(">%1<").arg(caption)), caption);
        QVERIFY(!all.contains(">Description<"));
        for (int day = 1; day <= 9; ++day) {
            // Dates print as a two-digit day, the short month and the year, and values with two
            // decimals, so day 3 gives 04 Jan 1970 and 3.00.
            QVERIFY2(all.contains(QString("<TD NOWRAP>%1 Jan 1970</TD>").arg(day + 1, 2, 10, QChar('0'))),
                     qPrintable(all));
            QVERIFY(all.contains(QString("<TD>%1.00</TD>").arg(day)));
        }
        QCOMPARE(all.count("<TD>L0</TD>"), 9);
    }

    // GetQuery runs on its own query: the prepared insert keeps working afterwards.
    void getQueryLeavesInsertAlone()
    {
        CommonSectionDb db;
        TestStatch s;
        QVERIFY(s.StartProcess());
        QVERIFY(s.Process(record(0, 0x80004C30, 1000)));

        // With every item shown, GetQuery returns a single column, the id.
        QSqlQuery idsOnly = s.GetQuery("statch");
        QVERIFY(idsOnly.isActive());
        QCOMPARE(idsOnly.record().count(), 1);

        FindItem(s.items, "Desc")->visibility = RecordItem::Hidden;
        FindItem(s.items, "Units")->visibility = RecordItem::Hidden;
        QSqlQuery hidden = s.GetQuery("statch");
        // The row added above is visible even before EndProcess, because the query runs on the
        // same connection inside the open block.
        QVERIFY(hidden.next());
        // Hiding two items adds their columns after id in item order, giving id, Units and Desc:
        // 1, m and the empty description.
        QCOMPARE(hidden.record().count(), 3);
        QCOMPARE(hidden.value(0).toInt(), 1);
        QCOMPARE(hidden.value(1).toString(), QString("m"));
        QCOMPARE(hidden.value(2).toString(), QString(""));
        // Both queries are released before processing goes on.
        hidden = QSqlQuery();
        idsOnly = QSqlQuery();

        // The insert still works: the second record, A0 with raw 10, is stored as 135 after L0's
        // 1.
        QVERIFY(s.Process(record(1, 0x80004130, 10)));
        QVERIFY(s.EndProcess());
        QCOMPARE(CommonSectionDb::rows("SELECT PrmName, Value FROM statch ORDER BY id"),
                 (QList<QVariantList>{{QString("L0"), QString("1")}, {QString("A0"), QString("135")}}));
    }
};

int main(int argc, char **argv)
{
    // Set before the application object is built, so every later date conversion uses it.
    qputenv("TZ", "UTC");
    QGuiApplication app(argc, argv);
    TestFileSectionStatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesection_statch.moc"
