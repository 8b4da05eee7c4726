/*
 * Checks how EventCondition, EventRule and EventCondGroup turn one record row, and optionally the
 * row before it, into event texts. A condition tests either a whole value parsed as a float or a
 * single character at a position, with kinds 0 to 3 meaning at least, at most, equal and not equal
 * (per the row names), and kind 4 meaning a change from fromValue to value. A rule joins its
 * conditions with mode 1 (all must hold) or mode 0 (any may hold). A group must have SetItems
 * called to map column names to row positions before Evaluate can find any column. Evaluate then
 * joins the texts of the holding rules, in rule order.
 */
#include "eventcondgroup.h"
#include "recorditem.h"

#include <QtTest>

#include <limits>

// Each private slot runs as one test function; a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name.
class TestEventCondGroup : public QObject
{
    Q_OBJECT

private:
    // Builds one shown text item per name, in order; SetItems later places item i at row column i
    // + 1, because column 0 is id.
    static QList<RecordItem> fields(const QStringList &names)
    {
        QList<RecordItem> list;
        for (const QString &n : names)
            list << RecordItem(RecordItem::Text, n, nullptr, RecordItem::Shown);
        return list;
    }

private slots:
    // Pins the field layout each constructor produces. The float form sets wholeValue 1 with
    // position 0. The (position, unsigned) form is a character equality test, kind 2, with
    // fromValue copied from value. The (position, to, from) form is kind 4. The (kind, position,
    // unsigned) form takes its kind explicitly.
    void constructors()
    {
        const EventCondition threshold(QStringLiteral("Mz"), 1, 90.5f);
        QCOMPARE(threshold.column, QStringLiteral("Mz"));
        QCOMPARE(threshold.wholeValue, 1);
        QCOMPARE(threshold.kind, 1);
        QCOMPARE(threshold.value, 90.5f);
        QCOMPARE(threshold.position, 0);
        QCOMPARE(threshold.fromValue, 0.0f);

        const EventCondition digit(QStringLiteral("Flags"), 3, 1u);
        QCOMPARE(digit.wholeValue, 0);
        QCOMPARE(digit.kind, 2);
        QCOMPARE(digit.position, 3);
        QCOMPARE(digit.value, 1.0f);
        QCOMPARE(digit.fromValue, 1.0f);

        const EventCondition change(QStringLiteral("Flags"), 4, 1u, 0u);
        QCOMPARE(change.wholeValue, 0);
        QCOMPARE(change.kind, 4);
        QCOMPARE(change.position, 4);
        QCOMPARE(change.value, 1.0f);
        QCOMPARE(change.fromValue, 0.0f);

        const EventCondition any(QStringLiteral("Flags"), 3, 2, 5u);
        QCOMPARE(any.wholeValue, 0);
        QCOMPARE(any.kind, 3);
        QCOMPARE(any.position, 2);
        QCOMPARE(any.value, 5.0f);
        QCOMPARE(any.fromValue, 5.0f);

        const EventRule none;
        QVERIFY(none.conditions.isEmpty());
        QCOMPARE(none.mode, 0);
        QVERIFY(none.text.isEmpty());

        const EventCondGroup empty;
        QVERIFY(empty.rules.isEmpty());
        QVERIFY(empty.index.isEmpty());
        // A rule built from a single condition holds a one-element list; the index stays empty
        // until SetItems runs.
        const EventCondGroup one(EventRule(digit, QStringLiteral("T"), 0));
        QCOMPARE(one.rules.size(), 1);
        QCOMPARE(one.rules.first().conditions.size(), 1);
        QVERIFY(one.index.isEmpty());
    }

    // Kinds 0 to 3 parse the stored text as a float: "abc" and "" read as 0, and "3.0" equals 3,
    // so not-equal fails. The value "0.1" matches 0.1f because both are floats. Kind 4 needs a
    // previous value, and any kind outside 0 to 4 never holds.
    void wholeValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("threshold");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("holds");

