/*
 * Checks EventGraph, which turns successive record rows into text about state changes.
 * AddItemStates builds one position per bit name of a type-6 field, with one state per value text.
 * The transitions list names the state pairs to report and says whether a duration is added.
 * SetItems binds the row layout and resets one mark per position. Evaluate then compares each
 * row's digits with the marks and returns the joined messages. Every test follows that order
 * (states, transitions, items, then rows in time order), and durations run from a mark's stored
 * time to the current row's time.
 */
#include "eventgraph.h"
#include "localzone.h"

#include <QtTest>

// The state-change graph on hand-written rows: id, RecordDate, Blocks (two positions A and B).
class TestEventGraph : public QObject
{
    Q_OBJECT

    static RecordItem blocksItem()
    {
        // A type-6 field with four value texts and two bit names; addItemStates shows each bit
        // name becomes a position holding one state per value text, so this gives two positions of
        // four states.
        return RecordItem(RecordItem::RecordType(6), QStringLiteral("Blocks"), QStringLiteral("Blocks"),
                          QStringList{"0 = Off", "1 = On", "2 = Ignored", "3 = Bypassed"},
                          QStringList{"A", "B"}, nullptr, RecordItem::FieldVisibility(0));
    }
    // row() puts an id before the time and Blocks columns that these two items describe.
    static QList<RecordItem> fields()
    {
        return {RecordItem(RecordItem::RecordType(4), QStringLiteral("RecordDate"), nullptr,
                           RecordItem::FieldVisibility(0)),
                blocksItem()};
    }
    // Only 0->1 ("ON", no duration) and 1->0 ("ON->OFF", with duration) are listed;
    // unlistedChangeMovesTheMark shows any other change, such as 1->2, yields no text.
    static EventGraph onOffGraph()
    {
        EventGraph graph;
        RecordItem item = blocksItem();
        graph.AddItemStates(&item);
        graph.transitions.append(EventGraphTransition(0, 1, QStringLiteral("ON"), false));
        graph.transitions.append(EventGraphTransition(1, 0, QStringLiteral("ON->OFF"), true));
        return graph;
    }
    // blocks holds one state digit per position in order, so "10" means A is 1 and B is 0.
    static QStringList row(int id, const QString &time, const QString &blocks)
    {
        return {QString::number(id), time, blocks};
    }

private slots:
    void addItemStates()
    {
        RecordItem item = blocksItem();
        EventGraph all;
        all.AddItemStates(&item);
        // Two bit names give two positions, and state 3 of position B carries value 3 and the
        // group text "B".
        QCOMPARE(all.positions.size(), 2);
        QCOMPARE(all.positions.at(0).size(), 4);
        QCOMPARE(all.positions.at(1).size(), 4);
        QCOMPARE(all.positions.at(1).at(3).value, 3);
        QCOMPARE(all.positions.at(1).at(3).group.rules.at(0).text, QStringLiteral("B"));
        // Marks are created only by SetItems, so adding states alone leaves them empty.
        QVERIFY(all.marks.isEmpty());

        EventGraph skipped;
        // The index list drops position 1 (B), so only A remains and it becomes position 0.
        skipped.AddItemStates(&item, {1});
        QCOMPARE(skipped.positions.size(), 1);
        QCOMPARE(skipped.positions.at(0).at(0).group.rules.at(0).text, QStringLiteral("A"));
    }

    void addItemStatesIgnoresOtherFields()
    {
        EventGraph graph;
        // A null item, a type-0 field and a type-6 field with no bit names each add nothing.
        graph.AddItemStates(nullptr);
        RecordItem number(RecordItem::RecordType(0), QStringLiteral("Mz"), nullptr,
                          RecordItem::FieldVisibility(0));
        graph.AddItemStates(&number);
        RecordItem noBits = blocksItem();
        noBits.bitNames.clear();
        graph.AddItemStates(&noBits);
        QVERIFY(graph.positions.isEmpty());
    }

    void validity()
    {
        EventGraph graph;
        // IsValid needs at least one position and one transition; neither alone is enough.
        QVERIFY(!graph.IsValid());
        RecordItem item = blocksItem();
        graph.AddItemStates(&item);
        QVERIFY(!graph.IsValid()); // positions but no transitions
        graph.transitions.append(EventGraphTransition());
        QVERIFY(graph.IsValid());
        QCOMPARE(graph.transitions.at(0).from, 0);
        QCOMPARE(graph.transitions.at(0).to, 0);
        QVERIFY(!graph.transitions.at(0).withDuration);
        // A default mark has state -1 and an invalid time, which is the state SetItems resets to.
        QCOMPARE(EventGraphMark().state, -1);
        QVERIFY(!EventGraphMark().time.isValid());
    }

