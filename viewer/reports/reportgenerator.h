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
class QFile;
class QPrinter;
class ReportOptionsWizard;

// The reports folder: the setting "ReportDir", or "Tessaron4Reports" in the user's documents
// folder when the setting is absent. Read on every call; the folder is not created.
QString reportsFolderPath();

// Writes one report of the open log: the wizard's choices go into an HTML file in the reports
// folder, which is then printed to an A3 landscape PDF beside it and handed to the desktop.
// Both are written in bounded pieces (a records table a block of rows at a time; a large HTML
// file printed a block of rows at a time), so memory stays bounded whatever the log's size.
// A progress window shows the work; its Cancel stops it and removes the partial files.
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
    // Whether the last report was cancelled from its progress window.
    bool wasCancelled() const;
    // The progress window of the report being written, or null.
    QProgressDialog *progressDialog() const { return m_progress; }

    // An HTML file up to this size is printed as one document, as it always was.
    static constexpr qint64 SingleDocumentBytes = 2 * 1024 * 1024;

private:
    bool writeHtml(const QString &htmlPath, LogFormat *format, ReportOptionsWizard &wizard);
    bool writeHtml(const QString &htmlPath, const QList<QPair<FileSection *, ReportParams>> &parts);
    bool printPdf(const QString &htmlPath, const QString &pdfPath);
    bool printInPieces(QFile &file, QPrinter *printer);
    // Shows the text; false once the report is cancelled.
    bool progress(const QString &text);
    void startProgress();
    void stopProgress();
    void showFailure(const QString &text);

    QPointer<QProgressDialog> m_progress;
    bool m_cancelled = false;
};
