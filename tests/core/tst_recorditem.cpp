/*
 * Tests RecordItem, which describes one record field: its type, name, caption, unit, precision,
 * limits, value texts, bit names, decoder function and visibility. The tests also cover the free
 * helpers that search, remove from and build on lists of such items. Each constructor is checked
 * for which fields it fills and which it leaves at zero or empty, and copying is checked to carry
 * every field. The list helpers are driven through data rows that cover first, last, absent,
 * duplicate, empty and out-of-range cases. The static codec and locale accessors are checked as
 * shared objects.
 */
#include "recorditem.h"

#include <QLocale>
#include <QTextCodec>
#include <QtTest>

#include <thread>

namespace {

// Has the decoder signature RecordItem stores: it returns the record's first byte as an int, and
// the tests compare the stored pointer against its address.
QVariant decodeFirstByte(const void *record)
{
    return int(*static_cast<const uchar *>(record));
}

// Five Integer items named a to e, in that order, so each name's position is 0 to 4; the removal
// rows depend on this layout.
QList<RecordItem> fiveItems()
{
    QList<RecordItem> list;
    for (const char *name : {"a", "b", "c", "d", "e"})
        list << RecordItem(RecordItem::Integer, QString::fromLatin1(name), nullptr, RecordItem::Shown);
    return list;
}

// Collects the names in list order, so a whole list can be checked with one comparison.
QStringList names(const QList<RecordItem> &list)
{
    QStringList out;
    for (const RecordItem &item : list)
        out << item.name;
    return out;
}

} // namespace

class TestRecordItem : public QObject
{
    Q_OBJECT

private slots:
    // With only a name given, the caption takes the name, and unit, precision, limits and both
    // lists stay empty or zero.
    void nameOnlyConstructor()
    {
        const RecordItem item(RecordItem::Text, "Model", decodeFirstByte, RecordItem::Hidden);
        QCOMPARE(item.type, RecordItem::Text);
        QCOMPARE(item.name, QString("Model"));
        QCOMPARE(item.caption, QString("Model"));
        QVERIFY(item.unit.isEmpty());
        QCOMPARE(item.precision, 0u);
        QCOMPARE(item.min, 0.0);
        QCOMPARE(item.max, 0.0);
        QCOMPARE(item.warn, 0.0);
        QVERIFY(item.valueTexts.isEmpty());
        QVERIFY(item.bitNames.isEmpty());
        QCOMPARE(item.visibility, RecordItem::Hidden);
        // Compares function addresses, so the exact decoder passed must be the one stored.
        QVERIFY(item.decoder == &decodeFirstByte);
    }

    void captionAndUnit()
    {
        // Caption and unit are given apart from the name; a null decoder is kept as null and
        // precision stays 0.
        const RecordItem item(RecordItem::Number, "Q", "Load", "t", nullptr, RecordItem::Shown);
        QCOMPARE(item.caption, QString("Load"));
        QCOMPARE(item.unit, QString("t"));
        QCOMPARE(item.precision, 0u);
        QVERIFY(item.decoder == nullptr);
    }

    void precision()
    {
        const RecordItem item(RecordItem::Number, "L", "Length", "m", 2u, decodeFirstByte, RecordItem::Shown);
        QCOMPARE(item.precision, 2u);
        QCOMPARE(item.min, 0.0);
        QCOMPARE(item.unit, QString("m"));
    }

    // The constructor takes min, warn, max; the fields hold min, max, warn.
    void limitsOrder_data()
    {
        QTest::addColumn<double>("argMin");
        QTest::addColumn<double>("argWarn");
        QTest::addColumn<double>("argMax");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("warn");
        QTest::newRow("0 90 100") << 0.0 << 90.0 << 100.0 << 0.0 << 100.0 << 90.0;
        QTest::newRow("0 255 256") << 0.0 << 255.0 << 256.0 << 0.0 << 256.0 << 255.0;
        // A negative min and a warn equal to max are both stored as given, so the constructor
        // neither clamps nor reorders them.
        QTest::newRow("-90 95 95") << -90.0 << 95.0 << 95.0 << -90.0 << 95.0 << 95.0;
    }
    void limitsOrder()
    {
        QFETCH(double, argMin);
        QFETCH(double, argWarn);
        QFETCH(double, argMax);
        const RecordItem item(RecordItem::Number, "U", "Utilisation", "%", 1u, argMin, argWarn, argMax,
                              decodeFirstByte, RecordItem::Shown);
        QTEST(item.min, "min");
        QTEST(item.max, "max");
        QTEST(item.warn, "warn");
        QCOMPARE(item.precision, 1u);
        QVERIFY(item.valueTexts.isEmpty());
    }

