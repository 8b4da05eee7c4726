/*
 * Checks how FileSection_Records turns fixed-size binary records into one text row each, in a
 * table named after the section, marks rows with remarks from event rules, and reports or models
 * chosen rows. A run is StartProcess, one Process call per record, then EndProcess. During the run
 * rows are committed in blocks of 500, the rest at its end, and ProcessEvents is called
 * afterwards. TestRecords supplies an 8-byte layout read by the decoders below, a static field
 * list and a validation hook. The EventCondGroup holding the rules is either the section's own or
 * one borrowed from the caller.
 */
#include "containerwriter.h"
#include "dbquery.h"
#include "eventcondgroup.h"
#include "filesection_records.h"
#include "inputlogfile.h"
#include "sectiontestdb.h"
#include "tablemodel.h"

#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Every decoded date and time is this base plus a number of seconds, so dateText and timeText
// rebuild the expected strings from the same offset.
const QDateTime kBase(QDate(2015, 6, 26), QTime(10, 0, 0));

// Test records of 8 bytes: uint32 seconds after kBase at 0, int16 load in
// thousandths at 4, three state bits in byte 6 (bit 0 first), a flag byte at 7.
QVariant decodeDate(const void *r)
{
    // The Date field gets the whole QDateTime and the Time field only its time part, both from the
    // same four bytes.
    return kBase.addSecs(qFromLittleEndian<quint32>(static_cast<const uchar *>(r)));
}

QVariant decodeTime(const void *r)
{
    return kBase.addSecs(qFromLittleEndian<quint32>(static_cast<const uchar *>(r))).time();
}

QVariant decodeLoad(const void *r)
{
    // Load is held in thousandths: 12345 becomes 12.345, and -1500 becomes -1.5.
    return qFromLittleEndian<qint16>(static_cast<const uchar *>(r) + 4) / 1000.0;
}

QVariant decodeState(const void *r)
{
    // Writes bits 0, 1 and 2 as digits in that order, lowest bit first: state 1 gives 100 and
    // state 4 gives 001, so the string is not the binary number written out.
    const uchar byte = static_cast<const uchar *>(r)[6];
    QString text;
    for (int bit = 0; bit < 3; ++bit)
        AppendNumber(text, (byte >> bit) & 1u);
    return text;
}

QList<RecordItem> testItems()
{
    // This order is the table's column order after id; the section appends Remark after State.
    return {RecordItem(RecordItem::Date, "RecordDate", "Date", "", decodeDate),
            RecordItem(RecordItem::Time, "RecordTime", "Time", "", decodeTime),
            RecordItem(RecordItem::Number, "Mz", "Load", "t", 1, decodeLoad),
            RecordItem(RecordItem::StateDigits, "State", "State", {"0 = off", "1 = on"}, {"a", "b", "c"},
                       decodeState)};
}

QByteArray rec(quint32 secs, qint16 load = 0, quint8 state = 0, quint8 flag = 0)
{
    // The defaults give load 0, state 0 and flag 0, a record that DataValidation accepts.
    return Bytes(8).u32(0, secs).i16(4, load).u8(6, state).u8(7, flag);
}

class TestRecords : public FileSection_Records
{
public:
    // All instances take their fields from the one static list, and reach 8 is the record length
    // the decoders cover; the name and group arguments let several sections share one
    // EventCondGroup.
    explicit TestRecords(const QString &name = "tpchr", EventCondGroup *group = nullptr)
        : FileSection_Records(name, "Records", &list(), group, true)
    {
        reach = 8;
    }
    // Records whose flag byte is 1 are rejected.
    bool DataValidation(const QByteArray &record) override { return record.size() < 8 || record.at(7) != 1; }
    // A function-local static: built on the first call and handed by pointer to every TestRecords.
    static QList<RecordItem> &list()
    {
        static QList<RecordItem> items = testItems();
        return items;
    }
};