        QTest::newRow("at least, above") << 0 << 90.0f << "95.5" << true;
        QTest::newRow("at least, equal") << 0 << 90.0f << "90" << true;
        QTest::newRow("at least, below") << 0 << 90.0f << "89.99" << false;
        QTest::newRow("at most, equal") << 1 << 99.0f << "99" << true;
        QTest::newRow("at most, above") << 1 << 99.0f << "99.5" << false;
        QTest::newRow("equal") << 2 << 3.0f << "3" << true;
        QTest::newRow("equal, other") << 2 << 3.0f << "3.5" << false;
        QTest::newRow("not equal") << 3 << 3.0f << "4" << true;
        QTest::newRow("not equal, same") << 3 << 3.0f << "3.0" << false;
        QTest::newRow("text counts as 0") << 2 << 0.0f << "abc" << true;
        QTest::newRow("empty counts as 0") << 1 << 0.0f << "" << true;
        QTest::newRow("negative") << 1 << -1.0f << "-2.5" << true;
        QTest::newRow("compared as float") << 2 << 0.1f << "0.1" << true;
        QTest::newRow("transition alone fails") << 4 << 0.0f << "0" << false;
        QTest::newRow("unknown kind") << 7 << 0.0f << "0" << false;
        QTest::newRow("negative kind") << -1 << 0.0f << "0" << false;
    }

    void wholeValue()
    {
        QFETCH(int, kind);
        QFETCH(float, threshold);
        QFETCH(QString, stored);
        QFETCH(bool, holds);
        const EventCondition c(QStringLiteral("Mz"), kind, threshold);
        QCOMPARE(c.Test(stored), holds);
        // With a previous value the whole-value kinds 0 to 3 look only at the current one.
        if (kind != 4)
            QCOMPARE(c.Test(stored, QStringLiteral("12345")), holds);
    }

    // All ordered comparisons against NaN are false, so at least, at most and equal fail, while
    // not equal holds.
    void nanFollowsIeee()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(!EventCondition(QStringLiteral("a"), 0, nan).Test(QStringLiteral("1")));
        QVERIFY(!EventCondition(QStringLiteral("a"), 1, nan).Test(QStringLiteral("1")));
        QVERIFY(!EventCondition(QStringLiteral("a"), 2, nan).Test(QStringLiteral("1")));
        QVERIFY(EventCondition(QStringLiteral("a"), 3, nan).Test(QStringLiteral("1")));
    }

    // A character test reads one digit at position and compares it to expected; any non-digit
    // reads as 0. A position below 0, or at or past the text length, never holds. For example,
    // "030" at position 1 gives 3, which is at least 2 and not equal to 2, but not at most 2.
    void character_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("holds");

        QTest::newRow("digit equals") << 2 << 4 << 1u << "00001" << true;
        QTest::newRow("digit differs") << 2 << 4 << 1u << "00000" << false;
        QTest::newRow("first character") << 2 << 0 << 3u << "3000" << true;
        QTest::newRow("pair state") << 2 << 1 << 2u << "0200" << true;
        QTest::newRow("position at length") << 2 << 6 << 0u << "000000" << false;
        QTest::newRow("position beyond") << 2 << 9 << 0u << "0" << false;
        QTest::newRow("empty text") << 2 << 0 << 0u << "" << false;
        QTest::newRow("non-digit counts as 0") << 2 << 2 << 0u << "11x1" << true;
        QTest::newRow("only its own character") << 2 << 0 << 1u << "12" << true;
        QTest::newRow("at least") << 0 << 1 << 2u << "030" << true;
        QTest::newRow("at most") << 1 << 1 << 2u << "030" << false;
        QTest::newRow("not equal") << 3 << 1 << 2u << "030" << true;
        QTest::newRow("negative position") << 2 << -1 << 0u << "000" << false;
    }

    void character()
    {
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(uint, expected);
        QFETCH(QString, stored);
        QFETCH(bool, holds);
        const EventCondition c(QStringLiteral("Flags"), kind, position, unsigned(expected));
        QCOMPARE(c.Test(stored), holds);
    }

    // The transition is position 4 going from 0 to 1, so "2 to 1" fails: the previous digit must
    // be exactly 0. Once a previous string is passed, even the plain equality test fails when that
    // string cannot reach position 4.
    void twoRows_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("transition");
        QTest::addColumn<bool>("equals");

        // transition: position 4 from 0 to 1; equals: position 4 equals 1
        QTest::newRow("0 to 1") << "00001"
                                << "00000" << true << true;
        QTest::newRow("1 stays 1") << "00001"
                                   << "00001" << false << true;
        QTest::newRow("1 to 0") << "00000"
                                << "00001" << false << false;
        QTest::newRow("0 stays 0") << "00000"
                                   << "00000" << false << false;
        QTest::newRow("no previous") << "00001"
                                     << "" << false << false;
        QTest::newRow("previous too short") << "00001"
                                            << "0000" << false << false;
        QTest::newRow("current too short") << "0000"
                                           << "00000" << false << false;
        QTest::newRow("2 to 1") << "00001"
                                << "00002" << false << true;
    }

    void twoRows()
    {
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(bool, transition);
        QFETCH(bool, equals);
        // EventCondition::Test takes the current value first and the previous value second.
        QCOMPARE(EventCondition(QStringLiteral("Flags"), 4, 1u, 0u).Test(current, previous), transition);
        QCOMPARE(EventCondition(QStringLiteral("Flags"), 4, 1u).Test(current, previous), equals);
    }

    // The float constructor leaves fromValue at 0, so both ends of the change are set here. The
    // test holds only when the previous text parses to 2 and the current text parses to 12.5, and
    // it fails without a previous value.
    void wholeValueTransition()
    {
        EventCondition c(QStringLiteral("Mode"), 4, 0.0f);
        c.fromValue = 2;
        c.value = 12.5f;
        QVERIFY(c.Test(QStringLiteral("12.5"), QStringLiteral("2")));
        QVERIFY(!c.Test(QStringLiteral("12.5"), QStringLiteral("3")));
        QVERIFY(!c.Test(QStringLiteral("12.5")));
    }

    // SetItems rebuilds the index from scratch: "id" goes to 0 and each item name goes to its list
    // position plus one, so Mz lands at 3.
    void setItems()
    {
        EventCondGroup g;
        const QList<RecordItem> list =
            fields({QStringLiteral("RecordDate"), QStringLiteral("RecordTime"), QStringLiteral("Mz")});
        g.SetItems(&list);
        QCOMPARE(g.index.size(), 4);
        QCOMPARE(g.index.value(QStringLiteral("id"), -1), 0);
        QCOMPARE(g.index.value(QStringLiteral("RecordDate"), -1), 1);
        QCOMPARE(g.index.value(QStringLiteral("RecordTime"), -1), 2);
        QCOMPARE(g.index.value(QStringLiteral("Mz"), -1), 3);

        // Rebuilt from scratch; a repeated name keeps its last position, "id" can be replaced.
        const QList<RecordItem> other =
            fields({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("id")});
        g.SetItems(&other);
        // A is listed twice and keeps its later slot, 3. The item named id overwrites the default
        // with 4, which leaves three keys: A, B and id.
        QCOMPARE(g.index.size(), 3);
        QCOMPARE(g.index.value(QStringLiteral("A"), -1), 3);
        QCOMPARE(g.index.value(QStringLiteral("B"), -1), 2);
        QCOMPARE(g.index.value(QStringLiteral("id"), -1), 4);
        QVERIFY(!g.index.contains(QStringLiteral("Mz")));

        // With no item list, only the id column stays indexed.
        g.SetItems(nullptr);
        QCOMPARE(g.index.size(), 1);
        QCOMPARE(g.index.value(QStringLiteral("id"), -1), 0);
    }

    // Columns are id, Mz, Flags. In "all four", id 100 reaches 100, Mz 91 lies inside 90 to 99,
    // Flags position 1 is 1, and position 0 goes from 0 in the previous row to 1. The four texts
    // are joined with ", " in rule order.
    void evaluate_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<QString>("texts");

        // Fields: Mz, Flags. Rules: "Load" when 90 <= Mz <= 99 (all),
        // "Flag" when Flags[1] is 1 (any), "Up" when Flags[0] goes 0 -> 1,
        // "Id" when id >= 100.
        QTest::newRow("load only") << QStringList{"1", "95.5", "000"} << QStringList() << "Load";
        QTest::newRow("load too high") << QStringList{"1", "99.5", "000"} << QStringList() << "";
        QTest::newRow("load too low") << QStringList{"1", "89", "000"} << QStringList() << "";
        QTest::newRow("two rules in order") << QStringList{"1", "90", "010"} << QStringList() << "Load, Flag";
        QTest::newRow("transition") << QStringList{"2", "0", "100"} << QStringList{"1", "0", "000"} << "Up";
        QTest::newRow("no transition alone") << QStringList{"2", "0", "100"} << QStringList() << "";
        QTest::newRow("all four") << QStringList{"100", "91", "110"} << QStringList{"99", "0", "000"}
                                  << "Load, Flag, Up, Id";
        QTest::newRow("id column") << QStringList{"100", "0", "000"} << QStringList() << "Id";
        // A short row skips the conditions it cannot reach: "Load" has none left and holds.
        QTest::newRow("short row") << QStringList{"5"} << QStringList() << "Load";
        // Mz and Flags are missing from the previous row, so their conditions are skipped. Load,
        // an all-rule with nothing left to test, holds. Flag and Up, any-rules with nothing left,
        // fail, and Id fails because 2 is below 100.
        QTest::newRow("short previous row") << QStringList{"2", "0", "100"} << QStringList{"1"} << "Load";
    }

    void evaluate()
    {
        QFETCH(QStringList, row);
        QFETCH(QStringList, previous);
        QFETCH(QString, texts);

        EventCondGroup g;
        g.rules << EventRule(
            {EventCondition(QStringLiteral("Mz"), 0, 90.0f), EventCondition(QStringLiteral("Mz"), 1, 99.0f)},
            QStringLiteral("Load"), 1);
        g.rules << EventRule(EventCondition(QStringLiteral("Flags"), 1, 1u), QStringLiteral("Flag"), 0);
        g.rules << EventRule(EventCondition(QStringLiteral("Flags"), 0, 1u, 0u), QStringLiteral("Up"), 0);
        g.rules << EventRule(EventCondition(QStringLiteral("id"), 0, 100.0f), QStringLiteral("Id"), 0);
        const QList<RecordItem> list = fields({QStringLiteral("Mz"), QStringLiteral("Flags")});
        g.SetItems(&list);

        QCOMPARE(g.Evaluate(row, previous), texts);
        // Calling Evaluate without a previous row must match passing an empty previous list.
        if (previous.isEmpty())
            QCOMPARE(g.Evaluate(row), texts);
    }

    // With mode 0, a rule whose conditions both hold still adds its text only once; it fails only
    // when neither column matches.
    void anyStopsAtFirstHolding()
    {
        EventCondGroup g;
        g.rules << EventRule(
            {EventCondition(QStringLiteral("A"), 2, 1.0f), EventCondition(QStringLiteral("B"), 2, 1.0f)},
            QStringLiteral("Either"), 0);
        const QList<RecordItem> list = fields({QStringLiteral("A"), QStringLiteral("B")});
        g.SetItems(&list);
        QCOMPARE(g.Evaluate({"1", "0", "1"}), QStringLiteral("Either"));
        QCOMPARE(g.Evaluate({"1", "1", "0"}), QStringLiteral("Either"));
        QCOMPARE(g.Evaluate({"1", "1", "1"}), QStringLiteral("Either"));
        QCOMPARE(g.Evaluate({"1", "0", "0"}), QString());
    }

    void missingColumns()
    {
        // A condition whose column is not in the index is skipped. With every condition skipped,
        // the all-rule holds on an empty set and the any-rule fails. This is true before SetItems
        // has run, when not even id is indexed, and after SetItems indexes only Mz.
        EventCondGroup g;
        g.rules << EventRule(
            {EventCondition(QStringLiteral("Nope"), 2, 1.0f), EventCondition(QStringLiteral("Gone"), 0, 0u)},
            QStringLiteral("All"), 1);
        g.rules << EventRule(EventCondition(QStringLiteral("Nope"), 2, 1.0f), QStringLiteral("Any"), 0);
        // Never indexed: every condition is skipped.
        QCOMPARE(g.Evaluate({"1", "2"}), QStringLiteral("All"));
        const QList<RecordItem> list = fields({QStringLiteral("Mz")});
        g.SetItems(&list);
        QCOMPARE(g.Evaluate({"1", "2"}), QStringLiteral("All"));
        QCOMPARE(g.Evaluate({"1", "2"}, {"0", "2"}), QStringLiteral("All"));
    }

    // A holding rule with an empty text adds nothing, not even a separator, so the result is "B"
    // rather than ", B". A group with no rules returns an empty string.
    void emptyTexts()
    {
        EventCondGroup g;
        const EventCondition always(QStringLiteral("id"), 0, 0.0f);
        g.rules << EventRule(always, QString(), 0) << EventRule(always, QStringLiteral("B"), 0);
        g.SetItems(nullptr);
        QCOMPARE(g.Evaluate({"1"}), QStringLiteral("B"));
        EventCondGroup none;
        none.SetItems(nullptr);
        QCOMPARE(none.Evaluate({"1"}), QString());
    }

    // Evaluate works on a const copy and gives the same answer on repeated calls. The copy keeps
    // the same index, and on id 0 the threshold of 1 fails.
    void evaluateChangesNothing()
    {
        EventCondGroup g(EventRule(EventCondition(QStringLiteral("id"), 0, 1.0f), QStringLiteral("X"), 0));
        g.SetItems(nullptr);
        const EventCondGroup copy = g;
        QCOMPARE(g.Evaluate({"2"}), QStringLiteral("X"));
        QCOMPARE(g.Evaluate({"2"}), QStringLiteral("X"));
        QCOMPARE(copy.Evaluate({"0"}), QString());
        QCOMPARE(copy.index, g.index);
    }

    // EventRule::Test takes the previous value first and the current value second, the reverse of
    // EventCondition::Test. An empty condition list holds in mode 1 and fails in mode 0.
    void ruleTest()
    {
        // Every condition sees the one pair of values, whatever its column.
        const EventRule all(
            {EventCondition(QStringLiteral("x"), 0, 90.0f), EventCondition(QStringLiteral("y"), 1, 99.0f)},
            QStringLiteral("R"), 1);
        QVERIFY(all.Test(QString(), QStringLiteral("95")));
        QVERIFY(!all.Test(QString(), QStringLiteral("100")));
        const EventRule change(EventCondition(QStringLiteral("s"), 0, 1u, 0u), QStringLiteral("C"), 0);
        QVERIFY(change.Test(QStringLiteral("0"), QStringLiteral("1")));
        QVERIFY(!change.Test(QString(), QStringLiteral("1")));
        QVERIFY(EventRule(QList<EventCondition>(), QStringLiteral("E"), 1).Test(QString(), QString()));
        QVERIFY(!EventRule(QList<EventCondition>(), QStringLiteral("E"), 0).Test(QString(), QString()));
    }
};

// Generates a main that runs every private slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestEventCondGroup)
#include "tst_eventcondgroup.moc"
