#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

class BackgroundUnpacker;
class ConvertedArchive;
class FileSection;
class LogFormat;
class LogFormatConverter;
class QCloseEvent;
class QTabWidget;
class QTableView;
class QTextBrowser;
class Quelvar4;
class ReportGenerator;
class TempConverterOutput;
class TempDirectory;

namespace Ui {
class MainWindow;
}

// The program's main window: menus, toolbar, the long-term page with three tab widgets and the
// records page with one. It owns the library facade and the state of the open log (the unpacked
// archive's folder, the default SQL connection, the tabs). GUI thread only; one per process.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The one main window of the process, or null before it is built and after it is gone.
    static MainWindow *instance();
    // Shows the text on the status bar of every main window for msecs (0: until replaced).
    static void showStatusMessage(const QString &text, int msecs);

    // Section tabs.
    QTabWidget *recordsTabWidget() const;
    int recordsTabIndexOf(QWidget *widget) const;
    void buildTabs(LogFormat *format);
    QTableView *createTableView(FileSection *section);

    // Opening and closing logs.
    void closeFile();
    // Opens the archive at the path; a converted one is read through its handle, and shown only
    // while its path still leads to it.
    void openArchive(const QString &path, ConvertedArchive *converted = nullptr);
    // Renames the freshly converted archive after its device (the library moves the file held);
    // its path then, or an empty text when it could not be read or is no longer where its name
    // leads (said in a message).
    QString renameConvertedFile(ConvertedArchive &archive);

    // Opens a path as the Open.. command does once its dialog returned it.
    void openPath(const QString &path);

    // Path of the open log's archive as the open command left it.
    QString fileName() const { return m_fileName; }
    // Whether tabs were built for a log that has not been closed since.
    bool isLogOpen() const { return m_logOpen; }
    // Whether a conversion or an unpack is running; commands that touch the open log wait for its end.
    bool isBusy() const { return m_busy; }
    Quelvar4 *facade() const { return m_facade; }
    // The folder of the open archive, or an empty text.
    QString tempFolderPath() const;

public slots:
    void on_actionShowLongTermInfo_triggered();
    void on_actionShowShortTermInfo_triggered();
    void on_actionOpen_triggered();
    void on_actionClose_triggered();
    void on_actionCreateReport_triggered();
    void on_actionOpenReportsFolder_triggered();
    void on_actionAbout_triggered();
    void on_actionHelp_triggered();
    void on_actionOpenRemoteData_triggered();
    void on_actionReport_Generation_triggered();
    void on_actionNimbral_Connection_triggered();
    void on_actionExit_triggered();
    void on_actionCheckForUpdates_triggered();
    void on_actionTest_Button_triggered();
    void on_actionShow_all_columns_triggered();
    void on_actionSelect_columns_triggered();
    void OnColumnSelected();
    // Ends the program as Exit does when the system asks it to stop (a signal at logout or
    // shutdown): a running conversion, unpack or report is stopped instead of waited for, open
    // dialogs are dismissed, and what they made is removed before the window closes. The
    // application then ends, whatever other windows are open.
    void quitOnSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool createTempFolder();
    void dropTempFolder();
    // Unpacks the archive into a new temporary folder off the GUI thread and opens its database
    // as the default connection. When that fails, the connection and the folder are gone again
    // and then, unless the user cancelled, "Error opening file" is shown with the reason below it.
    bool unpackAndOpen(const QString &archive, ConvertedArchive *converted = nullptr);
    bool unpackIntoTempFolder(const QString &archive, ConvertedArchive *converted, bool *cancelled,
                              QString *reason);
    // Opens the unpacked "records.sqlite3" as the default connection; false, with the reason,
    // when it is no readable SQLite database.
    bool openUnpackedDatabase(QString *reason);
    // Why the log database cannot be trusted with these tables: one of them is no plain table
    // (a view or a virtual table in its place, or a trigger on it) or cannot be read, or the
    // database itself cannot be read; empty when all are plain tables that read.
    QString tablesRefusal(const QStringList &tables) const;
    void dropUnpacked();
    void setBusy(bool busy);
    bool waitForConversion();
    void addSectionTab(FileSection *section, QWidget *view, QTabWidget *tabs);
    // Widens the long-term side pane to its tab titles, within reason.
    void fitSidePane();
    QWidget *createTimeFrameTab(FileSection *section);
    QWidget *createBarChartTab(FileSection *section);
    // The page of a section whose table the log database lacks: it names the table.
    QWidget *missingTablePage(FileSection *section);
    LogFormat *openLogFormat() const;
    void showError(const QString &text);

    Ui::MainWindow *ui;
    Quelvar4 *m_facade = nullptr;
    BackgroundUnpacker *m_unpacker = nullptr;
    LogFormatConverter *m_remoteConverter = nullptr;
    // The report being written, while Create Report runs.
    QPointer<ReportGenerator> m_report;
    TempDirectory *m_tempDir = nullptr;
    QString m_fileName;
    QTextBrowser *m_helpWindow = nullptr;

    QObject *m_remoteInput = nullptr;
    TempConverterOutput *m_remoteOutput = nullptr;
    bool m_logOpen = false;
    bool m_busy = false;
    // Close or Exit came while a conversion, an unpack or a report ran.
    bool m_closeWhenConverted = false;
    // A stop signal came: the application ends once the window has closed.
    bool m_quitOnClose = false;
};
