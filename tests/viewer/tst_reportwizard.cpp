/*
 * Tests ReportOptionsWizard against one log database and one format, both set up once in
 * initTestCase: the form's fixed layout, the default report name taken from the log path, the grid
 * of section checkboxes with its Columns buttons, the time range drawn from the "tpchr" dates in
 * several time zones, and the checks Finish makes on the report name and on an existing file.
 * Modal dialogs and message boxes are answered through a ModalDriver, whose onDialog callback and
 * queued answers act for the user and whose boxes list records what each box showed. Later tests
 * read the same format and database, so the tests that change section visibility, ReportDir or the
 * tpchr dates put them back.
 */
#include "columnsselectiondialog.h"
#include "dbquery.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "formatregistry.h"
#include "localzone.h"
#include "logformat.h"
#include "modaldriver.h"
#include "namedchild.h"
#include "reportlog.h"
#include "reportoptionswizard.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWizardPage>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Shorthand for NamedChild::of, used to reach the wizard's widgets by their object names.
template <typename T> T *child(QObject *parent, const char *name)
{
    return NamedChild::of<T>(parent, name);
}

// Finds the checkbox whose "recordName" property equals the field name, or returns nullptr.
// Callers dereference the result directly, so the name must exist in the dialog.
QCheckBox *fieldBox(ColumnsSelectionDialog *dialog, const QString &name)
{
    const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        if (box->property("recordName").toString() == name)
            return box;
    }
    return nullptr;
}

} // namespace

class TestReportWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<DefaultDbLog> log;
    // Shared by every test. hiddenSectionsKeepTheirRows changes the show flags of its sections and
    // restores them afterwards.
    LogFormat *format = nullptr;
    // The wizard shows only the file name of this path in a label and the full path in its
    // tooltip. Dropping ".tmv4" gives the default report name "KS-3577_77_09.06.2014".
    QString logPath = QStringLiteral("/logs/KS-3577_77_09.06.2014.tmv4");
    // ReportDir points here, so report paths and the existence checks on them stay inside a folder
    // removed when the test ends.
    QTemporaryDir scratch;

    // The section checkboxes sit in the first grid layout on page 1, one row per section in format
    // order. Column 1 holds a Columns button, but only for the time tables.
    QGridLayout *grid(ReportOptionsWizard &wizard) { return wizard.page(1)->findChild<QGridLayout *>(); }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations into test folders, and the settings path moves to
        // the temp folder, so no test reads or writes the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        QCoreApplication::setOrganizationName("Quorell");
        QCoreApplication::setApplicationName("Tessaron4");
        // The log stays open for the whole run. Later tests query and update "tpchr" through the
        // default SQL connection it provides.
        log.reset(new DefaultDbLog(ReportLog::container()));
        QVERIFY2(log->ok(), qPrintable(log->error()));
        format = ReportLog::formatWithLoadChart();
        // The load chart section processes its payload once for all tests. A failure here stops
        // the whole run.
        QVERIFY(format->FindSection("load_chart")->Process(ReportLog::loadChartPayload()));
        // This is set last, so every wizard built afterwards derives its report path from scratch,
        // e.g. scratch.path() + "/KS-3577_77_09.06.2014.html".
        QSettings().setValue("ReportDir", scratch.path());
    }

    void form()
    {
        ReportOptionsWizard wizard(format, logPath);
        QCOMPARE(wizard.objectName(), QString("ReportOptionsWizard"));
        QCOMPARE(wizard.windowTitle(), QString("Report Wizard"));
        // The size is fixed at 400x306 before the sections page is shown.
        // sectionsPageFitsSmallScreen covers how it grows later.
        QCOMPARE(wizard.size(), QSize(400, 306));
        QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2}));
        QCOMPARE(wizard.startId(), 0);
        QCOMPARE(wizard.page(0)->objectName(), QString("timePeriodWizardPage"));
        QCOMPARE(wizard.page(1)->objectName(), QString("sectionsSelectWizardPage"));
        QCOMPARE(wizard.page(2)->objectName(), QString("reportNameWizardPage"));
        QCOMPARE(wizard.page(0)->title(), QString("Time period selection"));
        QCOMPARE(wizard.page(1)->title(), QString("Report templates selection"));
        QCOMPARE(wizard.page(2)->title(), QString("Report file name"));
        QCOMPARE(child<QLabel>(&wizard, "label")->text(), QString("Creating new report based on file:"));
        QCOMPARE(child<QLabel>(&wizard, "labelTmvFileName")->text(), QString("KS-3577_77_09.06.2014.tmv4"));
        QCOMPARE(child<QLabel>(&wizard, "labelTmvFileName")->toolTip(), logPath);
        QVERIFY(child<QRadioButton>(&wizard, "allRecordsRadioButton")->isChecked());
        QVERIFY(!child<QRadioButton>(&wizard, "selectedTimeFrameRadioButton")->isChecked());
        // The "from" editor is enabled even though "All records" is checked. timeRanges shows that
        // the editors are ignored under that choice.
        QVERIFY(child<QDateTimeEdit>(&wizard, "fromDateTimeEdit")->isEnabled());
        QCOMPARE(child<QLabel>(&wizard, "label_2")->text(),
                 QString("Created report will be placed in reports folder after \"Finish\" is clicked"));
        QVERIFY(grid(wizard));
    }

    void defaultName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // Only the last extension is dropped: "a.b.tmv4" gives "a.b" and "log.zkt.tmv4" gives
        // "log.zkt". A name with no dot is kept whole.
        QTest::newRow("archive") << "/logs/KS-3577_77_09.06.2014.tmv4"
                                 << "KS-3577_77_09.06.2014";
        QTest::newRow("time in the name") << "/logs/KS_45717_1234_12-May-2016-18.30.00.tmv4"
                                          << "KS_45717_1234_12-May-2016-18.30.00";
        QTest::newRow("two dots") << "/logs/a.b.tmv4"
                                  << "a.b";
        QTest::newRow("converted log") << "/logs/log.zkt.tmv4"
                                       << "log.zkt";
        QTest::newRow("no dot") << "/logs/logfile"
                                << "logfile";
    }

    void defaultName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        ReportOptionsWizard wizard(format, path);
        QCOMPARE(child<QLineEdit>(&wizard, "outputReportNameLineEdit")->text(), name);
        // The path is built as ReportDir + "/" + name + ".html".
        QCOMPARE(wizard.reportFilePath(), scratch.path() + "/" + name + ".html");
    }

    void reportFilePathTakesTheNameAsTyped()
    {
        ReportOptionsWizard wizard(format, logPath);
        // ReportDir is changed after the wizard is built and still takes effect, so reportFilePath
        // reads the setting each time it is called.
        QSettings().setValue("ReportDir", "/srv/other reports");
        child<QLineEdit>(&wizard, "outputReportNameLineEdit")->setText("");
        // An empty name is not trimmed or refused here; it gives ".html". The blank check happens
        // only at Finish (see blankName).
        QCOMPARE(wizard.reportFilePath(), QString("/srv/other reports/.html"));
        child<QLineEdit>(&wizard, "outputReportNameLineEdit")->setText("week 10");
        QCOMPARE(wizard.reportFilePath(), QString("/srv/other reports/week 10.html"));
        // Puts ReportDir back for the later tests.
        QSettings().setValue("ReportDir", scratch.path());
    }

    void sectionGrid()
    {
        ReportOptionsWizard wizard(format, logPath);
        QGridLayout *layout = grid(wizard);
        // The table names in format order. Each one is both the checkbox's "sectName" and its grid
        // row.
        const QStringList tables{"format",     "basic_info", "max_val", "kran_optime", "cycles",
                                 "load_chart", "tpchr",      "tp",      "field_desc"};
        for (int row = 0; row < tables.size(); ++row) {
            QLayoutItem *item = layout->itemAtPosition(row, 0);
            QVERIFY(item);
            auto *box = qobject_cast<QCheckBox *>(item->widget());
            QVERIFY(box);
            QVERIFY(box->isChecked());
            QCOMPARE(box->property("sectName").toString(), tables.at(row));
            QCOMPARE(box->text(), format->sections.at(row)->description);
            // Only "tpchr" and "tp" get a Columns button in column 1; every other row has nothing
            // there.
            const bool timeTable = tables.at(row) == "tpchr" || tables.at(row) == "tp";
            QLayoutItem *second = layout->itemAtPosition(row, 1);
            QCOMPARE(second != nullptr, timeTable);
            if (!timeTable)
                continue;
            auto *button = qobject_cast<QPushButton *>(second->widget());
            QVERIFY(button);
            QCOMPARE(button->text(), QString("Columns"));
            auto *dialog = qobject_cast<ColumnsSelectionDialog *>(
                button->property("itemsSelectDialog").value<QObject *>());
            QVERIFY(dialog);
            QCOMPARE(dialog->parent(), &wizard);
            QCOMPARE(dialog->property("sectNameDialog").toString(), tables.at(row));
        }
        auto text = [&](int row) {
            return qobject_cast<QCheckBox *>(layout->itemAtPosition(row, 0)->widget())->text();
        };
        QCOMPARE(text(4), QString("Load cycles"));
        QCOMPARE(text(5), QString("Load chart"));
        // The label texts are the section descriptions exactly as stored, including a non-Latin
        // one.
        QCOMPARE(text(6), QString("Последние часы работы"));
        // Every section starts checked, so the selection is all nine table names in grid order.
        QCOMPARE(wizard.selectedSections(), tables);
        // One dialog each for "tpchr" and "tp", built with the wizard rather than when a button is
        // clicked.
        QCOMPARE(wizard.findChildren<ColumnsSelectionDialog *>().size(), 2);
    }

    void hiddenSectionsKeepTheirRows()
    {
        QList<bool> shown;
        for (FileSection *section : format->sections) {
            shown << section->show;
            // Only "tp" stays shown. The old flags are saved first, because the format is shared.
            section->show = section->table == "tp";
        }
        {
            ReportOptionsWizard wizard(format, logPath);
            QGridLayout *layout = grid(wizard);
            // Two items are left, the "tp" checkbox and its button. Both stay at row 7, its row in
            // the full format, so hidden sections leave empty rows instead of moving the others
            // up.
            QCOMPARE(layout->count(), 2);
            auto *box = qobject_cast<QCheckBox *>(layout->itemAtPosition(7, 0)->widget());
            QVERIFY(box);
            QCOMPARE(box->property("sectName").toString(), QString("tp"));
            QVERIFY(qobject_cast<QPushButton *>(layout->itemAtPosition(7, 1)->widget()));
            QCOMPARE(wizard.selectedSections(), QStringList({"tp"}));
        }
        // Restores every section's show flag.
        for (int i = 0; i < shown.size(); ++i)
            format->sections[i]->show = shown.at(i);
    }

    void uncheckedSectionsAreLeftOut()
    {
        ReportOptionsWizard wizard(format, logPath);
        QGridLayout *layout = grid(wizard);
        // Rows 1, 4 and 8 are "basic_info", "cycles" and "field_desc". The result keeps the others
        // in grid order.
        for (int row : {1, 4, 8})
            qobject_cast<QCheckBox *>(layout->itemAtPosition(row, 0)->widget())->setChecked(false);
        QCOMPARE(wizard.selectedSections(),
                 QStringList({"format", "max_val", "kran_optime", "load_chart", "tpchr", "tp"}));
    }

    void timeRanges()
    {
        ReportOptionsWizard wizard(format, logPath);
        auto *fromEdit = child<QDateTimeEdit>(&wizard, "fromDateTimeEdit");
        auto *toEdit = child<QDateTimeEdit>(&wizard, "toDateTimeEdit");
        // The editors start at the first and last "tpchr" readings of the log.
        const QPair<QDateTime, QDateTime> tpchr(ReportLog::at(5, 10, 0), ReportLog::at(6, 12, 0));
        QCOMPARE(fromEdit->dateTime(), tpchr.first);
        QCOMPARE(toEdit->dateTime(), tpchr.second);

        // "All records": the editors are ignored, each time table is reported without a date
        // condition, records without a date included.
        fromEdit->setDateTime(ReportLog::at(2, 0, 0));
        toEdit->setDateTime(ReportLog::at(3, 0, 0));
        // Under "All records", timeRange() with no table still returns the tpchr span. Per table,
        // the time tables get DbQuery::EveryRecord, so records with no date are reported too.
        QCOMPARE(wizard.timeRange(), tpchr);
        QCOMPARE(wizard.timeRange("tpchr"), DbQuery::EveryRecord());
        QCOMPARE(wizard.timeRange("tp"), DbQuery::EveryRecord());

        child<QRadioButton>(&wizard, "selectedTimeFrameRadioButton")->setChecked(true);
        const QPair<QDateTime, QDateTime> typed(ReportLog::at(2, 0, 0), ReportLog::at(3, 0, 0));
        // With the time frame chosen, the general overload and both per-table overloads all return
        // the typed readings.
        QCOMPARE(wizard.timeRange(), typed);
        QCOMPARE(wizard.timeRange("tp"), typed);
        QCOMPARE(wizard.timeRange("tpchr"), typed);

        // A reversed range is taken as typed.
        fromEdit->setDateTime(ReportLog::at(9, 0, 0));
        // A "from" later than "to" is neither swapped nor clamped.
        QCOMPARE(wizard.timeRange(), qMakePair(ReportLog::at(9, 0, 0), ReportLog::at(3, 0, 0)));
    }

    void formatWithoutRecordsTable()
    {
        LogFormat listsOnly;
        listsOnly.sections << format->FindSection("basic_info") << format->FindSection("max_val");
        ReportOptionsWizard wizard(&listsOnly, logPath);
        // With no "tpchr" table there is no span: both ends are null, and neither table in the
        // format gets a Columns dialog.
        QVERIFY(wizard.timeRange() == qMakePair(QDateTime(), QDateTime()));
        QVERIFY(wizard.timeRange().first.isNull());
        QCOMPARE(wizard.findChildren<ColumnsSelectionDialog *>().size(), 0);
        // A section that has no Columns dialog has an empty column list.
        QCOMPARE(wizard.selectedColumns("basic_info"), QStringList());
        QCOMPARE(wizard.selectedSections(), QStringList({"basic_info", "max_val"}));
    }

    // The editors hold the reading they show, in a zone ahead of UTC, in UTC and in one behind
    // it, from the first reading they offer to the last; the range passed is that reading. When
    // no date of "tpchr" reads, or the format has no such table, the time-frame choice is closed,
    // says why, and narrows nothing.
    void editorsInEveryZone_data()
    {
        // UTC, a zone ahead of it and a zone behind it. Each appears in all three cases.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<bool>("recordsTable");
        // The dates of "tpchr" ids 1, 2 and 3.
        const QStringList limits{"1752-09-14T00:30:00", "2015-03-05T11:00:00", "9999-12-31T23:30:00"};
        // The test expects none of these three strings to be read as a record date.
        const QStringList unreadable{"x", "2015-02-30T10:00:00", "2015-03-06T12:00:00Z"};
        for (const char *zone : {"UTC", "Europe/Moscow", "America/Santiago"}) {
            QTest::addRow("%s, dates near the editors' limits", zone) << QByteArray(zone) << limits << true;
            QTest::addRow("%s, no readable date", zone) << QByteArray(zone) << unreadable << true;
            // The "no records table" case gives no dates and uses a format made only of
            // "basic_info" and "tp".
            QTest::addRow("%s, no records table", zone) << QByteArray(zone) << QStringList() << false;
        }
    }
    void editorsInEveryZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, dates);
        QFETCH(bool, recordsTable);
        // Kept for the whole test, so the wizard is built and shown while it is in force.
        const LocalZone local(zone);
        // The log's own dates come back when the test ends.
        QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.transaction());
        // The guard rolls back on every way out, including a failed QVERIFY's early return, so the
        // log's own dates are there again for later tests.
        const auto restore = qScopeGuard([&db] { db.rollback(); });
        for (int i = 0; i < dates.size(); ++i) {
            QSqlQuery q;
            QVERIFY(q.prepare("UPDATE tpchr SET RecordDate = ? WHERE id = ?"));
            q.addBindValue(dates.at(i));
            q.addBindValue(i + 1);
            QVERIFY(q.exec());
            // Each id must match exactly one row; otherwise the case would test dates other than
            // those listed.
            QCOMPARE(q.numRowsAffected(), 1);
        }
        LogFormat listsOnly;
        listsOnly.sections << format->FindSection("basic_info") << format->FindSection("tp");

        ReportOptionsWizard wizard(recordsTable ? format : &listsOnly, logPath);
        auto *selected = child<QRadioButton>(&wizard, "selectedTimeFrameRadioButton");
        const QList<QDateTimeEdit *> edits{child<QDateTimeEdit>(&wizard, "fromDateTimeEdit"),
                                           child<QDateTimeEdit>(&wizard, "toDateTimeEdit")};
        // The wizard is shown and exposed so that isVisible on noDatesLabel reflects its own
        // state; a widget inside a hidden window never counts as visible.
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        for (QDateTimeEdit *edit : edits) {
            QCOMPARE(edit->minimumDateTime(), QDateTime(QDate(1752, 9, 14), QTime(0, 0), Qt::UTC));
            QCOMPARE(edit->maximumDateTime(),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
            QCOMPARE(edit->dateTime().timeSpec(), Qt::UTC);
            // The text is the held UTC reading in the display format, with no conversion to local
            // time.
            QCOMPARE(edit->text(), edit->dateTime().toString(edit->displayFormat()));
        }
        // Only the "limits" rows start with a 1752 date; both other cases take the closed-choice
        // branch below.
        const bool dated = dates.value(0).startsWith("1752");
        if (dated) {
            const QDateTime first(QDate(1752, 9, 14), QTime(0, 30), Qt::UTC);
            const QDateTime last(QDate(9999, 12, 31), QTime(23, 30), Qt::UTC);
            QCOMPARE(edits.at(0)->dateTime(), first);
            QCOMPARE(edits.at(1)->dateTime(), last);
            QCOMPARE(edits.at(0)->text(), QString("14 Sep 1752 00:30:00"));
            QCOMPARE(edits.at(1)->text(), QString("31 Dec 9999 23:30:00"));
            QVERIFY(selected->isEnabled());
            QVERIFY(edits.at(0)->isEnabled() && edits.at(1)->isEnabled());
            const QLabel *noDates = child<QLabel>(&wizard, "noDatesLabel");
            QVERIFY(noDates);
            QVERIFY(!noDates->isVisible());
            // The range is the same before and after choosing the time frame, because the editors
            // already hold the tpchr span.
            QCOMPARE(wizard.timeRange(), qMakePair(first, last));
            selected->click();
            QVERIFY(selected->isChecked());
            QCOMPARE(wizard.timeRange(), qMakePair(first, last));
            QCOMPARE(wizard.timeRange("tpchr"), qMakePair(first, last));
            return;
        }
        // Qt's default start is local midnight: held as 21:00 the day before in Moscow, 03:00 in
        // Santiago. The closed editors hold one reading in every zone.
        for (QDateTimeEdit *edit : edits) {
            QCOMPARE(edit->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
            QCOMPARE(edit->text(), QString("1 Jan 2000 00:00:00"));
        }
        // With no readable date, the time-frame button and both editors are disabled.
        QVERIFY(!selected->isEnabled());
        QVERIFY(!edits.at(0)->isEnabled() && !edits.at(1)->isEnabled());
        auto *noDates = child<QLabel>(&wizard, "noDatesLabel");
        QVERIFY(noDates);
        QVERIFY(noDates->isVisible());
        QCOMPARE(noDates->text(), QString("No record has a readable date: the report holds every record."));
        QVERIFY(child<QRadioButton>(&wizard, "allRecordsRadioButton")->isChecked());
        // A click on the disabled button does nothing, so "All records" stays chosen.
        selected->click();
        QVERIFY(!selected->isChecked());
        QVERIFY(wizard.timeRange() == qMakePair(QDateTime(), QDateTime()));
        QCOMPARE(wizard.timeRange("tp"), DbQuery::EveryRecord());
        // Checked by the program, the closed choice still narrows nothing.
        selected->setChecked(true);
        QVERIFY(wizard.timeRange() == qMakePair(QDateTime(), QDateTime()));
        QCOMPARE(wizard.timeRange("tp"), DbQuery::EveryRecord());
    }

    void columnChoiceSurvivesCancel()
    {
        ReportOptionsWizard wizard(format, logPath);
        const QStringList all = format->FindSection("tpchr")->GetItemsNames();
        // By default the columns are every field name of tpchr. A section with no Columns dialog
        // has none.
        QCOMPARE(wizard.selectedColumns("tpchr"), all);
        QCOMPARE(wizard.selectedColumns("basic_info"), QStringList());

        ModalDriver driver;
        int opened = 0;
        driver.onDialog = [&](QDialog *dialog) {
            ++opened;
            auto *columns = qobject_cast<ColumnsSelectionDialog *>(dialog);
            QVERIFY(columns);
            QCOMPARE(columns->property("sectNameDialog").toString(), QString("tpchr"));
            // The first opening unchecks "Q" and then cancels. The second opening checks that "Q"
            // is still unchecked, so Cancel does not undo changes.
            if (opened == 1)
                fieldBox(columns, "Q")->click();
            else
                QVERIFY(!fieldBox(columns, "Q")->isChecked());
            columns->reject();
        };
        // Row 6 is "tpchr" in the full format.
        QPushButton *button = qobject_cast<QPushButton *>(grid(wizard)->itemAtPosition(6, 1)->widget());
        button->click();
        QCOMPARE(opened, 1);
        QStringList expected = all;
        expected.removeAll("Q");
        // The choice is kept per table: "tpchr" loses "Q" while "tp" keeps all of its fields.
        QCOMPARE(wizard.selectedColumns("tpchr"), expected);
        QCOMPARE(wizard.selectedColumns("tp"), format->FindSection("tp")->GetItemsNames());
        // The dialog only reads the field list.
        QCOMPARE(format->FindSection("tpchr")->items.at(all.indexOf("Q")).visibility, RecordItem::Shown);

        // Opening it again shows the same state.
        button->click();
        QCOMPARE(opened, 2);
    }

    void columnsSlotIgnoresOtherSenders()
    {
        ReportOptionsWizard wizard(format, logPath);
        ModalDriver driver;
        int opened = 0;
        driver.onDialog = [&](QDialog *dialog) {
            ++opened;
            dialog->reject();
        };
        // Called directly it has no sender, and from a plain checkbox the sender is not a Columns
        // button. In both cases no dialog opens.
        wizard.ColumnsButtonClicked();
        QCheckBox box;
        connect(&box, &QCheckBox::clicked, &wizard, &ReportOptionsWizard::ColumnsButtonClicked);
        box.click();
        // Gives any queued opening time to run before the count is checked.
        QTest::qWait(50);
        QCOMPARE(opened, 0);
    }

    void existingFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        // No answer is queued for a new file because no box is expected. A queued answer left
        // unused would hide a box that shows up by mistake.
        QTest::newRow("new file") << false << int(QMessageBox::NoButton) << true;
        QTest::newRow("rewrite") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("keep") << true << int(QMessageBox::No) << false;
    }

    void existingFile()
    {
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        const QString path = scratch.filePath("question.html");
        // Removed first, so the "new file" row really starts without the file.
        QFile::remove(path);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        ReportOptionsWizard wizard(format, logPath);
        child<QLineEdit>(&wizard, "outputReportNameLineEdit")->setText("question");
        wizard.show();
        ModalDriver driver;
        if (answer != QMessageBox::NoButton)
            driver.answers << QMessageBox::StandardButton(answer);
        // This is the step Finish leads to. An existing file raises a Yes/No question with Yes as
        // the default, and "No" leaves the wizard open and not accepted.
        wizard.done(QDialog::Accepted);

        QCOMPARE(driver.boxes.size(), exists ? 1 : 0);
        if (exists) {
            QCOMPARE(driver.boxes.at(0).title, QString("Warning"));
            QCOMPARE(driver.boxes.at(0).text, QString("File already exists. Rewrite?"));
            QCOMPARE(driver.boxes.at(0).buttons, int(QMessageBox::Yes | QMessageBox::No));
            QCOMPARE(driver.boxes.at(0).defaultButton, int(QMessageBox::Yes));
        }
        QCOMPARE(wizard.isVisible(), !accepted);
        QCOMPARE(wizard.result() == QDialog::Accepted, accepted);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Neither answer touches the file; it still holds "old".
            QCOMPARE(file.readAll(), QByteArray("old"));
        }
    }

    // A blank name would write the hidden files ".html" and ".pdf": Finish says why and stays.
    void blankName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void blankName()
    {
        QFETCH(QString, name);
        ReportOptionsWizard wizard(format, logPath);
        auto *edit = child<QLineEdit>(&wizard, "outputReportNameLineEdit");
        edit->setText(name);
        wizard.show();
        ModalDriver driver;
        driver.answers << QMessageBox::Ok;
        // A name that is empty or only spaces gets a Warning box answered with OK. The wizard
        // stays open and its result is not Accepted.
        wizard.done(QDialog::Accepted);
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.at(0).title, QString("Warning"));
        QCOMPARE(driver.boxes.at(0).text, QString("Enter a name for the report file."));
        QCOMPARE(driver.boxes.at(0).icon, QMessageBox::Warning);
        QVERIFY(wizard.isVisible());
        QVERIFY(wizard.result() != QDialog::Accepted);

        // Removing the file means the named retry raises no overwrite question, which keeps the
        // box count at 1.
        QFile::remove(scratch.filePath("named.html"));
        edit->setText("named");
        // Once a name is given, the same wizard accepts and closes without a second box.
        wizard.done(QDialog::Accepted);
        QCOMPARE(driver.boxes.size(), 1);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }

    void cancelAsksNothing()
    {
        const QString path = scratch.filePath("cancel.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ReportOptionsWizard wizard(format, logPath);
        child<QLineEdit>(&wizard, "outputReportNameLineEdit")->setText("cancel");
        wizard.show();
        ModalDriver driver;
        // cancel.html exists and would raise the overwrite question on Finish, but Rejected asks
        // nothing.
        wizard.done(QDialog::Rejected);
        QCOMPARE(driver.boxes.size(), 0);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }

    void sectionsPageFitsSmallScreen()
    {
        // The version with the most shown sections, on a 1280x800 screen less a panel.
        const QList<LogFormat *> formats = FormatRegistry::Build();
        LogFormat *most = nullptr;
        int mostShown = 0;
        // Keeps the first format with the highest number of shown sections; a later format has to
        // show more to replace it.
        for (LogFormat *candidate : formats) {
            const int shown = int(std::count_if(candidate->sections.cbegin(), candidate->sections.cend(),
                                                [](const FileSection *s) { return s && s->show; }));
            if (shown > mostShown) {
                most = candidate;
                mostShown = shown;
            }
        }
        QVERIFY(mostShown >= 17);
        // That is 760 px: an 800 px high screen less 40 px for a panel.
        const int screenHeight = 800 - 40;
        {
            ReportOptionsWizard wizard(most, logPath);
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            // Moves to the sections page. Processing events lets the layout settle before sizes
            // are measured.
            wizard.next();
            QCoreApplication::processEvents();
            QCOMPARE(wizard.currentId(), 1);
            QVERIFY2(wizard.minimumSizeHint().height() <= screenHeight,
                     qPrintable(QString::number(wizard.minimumSizeHint().height())));
            QVERIFY2(wizard.height() <= screenHeight, qPrintable(QString::number(wizard.height())));
            // Grown for the list, the window stays on the screen it is shown on.
            const QRect screen = wizard.screen()->availableGeometry();
            // The window may grow to fit the list, but its frame must stay within the screen's
            // available area.
            QVERIFY2(screen.contains(wizard.frameGeometry()),
                     qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                    .arg(wizard.frameGeometry().x())
                                    .arg(wizard.frameGeometry().y())
                                    .arg(wizard.frameGeometry().width())
                                    .arg(wizard.frameGeometry().height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
            for (QWizard::WizardButton which :
                 {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton}) {
                QAbstractButton *shown = wizard.button(which);
                QVERIFY(shown->isVisible());
                // Back, Next and Cancel must be visible and lie wholly inside the window, not
                // pushed out by the list.
                QVERIFY(wizard.rect().contains(QRect(shown->mapTo(&wizard, QPoint()), shown->size())));
            }
            // Every section can be scrolled to and read whole.
            auto *scroll = wizard.page(1)->findChild<QScrollArea *>();
            QVERIFY(scroll);
            // The list asks the room of all its sections: a larger screen shows them all.
            QVERIFY2(scroll->sizeHint().height() >= scroll->widget()->sizeHint().height(),
                     qPrintable(QString("%1 of %2 px")
                                    .arg(scroll->sizeHint().height())
                                    .arg(scroll->widget()->sizeHint().height())));
            const QList<QCheckBox *> boxes = scroll->widget()->findChildren<QCheckBox *>();
            QCOMPARE(boxes.size(), mostShown);
            for (QCheckBox *box : boxes) {
                scroll->ensureWidgetVisible(box);
                QCoreApplication::processEvents();
                // After each checkbox is scrolled into view, its whole rectangle must be visible,
                // not clipped by the viewport.
                QCOMPARE(box->visibleRegion().boundingRect(), box->rect());
            }
        }
        // The formats are deleted only after the wizard's scope has closed, because the wizard
        // uses the chosen one.
        qDeleteAll(formats);
    }
};

QTEST_MAIN(TestReportWizard)
#include "tst_reportwizard.moc"