    void onThenOffWithDuration()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        QCOMPARE(graph.marks.size(), 2);
        // The first row moves both marks from -1, and no listed transition starts at -1, so
        // nothing is reported.
        QCOMPARE(graph.Evaluate(row(1, "2015-06-26T10:00:00", "00")), QString());
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:10", "10")), QStringLiteral("A ON"));
        // Same digits as the previous row: no change and no text, and the mark keeps its 10:00:10
        // time.
        QCOMPARE(graph.Evaluate(row(3, "2015-06-26T10:01:00", "10")), QString());
        // 10:00:10 to 10:02:15 is 125 seconds.
        QCOMPARE(graph.Evaluate(row(4, "2015-06-26T10:02:15", "00")), QStringLiteral("A ON->OFF (125 sec.)"));
    }

    // Durations are counted on the recorder's clock, whatever the zone the rows are read in does.
    void durationOnTheRecordersClock_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<QString>("expected");
        // Berlin skips 2024-03-31 02:00-02:59 and shows 2024-10-27 02:00-02:59 twice.
        QTest::newRow("within the skipped hour") << "2024-03-31T02:29:50"
                                                 << "2024-03-31T02:30:32"
                                                 << "A ON->OFF (42 sec.)";
        // The plain clock difference from 01:59:50 to 03:00:10 is 3620 s, although only 20 s
        // really pass in Berlin that night.
        QTest::newRow("across the skipped hour") << "2024-03-31T01:59:50"
                                                 << "2024-03-31T03:00:10"
                                                 << "A ON->OFF (3620 sec.)";
        // Here the plain difference is again 3620 s, although the repeated hour makes 7220 s
        // really pass.
        QTest::newRow("across the repeated hour") << "2024-10-27T01:59:50"
                                                  << "2024-10-27T03:00:10"
                                                  << "A ON->OFF (3620 sec.)";
    }
    void durationOnTheRecordersClock()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(QString, expected);
        const LocalZone berlin("Europe/Berlin");
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        // Seeds both marks a day before the change, so the ON row below is a 0->1 change.
        graph.Evaluate(row(1, "2024-03-30T12:00:00", "00"));
        QCOMPARE(graph.Evaluate(row(2, on, "10")), QStringLiteral("A ON"));
        QCOMPARE(graph.Evaluate(row(3, off, "00")), expected);
    }

    void markRestartsAfterQuietSpell_data()
    {
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("expected");
        // Second row at 10:00:00, fourth at 10:20:00 (1200 s after the second).
        QTest::newRow("599 s keeps the mark") << "2015-06-26T10:09:59"
                                              << "A ON->OFF (1200 sec.)";
        // 10:00:00 to 10:10:00 is exactly 600 s, so the unchanged third row moves the mark's time
        // to 10:10:00 and OFF at 10:20:00 reports 600 s; at 599 s the mark keeps 10:00:00 and
        // reports 1200 s.
        QTest::newRow("600 s restarts it") << "2015-06-26T10:10:00"
                                           << "A ON->OFF (600 sec.)";
    }
    void markRestartsAfterQuietSpell()
    {
        QFETCH(QString, third);
        QFETCH(QString, expected);
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        graph.Evaluate(row(1, "2015-06-26T09:59:00", "00"));
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:00", "10")), QStringLiteral("A ON"));
        QCOMPARE(graph.Evaluate(row(3, third, "10")), QString());
        QCOMPARE(graph.Evaluate(row(4, "2015-06-26T10:20:00", "00")), expected);
    }

    void twoPositionsJoinedInOrder()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        graph.Evaluate(row(1, "2015-06-26T10:00:00", "01"));
        // Both positions change in one row, A 0->1 and B 1->0 (30 s after row 1), and the messages
        // are joined with ", " in position order.
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:30", "10")),
                 QStringLiteral("A ON, B ON->OFF (30 sec.)"));
    }

    void unlistedChangeMovesTheMark()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        graph.Evaluate(row(1, "2015-06-26T10:00:00", "00"));
        // The unlisted changes below give no text but still update A's state, so returning to 0
        // and then to 1 reports "A ON" again.
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:01", "10")), QStringLiteral("A ON"));
        QCOMPARE(graph.Evaluate(row(3, "2015-06-26T10:00:02", "20")), QString()); // 1 -> 2 not listed
        QCOMPARE(graph.Evaluate(row(4, "2015-06-26T10:00:03", "00")), QString()); // 2 -> 0 not listed
        QCOMPARE(graph.Evaluate(row(5, "2015-06-26T10:00:04", "10")), QStringLiteral("A ON"));
    }

    void shortOrUnknownValuesChangeNothing()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        graph.Evaluate(row(1, "2015-06-26T10:00:00", "00"));
        // A's digit is still read and reported; only the missing B digit is skipped.
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:01", "1")), QStringLiteral("A ON"));
        QCOMPARE(graph.marks.at(1).state, 0);                                     // B's digit is missing
        QCOMPARE(graph.Evaluate(row(3, "2015-06-26T10:00:02", "17")), QString()); // no value text for 7
        QCOMPARE(graph.marks.at(1).state, 0);
    }

    void invalidTimeGivesZeroDuration()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        graph.SetItems(&list);
        // A's mark takes state 1 with an invalid time; the later ON->OFF then reports 0 seconds
        // instead of a difference from an invalid date.
        graph.Evaluate(row(1, "not a time", "10"));
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:00", "00")), QStringLiteral("A ON->OFF (0 sec.)"));
    }

    void setItemsSkipsEventAndResetsMarks()
    {
        EventGraph graph = onOffGraph();
        QList<RecordItem> list = fields();
        // A type-2 item placed between RecordDate and Blocks; the rows below still carry only id,
        // time and Blocks and still decode, so SetItems leaves it out of the layout.
        list.insert(1, RecordItem(RecordItem::RecordType(2), QStringLiteral("Event"), nullptr,
                                  RecordItem::FieldVisibility(0)));
        graph.SetItems(&list);
        QCOMPARE(list.size(), 3); // the caller's list is not changed
        graph.Evaluate(row(1, "2015-06-26T10:00:00", "00"));
        QCOMPARE(graph.Evaluate(row(2, "2015-06-26T10:00:05", "10")), QStringLiteral("A ON"));
        // Binding again resets every mark to -1, so the same "10" row that reported ON above now
        // reports nothing.
        graph.SetItems(&list);
        QCOMPARE(graph.marks.at(0).state, -1);
        QCOMPARE(graph.Evaluate(row(1, "2015-06-26T10:00:00", "10")), QString());
    }
};

QTEST_GUILESS_MAIN(TestEventGraph)
#include "tst_eventgraph.moc"