bool runRecords(FileSection_Records &section, const QList<QByteArray> &records)
{
    // EndProcess is called even after a failed record, so the run is always ended. Process comes
    // before && ok so that a failure does not skip the later records. The result is true only if
    // the start, every record and the end all succeed.
    bool ok = section.StartProcess();
    for (const QByteArray &r : records)
        ok = section.Process(r) && ok;
    return section.EndProcess() && ok;
}

QString dateText(int secs)
{
    return kBase.addSecs(secs).toString(Qt::ISODate);
}

QString timeText(int secs)
{
    return kBase.addSecs(secs).time().toString(Qt::ISODate);
}

// Rows visible to a second connection: what has been committed.
int committedRows(const QString &path, const QString &table)
{
    // -1 means the probe could not open the file or count the table, as when the table does not
    // exist yet.
    int count = -1;
    {
        // A second named SQLite connection sees only committed rows, which is what the
        // block-commit checks measure. The inner scope destroys probe and query before
        // removeDatabase, since Qt warns about removing a connection that is still in use.
        QSqlDatabase probe = QSqlDatabase::addDatabase("QSQLITE", "probe");
        probe.setDatabaseName(path);
        if (probe.open()) {
            QSqlQuery query(probe);
            if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("probe");
    return count;
}

} // namespace

class TestFileSectionRecords : public QObject
{
    Q_OBJECT

private slots:
    void plainConstructor();
    void namedConstructors_data();
    void namedConstructors();
    void remarkFieldIsNullText();
    void remarkNotAddedTwice();
    void runStoresTextRows();
    void emptyRecordIsRefused();
    void shortRecordsAreZeroFilled();
    void rejectedRecordIsSkipped();
    void recordsFromContainerFile();
    void commitsInBlocksOf500_data();
    void commitsInBlocksOf500();
    void failedCommitFailsTheRun_data();
    void failedCommitFailsTheRun();
    void processEventsWritesRemarks();
    void processEventsAcrossBlocks_data();
    void processEventsAcrossBlocks();
    void processEventsWithoutRulesTouchesNothing();
    void processEventsOnEmptyOrMissingTable();
    void sharedGroupWritesEachOwnTable();
    void getQueryIncludesBothEnds();
    void reportOfTimeRange();
    void reportOfEmptyRange();
    void reportHandedOverInThousands();
    void reportWithoutDateCondition();
    void modelIsTableModel();
};

// A plain section has no fields, and no Remark until AddRemarkRecordItem adds one. It holds an
// empty EventCondGroup of its own rather than a null pointer, and number and recordCounter start
// at 0.
void TestFileSectionRecords::plainConstructor()
{
    FileSection_Records section(false);
    QCOMPARE(int(section.type), 0xA1);
    QCOMPARE(section.fileName, QStringLiteral("EmptySection"));
    QCOMPARE(section.table, QStringLiteral("EmptySection"));
    QVERIFY(section.items.isEmpty());
    QVERIFY(!section.show);
    QVERIFY(section.eventGroup);
    QVERIFY(section.eventGroup->rules.isEmpty());
    QCOMPARE(section.number, 0ul);
    QCOMPARE(section.recordCounter, 0);
    section.AddRemarkRecordItem();
    QCOMPARE(section.GetItemsNames(), QStringList("Remark"));
}

void TestFileSectionRecords::namedConstructors_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("name, description, items") << 0;
    QTest::newRow("with number") << 1;
    QTest::newRow("with group") << 2;
}

// All three named forms append Remark to their own copy of the four fields, leaving the caller's
// list at four. Only the second form sets number, and only the third takes the given group; the
// others make their own.
void TestFileSectionRecords::namedConstructors()
{
    QFETCH(int, form);
    QList<RecordItem> list = testItems();
    EventCondGroup group;
    std::unique_ptr<FileSection_Records> section;
    if (form == 0)
        section.reset(new FileSection_Records("tp", "Overloads", &list, true));
    else if (form == 1)
        section.reset(new FileSection_Records("tp", "Overloads", &list, 42ul, true));
    else
        section.reset(new FileSection_Records("tp", "Overloads", &list, &group, true));

    QCOMPARE(int(section->type), 0xA1);
    QCOMPARE(section->fileName, QStringLiteral("tp"));
    QCOMPARE(section->table, QStringLiteral("tp"));
    QCOMPARE(section->description, QStringLiteral("Overloads"));
    QCOMPARE(section->GetItemsNames(), QStringList({"RecordDate", "RecordTime", "Mz", "State", "Remark"}));
    QCOMPARE(list.size(), 4);
    QCOMPARE(section->number, form == 1 ? 42ul : 0ul);
    QVERIFY(section->eventGroup);
    if (form == 2)
        QCOMPARE(section->eventGroup, &group);
    else
        QVERIFY(section->eventGroup != &group);
}

