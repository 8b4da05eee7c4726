/*
 * Exercises RecordDetailsModel, a flat three-column list (check, caption, value) laid over the
 * TableModel of the "tpchr" section of the sample log. initTestCase opens the shared log database
 * once for the run. init builds a fresh converter, takes that section's model, narrows it to a
 * time frame and rebuilds its query, then binds a new details model and gives two fields a colour.
 * cleanup deletes both models, so every test starts from that state. The tests cover rows and
 * captions, values of a selected record, how stored values are rendered, check states and colours,
 * signals on toggling, refused edits, headers and the header's summary check state.
 */
#include "defaultdblog.h"
#include "filesection.h"
#include "logformat99.h"
#include "plotlog99.h"
#include "recorddetailsmodel.h"
#include "tablemodel.h"

#include <QBrush>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Holds the log for the whole run, plus the converter and two models that init rebuilds for each
// test.
class TestRecordDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unbound();
    void rowsAndCaptions();
    void values_data();
    void values();
    void storedValuesAsTheTableReadsThem_data();
    void storedValuesAsTheTableReadsThem();
    void checkStatesAndColours();
    void uncheckAndRecheck();
    void refusedRows_data();
    void refusedRows();
    void headers();
    void summaryState_data();
    void summaryState();
    void longCaptionOnOneLine();

private:
    // Created once in initTestCase; its ok() is verified there before any test runs.
    std::unique_ptr<DefaultDbLog> m_log;
    // Replaced in every init(); m_model is taken from one of its sections.
    std::unique_ptr<LogFormat99_00Converter> m_format;
    // Raw pointer; cleanup deletes it and resets it to null.
    TableModel *m_model = nullptr;
    // Parentless, created in init and deleted in cleanup before m_model, which it reads from.
    RecordDetailsModel *m_details = nullptr;
};

void TestRecordDetails::initTestCase()
{
    // Needed so QSignalSpy can hold the Qt::Orientation argument of headerDataChanged, which
    // uncheckAndRecheck reads back.
    qRegisterMetaType<Qt::Orientation>();
    // On failure QVERIFY2 ends initTestCase with the log's own error text, and no test runs.
    m_log.reset(new DefaultDbLog(PlotLog99::container()));
    QVERIFY2(m_log->ok(), qPrintable(m_log->error()));
}

void TestRecordDetails::init()
{
    m_format.reset(new LogFormat99_00Converter());
    // qobject_cast gives null if the section's model is not a TableModel, and the QVERIFY below
    // then stops the test before the pointer is used.
    m_model = qobject_cast<TableModel *>(m_format->FindSection(QStringLiteral("tpchr"))->GetModel());
    QVERIFY(m_model);
    // RebuildQuery has to follow SetTimeFrame so the rows reflect the frame before the details
    // model reads them.
    m_model->SetTimeFrame(PlotLog99::at(0), PlotLog99::at(20));
    m_model->RebuildQuery();
    // setModel comes after the rebuild so the details rows come from the narrowed table.
    m_details = new RecordDetailsModel(nullptr);
    m_details->setModel(m_model);
    // Two plotted fields, as the plot marks them: time_ms and is_up1.
    m_details->setFieldColor(3, QColor(Qt::red));
    // Only fields with a colour become checkable and start checked; checkStatesAndColours expects
    // exactly rows 3 and 4, and summaryState unchecks those same two.
    m_details->setFieldColor(4, QColor(Qt::blue));
}

void TestRecordDetails::cleanup()
{
    // The details model goes first because it reads from m_model; nulling both stops the next init
    // from seeing stale pointers.
    delete m_details;
    delete m_model;
    m_details = nullptr;
    m_model = nullptr;
}

void TestRecordDetails::unbound()
{
    // With no source model there are zero rows but still three columns, and no row can be checked.
    RecordDetailsModel details(nullptr);
    QCOMPARE(details.rowCount(), 0);
    QCOMPARE(details.columnCount(), 3);
    QVERIFY(!details.isCheckable(0));
    QVERIFY(!details.isChecked(0));
    // Binding must emit exactly one modelReset, after which there is one row per field.
    QSignalSpy reset(&details, &QAbstractItemModel::modelReset);
    details.setModel(m_model);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(details.rowCount(), 14);
}

