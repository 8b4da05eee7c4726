/*
 * Tests Section_Events in two forms. The rule form, given an EventCondGroup, copies the tpchr rows
 * carrying a rule's remark into an events table. The graph form, given an EventGraph, walks tpchr
 * and writes one row per state transition into an added Event column. Database tests call
 * openDatabase for a new file in a temporary directory, and cleanup closes the database after each
 * slot. The last two tests run whole conversions of a ContainerWriter file through
 * LogFormatConverter. They check that record sections set remarks while reading, and that an
 * events section placed after them picks those rows up.
 */
#include "containerwriter.h"
#include "dbquery.h"
#include "eventcondgroup.h"
#include "filesection_bboxformat.h"
#include "inputlogfile.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "section_events.h"
#include "tempconverteroutput.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Builds an uncaptioned field of the given numeric type, with an optional decoder, for the layouts
// the section is built from.
RecordItem field(int type, const QString &name, RecordItem::Decoder decoder = nullptr)
{
    return RecordItem(RecordItem::RecordType(type), name, decoder, RecordItem::FieldVisibility(0));
}

// A state field with two state texts and two bit names, A and B. The graph tests store its value
// as a digit string such as "10".
RecordItem blocks()
{
    return RecordItem(RecordItem::RecordType(6), QStringLiteral("Blocks"), QStringLiteral("Blocks"),
                      QStringList{"0 = Off", "1 = On"}, QStringList{"A", "B"}, nullptr,
                      RecordItem::FieldVisibility(0));
}

QStringList names(const QList<RecordItem> &items)
{
    QStringList list;
    for (const RecordItem &item : items)
        list.append(item.name);
    return list;
}

// One rule that gives a Mz-based condition the remark "Overload". In these tests Mz 150 and 300
// get the remark, while 10, 20, 50 and 70 do not.
EventCondGroup *overloadGroup()
{
    auto *group = new EventCondGroup;
    group->rules.append(
        EventRule(EventCondition(QStringLiteral("Mz"), 0, 100.0f), QStringLiteral("Overload"), 0));
    return group;
}

// States come from blocks(). Of the two transitions, only the OFF one, built with true, shows a
// duration in the expected output, as in "A OFF (40 sec.)".
EventGraph *onOffGraph()
{
    auto *graph = new EventGraph;
    RecordItem item = blocks();
    graph->AddItemStates(&item);
    graph->transitions.append(EventGraphTransition(0, 1, QStringLiteral("ON"), false));
    graph->transitions.append(EventGraphTransition(1, 0, QStringLiteral("OFF"), true));
    return graph;
}

// Returns every row of the query as text, or an empty list if the query fails. NULL becomes
// "NULL", so it differs from empty text.
QList<QStringList> rows(const QString &sql)
{
    QList<QStringList> result;
    QSqlQuery query;
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.record().count(); ++c)
            row.append(query.value(c).isNull() ? QStringLiteral("NULL") : query.value(c).toString());
        result.append(row);
    }
    return result;
}

// Record layout of the end-to-end test: uint32 seconds since 2015-06-26T10:00:00 UTC, uint16 Mz.
QVariant stampDecoder(const void *record)
{
    const auto *b = static_cast<const uchar *>(record);
    // Little-endian uint32 taken from bytes 0 to 3 and added to the base stamp as seconds.
    const quint32 secs = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    return QDateTime(QDate(2015, 6, 26), QTime(10, 0), Qt::UTC).addSecs(secs);
}
QVariant mzDecoder(const void *record)
{
    const auto *b = static_cast<const uchar *>(record);
    // Little-endian uint16 taken from bytes 4 and 5, so records are 6 bytes long.
    return unsigned(b[4]) | unsigned(b[5]) << 8;
}

// A format with major 98 and minor 9 whose sections begin with a FileSection_BBoxFormat, followed
// by the given sections in order. SelectFormat(98, 9) picks it for the test containers.
class EventsFormat : public LogFormat
{
public:
    EventsFormat(QList<FileSection *> list)
    {
        major = 98;
        minor = 9;
        sections = list;
        sections.prepend(new FileSection_BBoxFormat(true));
    }
};

} // namespace

class TestSectionEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    // Numbers each database file, so every openDatabase call starts without earlier tables.
    int databases = 0;

    void openDatabase()
    {
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath(QStringLiteral("events%1.sqlite3").arg(++databases))));
    }

private slots:
    // Runs after each slot, so the next openDatabase starts from a closed connection.
    void cleanup() { DbQuery::CloseDatabase(); }

    // Remark is appended to the section's copy only, so the caller's list keeps 3 items. The rule
    // form still has a graph, one that is not valid. The bare constructor has no graph and no
    // events table name.
    void sectionValues()
    {
        QList<RecordItem> items{field(4, "RecordDate"), field(5, "RecordTime"), field(0, "Mz")};
        EventCondGroup *group = overloadGroup();
        Section_Events rules(&items, group, true);
        QCOMPARE(names(rules.items), (QStringList{"RecordDate", "RecordTime", "Mz", "Remark"}));
        QCOMPARE(items.size(), 3);
        QCOMPARE(rules.table, QStringLiteral("events"));
        QCOMPARE(rules.fileName, QStringLiteral("EmptySection"));
        QCOMPARE(rules.description, QStringLiteral("Events table"));
        QCOMPARE(int(rules.type), 0xA4);
        QCOMPARE(rules.eventGroup, group);
        QVERIFY(rules.graph && !rules.graph->IsValid());
        QVERIFY(rules.show);

        Section_Events bare(false);
        QCOMPARE(int(bare.type), 0xA4);
        QVERIFY(!bare.graph);
        QCOMPARE(bare.table, QStringLiteral("EmptySection"));
        QVERIFY(!bare.show);
    }

    // The graph form inserts a text column named Event at index 2, after the first two fields, and
    // appends Remark. Event carries no unit or decoder.
    void graphFormFields()
    {
        QList<RecordItem> items{field(4, "RecordDate"), field(5, "RecordTime"), blocks()};
        EventGraph *graph = onOffGraph();
        Section_Events section(&items, graph, true);
        QCOMPARE(names(section.items),
                 (QStringList{"RecordDate", "RecordTime", "Event", "Blocks", "Remark"}));
        QCOMPARE(section.eventColumn, 2);
        QCOMPARE(section.graph, graph);
        const RecordItem &event = section.items.at(2);
        QCOMPARE(int(event.type), 2);
        QCOMPARE(event.caption, QStringLiteral("Event"));
        QVERIFY(event.unit.isEmpty());
        QVERIFY(!event.decoder);

        // Existing Remark and Event fields are neither duplicated nor moved, and eventColumn
        // points at the existing Event.
        QList<RecordItem> withEvent{field(4, "RecordDate"), field(5, "RecordTime"), blocks(),
                                    field(2, "Remark"), field(2, "Event")};
        Section_Events kept(&withEvent, graph, true);
        QCOMPARE(kept.eventColumn, 4);
        QCOMPARE(names(kept.items), (QStringList{"RecordDate", "RecordTime", "Blocks", "Remark", "Event"}));

        // With a single field, Remark is appended first, so Event lands at the end, still at index
        // 2.
        QList<RecordItem> tiny{field(2, "Only")};
        Section_Events shortList(&tiny, graph, true);
        QCOMPARE(names(shortList.items), (QStringList{"Only", "Remark", "Event"}));
        QCOMPARE(shortList.eventColumn, 2);
    }

    void ruleFormCopiesRemarkedRows()
    {
        openDatabase();
        QList<RecordItem> items{field(4, "RecordDate"), field(5, "RecordTime"), field(0, "Mz")};
        Section_Events section(&items, overloadGroup(), true);
        const QStringList columns{"RecordDate", "RecordTime", "Mz", "Remark"};
        QVERIFY(DbQuery::AddTable("tpchr", columns));
        QVERIFY(DbQuery::AddRow("tpchr", columns, {"2015-06-26T10:00:00", "10:00:00", "50", QString()}));
        QVERIFY(DbQuery::AddRow("tpchr", columns, {"2015-06-26T10:00:10", "10:00:10", "150", "Overload"}));
        QVERIFY(DbQuery::AddRow("tpchr", columns, {"2015-06-26T10:00:20", "10:00:20", "70", QString()}));

        QVERIFY(section.Process(QByteArray()));
        // The copied row keeps its tpchr id, 2, rather than being renumbered.
        const QList<QStringList> expected{{"2", "2015-06-26T10:00:10", "10:00:10", "150", "Overload"}};
        QCOMPARE(rows("SELECT * FROM events ORDER BY id"), expected);

        // A second run leaves the existing table alone.
        QVERIFY(DbQuery::AddRow("tpchr", columns, {"2015-06-26T10:00:30", "10:00:30", "170", "Overload"}));
        QVERIFY(section.Process(QByteArray()));
        QCOMPARE(rows("SELECT * FROM events ORDER BY id"), expected);

        // The model is the caller's to delete.
        QSqlQueryModel *model = section.GetModel();
        QVERIFY(model);
        delete model;
    }

    void ruleFormWithoutTpchrFails()
    {
        openDatabase();
        QList<RecordItem> items{field(4, "RecordDate"), field(0, "Mz")};
        Section_Events section(&items, overloadGroup(), true);
        QVERIFY(!section.Process(QByteArray()));
    }

    // Rows 1 to 4 and rows 9 and 10 hold "00", while rows 5 to 8 hold "10". That gives one ON
    // change at row 5 and one OFF change at row 9, 40 s later.
    void graphFormWritesOneRowPerChange()
    {
        openDatabase();
        QList<RecordItem> tpchr{field(4, "RecordDate"), field(5, "RecordTime"), blocks(), field(2, "Remark")};
        QVERIFY(DbQuery::AddTable("tpchr", names(tpchr)));
        const QDateTime start(QDate(2015, 6, 26), QTime(10, 0));
        for (int i = 1; i <= 10; ++i) {
            const QDateTime t = start.addSecs(10 * i);
            const QString state = (i >= 5 && i < 9) ? "10" : "00";
            QVERIFY(
                DbQuery::AddRow("tpchr", names(tpchr),
                                {t.toString(Qt::ISODate), t.time().toString(Qt::ISODate), state, QString()}));
        }
        Section_Events section(&tpchr, onOffGraph(), true);
        QTest::ignoreMessage(QtDebugMsg, "Add event lines count 2");
        QVERIFY(section.Process(QByteArray()));
        // Row 5 at 10:00:50 turns A on, row 9 at 10:01:30 turns it off again.
        const QList<QStringList> expected{
            {"1", "2015-06-26T10:00:50", "10:00:50", "A ON", "10", "NULL"},
            {"2", "2015-06-26T10:01:30", "10:01:30", "A OFF (40 sec.)", "00", "NULL"}};
        QCOMPARE(rows("SELECT id, RecordDate, RecordTime, Event, Blocks, Remark FROM events ORDER BY id"),
                 expected);

        // Each pass starts with fresh marks, so a second pass finds the same changes.
        QVERIFY(section.Process(QByteArray()));
        QCOMPARE(rows("SELECT COUNT(*) FROM events"), (QList<QStringList>{{"4"}}));
    }

    // With tpchr empty, Process fails but has already created an empty events table.
    void graphFormWithoutRowsFails()
    {
        openDatabase();
        QList<RecordItem> tpchr{field(4, "RecordDate"), blocks(), field(2, "Remark")};
        QVERIFY(DbQuery::AddTable("tpchr", names(tpchr)));
        Section_Events section(&tpchr, onOffGraph(), true);
        QVERIFY(!section.Process(QByteArray()));
        QVERIFY(DbQuery::TableExist("events"));
        QVERIFY(rows("SELECT * FROM events").isEmpty());
    }

    // An empty rule group, a graph without transitions and a section without either all return
    // true and create no events table.
    void nothingToEvaluate()
    {
        openDatabase();
        QList<RecordItem> items{field(4, "RecordDate"), field(0, "Mz")};
        Section_Events empty(&items, new EventCondGroup, true);
        QVERIFY(empty.Process(QByteArray()));
        auto *noTransitions = new EventGraph;
        RecordItem item = blocks();
        noTransitions->AddItemStates(&item);
        Section_Events invalid(&items, noTransitions, true);
        QVERIFY(invalid.Process(QByteArray()));
        Section_Events bare(true);
        QVERIFY(bare.Process(QByteArray()));
        QVERIFY(!DbQuery::TableExist("events"));
    }

    // The events section runs as a build section after the records it reads.
    void convertedLogGetsItsEvents()
    {
        QList<RecordItem> items{field(4, "RecordDate", stampDecoder), field(0, "Mz", mzDecoder)};
        EventCondGroup *group = overloadGroup();
        auto *records = new FileSection_Records("tpchr", "Records", &items, group, true);
        // Matches the record size of 6 given to recordSection for these records.
        records->reach = 6;
        auto *events = new Section_Events(&items, group, true);

        ContainerWriter writer;
        writer.formatSection("EVT", 98, 9);
        // Three records at 0, 10 and 20 s with Mz 50, 150 and 70. Only the 150 record meets the
        // Overload rule.
        writer.recordSection(
            "tpchr", 6,
            {Bytes(6).u32(0, 0).u16(4, 50), Bytes(6).u32(0, 10).u16(4, 150), Bytes(6).u32(0, 20).u16(4, 70)});
        const QString path = scratch.filePath("events.zkt");
        QVERIFY(writer.save(path));
        InputLogFile input;
        input.setFileName(path);
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());
        LogFormatConverter converter;
        converter.formats.append(new EventsFormat({records, events}));
        QVERIFY(converter.SelectFormat(98, 9));
        converter.input = &input;
        converter.output = &output;
        // After two steps, tpchr holds the decoded records with the remark set, and events holds
        // the one remarked row under its tpchr id.
        QVERIFY(converter.ConversionStep());
        QVERIFY(converter.ConversionStep());
        QCOMPARE(rows("SELECT id, Mz, Remark FROM tpchr ORDER BY id"),
                 (QList<QStringList>{{"1", "50", "NULL"}, {"2", "150", "Overload"}, {"3", "70", "NULL"}}));
        QCOMPARE(rows("SELECT id, RecordDate, Mz, Remark FROM events"),
                 (QList<QStringList>{{"2", "2015-06-26T10:00:10", "150", "Overload"}}));
        // The third step and finalize end the conversion.
        QVERIFY(converter.ConversionStep());
        output.finalize();
    }

    // Two record sections sharing one rule group: each section's remarks land on its own rows.
    void sharedGroupRemarksOwnTable()
    {
        QList<RecordItem> items{field(4, "RecordDate", stampDecoder), field(0, "Mz", mzDecoder)};
        EventCondGroup *group = overloadGroup();
        auto *tpchr = new FileSection_Records("tpchr", "Records", &items, group, true);
        auto *tp = new FileSection_Records("tp", "Overloads", &items, group, true);
        tpchr->reach = 6;
        tp->reach = 6;
        ContainerWriter writer;
        writer.formatSection("EVT", 98, 9);
        writer.recordSection("tpchr", 6, {Bytes(6).u32(0, 0).u16(4, 150), Bytes(6).u32(0, 1).u16(4, 10)});
        writer.recordSection("tp", 6, {Bytes(6).u32(0, 5).u16(4, 20), Bytes(6).u32(0, 6).u16(4, 300)});
        const QString path = scratch.filePath("shared.zkt");
        QVERIFY(writer.save(path));
        InputLogFile input;
        input.setFileName(path);
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());
        LogFormatConverter converter;
        converter.formats.append(new EventsFormat({tpchr, tp}));
        QVERIFY(converter.SelectFormat(98, 9));
        converter.input = &input;
        converter.output = &output;
        QVERIFY(converter.ConversionStep());
        QVERIFY(converter.ConversionStep());
        QCOMPARE(rows("SELECT id, Remark FROM tpchr ORDER BY id"),
                 (QList<QStringList>{{"1", "Overload"}, {"2", "NULL"}}));
        QCOMPARE(rows("SELECT id, Remark FROM tp ORDER BY id"),
                 (QList<QStringList>{{"1", "NULL"}, {"2", "Overload"}}));
        QVERIFY(converter.ConversionStep());
        output.finalize();
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSectionEvents)
#include "tst_section_events.moc"