// Remark has type code 2, visibility 0 and no unit. Its decoder ignores the record bytes and
// yields a null string, so every stored row has a NULL remark until ProcessEvents writes one.
void TestFileSectionRecords::remarkFieldIsNullText()
{
    QList<RecordItem> list;
    FileSection_Records section("t", "d", &list, true);
    QCOMPARE(section.items.size(), 1);
    const RecordItem &remark = section.items.at(0);
    QCOMPARE(remark.name, QStringLiteral("Remark"));
    QCOMPARE(remark.caption, QStringLiteral("Remark"));
    QCOMPARE(int(remark.type), 2);
    QCOMPARE(int(remark.visibility), 0);
    QVERIFY(remark.unit.isEmpty());
    QVERIFY(remark.decoder);
    const char bytes[4] = {1, 2, 3, 4};
    QVERIFY(remark.decoder(bytes).toString().isNull());
}

// AddRemarkRecordItem looks for a field named Remark before adding one. A list that ends with its
// own Remark keeps that field and its caption, and the count stays 5.
void TestFileSectionRecords::remarkNotAddedTwice()
{
    QList<RecordItem> list = testItems();
    list << RecordItem(RecordItem::Text, "Remark", "Own remark", "", nullptr);
    FileSection_Records section("t", "d", &list, true);
    QCOMPARE(section.items.size(), 5);
    QCOMPARE(section.items.last().caption, QStringLiteral("Own remark"));
    section.AddRemarkRecordItem();
    QCOMPARE(section.items.size(), 5);
}

// The erased middle record is skipped without failing the run, and only stored rows take ids, so
// the ids stay 1 and 2. recordCounter is back to 0 once EndProcess has run.
void TestFileSectionRecords::runStoresTextRows()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(5, 12345, 0b101), Bytes(8).erased(), rec(65, -1500, 0b010)}));
    QCOMPARE(CommonSectionDb::columns("tpchr"),
             QStringList({"id", "RecordDate", "RecordTime", "Mz", "State", "Remark"}));
    const QList<QStringList> expected{{"1", dateText(5), timeText(5), "12.345", "101", "NULL"},
                                      {"2", dateText(65), timeText(65), "-1.5", "010", "NULL"}};
    QCOMPARE(tableRows("tpchr"), expected);
    QCOMPARE(section.recordCounter, 0);
}

// An empty record makes Process return false but does not spoil the run: EndProcess still
// succeeds, and no row is stored.
void TestFileSectionRecords::emptyRecordIsRefused()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(section.StartProcess());
    QVERIFY(!section.Process(QByteArray()));
    QVERIFY(section.EndProcess());
    QVERIFY(tableRows("tpchr").isEmpty());
}

// Records shorter than reach are read as if filled with zeros up to 8 bytes. The single byte 05
// gives 5 seconds, three FF bytes give 0xFFFFFF seconds, and load, state and flag are zero in
// both.
void TestFileSectionRecords::shortRecordsAreZeroFilled()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    // Shorter than the fields reach; three FF bytes are not an erased record.
    QVERIFY(runRecords(section, {QByteArray("\x05", 1), QByteArray(3, '\xFF')}));
    const QList<QStringList> expected{{"1", dateText(5), timeText(5), "0", "000", "NULL"},
                                      {"2", dateText(0xFFFFFF), timeText(0xFFFFFF), "0", "000", "NULL"}};
    QCOMPARE(tableRows("tpchr"), expected);
}

