/*
 * Exercises the value filters of the time-frame view through its named child widgets. Most slots
 * work on a window holding a generated 1-1 crane log: they set a time frame, add range,
 * bit-pattern or text filters, and compare the filter list's lines and the record ids the table
 * shows. Before each slot, init shows all dates; after it, cleanup clears the filters, so the next
 * slot starts from all eight records. Some slots build a standalone TimeFrameView over a
 * TableModel with hand-made RecordItem lists, to check the editors without the window.
 */
#include "namedchild.h"
#include "recordlogs.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds a March 2015 stamp with no zone given, so QDateTime takes it as local time.
QDateTime march(int day, int h, int m, int s)
{
    return QDateTime(QDate(2015, 3, day), QTime(h, m, s));
}

// Eight records of a 1-1 log, ids 1..8; load 1.00 t but 3.00 t (id 3), 2.50 t (id 7) and
// 5.00 t (id 8); outputs "00" but "10" (id 7) and "01" (id 8).
QByteArray craneLog()
{
    // The stamps sit on either side of two midnights and of 08:00 on 12 March: ids 1|2 around 5
    // March 00:00, 4|5 around 12 March 00:00, 6|7 around 08:00. A day frame on 12 March therefore
    // holds ids 5 to 8.
    const QDateTime stamps[] = {march(4, 23, 59, 59),  march(5, 0, 0, 0),  march(5, 12, 0, 0),
                                march(11, 23, 59, 59), march(12, 0, 0, 0), march(12, 7, 59, 59),
                                march(12, 8, 0, 0),    march(12, 10, 0, 0)};
    // By the loads named above, one unit is 1/256 t: 0x0280 = 640, and 640 / 256 = 2.50 t.
    const quint16 load[] = {0x0100, 0x0100, 0x0300, 0x0100, 0x0100, 0x0100, 0x0280, 0x0500};
    // By the output texts named above, 0x80 shows as "10" (the leftmost bit set) and 0x40 as "01".
    const quint8 outputs[] = {0, 0, 0, 0, 0, 0, 0x80, 0x40};
    QList<QByteArray> records;
    for (int i = 0; i < 8; ++i)
        records << RecordLogs::record11(stamps[i]).u16(14, load[i]).u8(9, outputs[i]).data();
    return RecordLogs::log11(records);
}

// Three 99-0 records of 1 February 2015: operations prepare (1), install (2), prepare.
QByteArray operationsLog()
{
    // The records fall at 10:00, 10:05 and 10:10, one for each entry of operations.
    QList<QByteArray> records;
    const quint8 operations[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i)
        records
            << RecordLogs::record99(QDateTime(QDate(2015, 2, 1), QTime(10, 5 * i, 0)), operations[i]).data();
    return RecordLogs::log99(records);
}

// Item texts in combo order; an empty combo gives an empty list, which fieldChoice relies on.
QStringList comboTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// QList<uint> must be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(QList<uint>)

// Combo rows of the 1-1 field list: 0 boom angle, 7 load weight, 15 outputs, 16 remark.
class TestTimeFrameViewFilters : public QObject
{
    Q_OBJECT

    ViewerLogWindow *logWindow = nullptr;
    TimeFrameView *view = nullptr;

    // Takes an explicit parent so it also works on standalone editors; the overload below always
    // searches the crane-log view.
    template <class T> static T *child(QWidget *parent, const char *name)
    {
        return NamedChild::of<T>(parent, name);
    }
    template <class T> T *child(const char *name) const { return child<T>(view, name); }
    QAbstractItemModel *model() const { return child<QTableView>("tableView")->model(); }
    QStringList filterLines() const
    {
        // If the list view's model is not a QStringListModel, the cast gives null and the sentinel
        // line makes the comparison fail instead of crashing.
        auto *lines = qobject_cast<QStringListModel *>(child<QListView>("listViewValueFilter")->model());
        return lines ? lines->stringList() : QStringList{"no list model"};
    }
    // A row of -1 clears the combo's selection.
    void chooseField(int row) { child<QComboBox>("comboBoxParams")->setCurrentIndex(row); }
    void add() { child<QPushButton>("buttonAddFilterValue")->click(); }
    void showAll()
    {
        child<QRadioButton>("allDatesRadioButton")->click();
        child<QPushButton>("refreshTimeButton")->click();
    }
    // Always filters combo row 7, the load weight, and adds whatever the two texts hold, even when
    // they are malformed.
    void addRange(const QString &min, const QString &max)
    {
        chooseField(7);
        child<QLineEdit>("lineEditAnalogMin")->setText(min);
        child<QLineEdit>("lineEditAnalogMax")->setText(max);
        add();
    }
    // Each entry is a combo index per bit row; in the 1-1 table, 0 is X, 1 is "0" and 2 is "1".
    void setMask(QWidget *owner, const QList<int> &entries)
    {
        auto *table = child<QTableWidget>(owner, "tableWidgetDiscrSelect");
        for (int r = 0; r < entries.size(); ++r)
            qobject_cast<QComboBox *>(table->cellWidget(r, 1))->setCurrentIndex(entries.at(r));
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        logWindow = new ViewerLogWindow();
        QVERIFY(logWindow->waitForExposed());
        view = logWindow->open(craneLog());
        QVERIFY(view);
    }
    void cleanupTestCase() { delete logWindow; }
    // The day frame a slot chooses does not carry over, because the next slot starts by showing
    // all dates again.
    void init() { showAll(); }
    void cleanup() { child<QPushButton>("buttonFilterClear")->click(); }

