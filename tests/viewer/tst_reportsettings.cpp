/*
 * Checks the report settings dialog against what the "Reports" settings group holds: the form's
 * widgets and defaults, the values it shows for stored settings, its two Browse buttons and what
 * OK leaves behind. Each test first rewrites the group with store, then builds a dialog, which
 * takes its values when constructed. The Browse tests answer the file dialog from inside a
 * ModalDriver's onDialog callback, recording what the dialog was opened with before choosing or
 * cancelling. The final check compares the whole group before and after OK.
 */
#include "modaldriver.h"
#include "namedchild.h"
#include "reportgenerationoptionsdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <typename T> T *child(QObject *parent, const char *name)
{
    return NamedChild::of<T>(parent, name);
}

// Keys read inside the group come back without the "Reports/" prefix, so two snapshots compare key
// by key.
QMap<QString, QVariant> reportsGroup()
{
    QSettings settings;
    settings.beginGroup("Reports");
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class TestReportSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // The whole group is removed first, so a dialog sees only what this call writes; a null string
    // or an invalid variant leaves its key absent rather than empty.
    void store(const QString &folder, const QString &context, const QVariant &type)
    {
        QSettings settings;
        settings.remove("Reports");
        settings.beginGroup("Reports");
        if (!folder.isNull())
            settings.setValue("ReportsFolder", folder);
        if (!context.isNull())
            settings.setValue("ContextPath", context);
        if (type.isValid())
            settings.setValue("DefaultReportType", type);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // With these names, store, reportsGroup and the dialog all open the same settings without
        // naming them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        QCoreApplication::setOrganizationName("Quorell");
        QCoreApplication::setApplicationName("Tessaron4");
        // The widget file dialog, which a test can answer.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void form()
    {
        // Nothing stored: both fields empty and HTML chosen are the dialog's defaults.
        store(QString(), QString(), QVariant());
        ReportGenerationOptionsDialog dialog;
        QCOMPARE(dialog.objectName(), QString("ReportGenerationOptionsDialog"));
        QCOMPARE(dialog.windowTitle(), QString("Report Settings"));
        QCOMPARE(dialog.size(), QSize(400, 190));
        for (const char *name :
             {"verticalLayout_2", "formLayout", "horizontalLayout", "horizontalLayout_2", "verticalLayout"})
            QVERIFY2(dialog.findChild<QLayout *>(name), name);
        QCOMPARE(child<QPushButton>(&dialog, "reportsFolderBrowseButton")->text(), QString("Browse.."));
        QCOMPARE(child<QPushButton>(&dialog, "contextPathBrowseButton")->text(), QString("Browse.."));
        QCOMPARE(child<QGroupBox>(&dialog, "groupBox")->title(), QString("Default Report Format"));
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QString("Reports Folder"));
        QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), QString("ConTeXt Path"));
        QCOMPARE(child<QDialogButtonBox>(&dialog, "buttonBox")->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(child<QLineEdit>(&dialog, "reportsFolderLineEdit")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&dialog, "contextPathLineEdit")->text().isEmpty());
        QVERIFY(child<QRadioButton>(&dialog, "htmlRadioButton")->isChecked());
    }

    void storedValues_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("pdf");
        // Only the exact value "PDF" checks the PDF button; "pdf", "Pdf", "HTML" or no value at
        // all leave HTML checked.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("PDF") << QVariant("PDF") << true;
        QTest::newRow("pdf") << QVariant("pdf") << false;
        QTest::newRow("Pdf") << QVariant("Pdf") << false;
        QTest::newRow("HTML") << QVariant("HTML") << false;
    }

    void storedValues()
    {
        QFETCH(QVariant, type);
        QFETCH(bool, pdf);
        store("/srv/reports", "/opt/context/context.exe", type);
        ReportGenerationOptionsDialog dialog;
        QCOMPARE(child<QLineEdit>(&dialog, "reportsFolderLineEdit")->text(), QString("/srv/reports"));
        QCOMPARE(child<QLineEdit>(&dialog, "contextPathLineEdit")->text(),
                 QString("/opt/context/context.exe"));
        QCOMPARE(child<QRadioButton>(&dialog, "pdfRadioButton")->isChecked(), pdf);
        QCOMPARE(child<QRadioButton>(&dialog, "htmlRadioButton")->isChecked(), !pdf);
    }

    void folderBrowse_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void folderBrowse()
    {
        QFETCH(bool, accept);
        // Three distinct folders: stored, chosen and typed, so start and the final text show which
        // one the dialog used.
        const QString stored = scratch.filePath("stored");
        const QString chosen = scratch.filePath("chosen");
        QVERIFY(QDir().mkpath(stored));
        QVERIFY(QDir().mkpath(chosen));
        store(stored, QString(), QVariant());
        ReportGenerationOptionsDialog dialog;
        auto *edit = child<QLineEdit>(&dialog, "reportsFolderLineEdit");
        // The typed text differs from the stored folder; the file dialog still opens on the stored
        // one (checked below), and a cancel must leave the typed text as it is.
        edit->setText(scratch.filePath("typed"));

        ModalDriver driver;
        QString title;
        QString start;
        bool dirsOnly = false;
        // Runs while the file dialog is shown, so the values are recorded before it closes and
        // checked after click returns.
        driver.onDialog = [&](QDialog *shown) {
            auto *files = qobject_cast<QFileDialog *>(shown);
            QVERIFY(files);
            title = files->windowTitle();
            start = files->directory().absolutePath();
            // A folder-only dialog reports a mode of its own (deprecated); the option says it too.
            const QFileDialog::FileMode mode = files->fileMode();
            // True only with ShowDirsOnly set and a mode that picks no file, i.e. a directory
            // mode.
            dirsOnly = files->testOption(QFileDialog::ShowDirsOnly) && mode != QFileDialog::AnyFile &&
                       mode != QFileDialog::ExistingFile && mode != QFileDialog::ExistingFiles;
            if (accept) {
                // Selected in the dialog, in place of what it selected itself.
                files->selectFile(chosen);
                static_cast<QDialog *>(files)->accept();
            } else {
                files->reject();
            }
        };
        child<QPushButton>(&dialog, "reportsFolderBrowseButton")->click();
        QCOMPARE(title, QString("Report Folder"));
        QCOMPARE(start, stored);
        QVERIFY(dirsOnly);
        // Accepting puts the chosen folder in the field; cancelling keeps what was typed, not the
        // stored folder.
        QCOMPARE(edit->text(), accept ? chosen : scratch.filePath("typed"));
    }

    void programBrowse_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void programBrowse()
    {
        QFETCH(bool, accept);
        const QString stored = scratch.filePath("bin/context.exe");
        const QString chosen = scratch.filePath("bin/other.exe");
        QVERIFY(QDir().mkpath(scratch.filePath("bin")));
        // Both files are created empty so each path names an existing file in bin.
        for (const QString &path : {stored, chosen}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        store(QString(), stored, QVariant());
        ReportGenerationOptionsDialog dialog;
        auto *edit = child<QLineEdit>(&dialog, "contextPathLineEdit");
        edit->setText("typed.exe");

        ModalDriver driver;
        QString title;
        QStringList filters;
        QStringList preselected;
        bool opening = false;
        driver.onDialog = [&](QDialog *shown) {
            auto *files = qobject_cast<QFileDialog *>(shown);
            QVERIFY(files);
            title = files->windowTitle();
            filters = files->nameFilters();
            preselected = files->selectedFiles();
            opening = files->acceptMode() == QFileDialog::AcceptOpen;
            if (accept) {
                // Selected in the dialog, in place of what it selected itself.
                files->selectFile(chosen);
                static_cast<QDialog *>(files)->accept();
            } else {
                files->reject();
            }
        };
        child<QPushButton>(&dialog, "contextPathBrowseButton")->click();
        QCOMPARE(title, QString("ConTeXt exe file"));
        QCOMPARE(filters, QStringList({"Executable file (*.exe)"}));
        // The dialog preselects the stored program, not the text typed into the field.
        QCOMPARE(preselected, QStringList({stored}));
        QVERIFY(opening);
        // As with the folder: accept gives the chosen file, cancel keeps "typed.exe".
        QCOMPARE(edit->text(), accept ? chosen : QString("typed.exe"));
    }

    // All three values are changed in the form and accepted, yet the group must read as before.
    void okStoresNothing()
    {
        store("/srv/reports", "/opt/context.exe", "HTML");
        const QMap<QString, QVariant> before = reportsGroup();
        ReportGenerationOptionsDialog dialog;
        child<QLineEdit>(&dialog, "reportsFolderLineEdit")->setText("/elsewhere");
        child<QLineEdit>(&dialog, "contextPathLineEdit")->setText("/elsewhere/context.exe");
        child<QRadioButton>(&dialog, "pdfRadioButton")->setChecked(true);
        // Shown first, so the isVisible check below shows that OK closed the dialog.
        dialog.show();
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // Writes out any pending changes and reloads the settings before the group is read again.
        QSettings().sync();
        QCOMPARE(reportsGroup(), before);
        // Guards against a vacuous comparison: before holds the stored folder, so the group was
        // not empty.
        QCOMPARE(before.value("ReportsFolder").toString(), QString("/srv/reports"));
    }
};

QTEST_MAIN(TestReportSettings)
#include "tst_reportsettings.moc"