// A rejected record still makes Process return true; it is not stored, so the third record takes
// id 2.
void TestFileSectionRecords::rejectedRecordIsSkipped()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(section.StartProcess());
    QVERIFY(section.Process(rec(1)));
    QVERIFY(section.Process(rec(2, 0, 0, 1)));
    QVERIFY(section.Process(rec(3)));
    QVERIFY(section.EndProcess());
    const QList<QStringList> rows = tableRows("tpchr");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).mid(0, 2), QStringList({"2", dateText(3)}));
}

void TestFileSectionRecords::recordsFromContainerFile()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    QTemporaryDir dir;
    const QString path = dir.filePath("log.zkt");
    // Builds a container with a format section and a record section of three 8-byte records, the
    // middle one erased; InputLogFile counts all three, but the section stores two.
    QVERIFY(ContainerWriter()
                .formatSection("QR", 99, 0)
                .recordSection("tpchr", 8, {rec(1, 1000, 1), Bytes(8).erased(), rec(2, 2000, 4)})
                .save(path));
    InputLogFile input;
    input.setFileName(path);
    QVERIFY(input.open());
    unsigned int size = 0;
    unsigned int count = 0;
    QVERIFY(input.openRecordSection("tpchr", false, &size, &count));
    QCOMPARE(size, 8u);
    QCOMPARE(count, 3u);

    TestRecords section;
    QVERIFY(section.StartProcess());
    while (input.hasMoreRecords())
        QVERIFY(section.Process(input.readNextRecord()));
    QVERIFY(section.EndProcess());
    const QList<QStringList> expected{{"1", dateText(1), timeText(1), "1", "100", "NULL"},
                                      {"2", dateText(2), timeText(2), "2", "001", "NULL"}};
    QCOMPARE(tableRows("tpchr"), expected);
}

void TestFileSectionRecords::commitsInBlocksOf500_data()
{
    QTest::addColumn<bool>("firstErased");
    QTest::newRow("all stored") << false;
    // Erased records count toward the block as well.
    QTest::newRow("first record erased") << true;
}

// After records 499 and 500 nothing is committed, and after record 501 there are 500 rows. So a
// full block is committed by the Process call for the record after it, and the last partial block
// waits for EndProcess. With the first record erased, one row fewer is visible at each step.
void TestFileSectionRecords::commitsInBlocksOf500()
{
    QFETCH(bool, firstErased);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(section.StartProcess());
    const int lost = firstErased ? 1 : 0;
    for (int i = 1; i <= 1001; ++i) {
        QVERIFY(section.Process(i == 1 && firstErased ? Bytes(8).erased().data() : rec(i)));
        if (i == 499 || i == 500)
            QCOMPARE(committedRows(db.path(), "tpchr"), 0);
        if (i == 501 || i == 1000)
            QCOMPARE(committedRows(db.path(), "tpchr"), 500 - lost);
        if (i == 1001)
            QCOMPARE(committedRows(db.path(), "tpchr"), 1000 - lost);
    }
    QVERIFY(section.EndProcess());
    QCOMPARE(committedRows(db.path(), "tpchr"), 1001 - lost);
}

void TestFileSectionRecords::failedCommitFailsTheRun_data()
{
    // refusedAt names the record whose Process must fail, 0 for none. With 501 records, the block
    // commit made during record 501 fails; with 10 records, only the final commit in EndProcess
    // does.
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("refusedAt");
    QTest::newRow("block commit fails") << 501 << 501;
    QTest::newRow("final commit fails") << 10 << 0;
}

