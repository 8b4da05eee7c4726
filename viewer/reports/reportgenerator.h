#pragma once

#include "reportparams.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class FileSection;
class LogFormat;
class QElapsedTimer;
class ReportOptionsWizard;

// The reports folder: the setting "ReportDir", or "Tessaron4Reports" in the user's documents
// folder when the setting is absent. Read on every call; the folder is not created.
QString reportsFolderPath();
// The PDF beside a report's HTML: ".html" replaced by ".pdf" in the file name.
QString reportPdfPath(const QString &htmlPath);

// Writes one report of the open log: the wizard's choices go into an HTML file in the reports
// folder, which is then printed to an A3 landscape PDF beside it and handed to the desktop.
// Both are written in bounded pieces (a records table a block of rows at a time; the HTML
// printed a block of rows at a time, a small report as one document), so memory stays bounded
// whatever the log's size.
// A progress window shows the work; its Cancel, seen after every page printed, stops it.
// A report is complete or absent: both files are written under partial names beside their
// targets (OutputArchive::PartialPath) and moved into place together, so a cancelled or failed
// report (a full disk stops the printing at the page it happens) leaves neither new file and
// both old ones, and the failure is shown with the file, its folder and the system's reason.
// While they are written, a note in a temporary folder of the viewer names the partial files,
// so that the next start removes them when the viewer is killed meanwhile.
// GUI thread only; generate returns when the PDF is handed over, processing events meanwhile.
class ReportGenerator : public QObject
{
    Q_OBJECT

public:
    ReportGenerator();

    // Runs the wizard for the format (whose sections hold the open log's tables) and the log's
    // path. 1 when the PDF was written and handed to the desktop; 0 when the wizard was
    // cancelled or a step failed (failures are shown in a critical box naming the file).
    int generate(LogFormat *format, const QString &logPath);
    // Writes the report of the given sections into htmlPath and its PDF beside it, without the
    // wizard and without handing the PDF over. 1 when both were written, 0 otherwise.
    int write(const QList<QPair<FileSection *, ReportParams>> &parts, const QString &htmlPath);
    // Whether the last report was cancelled.
    bool wasCancelled() const;
    // Stops the report being written, as its progress window's Cancel does; called from an
    // event that the running report processes.
    void cancel();
    // The progress window of the report being written, or null.
    QProgressDialog *progressDialog() const { return m_progress; }

private:
    QList<QPair<FileSection *, ReportParams>> partsOf(LogFormat *format, ReportOptionsWizard &wizard);
    // Writes the HTML and its PDF beside their targets and moves both into place; a failure
    // (shown, unless cancelled) leaves neither. The timer, when given, is read for the log.
    bool writeReport(const QList<QPair<FileSection *, ReportParams>> &parts, const QString &htmlPath,
                     QElapsedTimer *timer);
    // These write the file at the path whole or fail with the system's reason.
    bool writeHtml(const QString &path, const QList<QPair<FileSection *, ReportParams>> &parts,
                   QString *reason);
    bool printPdf(const QString &htmlPath, const QString &pdfPath, QString *reason);
    // Shows the text; false once the report is cancelled.
    bool progress(const QString &text);
    void startProgress();
    void stopProgress();
    void showFailure(const QString &text);

    QPointer<QProgressDialog> m_progress;
    bool m_cancelled = false;
};