    // Combo rows map to field indexes shifted by two, because fields 0 and 1 are the date and
    // time. A row of -1 is passed through as -1.
    void fieldIndexOfComboRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        // Record date and time come first in the list and are not offered.
        QTest::newRow("first offered") << 0 << 2;
        QTest::newRow("load weight") << 7 << 9;
        QTest::newRow("outputs") << 15 << 17;
        QTest::newRow("remark, last") << 16 << 18;
        QTest::newRow("negative kept") << -1 << -1;
    }
    void fieldIndexOfComboRow()
    {
        QFETCH(int, row);
        QFETCH(int, field);
        QCOMPARE(view->fieldIndexOfComboRow(row), field);
    }

    // The editor that suits the field's type is shown, the others hidden.
    void fieldChoice()
    {
        auto *analog = child<QGroupBox>("groupBoxAnalogParam");
        auto *discrete = child<QGroupBox>("groupBoxDiscreteParam");
        auto *strings = child<QComboBox>("comboBoxStringFilter");
        chooseField(7);
        QVERIFY(!analog->isHidden() && discrete->isHidden() && strings->isHidden());
        // A newly chosen analog field starts with the range 0 to 256.
        QCOMPARE(child<QLineEdit>("lineEditAnalogMin")->text(), QString("0"));
        QCOMPARE(child<QLineEdit>("lineEditAnalogMax")->text(), QString("256"));
        chooseField(15);
        QVERIFY(analog->isHidden() && !discrete->isHidden() && strings->isHidden());
        chooseField(16);
        QVERIFY(analog->isHidden() && discrete->isHidden() && !strings->isHidden());
        // No record has a remark: there is no value to choose.
        QCOMPARE(comboTexts(strings), QStringList());
        chooseField(-1);
        QVERIFY(analog->isHidden() && discrete->isHidden());
    }

    void range_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<uint>>("expected");
        const QList<uint> all{1, 2, 3, 4, 5, 6, 7, 8};
        // Bounds are inclusive: loads 3.00, 2.50 and 5.00 lie in [2, 5], so ids 3, 7 and 8 are
        // shown.
        QTest::newRow("2..5") << "2"
                              << "5" << QStringList{"Load weight = [2..5]"} << QList<uint>{3, 7, 8};
        // 2.50 equals the upper bound and is kept (id 7); 3.00 and 5.00 are above it, so ids 3 and
        // 8 are dropped.
        QTest::newRow("-1..2.5") << "-1"
                                 << "2.5" << QStringList{"Load weight = [-1..2.5]"}
                                 << QList<uint>{1, 2, 4, 5, 6, 7};
        // Each malformed bound below adds no filter line and leaves all eight records shown.
        QTest::newRow("letters") << "10"
                                 << "abc" << QStringList{} << all;
        QTest::newRow("two minus signs") << "--"
                                         << "5" << QStringList{} << all;
        QTest::newRow("lone minus") << "-"
                                    << "5" << QStringList{} << all;
        QTest::newRow("empty") << ""
                               << "5" << QStringList{} << all;
        QTest::newRow("two points") << "1.2.3"
                                    << "5" << QStringList{} << all;
        QTest::newRow("blank inside") << "1 "
                                      << "5" << QStringList{} << all;
    }
    void range()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QStringList, lines);
        QFETCH(QList<uint>, expected);
        addRange(min, max);
        QCOMPARE(filterLines(), lines);
        QCOMPARE(shownIds(model()), expected);
    }

    // A refused bound leaves the filters before it and the time frame in force.
    void refusedBoundKeepsOthers()
    {
        // The day of 12 March holds ids 5 to 8; of these, the [2, 5] range keeps only 7 (2.50 t)
        // and 8 (5.00 t).
        child<QCalendarWidget>("calendarWidget")->setSelectedDate(QDate(2015, 3, 12));
        child<QRadioButton>("dayRadioButton")->click();
        child<QPushButton>("refreshTimeButton")->click();
        addRange("2", "5");
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));
        addRange("--", "1");
        QCOMPARE(filterLines(), QStringList{"Load weight = [2..5]"});
        QCOMPARE(shownIds(model()), (QList<uint>{7, 8}));
    }

    void sameRangeTwice()
    {
        addRange("2", "5");
        // An identical range for the same field is added only once.
        addRange("2", "5");
        QCOMPARE(filterLines(), QStringList{"Load weight = [2..5]"});
        // A different range for the same field becomes a second line, and both apply: [2, 5] and
        // [3, 5] together keep 3.00 and 5.00 (ids 3 and 8) and drop 2.50 (id 7).
        addRange("3", "5");
        QCOMPARE(filterLines(), (QStringList{"Load weight = [2..5]", "Load weight = [3..5]"}));
        QCOMPARE(shownIds(model()), (QList<uint>{3, 8}));
    }

    // The outputs' bit names are out2 and out1, with value texts 0 = Off and 1 = On.
    void bitPattern()
    {
        chooseField(15);
        auto *table = child<QTableWidget>("tableWidgetDiscrSelect");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Param"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("Val"));
        QCOMPARE(table->item(0, 0)->text(), QString("out2"));
        QCOMPARE(table->item(1, 0)->text(), QString("out1"));
        QCOMPARE(comboTexts(qobject_cast<QComboBox *>(table->cellWidget(0, 1))),
                 (QStringList{"X", "0", "1"}));
        QCOMPARE(child<QLineEdit>("lineEditDiscrMask")->text(), QString("XX"));

        // The leftmost character is the highest bit: out2.
        setMask(view, {2, 0});
        QCOMPARE(child<QLineEdit>("lineEditDiscrMask")->text(), QString("1X"));
        add();
        QCOMPARE(filterLines(), QStringList{"Outputs = 1X"});
        QCOMPARE(shownIds(model()), QList<uint>{7});

        // A second pattern for the same field takes the first one's place.
        setMask(view, {0, 2});
        add();
        QCOMPARE(filterLines(), QStringList{"Outputs = X1"});
        QCOMPARE(shownIds(model()), QList<uint>{8});

        // Both bits are set to "0", so only records with output byte 0 remain: ids 1 to 6.
        setMask(view, {1, 1});
        add();
        QCOMPARE(filterLines(), QStringList{"Outputs = 00"});
        QCOMPARE(shownIds(model()), (QList<uint>{1, 2, 3, 4, 5, 6}));
    }

    void maskEditor_data()
    {
        QTest::addColumn<QStringList>("valueTexts");
        QTest::addColumn<QStringList>("entries");
        // Per the rows below, with no value texts the entries fall back to X, 0 and 1; otherwise
        // one entry follows each value text's leading digit, and a text without a digit ("Off")
        // adds none.
        QTest::newRow("no value texts") << QStringList{} << QStringList{"X", "0", "1"};
        QTest::newRow("three states")
            << QStringList{"0 = Off", "1 = On", "2 = Executing error"} << QStringList{"X", "0", "1", "2"};
        QTest::newRow("text without digit") << QStringList{"Off", "1 = On"} << QStringList{"X", "1"};
    }
    void maskEditor()
    {
        QFETCH(QStringList, valueTexts);
        QFETCH(QStringList, entries);
        QList<RecordItem> items{
            RecordItem(RecordItem::StateDigits, "Outputs", "Outs", valueTexts, {"A", "B", "C"}, nullptr)};
        TimeFrameView editor;
        editor.setModel(new TableModel("tpchr", &items));
        auto *table = child<QTableWidget>(&editor, "tableWidgetDiscrSelect");
        QCOMPARE(table->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            // There is one table row per bit name, in the order of bitNames.
            QCOMPARE(table->item(r, 0)->text(), items.first().bitNames.at(r));
            QCOMPARE(comboTexts(qobject_cast<QComboBox *>(table->cellWidget(r, 1))), entries);
        }
        auto *mask = child<QLineEdit>(&editor, "lineEditDiscrMask");
        QCOMPARE(mask->text(), QString("XXX"));
        // The "1" entry is found by its text, so its index can differ between data rows; row 1 is
        // the middle character of the mask.
        qobject_cast<QComboBox *>(table->cellWidget(1, 1))->setCurrentIndex(entries.indexOf("1"));
        QCOMPARE(mask->text(), QString("X1X"));
    }

    // A bound equal to a value as the table shows it with the field's decimals takes that row:
    // single-precision values stored as 40.20000076293945 and 40.29999923706055 show as 40.2 and 40.3.
    void rangeAtShownPrecision_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QList<uint>>("expected");
        QTest::newRow("up to 40.2") << "0"
                                    << "40.2" << QList<uint>{1};
        QTest::newRow("from 40.3") << "40.3"
                                   << "50" << QList<uint>{2};
        QTest::newRow("40.2 to 40.3") << "40.2"
                                      << "40.3" << QList<uint>{1, 2};
    }
    void rangeAtShownPrecision()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QList<uint>, expected);
        QSqlQuery sql;
        // An earlier data row whose check failed returns before the final DROP, so the table may
        // still exist here.
        QVERIFY(sql.exec("DROP TABLE IF EXISTS shown_values"));
        QVERIFY(sql.exec("CREATE TEMP TABLE shown_values (id INTEGER PRIMARY KEY, RecordDate, V)"));
        // The stored texts hold single-precision noise; the field below has 1 decimal, so the
        // table shows 40.2 and 40.3.
        QVERIFY(sql.exec("INSERT INTO shown_values VALUES (1, '2015-03-05T10:00:00', '40.20000076293945'), "
                         "(2, '2015-03-05T10:00:01', '40.29999923706055')"));
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Date", QString(), nullptr),
                                RecordItem(RecordItem::Number, "V", "Frequency", "Hz", 1, nullptr)};
        {
            TimeFrameView editor;
            editor.setModel(new TableModel("shown_values", &items));
            child<QRadioButton>(&editor, "allDatesRadioButton")->click();
            child<QPushButton>(&editor, "refreshTimeButton")->click();
            QAbstractItemModel *shown = child<QTableView>(&editor, "tableView")->model();
            QCOMPARE(shown->index(0, 2).data().toString(), QString("40.2"));
            QCOMPARE(shown->index(1, 2).data().toString(), QString("40.3"));
            child<QLineEdit>(&editor, "lineEditAnalogMin")->setText(min);
            child<QLineEdit>(&editor, "lineEditAnalogMax")->setText(max);
            child<QPushButton>(&editor, "buttonAddFilterValue")->click();
            // A bound of 40.2 keeps the row stored as 40.20000076293945, and a bound of 40.3 keeps
            // the row stored as 40.29999923706055: bounds are compared with the values as shown.
            QCOMPARE(shownIds(shown), expected);
        }
        QVERIFY(sql.exec("DROP TABLE shown_values"));
    }

    void bitSetWithoutNames()
    {
        // A bit field with no bit names gets no rows in the mask table and an empty mask.
        QList<RecordItem> items{RecordItem(RecordItem::StateDigits, "Outputs", "Outs", {}, {}, nullptr)};
        TimeFrameView editor;
        editor.setModel(new TableModel("tpchr", &items));
        QCOMPARE(child<QLineEdit>(&editor, "lineEditDiscrMask")->text(), QString());
        QCOMPARE(child<QTableWidget>(&editor, "tableWidgetDiscrSelect")->rowCount(), 0);
        // Pressing Add with an empty mask adds nothing, to either the model's filters or the list.
        child<QPushButton>(&editor, "buttonAddFilterValue")->click();
        QVERIFY(editor.tableModel()->filters.isEmpty());
        QCOMPARE(child<QListView>(&editor, "listViewValueFilter")->model()->rowCount(), 0);
    }

    // Clear removes every filter and keeps the time frame.
    void clearKeepsFrame()
    {
        child<QCalendarWidget>("calendarWidget")->setSelectedDate(QDate(2015, 3, 12));
        child<QRadioButton>("dayRadioButton")->click();
        child<QPushButton>("refreshTimeButton")->click();
        // The range and the bit pattern combine: in the 12 March day (ids 5 to 8), [2, 5] keeps 7
        // and 8, and "1X" keeps only 7.
        addRange("2", "5");
        chooseField(15);
        setMask(view, {2, 0});
        add();
        QCOMPARE(filterLines().size(), 2);
        QCOMPARE(shownIds(model()), QList<uint>{7});
        child<QPushButton>("buttonFilterClear")->click();
        QVERIFY(filterLines().isEmpty());
        QVERIFY(view->tableModel()->filters.isEmpty());
        // Once the filters are cleared, the day frame is still in force and shows ids 5 to 8.
        QCOMPARE(shownIds(model()), (QList<uint>{5, 6, 7, 8}));
    }

    void screenshotWithFilter()
    {
        // Switches the main window to the short-term view and its first records tab before the
        // filter is added.
        logWindow->window->findChild<QAction *>("actionShowShortTermInfo")->trigger();
        logWindow->window->recordsTabWidget()->setCurrentIndex(0);
        addRange("2", "5");
        // The grab is taken with tab 1 current, and tab 0 is restored afterwards.
        child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QCOMPARE(shownIds(model()), (QList<uint>{3, 7, 8}));
        const QString file = QDir(QDir::tempPath()).filePath("time_table_filtered.png");
        // The image goes to the system temp directory; the test checks only that it saves and that
        // it reloads at the view's size.
        QVERIFY(view->grab().save(file));
        const QImage saved(file);
        QCOMPARE(saved.size(), view->size());
        child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    }

    // Text filters, over a 99-0 log whose operation column holds texts; opened last, it
    // replaces the 1-1 log.
    void textFilter()
    {
        // Replacing view makes every child helper now search the 99-0 view's widgets.
        view = logWindow->open(operationsLog());
        QVERIFY(view);
        showAll();
        // Offered: time_ms, five flags, the operation.
        QCOMPARE(child<QComboBox>("comboBoxParams")->itemText(6), QString("Operation"));
        chooseField(6);
        auto *values = child<QComboBox>("comboBoxStringFilter");
        QStringList texts = comboTexts(values);
        texts.sort();
        QCOMPARE(texts, (QStringList{"install", "prepare"}));

        values->setCurrentIndex(values->findText("install"));
        // With the operations prepare, install, prepare, the "install" value keeps only id 2.
        add();
        QCOMPARE(filterLines(), QStringList{"Operation = \"install\""});
        QCOMPARE(shownIds(model()), QList<uint>{2});
        // Adding the same text value again leaves one line.
        add();
        QCOMPARE(filterLines(), QStringList{"Operation = \"install\""});
        values->setCurrentIndex(values->findText("prepare"));
        // A second value for the same field becomes another line, and both must hold; no record
        // has two operations, so none is shown. Ranges and texts add up in this way, while a bit
        // pattern replaces the one before it.
        add();
        QCOMPARE(filterLines(), (QStringList{"Operation = \"install\"", "Operation = \"prepare\""}));
        QCOMPARE(shownIds(model()), QList<uint>{});
        child<QPushButton>("buttonFilterClear")->click();
        QCOMPARE(shownIds(model()), (QList<uint>{1, 2, 3}));
    }

    // A field list whose first offered field is a text shows that column's values at once.
    void firstOfferedText()
    {
        // The date field is not offered, so combo row 0 is the text field (field 1) and its editor
        // is shown at once.
        QList<RecordItem> items{RecordItem(RecordItem::Date, "RecordDate", "Record Date", QString(), nullptr),
                                RecordItem(RecordItem::Text, "cur_oper", "Operation", QString(), nullptr),
                                RecordItem(RecordItem::Integer, "prs1", "Pressure 1", "atm", nullptr)};
        TimeFrameView texts;
        texts.setModel(new TableModel("tpchr", &items));
        auto *values = child<QComboBox>(&texts, "comboBoxStringFilter");
        QVERIFY(!values->isHidden());
        QVERIFY(child<QGroupBox>(&texts, "groupBoxAnalogParam")->isHidden());
        QVERIFY(child<QGroupBox>(&texts, "groupBoxDiscreteParam")->isHidden());
        // "install" and "prepare" are the operations log's values, opened by textFilter, which
        // QtTest runs before this slot because slots run in declaration order.
        QStringList list = comboTexts(values);
        list.sort();
        QCOMPARE(list, (QStringList{"install", "prepare"}));
        QCOMPARE(texts.fieldIndexOfComboRow(0), 1);
        QCOMPARE(texts.fieldIndexOfComboRow(1), 2);
    }
};

QTEST_MAIN(TestTimeFrameViewFilters)
#include "tst_timeframeview_filters.moc"