void TestFileSectionRecords::failedCommitFailsTheRun()
{
    QFETCH(int, records);
    QFETCH(int, refusedAt);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    // A deferred foreign key makes COMMIT itself fail, as a full disk would.
    QVERIFY(execSql("PRAGMA foreign_keys = ON"));
    QVERIFY(execSql("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
    // The table is made here with the section's columns plus a deferred reference from Mz to an
    // empty parent table. Any non-NULL Mz therefore breaks the check at COMMIT, not at insert.
    QVERIFY(execSql("CREATE TABLE tpchr (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, RecordDate, "
                    "RecordTime, Mz REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED, State, "
                    "Remark)"));
    TestRecords section;
    QVERIFY(section.StartProcess());
    for (int i = 1; i <= records; ++i)
        QCOMPARE(section.Process(rec(i, 1000)), i != refusedAt);
    QVERIFY(!section.EndProcess());
    // No transaction is left open for the next section.
    QVERIFY(DbQuery::Transaction());
    QVERIFY(DbQuery::Commit());
    // None of the refused rows become visible to another connection.
    QCOMPARE(committedRows(db.path(), "tpchr"), 0);
}

void TestFileSectionRecords::processEventsWritesRemarks()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    EventCondGroup group;
    // Remarks join the texts of the matching rules with a comma and a space, in rule order, and
    // keep quotes as written. Row 1 has bit a set but gets no On, and row 4, whose previous row
    // also has it set, gets none either.
    group.rules << EventRule(EventCondition("Mz", 0, 20.0f), "Overload", 0)
                << EventRule(EventCondition("State", 0, 1u, 0u), "On", 0)
                << EventRule(EventCondition("Mz", 2, 30.0f), "Said \"hi\"", 0);
    TestRecords section("tpchr", &group);
    QVERIFY(runRecords(section, {rec(1, 12345, 1), rec(2, 25000, 0), rec(3, 30000, 1), rec(4, 1000, 1)}));
    QVERIFY(section.ProcessEvents());
    QList<QString> remarks;
    for (const QStringList &row : tableRows("tpchr"))
        remarks << row.last();
    // The first row is its own previous row: no transition there.
    QCOMPARE(remarks, QList<QString>({"NULL", "Overload", "Overload, On, Said \"hi\"", "NULL"}));
}

// Remarks are worked out 10,000 rows at a time: a transition from the last row of a block to the
// first of the next is seen, and every row of every block is judged. The next block starts after
// the last id read, wherever the ids have gaps.
void TestFileSectionRecords::processEventsAcrossBlocks_data()
{
    // Row r gets the id r * step + shift: the ids of the second case are not the rows' count.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("shift");
    QTest::newRow("consecutive ids") << 1 << 0;
    QTest::newRow("every third id, from below zero") << 3 << -30000;
}

void TestFileSectionRecords::processEventsAcrossBlocks()
{
    QFETCH(int, step);
    QFETCH(int, shift);
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    EventCondGroup group;
    group.rules << EventRule(EventCondition("Mz", 0, 20.0f), "Overload", 0)
                << EventRule(EventCondition("State", 0, 1u, 0u), "On", 0);
    TestRecords section("tpchr", &group);
    // State bit a set only in rows 1, 10,001 and 20,001 (the first row is its own previous row);
    // 25 t in rows 10,000 and 10,001.
    QList<QByteArray> records;
    // 20,001 records give three blocks of 10,000. The Overload rows 10,000 and 10,001 lie on
    // either side of the first boundary, and row 20,001 is alone in the last block.
    for (quint32 id = 1; id <= 20001; ++id)
        records << rec(id, id == 10000 || id == 10001 ? 25000 : 1000, id % 10000 == 1 ? 1 : 0);
    QVERIFY(runRecords(section, records));
    // Through ids below every new one, so that no id is taken twice on the way.
    QVERIFY(execSql("UPDATE tpchr SET id = -id - 1000000"));
    // With step 3 and shift -30000, row r gets id 3r - 30000: row 1 becomes -29997 and row 10,001
    // becomes 3, so the ids are sparse and cross zero.
    QVERIFY(execSql(QString("UPDATE tpchr SET id = (-id - 1000000) * %1 + %2").arg(step).arg(shift)));
    QVERIFY(section.ProcessEvents());
    QSqlQuery query;
    QVERIFY(query.exec("SELECT id, Remark FROM tpchr WHERE Remark IS NOT NULL ORDER BY id"));
    QStringList remarks;
    while (query.next())
        remarks << query.value(0).toString() + ": " + query.value(1).toString();
    QCOMPARE(remarks, QStringList({QString("%1: Overload").arg(10000 * step + shift),
                                   QString("%1: Overload, On").arg(10001 * step + shift),
                                   QString("%1: On").arg(20001 * step + shift)}));
}

// Without rules ProcessEvents succeeds without needing the table, and after a run a load of 25
// still leaves the remark NULL.
void TestFileSectionRecords::processEventsWithoutRulesTouchesNothing()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(section.ProcessEvents());
    QVERIFY(!DbQuery::TableExist("tpchr"));
    QVERIFY(runRecords(section, {rec(1, 25000)}));
    QVERIFY(section.ProcessEvents());
    QCOMPARE(tableRows("tpchr").at(0).last(), QStringLiteral("NULL"));
}