    void stateDigits()
    {
        const QStringList texts{"1 = On", "0 = Off"};
        const QStringList bits{"Pump", "Valve"};
        // The StateDigits constructor takes value texts and bit names in place of unit, precision
        // and limits, and stores both lists as passed.
        const RecordItem item(RecordItem::StateDigits, "S", "States", texts, bits, decodeFirstByte,
                              RecordItem::Shown);
        QCOMPARE(item.type, RecordItem::StateDigits);
        QCOMPARE(item.caption, QString("States"));
        QVERIFY(item.unit.isEmpty());
        QCOMPARE(item.precision, 0u);
        QCOMPARE(item.valueTexts, texts);
        QCOMPARE(item.bitNames, bits);
    }

    // Pins the numeric values of both enums, so reordering either one fails here; 3 is not among
    // the type values checked.
    void enumValues()
    {
        QCOMPARE(int(RecordItem::Number), 0);
        QCOMPARE(int(RecordItem::Integer), 1);
        QCOMPARE(int(RecordItem::Text), 2);
        QCOMPARE(int(RecordItem::Date), 4);
        QCOMPARE(int(RecordItem::Time), 5);
        QCOMPARE(int(RecordItem::StateDigits), 6);
        QCOMPARE(int(RecordItem::Shown), 0);
        QCOMPARE(int(RecordItem::Hidden), 1);
    }

    void copyFromPointerAndAssignment()
    {
        RecordItem source(RecordItem::StateDigits, "S", "States", QStringList{"1 = On"},
                          QStringList{"A", "B"}, decodeFirstByte, RecordItem::Hidden);
        source.unit = "u";
        source.precision = 3;
        source.min = -1;
        source.max = 7;
        source.warn = 5;
        // One copy is built from a pointer and the other is default-built and then assigned; the
        // loop holds both to the same expectations.
        const RecordItem copy(&source);
        RecordItem assigned;
        assigned = source;
        const RecordItem *both[] = {&copy, &assigned};
        for (const RecordItem *item : both) {
            QVERIFY(item->decoder == &decodeFirstByte);
            QCOMPARE(item->type, RecordItem::StateDigits);
            QCOMPARE(item->visibility, RecordItem::Hidden);
            QCOMPARE(item->name, QString("S"));
            QCOMPARE(item->caption, QString("States"));
            QCOMPARE(item->unit, QString("u"));
            QCOMPARE(item->precision, 3u);
            QCOMPARE(item->min, -1.0);
            QCOMPARE(item->max, 7.0);
            QCOMPARE(item->warn, 5.0);
            QCOMPARE(item->valueTexts, QStringList{"1 = On"});
            QCOMPARE(item->bitNames, (QStringList{"A", "B"}));
        }
    }

    void basicInitClearsTheRest()
    {
        RecordItem item(RecordItem::Number, "X", "X", "m", 2u, 1.0, 2.0, 3.0, decodeFirstByte,
                        RecordItem::Shown);
        item.valueTexts << "v";
        item.bitNames << "b";
        // Resets precision, limits and both lists as well, not only the fields it takes, so stale
        // values from the earlier constructor do not survive.
        item.BasicInit(RecordItem::Text, "Y", "Why", "", nullptr, RecordItem::Hidden);
        QCOMPARE(item.name, QString("Y"));
        QCOMPARE(item.caption, QString("Why"));
        QCOMPARE(item.precision, 0u);
        QCOMPARE(item.min, 0.0);
        QCOMPARE(item.max, 0.0);
        QCOMPARE(item.warn, 0.0);
        QVERIFY(item.valueTexts.isEmpty());
        QVERIFY(item.bitNames.isEmpty());
        QVERIFY(item.decoder == nullptr);
        QCOMPARE(item.visibility, RecordItem::Hidden);
    }

    void win1251()
    {
        QTextCodec *codec = RecordItem::Win1251Decoder();
        QVERIFY(codec);
        // "Кран" in Windows-1251.
        QCOMPARE(codec->toUnicode(QByteArray("\xCA\xF0\xE0\xED")), QString::fromUtf8("Кран"));
    }

    void localeIsOneObject()
    {
        // Repeated calls, including one from another thread, must return the same pointer. The
        // join before the compare ensures the thread's write to fromThread is complete.
        QLocale *first = RecordItem::Locale();
        QVERIFY(first);
        QCOMPARE(RecordItem::Locale(), first);
        QLocale *fromThread = nullptr;
        std::thread t([&fromThread] { fromThread = RecordItem::Locale(); });
        t.join();
        QCOMPARE(fromThread, first);
    }

