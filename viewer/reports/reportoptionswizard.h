#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWizard>

class ColumnsSelectionDialog;
class LogFormat;
class QCheckBox;

namespace Ui {
class ReportOptionsWizard;
}

// The three pages on which the user states what a report contains: the time range, the sections
// (with the fields of each time table) and the report's file name. Reads the log's database only
// to find full time ranges; writes nothing. The column dialogs are its children. GUI thread only.
class ReportOptionsWizard : public QWizard
{
    Q_OBJECT

public:
    ReportOptionsWizard(LogFormat *format, const QString &logPath, QWidget *parent = nullptr);
    ~ReportOptionsWizard() override;

    // Reports folder, separator, the typed name and ".html".
    QString reportFilePath() const;
    // The editors' range when "Selected time frame" is checked, else the full range of "tpchr".
    // Both are readings of the recorder's clock (WallClock): the editors' time spec is UTC, so they
    // hold any reading, times the local clock skips included. When "tpchr" has no readable date
    // (or the format no such table) the choice is closed, a label says why, and the range is
    // null.
    QPair<QDateTime, QDateTime> timeRange() const;
    // The range a time-table section reports: the editors' range when "Selected time frame" is
    // checked, else DbQuery::EveryRecord (every record of the section, those without a date
    // included).
    QPair<QDateTime, QDateTime> timeRange(const QString &table) const;
    // The fields checked in the column dialog of that table; empty when it has none.
    QStringList selectedColumns(const QString &table) const;
    // Table names of the checked sections, in the format's order.
    QStringList selectedSections() const;

    // Finish refuses a blank report name, saying why, and asks before an existing HTML file is
    // replaced; any answer but Yes keeps the wizard open.
    void done(int result) override;

public slots:
    void ColumnsButtonClicked();

protected:
    // A label that wraps its words asks the height its lines take at its width.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitCurrentPage();
    QPair<QDateTime, QDateTime> fullTimeRange(const QString &table) const;
    bool timeFrameSelected() const;

    LogFormat *format;
    QDateTime from;
    QDateTime to;
    Ui::ReportOptionsWizard *ui;
    QList<QCheckBox *> sectionBoxes;
    QList<ColumnsSelectionDialog *> columnDialogs;
};