// With a rule present, a missing table and an empty one both make ProcessEvents return false.
void TestFileSectionRecords::processEventsOnEmptyOrMissingTable()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    EventCondGroup group;
    group.rules << EventRule(EventCondition("Mz", 0, 0.0f), "Any", 0);
    TestRecords section("tpchr", &group);
    QVERIFY(!section.ProcessEvents());
    QVERIFY(runRecords(section, {}));
    QVERIFY(!section.ProcessEvents());
}

// Two sections borrow one group; each ProcessEvents writes remarks only into its own table,
// following its own rows.
void TestFileSectionRecords::sharedGroupWritesEachOwnTable()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    EventCondGroup group;
    group.rules << EventRule(EventCondition("Mz", 0, 20.0f), "Overload", 0);
    TestRecords first("tpchr", &group);
    TestRecords second("tp", &group);
    QVERIFY(runRecords(first, {rec(1, 25000), rec(2, 1000)}));
    QVERIFY(runRecords(second, {rec(1, 1000), rec(2, 25000)}));
    QVERIFY(first.ProcessEvents());
    QVERIFY(second.ProcessEvents());
    QCOMPARE(tableRows("tpchr").at(0).last(), QStringLiteral("Overload"));
    QCOMPARE(tableRows("tpchr").at(1).last(), QStringLiteral("NULL"));
    QCOMPARE(tableRows("tp").at(0).last(), QStringLiteral("NULL"));
    QCOMPARE(tableRows("tp").at(1).last(), QStringLiteral("Overload"));
}

// Both ends are inclusive at whole seconds. Id 4, whose date carries .999 past the upper end's
// second, is still returned, while ids 1 and 5, at 0 and 15 seconds, are not.
void TestFileSectionRecords::getQueryIncludesBothEnds()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(0), rec(5, 1000), rec(10, 2000), rec(11), rec(15)}));
    // A time stored with milliseconds still belongs to its second.
    QVERIFY(execSql(QStringLiteral("UPDATE tpchr SET RecordDate = '%1.999', Mz = '3' WHERE id = 4")
                        .arg(kBase.addSecs(10).toString(Qt::ISODate))));
    QList<RecordItem> columns{RecordItem(RecordItem::Integer, "id", nullptr),
                              RecordItem(RecordItem::Number, "Mz", nullptr)};
    QSqlQuery query =
        FileSection_Records::GetQuery("tpchr", &columns, qMakePair(kBase.addSecs(5), kBase.addSecs(10)));
    QVERIFY(query.isActive());
    QStringList got;
    while (query.next())
        got << query.value(0).toString() + "=" + query.value(1).toString();
    QCOMPARE(got, QStringList({"2=1", "3=2", "4=3"}));
}