void TestRecordDetails::rowsAndCaptions()
{
    // Fourteen rows, one for each field of the section, in the table's column order.
    QCOMPARE(m_details->rowCount(), 14);
    QCOMPARE(m_details->columnCount(), 3);
    // The list is flat.
    QCOMPARE(m_details->rowCount(m_details->index(0, 0)), 0);
    QCOMPARE(m_details->columnCount(m_details->index(0, 0)), 0);
    const QStringList captions = {"Id",         "Record Date", "Record Time", "Ms elapsed", "Is up 1",
                                  "Is up 2",    "Is fix",      "Move up",     "Move down",  "Operation",
                                  "Pressure 1", "Pressure 2",  "Average",     "Remark"};
    // Column 1 holds the caption; column 0 has no display value, only the check state tested
    // further down.
    for (int row = 0; row < captions.size(); ++row) {
        QCOMPARE(m_details->data(m_details->index(row, 1)).toString(), captions.at(row));
        QVERIFY(!m_details->data(m_details->index(row, 0)).isValid());
    }
}

void TestRecordDetails::values_data()
{
    // recordRow is a row of the table model; values holds one expected string per details row, in
    // caption order.
    QTest::addColumn<int>("recordRow");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("first") << 0 << QStringList{"1", "26 Jun 2015", "10:00:00", "100", "0", "0", "0",
                                               "1", "0",           "measure",  "10",  "7", "0", ""};
    QTest::newRow("third") << 2 << QStringList{"3", "26 Jun 2015", "10:00:05", "300", "0", "0",   "0",
                                               "1", "0",           "install",  "40",  "7", "100", ""};
}

void TestRecordDetails::values()
{
    QFETCH(int, recordRow);
    QFETCH(QStringList, values);
    QSignalSpy changed(m_details, &QAbstractItemModel::dataChanged);
    // Selecting a record emits a single dataChanged over the whole value column, from (0,2) to
    // (13,2), rather than one signal per cell.
    m_details->setRecordRow(recordRow);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_details->index(0, 2));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_details->index(13, 2));
    for (int row = 0; row < values.size(); ++row)
        QCOMPARE(m_details->data(m_details->index(row, 2)).toString(), values.at(row));

    // No current record: every value empty.
    m_details->setRecordRow(int(uint(-1)));
    for (int row = 0; row < values.size(); ++row)
        QVERIFY(!m_details->data(m_details->index(row, 2)).isValid());
}

// A value stored in a number field reads in the details as in the table: NULL empty, what is no
// number as stored and in red, a long text cut where a printed cell is.
void TestRecordDetails::storedValuesAsTheTableReadsThem_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("marked");
    // A null string variant binds as SQL NULL and is expected to show empty and unmarked.
    QTest::newRow("NULL") << QVariant(QVariant::String) << "" << false;
    QTest::newRow("abc") << QVariant("abc") << "abc" << true;
    // A QByteArray binds as a blob; its two bytes '1' and '2' (0x31, 0x32) show as the hex literal
    // X'3132', marked.
    QTest::newRow("blob of digits") << QVariant(QByteArray("12")) << "X'3132'" << true;
    // A text of 1,000,000 nines is cut to its first 3000 characters, followed by an ellipsis and
    // the full length.
    QTest::newRow("million digits") << QVariant(QString(1000000, '9'))
                                    << QString(3000, '9') + QString::fromUtf8("… (1000000 characters)")
                                    << true;
    // 2^63 is one past the largest qint64 yet is expected unmarked, as is -0; 1e309 lies beyond
    // the double range and is expected red.
    QTest::newRow("2^63") << QVariant("9223372036854775808") << "9223372036854775808" << false;
    QTest::newRow("-0") << QVariant("-0") << "-0" << false;
    QTest::newRow("1e309") << QVariant("1e309") << "1e309" << true;
}