    void findItemIndex_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << QStringList{"a", "b", "c"} << "a" << 0;
        QTest::newRow("last") << QStringList{"a", "b", "c"} << "c" << 2;
        QTest::newRow("missing") << QStringList{"a", "b", "c"} << "d" << -1;
        // Matching is exact and case-sensitive, and the first of several equal names wins. An
        // empty or null name finds nothing, even when an item's name is empty.
        QTest::newRow("case differs") << QStringList{"a", "B", "c"} << "b" << -1;
        QTest::newRow("duplicate gives first") << QStringList{"a", "x", "b", "x"} << "x" << 1;
        QTest::newRow("empty name with empty item") << QStringList{"a", "", "c"} << "" << -1;
        QTest::newRow("null name") << QStringList{"a"} << QString() << -1;
        QTest::newRow("empty list") << QStringList{} << "a" << -1;
    }
    void findItemIndex()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, name);
        QList<RecordItem> items;
        for (const QString &n : list)
            items << RecordItem(RecordItem::Text, n, nullptr, RecordItem::Shown);
        QTEST(FindItemIndex(items, name), "index");
        // The reference and pointer overloads must give the same index for every row.
        QTEST(FindItemIndex(&items, name), "index");
    }

    void findItemDetaches()
    {
        QList<RecordItem> original = fiveItems();
        QList<RecordItem> derived = original; // shares data until one changes
        // The list is shared with original, so returning a writable pointer must detach derived
        // first; otherwise the edit below would show in original too.
        RecordItem *item = FindItem(derived, "c");
        QVERIFY(item);
        item->caption = "changed";
        QCOMPARE(derived.at(2).caption, QString("changed"));
        QCOMPARE(original.at(2).caption, QString("c"));
        // An absent name and an empty name both yield null.
        QVERIFY(!FindItem(derived, "zz"));
        QVERIFY(!FindItem(&derived, ""));
    }

    void removeItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("after");
        // When nothing is removed, the result is the list size (5 here) and the list is unchanged.
        // When an item is removed, the result is its old position.
        QTest::newRow("absent") << "x" << 5 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("position 2") << "c" << 2 << QStringList{"a", "b", "d", "e"};
        QTest::newRow("first") << "a" << 0 << QStringList{"b", "c", "d", "e"};
        QTest::newRow("empty name") << "" << 5 << QStringList{"a", "b", "c", "d", "e"};
    }
    void removeItem()
    {
        QFETCH(QString, name);
        QList<RecordItem> list = fiveItems();
        QTEST(RemoveItem(list, name), "result");
        QTEST(names(list), "after");
    }

    // A replaced field keeps its place; an absent one lands at the end.
    void replaceAtRemovedPosition()
    {
        QList<RecordItem> list = fiveItems();
        // "b" is removed at 1, so B2 is inserted at 1. The list is back to 5 items, so the absent
        // "zz" returns 5 and Z is appended at the end.
        list.insert(RemoveItem(&list, "b"), RecordItem(RecordItem::Text, "B2", nullptr, RecordItem::Shown));
        list.insert(RemoveItem(&list, "zz"), RecordItem(RecordItem::Text, "Z", nullptr, RecordItem::Shown));
        QCOMPARE(names(list), (QStringList{"a", "B2", "c", "d", "e", "Z"}));
    }

    void removeItemAt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("sizeAfter");
        // An index of -1 maps to the size and removes nothing. Other out-of-range indices come
        // back unchanged, and a valid index removes one item and returns that index.
        QTest::newRow("-1 gives size") << -1 << 5 << 5;
        QTest::newRow("-2 unchanged") << -2 << -2 << 5;
        QTest::newRow("size unchanged") << 5 << 5 << 5;
        QTest::newRow("beyond") << 9 << 9 << 5;
        QTest::newRow("last") << 4 << 4 << 4;
        QTest::newRow("zero") << 0 << 0 << 4;
    }
    void removeItemAt()
    {
        QFETCH(int, index);
        QList<RecordItem> list = fiveItems();
        QTEST(RemoveItemAt(list, index), "result");
        QTEST(list.size(), "sizeAfter");
    }

    void appendNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("result");
        QTest::newRow("1 + 0") << "1" << 0u << "10";
        QTest::newRow("empty + 3") << "" << 3u << "3";
        QTest::newRow("large") << "0" << 4294967295u << "04294967295";
    }
    void appendNumber()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        const QString result = AppendNumber(text, value);
        QTEST(result, "result");
        // The text itself is extended too, not only the returned copy. The "large" row shows the
        // full uint maximum written as unsigned decimal digits.
        QTEST(text, "result");
    }

    void appendNumberChains()
    {
        QString digits;
        AppendNumber(digits, 1);
        AppendNumber(digits, 0);
        // A zero is appended as the digit "0", not dropped, so 1, 0, 3 on an empty string builds
        // "103".
        QCOMPARE(AppendNumber(digits, 3), QString("103"));
    }
};

// Builds a main that runs the slots without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRecordItem)
#include "tst_recorditem.moc"