void TestFileSectionRecords::reportOfTimeRange()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(0, 12345, 5), rec(3600, 500, 2), rec(7200, 1)}));
    QVERIFY(execSql("UPDATE tpchr SET Remark = '<Stop> & go' WHERE id = 2"));

    // Columns follow the order named, names with no field such as Nope are dropped, and id always
    // leads. The range ends exactly at the second record, so the third, at 7200 seconds, is left
    // out. A NULL remark shows as empty, and a stored one is HTML-escaped.
    const ReportParams params(qMakePair(kBase, kBase.addSecs(3600)),
                              {"RecordDate", "Mz", "Nope", "RecordTime", "State", "Remark"});
    QStringList expected("<H2 ALIGN=CENTER>Records</H2>");
    expected << tableStartLine()
             << alignedRowLines("CENTER", {"id", "Date", "Load", "Time", "State", "Remark"})
             << plainRowLines({"1", "26 Jun 2015", "12.35", "10:00:00", "101", ""}, 1)
             << plainRowLines({"2", "26 Jun 2015", "0.50", "11:00:00", "010", "&lt;Stop&gt; &amp; go"}, 1)
             << "</TABLE>";
    QCOMPARE(section.GetReport(params), expected);
}

void TestFileSectionRecords::reportOfEmptyRange()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(0)}));
    // A range with no records still gives the heading, the table start, the header row and the
    // table end.
    const ReportParams params(qMakePair(kBase.addDays(1), kBase.addDays(2)), {"Mz"});
    QStringList expected("<H2 ALIGN=CENTER>Records</H2>");
    expected << tableStartLine() << alignedRowLines("CENTER", {"id", "Load"}) << "</TABLE>";
    QCOMPARE(section.GetReport(params), expected);
}

// A long report goes to the printer a thousand rows at a time: the header and the first thousand,
// the second thousand, then the rest and the table's end.
void TestFileSectionRecords::reportHandedOverInThousands()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QList<QByteArray> records;
    for (quint32 i = 0; i < 2500; ++i)
        records << rec(i);
    QVERIFY(runRecords(section, records));
    QList<int> rows;
    QStringList ends;
    // Counting <TR> in each chunk gives the header row plus 1000 records, then 1000, then the last
    // 500; the callback returns true for every chunk.
    QVERIFY(section.WriteReport(ReportParams(DbQuery::EveryRecord(), {"Mz"}), [&](const QStringList &lines) {
        rows << int(lines.count("<TR>"));
        ends << lines.last();
        return true;
    }));
    QCOMPARE(rows, (QList<int>{1 + 1000, 1000, 500}));
    QCOMPARE(ends.last(), QString("</TABLE>"));
}

// "All records" is DbQuery::EveryRecord: every record, one whose date is NULL with an empty date.
void TestFileSectionRecords::reportWithoutDateCondition()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(0, 1000), rec(60, 2000), rec(120, 3000)}));
    // Row 2's NULL date is reported as an empty cell, while its time is still shown.
    QVERIFY(execSql("UPDATE tpchr SET RecordDate = NULL WHERE id = 2"));
    const ReportParams params(DbQuery::EveryRecord(), {"RecordDate", "RecordTime", "Mz"});
    QStringList expected("<H2 ALIGN=CENTER>Records</H2>");
    expected << tableStartLine() << alignedRowLines("CENTER", {"id", "Date", "Time", "Load"})
             << plainRowLines({"1", "26 Jun 2015", "10:00:00", "1.00"}, 1)
             << plainRowLines({"2", "", "10:01:00", "2.00"}, 1)
             << plainRowLines({"3", "26 Jun 2015", "10:02:00", "3.00"}, 1) << "</TABLE>";
    QCOMPARE(section.GetReport(params), expected);
}

void TestFileSectionRecords::modelIsTableModel()
{
    CommonSectionDb db;
    QVERIFY(db.isOpen());
    TestRecords section;
    QVERIFY(runRecords(section, {rec(0)}));
    // Unlike the list section, GetModel here returns a TableModel, again with no parent and owned
    // by the unique_ptr, over the section's table and its own items list.
    std::unique_ptr<QSqlQueryModel> model(section.GetModel());
    auto *table = qobject_cast<TableModel *>(model.get());
    QVERIFY(table);
    QVERIFY(!table->parent());
    QCOMPARE(table->table, QStringLiteral("tpchr"));
    QCOMPARE(table->items, &section.items);
}

QTEST_MAIN(TestFileSectionRecords)
#include "tst_filesection_records.moc"