void TestRecordDetails::storedValuesAsTheTableReadsThem()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(bool, marked);
    QSqlQuery update;
    // Record id 1 is table row 0, the row that setRecordRow(0) shows below.
    QVERIFY(update.prepare("UPDATE tpchr SET prs1 = ? WHERE id = 1"));
    update.addBindValue(stored);
    QVERIFY(update.exec());
    // Without rebuilding, the table model would still return the value read before the update.
    m_model->RebuildQuery();
    m_details->setRecordRow(0);
    // Pressure 1 is the details' row 10.
    const QModelIndex value = m_details->index(10, 2);
    QCOMPARE(m_details->data(value).toString(), shown);
    // The tool tip repeats the display text exactly, including the cut form of the long text.
    QCOMPARE(m_details->data(value, Qt::ToolTipRole).toString(), shown);
    const QVariant colour = m_details->data(value, Qt::ForegroundRole);
    // Marked means a red foreground brush; when no brush is returned the left side is false and
    // matches an unmarked case.
    QCOMPARE(colour.canConvert<QBrush>() && colour.value<QBrush>().color() == QColor(Qt::red), marked);
    // Puts back '10', the value values_data expects for the first record, because every test
    // shares this database.
    QVERIFY(update.prepare("UPDATE tpchr SET prs1 = '10' WHERE id = 1"));
    QVERIFY(update.exec());
}

void TestRecordDetails::checkStatesAndColours()
{
    // Every column 0 cell carries the checkable flag; whether a row really takes a check is read
    // from isCheckable and from the presence of CheckStateRole data.
    for (int row = 0; row < 14; ++row) {
        const QModelIndex check = m_details->index(row, 0);
        QVERIFY(m_details->flags(check) & Qt::ItemIsUserCheckable);
        QVERIFY(!(m_details->flags(m_details->index(row, 1)) & Qt::ItemIsUserCheckable));
        QVERIFY(!(m_details->flags(m_details->index(row, 2)) & Qt::ItemIsUserCheckable));
        if (row == 3 || row == 4) {
            QVERIFY(m_details->isCheckable(row));
            QVERIFY(m_details->isChecked(row));
            QCOMPARE(m_details->data(check, Qt::CheckStateRole).toInt(), int(Qt::Checked));
            // The check cell's background is the colour set for that field in init: red for row 3,
            // blue for row 4.
            QCOMPARE(m_details->data(check, Qt::BackgroundRole).value<QColor>(),
                     QColor(row == 3 ? Qt::red : Qt::blue));
        } else {
            QVERIFY(!m_details->isCheckable(row));
            QVERIFY(!m_details->data(check, Qt::CheckStateRole).isValid());
            QVERIFY(!m_details->data(check, Qt::BackgroundRole).isValid());
        }
        // Other columns carry neither.
        QVERIFY(!m_details->data(m_details->index(row, 1), Qt::CheckStateRole).isValid());
        QVERIFY(!m_details->data(m_details->index(row, 2), Qt::BackgroundRole).isValid());
    }
}

