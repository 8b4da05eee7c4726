/*
 * Tests the column selection dialog and the main window commands that use it. The dialog's form,
 * its initial All box state and its selection are derived from the visibility of a list of
 * records. Clicks on the field boxes and the All box update each other. Closing with Cancel keeps
 * the state of the boxes. Select columns and Show all columns act on a time-frame view of a 1-1
 * log. Helpers build field lists from a pattern string and find boxes by object name, and
 * DialogDriver acts on the dialog while exec runs.
 */
#include "columnsselectiondialog.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "recordlogs.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

RecordItem field(const QString &name, const QString &caption, bool shown)
{
    // Only the visibility varies with shown; the other arguments are the same for every test
    // field.
    return RecordItem(RecordItem::Number, name, caption, QString(), nullptr,
                      shown ? RecordItem::Shown : RecordItem::Hidden);
}

QList<RecordItem> fields(const QString &pattern)
{
    // One field per character: 's' shown, 'h' hidden; names f0, f1, ... captions "Field 0", ...
    QList<RecordItem> list;
    // For example, fields("shs") gives f0 and f2 shown and f1 hidden; an empty pattern gives an
    // empty list.
    for (int i = 0; i < pattern.size(); ++i)
        list << field(QString("f%1").arg(i), QString("Field %1").arg(i), pattern.at(i) == QLatin1Char('s'));
    return list;
}

QList<QCheckBox *> fieldBoxes(ColumnsSelectionDialog &dialog)
{
    // Searching only under checkBoxesFrame leaves out the All box, so "sh" yields exactly two
    // boxes; the tests index these by position as field order.
    return dialog.findChild<QFrame *>("checkBoxesFrame")->findChildren<QCheckBox *>();
}

QCheckBox *allBox(QWidget *dialog)
{
    return dialog->findChild<QCheckBox *>("allCheckBox");
}

// Runs `act` on the column dialog each time it is shown modally while the driver lives; other
// dialogs are rejected.
class DialogDriver : public ModalDriver
{
public:
    explicit DialogDriver(const std::function<void(ColumnsSelectionDialog *)> &act)
    {
        // act is captured by value because the lambda outlives the constructor's argument.
        onDialog = [this, act](QDialog *shown) {
            auto *dialog = qobject_cast<ColumnsSelectionDialog *>(shown);
            if (!dialog) {
                // Rejecting any other dialog keeps its exec from blocking the test.
                shown->reject();
                return;
            }
            // Set before act runs, so a test can tell the dialog appeared even when act closes it
            // at once.
            seen = true;
            act(dialog);
        };
    }
    bool seen = false;
};

QByteArray craneLog()
{
    QList<QByteArray> records;
    // Three records one second apart on the same day, wrapped into a single 1-1 log.
    for (int i = 0; i < 3; ++i)
        records << RecordLogs::record11(QDateTime(QDate(2015, 3, 12), QTime(9, 0, i))).data();
    return RecordLogs::log11(records);
}

} // namespace

class TestColumnsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ViewerLogWindow::prepareApplication(); }

    void form()
    {
        QList<RecordItem> list = fields("sh");
        ColumnsSelectionDialog dialog(list);
        QCOMPARE(dialog.objectName(), QString("ColumnsSelectionDialog"));
        QCOMPARE(dialog.windowTitle(), QString("Columns"));
        QCOMPARE(dialog.size(), QSize(400, 299));
        QCOMPARE(allBox(&dialog)->text(), QString("All"));
        auto *scroll = dialog.findChild<QScrollArea *>("scrollArea");
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(scroll->widgetResizable());
        auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        const QList<QCheckBox *> boxes = fieldBoxes(dialog);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0)->text(), QString("Field 0"));
        // The recordName property carries the field name that selectedColumns reports, while the
        // text shows the caption.
        QCOMPARE(boxes.at(0)->property("recordName").toString(), QString("f0"));
        QVERIFY(boxes.at(0)->isChecked());
        QCOMPARE(boxes.at(1)->property("recordName").toString(), QString("f1"));
        QVERIFY(!boxes.at(1)->isChecked());
    }

    void initialState_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("all");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("all shown") << "sss" << int(Qt::Checked) << QStringList{"f0", "f1", "f2"};
        QTest::newRow("all hidden") << "hhh" << int(Qt::Unchecked) << QStringList{};
        QTest::newRow("some hidden") << "shs" << int(Qt::PartiallyChecked) << QStringList{"f0", "f2"};
        // With no field boxes, All still reads Checked and the selection is empty.
        QTest::newRow("no fields") << "" << int(Qt::Checked) << QStringList{};
    }
    void initialState()
    {
        QFETCH(QString, pattern);
        QFETCH(int, all);
        QFETCH(QStringList, selected);
        QList<RecordItem> list = fields(pattern);
        ColumnsSelectionDialog dialog(list);
        QCOMPARE(int(allBox(&dialog)->checkState()), all);
        QCOMPARE(fieldBoxes(dialog).size(), pattern.size());
        QCOMPARE(dialog.selectedColumns(), selected);
    }

    void fieldClicks()
    {
        QList<RecordItem> list = fields("shs");
        ColumnsSelectionDialog dialog(list);
        dialog.show();
        const QList<QCheckBox *> boxes = fieldBoxes(dialog);
        // "shs" starts partly checked; checking f1 makes all three checked, so All turns Checked.
        boxes.at(1)->click();
        QCOMPARE(allBox(&dialog)->checkState(), Qt::Checked);
        QCOMPARE(dialog.selectedColumns(), (QStringList{"f0", "f1", "f2"}));
        boxes.at(0)->click();
        // Unchecking f0 leaves f1 and f2, so All drops back to PartiallyChecked; unchecking the
        // other two then leaves none and All reads Unchecked.
        QCOMPARE(allBox(&dialog)->checkState(), Qt::PartiallyChecked);
        boxes.at(1)->click();
        boxes.at(2)->click();
        QCOMPARE(allBox(&dialog)->checkState(), Qt::Unchecked);
        QVERIFY(dialog.selectedColumns().isEmpty());
        // The dialog never writes the field list.
        QCOMPARE(list.at(1).visibility, RecordItem::Hidden);
        QCOMPARE(list.at(0).visibility, RecordItem::Shown);
    }

    // Once partly checked, the All box steps through its three states; only "checked" checks.
    void allBoxSteps()
    {
        QList<RecordItem> list = fields("sh");
        ColumnsSelectionDialog dialog(list);
        dialog.show();
        QCheckBox *all = allBox(&dialog);
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        all->click();
        QCOMPARE(all->checkState(), Qt::Checked);
        QCOMPARE(dialog.selectedColumns(), (QStringList{"f0", "f1"}));
        all->click();
        QCOMPARE(all->checkState(), Qt::Unchecked);
        QVERIFY(dialog.selectedColumns().isEmpty());
        // The third click returns to PartiallyChecked but does not restore the original f0-only
        // selection; the boxes stay empty.
        all->click();
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        QVERIFY(dialog.selectedColumns().isEmpty());
    }

    void allBoxWhileChecked()
    {
        QList<RecordItem> list = fields("ss");
        ColumnsSelectionDialog dialog(list);
        dialog.show();
        // Starting from Checked, one click goes straight to Unchecked and clears every box without
        // passing through PartiallyChecked.
        allBox(&dialog)->click();
        QCOMPARE(allBox(&dialog)->checkState(), Qt::Unchecked);
        for (QCheckBox *box : fieldBoxes(dialog))
            QVERIFY(!box->isChecked());
    }

    // Closed with Cancel, the dialog keeps its boxes as the user left them.
    void stateOutlivesCancel()
    {
        QList<RecordItem> list = fields("ss");
        ColumnsSelectionDialog dialog(list);
        DialogDriver driver([](ColumnsSelectionDialog *d) {
            // Inside exec, f0 is unchecked and then Cancel closes the dialog, so exec returns
            // Rejected.
            fieldBoxes(*d).at(0)->click();
            d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(driver.seen);
        QCOMPARE(dialog.selectedColumns(), QStringList{"f1"});
        QCOMPARE(allBox(&dialog)->checkState(), Qt::PartiallyChecked);
    }

    // The main window's Select columns and Show all columns on the records of a 1-1 log.
    void mainWindowCommands()
    {
        ViewerLogWindow logWindow;
        QVERIFY(logWindow.waitForExposed());
        TimeFrameView *view = logWindow.open(craneLog());
        QVERIFY(view);
        MainWindow *window = logWindow.window;
        auto action = [window](const char *name) { return window->findChild<QAction *>(name); };
        TableModel *model = view->tableModel();
        // The records of the 1-1 log give 20 columns before any selection.
        QCOMPARE(model->columnCount(), 20);

        // On the long-term page the command does nothing.
        {
            DialogDriver driver([](ColumnsSelectionDialog *d) { d->reject(); });
            action("actionSelect_columns")->trigger();
            // The short wait gives a dialog time to appear; seen staying false shows the command
            // did nothing.
            QTest::qWait(50);
            QVERIFY(!driver.seen);
        }

        // On a time-frame tab: Cancel changes nothing.
        action("actionShowShortTermInfo")->trigger();
        // The short-term page is shown and the view made current, so Select columns now targets
        // this view.
        window->recordsTabWidget()->setCurrentWidget(view);
        {
            DialogDriver driver([](ColumnsSelectionDialog *d) {
                fieldBoxes(*d).at(2)->click();
                // A box is changed but the dialog is rejected, so the column count must stay at
                // 20.
                d->reject();
            });
            action("actionSelect_columns")->trigger();
            QVERIFY(driver.seen);
        }
        QCOMPARE(model->columnCount(), 20);

        // OK shows exactly the chosen fields: all but boom angle and boom length.
        QStringList offered;
        {
            DialogDriver driver([&offered](ColumnsSelectionDialog *d) {
                const QList<QCheckBox *> boxes = fieldBoxes(*d);
                for (QCheckBox *box : boxes)
                    offered << box->property("recordName").toString();
                // The third and fourth offered fields are UgStr and LStr; unchecking them drops
                // the count from 20 to 18 and moves Slewing angle to column 3.
                boxes.at(2)->click();
                boxes.at(3)->click();
                d->accept();
            });
            action("actionSelect_columns")->trigger();
            QVERIFY(driver.seen);
        }
        QCOMPARE(offered.mid(0, 4), (QStringList{"RecordDate", "RecordTime", "UgStr", "LStr"}));
        QCOMPARE(model->columnCount(), 18);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Slewing angle"));

        // A later dialog starts from the fields the view shows.
        QStringList checked;
        {
            DialogDriver driver([&checked](ColumnsSelectionDialog *d) {
                // Read as soon as the dialog is shown, this reflects the boxes the dialog was
                // built with from the view's current columns.
                checked = d->selectedColumns();
                d->reject();
            });
            action("actionSelect_columns")->trigger();
            QVERIFY(driver.seen);
        }
        QVERIFY(!checked.contains("UgStr") && !checked.contains("LStr") && checked.contains("Q"));

        // Another kind of records tab (a graph, say) is current: neither command acts.
        auto *other = new QWidget;
        // After addTab the tab widget owns other, so no delete is needed.
        window->recordsTabWidget()->addTab(other, "other");
        window->recordsTabWidget()->setCurrentWidget(other);
        {
            DialogDriver driver([](ColumnsSelectionDialog *d) { d->reject(); });
            action("actionSelect_columns")->trigger();
            QTest::qWait(50);
            QVERIFY(!driver.seen);
        }
        action("actionShow_all_columns")->trigger();
        // With the other tab current, Show all columns leaves the view at 18 columns.
        QCOMPARE(model->columnCount(), 18);
        window->recordsTabWidget()->setCurrentWidget(view);

        // Show all columns works from either page.
        action("actionShowLongTermInfo")->trigger();
        // Back on the view, from the long-term page, Show all columns restores all 20 columns and
        // Boom angle at column 3.
        action("actionShow_all_columns")->trigger();
        QCOMPARE(model->columnCount(), 20);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Boom angle"));
    }
};

QTEST_MAIN(TestColumnsDialog)
#include "tst_columnsdialog.moc"
