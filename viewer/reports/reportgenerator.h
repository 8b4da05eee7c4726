#pragma once

#include <QObject>
#include <QString>

class LogFormat;
class ReportOptionsWizard;

// The reports folder: the setting "ReportDir", or "Tessaron4Reports" in the user's documents
// folder when the setting is absent. Read on every call; the folder is not created.
QString reportsFolderPath();

// Writes one report of the open log: the wizard's choices go into an HTML file in the reports
// folder, which is then printed to an A3 landscape PDF beside it and handed to the desktop.
// Keeps no state between calls. GUI thread only; generate blocks until the PDF is handed over.
class ReportGenerator : public QObject
{
    Q_OBJECT

public:
    ReportGenerator();

    // Runs the wizard for the format (whose sections hold the open log's tables) and the log's
    // path. 1 when the PDF was written and handed to the desktop; 0 when the wizard was
    // cancelled or a step failed (failures are shown in a critical box naming the file).
    int generate(LogFormat *format, const QString &logPath);

private:
    bool writeHtml(const QString &htmlPath, LogFormat *format, ReportOptionsWizard &wizard);
    bool printPdf(const QString &htmlPath, const QString &pdfPath);
    void showFailure(const QString &text);
};