void TestRecordDetails::uncheckAndRecheck()
{
    // These three spies catch everything a single setData on a check cell emits.
    QSignalSpy visibility(m_details, &RecordDetailsModel::graphVisibilityChanged);
    QSignalSpy changed(m_details, &QAbstractItemModel::dataChanged);
    QSignalSpy header(m_details, &QAbstractItemModel::headerDataChanged);
    const QModelIndex check = m_details->index(3, 0);

    // Unchecking row 3 emits graphVisibilityChanged(3, false), a dataChanged for that one cell,
    // and a horizontal headerDataChanged so the header's summary check can refresh.
    QVERIFY(m_details->setData(check, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(visibility.size(), 1);
    QCOMPARE(visibility.at(0).at(0).toUInt(), 3u);
    QCOMPARE(visibility.at(0).at(1).toBool(), false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), check);
    QCOMPARE(header.size(), 1);
    QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(m_details->data(check, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Once unchecked, the cell shows the grey 160,160,164 in place of the field colour.
    QCOMPARE(m_details->data(check, Qt::BackgroundRole).value<QColor>(), QColor(160, 160, 164));
    QVERIFY(!m_details->isChecked(3));

    // Set again although unchanged: signals all the same.
    QVERIFY(m_details->setData(check, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(visibility.size(), 2);

    // Checking again restores the red set in init.
    QVERIFY(m_details->setData(check, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(visibility.size(), 3);
    QCOMPARE(visibility.at(2).at(1).toBool(), true);
    QCOMPARE(m_details->data(check, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
}

void TestRecordDetails::refusedRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // Id (row 0), the Operation text field (row 9) and Average (row 12) have no colour. A caption
    // cell or EditRole is refused even on the coloured row 3.
    QTest::newRow("id row") << 0 << 0 << int(Qt::CheckStateRole);
    QTest::newRow("text field") << 9 << 0 << int(Qt::CheckStateRole);
    QTest::newRow("beyond the checks") << 12 << 0 << int(Qt::CheckStateRole);
    QTest::newRow("caption column") << 3 << 1 << int(Qt::CheckStateRole);
    QTest::newRow("edit role") << 3 << 0 << int(Qt::EditRole);
}

void TestRecordDetails::refusedRows()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QSignalSpy visibility(m_details, &RecordDetailsModel::graphVisibilityChanged);
    QSignalSpy changed(m_details, &QAbstractItemModel::dataChanged);
    // A refused setData returns false, emits nothing and leaves row 3 checked.
    QVERIFY(!m_details->setData(m_details->index(row, column), Qt::Unchecked, role));
    QCOMPARE(visibility.size(), 0);
    QCOMPARE(changed.size(), 0);
    QVERIFY(m_details->isChecked(3));
}

void TestRecordDetails::headers()
{
    // Column 0's header is an empty but valid string; a column past the three still answers "N/A".
    QCOMPARE(m_details->headerData(0, Qt::Horizontal).toString(), QString());
    QVERIFY(m_details->headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(m_details->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Parameter"));
    QCOMPARE(m_details->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(m_details->headerData(3, Qt::Horizontal).toString(), QStringLiteral("N/A"));
    // Vertical headers, and roles other than display and the summary check, return no data.
    QVERIFY(!m_details->headerData(1, Qt::Vertical).isValid());
    QVERIFY(!m_details->headerData(1, Qt::Horizontal, Qt::CheckStateRole).isValid());
    QVERIFY(!m_details->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestRecordDetails::summaryState_data()
{
    QTest::addColumn<QList<int>>("unchecked");
    QTest::addColumn<int>("state");
    // The id, date and time rows count as checked: hiding every curve leaves the summary partial.
    QTest::newRow("all shown") << QList<int>{} << int(Qt::Checked);
    QTest::newRow("one hidden") << QList<int>{3} << int(Qt::PartiallyChecked);
    QTest::newRow("all hidden") << QList<int>{3, 4} << int(Qt::PartiallyChecked);
}

void TestRecordDetails::summaryState()
{
    QFETCH(QList<int>, unchecked);
    QFETCH(int, state);
    for (int row : unchecked)
        m_details->setData(m_details->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    // Reading the summary state logs this debug line; ignoreMessage keeps it out of the output,
    // and the test fails if the line never comes.
    QTest::ignoreMessage(QtDebugMsg, "Requested check state for 0");
    QCOMPARE(m_details->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), state);

    // Only checkable entries, all hidden: unchecked; no entries at all: unchecked too.
    RecordDetailsModel only(nullptr);
    only.setModel(m_model);
    // Here field 0 is the only one with a colour; after it is unchecked the summary is expected
    // Unchecked.
    only.setFieldColor(0, Qt::red);
    only.setData(only.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    QTest::ignoreMessage(QtDebugMsg, "Requested check state for 0");
    QCOMPARE(only.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // An unbound model has no rows at all, and its summary is still Unchecked.
    RecordDetailsModel none(nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Requested check state for 0");
    QCOMPARE(none.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TestRecordDetails::longCaptionOnOneLine()
{
    // The table's header breaks a caption of 16 characters or more into lines; a list row reads
    // it on one line, and whole in its tool tip.
    QList<RecordItem> &items = m_format->FindSection(QStringLiteral("tpchr"))->items;
    for (RecordItem &item : items) {
        if (item.caption == QLatin1String("Pressure 1"))
            item.caption = QStringLiteral("Pressure in the rod end");
    }
    // "Pressure in the " is 16 characters, so the table header breaks the line right after it.
    QCOMPARE(m_model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Pressure in the \nrod end"));
    const QModelIndex name = m_details->index(10, 1);
    QCOMPARE(name.data().toString(), QStringLiteral("Pressure in the rod end"));
    QCOMPARE(name.data(Qt::ToolTipRole).toString(), QStringLiteral("Pressure in the rod end"));
    // The value cell's tool tip equals its display text.
    QCOMPARE(m_details->index(10, 2).data(Qt::ToolTipRole), m_details->index(10, 2).data());
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestRecordDetails)
#include "tst_recorddetails.moc"
