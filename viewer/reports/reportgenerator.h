#pragma once

#include "reportparams.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <functional>

#include <sys/stat.h>

class FileSection;
class HeldFolder;
class PartialFile;
class TempDirectory;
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
// targets (PartialFile) and moved into place together, so a cancelled or failed report (a full
// disk stops the printing at the page it happens) leaves neither new file and both old ones, and
// the failure is shown with the file, its folder and the system's reason. Each partial file is
// named in the note of a held temporary folder of the viewer before it is made, so that the next
// start removes it when the viewer is killed meanwhile, and it is written, read and moved only
// through the handle of its exclusive creation, in the reports folder opened once. Each new file
// is swapped with the old one of its name (PartialFile::publish), which is kept aside until both
// are in place; should the HTML then fail, the old PDF takes its name back.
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
    // For tests: called with the PDF's path once the report is written, before it is handed over.
    static void setBeforeHandOver(std::function<void(const QString &pdfPath)> hook);

private:
    QList<QPair<FileSection *, ReportParams>> partsOf(LogFormat *format, ReportOptionsWizard &wizard);
    // Writes the HTML and its PDF beside their targets, in the folder opened for them, and moves
    // both into place; a failure (shown, unless cancelled) leaves neither. The timer, when given,
    // is read for the log.
    bool writeReport(const HeldFolder &folder, const QList<QPair<FileSection *, ReportParams>> &parts,
                     const QString &htmlPath, QElapsedTimer *timer);
    // These write the partial file whole or fail with the system's reason.
    bool writeHtml(PartialFile &html, const QList<QPair<FileSection *, ReportParams>> &parts,
                   QString *reason);
    bool printPdf(PartialFile &html, PartialFile &pdf, QString *reason);
    // Moves both partial files onto their names, or neither: the old pair stays unless both new
    // files are in place. False, with the failure shown, otherwise.
    bool publishPair(PartialFile &html, PartialFile &pdf, TempDirectory &note);
    // Hands the PDF written to the desktop, only while its name leads to it and only where no
    // one else can swap it (every folder on its way closed to others or sticky); elsewhere says
    // where the report is and why it is not opened (true: the report is written). False, with
    // the failure shown, when the PDF's name no longer leads to it.
    bool handOver(const QString &htmlPath);
    // Shows the text; false once the report is cancelled.
    bool progress(const QString &text);
    void startProgress();
    void stopProgress();
    void showFailure(const QString &text);
    enum FileKind
    {
        HtmlFile,
        PdfFile
    };
    // Shows the failure of one of the report's files: which file could not be written or printed
    // on the first line, where and why (reasonLine) on the second.
    void showFileFailure(FileKind kind, const QString &path, const QString &reasonLine);

    QPointer<QProgressDialog> m_progress;
    bool m_cancelled = false;
    // The PDF the last report published (device and inode), and where both files were published.
    struct stat m_writtenPdf = {};
    QString m_htmlWritten;
    QString m_pdfWritten;
};
