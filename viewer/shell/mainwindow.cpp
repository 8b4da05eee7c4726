#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appcastupdater.h"
#include "archiveunpacker.h"
#include "backgroundunpacker.h"
#include "barchartcyclesview.h"
#include "columnsselectiondialog.h"
#include "convertedarchive.h"
#include "customtablemodel.h"
#include "dbquery.h"
#include "diagrammodel.h"
#include "filesection.h"
#include "filesection_bboxformat.h"
#include "fittedtableview.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "nestedloopguard.h"
#include "outputarchive.h"
#include "partialfile.h"
#include "quelvar4.h"
#include "quelvarthread.h"
#include "startup.h"
#include "tablemodel.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"
#include "textutils.h"
#include "timeframeview.h"
#include "urlopener.h"

#include "nimbconverterinput.h"
#include "nimbraloptionsdialog.h"
#include "openremotedatadialog.h"
#include "reportgenerationoptionsdialog.h"
#include "reportgenerator.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
MainWindow *s_instance = nullptr;

const QList<QChar> kInvalidFileNameChars = {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('?'),
                                            QLatin1Char(':'), QLatin1Char('*'),  QLatin1Char('|'),
                                            QLatin1Char('<'), QLatin1Char('>')};
const QList<QChar> kExtraFileNameChars = {QLatin1Char('_'), QLatin1Char('-'), QLatin1Char('.')};

void removeDefaultConnection()
{
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// The section's model in the view made for its type; an empty table when the model is of
// another type.
template <typename Model, typename View>
QWidget *createSectionView(FileSection *section, const char *modelKind)
{
    QAbstractItemModel *model = section->GetModel();
    auto *typedModel = qobject_cast<Model *>(model);
    if (!typedModel) {
        qWarning("Section %s has no %s model; its tab stays empty", qPrintable(section->table), modelKind);
        delete model;
        auto *empty = new QTableView();
        empty->verticalHeader()->hide();
        return empty;
    }
    auto *view = new View(nullptr);
    typedModel->setParent(view);
    view->setModel(typedModel);
    return view;
}
} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    s_instance = this;
    ui->setupUi(this);

    auto *pages = new QActionGroup(this);
    pages->setExclusive(true);
    pages->addAction(ui->actionShowLongTermInfo);
    pages->addAction(ui->actionShowShortTermInfo);

    setWindowTitle(QStringLiteral("%1 v%2").arg(QLatin1String(AppcastUpdater::ApplicationName),
                                                QLatin1String(AppcastUpdater::ApplicationVersion)));

    // Builds every registered log format: the longest step of start-up.
    m_facade = new Quelvar4(this);
    m_unpacker = new BackgroundUnpacker(this);
}

MainWindow::~MainWindow()
{
    closeFile();
    delete ui;
    delete m_helpWindow;
    if (s_instance == this)
        s_instance = nullptr;
}

MainWindow *MainWindow::instance()
{
    return s_instance;
}

void MainWindow::showStatusMessage(const QString &text, int msecs)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (auto *window = qobject_cast<MainWindow *>(w))
            window->statusBar()->showMessage(text, msecs);
    }
}

QString MainWindow::tempFolderPath() const
{
    return m_tempDir && m_tempDir->ok ? m_tempDir->dir.absolutePath() : QString();
}

// Commands -------------------------------------------------------------------------------

void MainWindow::on_actionShowLongTermInfo_triggered()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void MainWindow::on_actionShowShortTermInfo_triggered()
{
    ui->stackedWidget->setCurrentIndex(1);
}

void MainWindow::on_actionClose_triggered()
{
    if (m_busy)
        return;
    closeFile();
}

void MainWindow::on_actionCreateReport_triggered()
{
    if (m_busy)
        return;
    LogFormat *format = openLogFormat();
    if (!m_logOpen || !format) {
        QMessageBox::warning(this, tr("Warning"), tr("Open registrator file for generate report"),
                             QMessageBox::Ok);
        return;
    }
    // The report processes events while it works: the open log stays until it is done.
    setBusy(true);
    QScopedPointer<ReportGenerator> generator(new ReportGenerator());
    m_report = generator.data();
    generator->generate(format, m_fileName);
    setBusy(false);
    if (m_closeWhenConverted)
        close();
}

void MainWindow::on_actionOpenReportsFolder_triggered()
{
    UrlOpener::open(QUrl::fromLocalFile(reportsFolderPath()));
}

void MainWindow::on_actionAbout_triggered()
{
    const QString text = tr("Tessaron4 version %1\n"
                            "Copyright (C) Quorell. All rights reserved.\n"
                            "built with Qt library version %2\n"
                            "Quelvar version %5")
                             .arg(QLatin1String(AppcastUpdater::ApplicationVersion))
                             .arg(QLatin1String(qVersion()))
                             .arg(QStringLiteral("2.1.18"));
    QMessageBox::about(this, tr("About %1").arg(qAppName()), text);
}

void MainWindow::on_actionHelp_triggered()
{
    if (m_helpWindow) {
        m_helpWindow->show();
        return;
    }
    m_helpWindow = new QTextBrowser();
    m_helpWindow->resize(640, 400);
    m_helpWindow->setWindowTitle(tr("Tessaron4 - Help"));
    m_helpWindow->setSource(QUrl::fromLocalFile(QStringLiteral(":/help/index.html")));
    m_helpWindow->showMaximized();
}

void MainWindow::on_actionReport_Generation_triggered()
{
    ReportGenerationOptionsDialog dialog(nullptr);
    dialog.exec();
}

void MainWindow::on_actionNimbral_Connection_triggered()
{
    NimbralOptionsDialog dialog(nullptr);
    dialog.exec();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
}

void MainWindow::on_actionTest_Button_triggered()
{
    if (ui->actionShowShortTermInfo->isChecked() && ui->recordsTabWidget->currentIndex() != 0) {
        const int children = ui->recordsTabWidget->children().size();
        QMessageBox::warning(this, QStringLiteral("title"), QString(QChar(children)));
    }
}

void MainWindow::on_actionShow_all_columns_triggered()
{
    if (m_busy || ui->recordsTabWidget->count() == 0)
        return;
    if (auto *view = qobject_cast<TimeFrameView *>(ui->recordsTabWidget->currentWidget()))
        view->showAllColumns();
}

void MainWindow::on_actionSelect_columns_triggered()
{
    if (m_busy || ui->recordsTabWidget->count() == 0 || !ui->actionShowShortTermInfo->isChecked())
        return;
    QPointer<TimeFrameView> view = qobject_cast<TimeFrameView *>(ui->recordsTabWidget->currentWidget());
    if (!view || !view->tableModel() || !view->tableModel()->items)
        return;
    TableModel *model = view->tableModel();
    ColumnsSelectionDialog dialog(*model->items, nullptr);
    // The log may have been closed while the dialog was open: its view is no tab any more.
    if (dialog.exec() != QDialog::Accepted || !view || ui->recordsTabWidget->indexOf(view) < 0)
        return;
    model->HideColumns(dialog.selectedColumns());
    // A custom table has no record dates: it is queried whole again.
    if (auto *custom = qobject_cast<CustomTableModel *>(model))
        custom->RebuildQuery();
}

void MainWindow::OnColumnSelected() {}

void MainWindow::quitOnSignal()
{
    m_closeWhenConverted = true;
    m_quitOnClose = true;
    // The worker discards its partial archive and its folder when asked to stop.
    if (m_facade->thread && !m_facade->thread->isFinished())
        m_facade->thread->requestInterruption();
    if (m_unpacker->isRunning())
        m_unpacker->cancel();
    if (m_report)
        m_report->cancel();
    // Nobody is there to answer: a dialog's exec() returns as if cancelled.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (dialog && dialog->isVisible() && dialog->isModal())
            dialog->done(QDialog::Rejected);
    }
    // While something still ends, the window closes once it has.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The worker shares the facade; the window stays until it has finished, then closes. A
    // report or an unpack is only stopped, as its Cancel does: its end closes the window.
    if (m_busy) {
        event->ignore();
        m_closeWhenConverted = true;
        if (m_report)
            m_report->cancel();
        else if (m_unpacker->isRunning())
            m_unpacker->cancel();
        else
            statusBar()->showMessage(tr("The window closes once the conversion has ended"));
        return;
    }
    QMainWindow::closeEvent(event);
    // Stopped by a signal, the program ends with the window, also while the help or an update
    // window stays open.
    if (m_quitOnClose)
        QCoreApplication::quit();
}

void MainWindow::showError(const QString &text)
{
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

LogFormat *MainWindow::openLogFormat() const
{
    LogFormatConverter *converter = m_remoteConverter ? m_remoteConverter : m_facade->converter;
    return converter ? converter->CurrentFormat() : nullptr;
}

// Opening, converting and closing -------------------------------------------------------

void MainWindow::closeFile()
{
    delete m_remoteConverter;
    m_remoteConverter = nullptr;
    if (m_remoteOutput) {
        m_remoteOutput->finalize();
        delete m_remoteOutput;
        m_remoteOutput = nullptr;
    }
    delete m_remoteInput;
    m_remoteInput = nullptr;

    // The command may come from inside a loop that a page runs (its context menu, a dialog it
    // opened): the pages go once that loop has returned. Their models let go of their queries
    // now, so that the connection closes with nothing left on it, and the pages take no more
    // input meanwhile.
    QTabWidget *const tabWidgets[] = {ui->longTermUpperRightTabWidget, ui->longTermDownRightTabWidget,
                                      ui->longTermCentralTabWidget, ui->recordsTabWidget};
    for (QTabWidget *tabs : tabWidgets) {
        while (tabs->count() > 0) {
            const int last = tabs->count() - 1;
            QWidget *page = tabs->widget(last);
            tabs->removeTab(last);
            page->setEnabled(false);
            const QList<QSqlQueryModel *> models = page->findChildren<QSqlQueryModel *>();
            for (QSqlQueryModel *model : models) {
                if (model->query().driver())
                    model->clear();
            }
            NestedLoopGuard::retire(page);
        }
    }

    removeDefaultConnection();
    dropTempFolder();
    m_logOpen = false;
}

void MainWindow::on_actionOpen_triggered()
{
    if (m_busy)
        return;
    QFileDialog dialog(this, tr("Open Log file"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       tr("ZKT/TMV4 File (*.zkt *.tmv4)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    openPath(files.first());
}

void MainWindow::openPath(const QString &selected)
{
    if (m_busy)
        return;
    m_closeWhenConverted = false;
    closeFile();

    QString path = selected;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("zkt")) {
        // Shortened where the name would grow too long for the folder.
        const QString output = PartialFile::FittedPath(path, QStringLiteral(".tmv4"));
        if (!m_facade->startConversion(path, output)) {
            showError(tr("Log conversion error\n%1").arg(m_facade->errorString()));
            return;
        }
        // From here until the worker ends, commands that touch the open log are held off.
        setBusy(true);
        // A child of the window, so that it stays above it while the window is used.
        QScopedPointer<QMessageBox> reading(new QMessageBox(
            QMessageBox::Information, tr("Quelvar"), tr("Reading ZKT file"), QMessageBox::NoButton, this));
        // Explicitly none: a message box without buttons would otherwise get an Ok button.
        reading->setStandardButtons(QMessageBox::NoButton);
        reading->setModal(false);
        reading->show();

        // The partial archive is noted in the conversion's own folder: nothing of the worker's
        // is touched here until it has ended.
        waitForConversion();
        setBusy(false);
        if (m_closeWhenConverted) {
            // The archive stays under its first name; nothing is opened.
            reading->close();
            close();
            return;
        }

        if (!m_facade->isOk()) {
            showError(tr("Log conversion error\n%1").arg(m_facade->errorString()));
            reading->close();
            return;
        }
        // Followed by what it is from the worker's publish on, in the folder the log's open held:
        // only the file written is renamed and shown.
        ConvertedArchive converted(m_facade->archive->folder, HeldFolder::NamePart(output),
                                   m_facade->archive->written);
        path = renameConvertedFile(converted);
        reading->close();
        if (path.isEmpty())
            return;
        m_fileName = path;
        openArchive(path, &converted);
        return;
    }
    m_fileName = path;
    openArchive(path);
}

void MainWindow::setBusy(bool busy)
{
    m_busy = busy;
    QAction *const held[] = {ui->actionOpen, ui->actionClose, ui->actionCreateReport,
                             ui->actionShow_all_columns, ui->actionSelect_columns};
    for (QAction *action : held)
        action->setEnabled(!busy);
}

bool MainWindow::waitForConversion()
{
    // The worker's end wakes the loop; until then the GUI thread sleeps in it and the window
    // stays responsive. A slow timer covers an end that came before the connection was made.
    QEventLoop loop;
    if (m_facade->thread)
        connect(m_facade->thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer safety;
    safety.setInterval(250);
    connect(&safety, &QTimer::timeout, &loop, [this, &loop] {
        if (m_facade->isFinished())
            loop.quit();
    });
    safety.start();
    while (!m_facade->isFinished())
        loop.exec();
    return m_facade->isOk();
}

bool MainWindow::createTempFolder()
{
    dropTempFolder();
    m_tempDir = new TempDirectory(TempDirectory::TimedName(QLatin1String(TempDirectory::ViewerPrefix)));
    if (!m_tempDir->ok)
        qWarning("Unable to create a temporary folder");
    return m_tempDir->ok;
}

void MainWindow::dropTempFolder()
{
    if (!m_tempDir)
        return;
    // An archive may have held subfolders, which the folder object leaves behind.
    m_tempDir->removeSubfolders();
    delete m_tempDir;
    m_tempDir = nullptr;
}

bool MainWindow::unpackIntoTempFolder(const QString &archive, ConvertedArchive *converted, bool *cancelled,
                                      QString *reason)
{
    *cancelled = false;
    if (!createTempFolder()) {
        *reason = TempConverterOutput::FolderError(TempDirectory::BasePath(), m_tempDir->error);
        return false;
    }
    // Written through the held folder, and opened only while its name still leads there.
    const QString folder = m_tempDir->dir.absolutePath();
    const auto moved = [&] {
        *reason = TempConverterOutput::FolderError(
            folder, TempConverterOutput::tr("The folder was moved or replaced"));
        qWarning("Archive %s not unpacked: %s", qPrintable(archive), qPrintable(*reason));
        return false;
    };
    setBusy(true);
    const ArchiveUnpacker::Result result =
        m_unpacker->run(archive, m_tempDir->handle(), folder, reason, converted ? converted->handle() : -1);
    setBusy(false);
    if (m_closeWhenConverted) {
        // Close or Exit cancelled the unpack; the window closes once this command has returned.
        QTimer::singleShot(0, this, [this] { close(); });
        *cancelled = true;
        return false;
    }
    switch (result) {
    case ArchiveUnpacker::Unpacked:
        return m_tempDir->isInPlace() || moved();
    case ArchiveUnpacker::Cancelled:
        *cancelled = true;
        qInfo("Unpacking %s was cancelled", qPrintable(archive));
        break;
    case ArchiveUnpacker::Unsafe:
    case ArchiveUnpacker::TooLarge:
    case ArchiveUnpacker::NotReadable:
        qWarning("Archive %s not unpacked: %s", qPrintable(archive), qPrintable(*reason));
        break;
    }
    return false;
}

bool MainWindow::unpackAndOpen(const QString &archive, ConvertedArchive *converted)
{
    bool cancelled = false;
    QString reason;
    if (converted && !converted->isOpen()) {
        reason = converted->errorString();
    } else if (unpackIntoTempFolder(archive, converted, &cancelled, &reason) &&
               openUnpackedDatabase(&reason)) {
        return true;
    }
    // Nothing of a log that did not open stays on disk while the message is shown.
    dropUnpacked();
    if (!cancelled)
        showError(reason.isEmpty() ? tr("Error opening file")
                                   : tr("Error opening file") + QLatin1Char('\n') + reason);
    return false;
}

void MainWindow::dropUnpacked()
{
    removeDefaultConnection();
    dropTempFolder();
}

bool MainWindow::openUnpackedDatabase(QString *reason)
{
    // Through the held folder: a name swapped meanwhile does not lead SQLite elsewhere.
    if (!DbQuery::OpenDatabase(m_tempDir->held().heldPath("records.sqlite3"))) {
        *reason = tr("The log database in the archive does not open");
        return false;
    }
    // SQLite reads a file only when asked: a damaged database shows up at the check of its tables.
    // The format is read first: its table must be a plain one before anything reads it.
    *reason = tablesRefusal({FileSection_BBoxFormat(false).table});
    return reason->isEmpty();
}

QString MainWindow::tablesRefusal(const QStringList &tables) const
{
    QString table;
    QString reason;
    switch (DbQuery::CheckTables(tables, &table, &reason)) {
    case DbQuery::TableState::Usable:
        return QString();
    case DbQuery::TableState::NotPlain:
        qWarning("The archive's table %s is no plain table", qPrintable(table));
        return tr("The table %1 of the log database in the archive is a view or a virtual table, or has a "
                  "trigger")
            .arg(table);
    case DbQuery::TableState::Unreadable:
        qWarning("The archive's table %s cannot be read: %s", qPrintable(table), qPrintable(reason));
        return tr("The table %1 of the log database in the archive cannot be read: %2").arg(table, reason);
    case DbQuery::TableState::Unchecked:
        break;
    }
    qWarning("The archive's database cannot be read: %s", qPrintable(reason));
    return tr("The log database in the archive cannot be read: %1").arg(reason);
}

QString MainWindow::renameConvertedFile(ConvertedArchive &archive)
{
    if (!unpackAndOpen(archive.path(), &archive))
        return QString();

    LogFormat *format = m_facade->converter->CurrentFormat();
    const QString proposed = format ? format->GetNewFileName() : QString();
    qDebug().noquote() << QStringLiteral("Prev file name: ") + proposed;
    // Dropping characters may bare a leading '.' or '-' ("ё-x" gives "-x"): made safe once more.
    const QString filtered = LogFormat::SafeFileName(
        filterFileNameChars(replaceInvalidChars(proposed, kInvalidFileNameChars, QLatin1Char('-')), true,
                            true, true, kExtraFileNameChars));
    qDebug().noquote() << QStringLiteral("New file name: ") + filtered;

    dropUnpacked();

    const QString first = archive.path();
    const QString wanted = filtered + QStringLiteral(".tmv4");
    switch (archive.rename(wanted)) {
    case ConvertedArchive::Renamed:
        break;
    case ConvertedArchive::KeptName:
        qWarning("Unable to rename %s to %s: %s; the archive keeps its name", qPrintable(first),
                 qPrintable(HeldFolder::FolderPart(first) + QLatin1Char('/') + wanted),
                 qPrintable(archive.warning()));
        // An earlier archive that could not take its name back is where the user must be told.
        if (!archive.errorString().isEmpty())
            showError(archive.errorString());
        break;
    case ConvertedArchive::Lost:
        qWarning("Archive %s not renamed: %s", qPrintable(first), qPrintable(archive.errorString()));
        showError(tr("Error opening file") + QLatin1Char('\n') + archive.errorString());
        return QString();
    }
    return archive.path();
}

void MainWindow::openArchive(const QString &path, ConvertedArchive *converted)
{
    if (!unpackAndOpen(path, converted))
        return;
    // What was read is the file converted; shown only while its name still leads there.
    if (converted && !converted->isInPlace()) {
        dropUnpacked();
        qWarning("Archive %s not opened: %s", qPrintable(path), qPrintable(converted->errorString()));
        showError(tr("Error opening file") + QLatin1Char('\n') + converted->errorString());
        return;
    }
    if (!m_facade->InitConverterFromTmv4()) {
        dropUnpacked();
        showError(tr("Uncompatible registrator format!"));
        return;
    }
    // A view or a trigger in place of a section's table could run without end.
    QStringList tables;
    for (const FileSection *section : qAsConst(m_facade->converter->CurrentFormat()->sections)) {
        if (section)
            tables << section->table;
    }
    const QString refusal = tablesRefusal(tables);
    if (!refusal.isEmpty()) {
        dropUnpacked();
        showError(tr("Error opening file") + QLatin1Char('\n') + refusal);
        return;
    }
    // Loading the tabs of a large log takes a while: a wait cursor until they stand.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    buildTabs(m_facade->converter->CurrentFormat());
    m_logOpen = true;
    QApplication::restoreOverrideCursor();
}

void MainWindow::on_actionOpenRemoteData_triggered()
{
    if (m_busy)
        return;
    OpenRemoteDataDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    closeFile();

    m_remoteConverter = new LogFormatConverter();
    if (!m_remoteConverter->SelectFormat(unsigned(dialog.formatId), unsigned(dialog.formatVersion))) {
        QMessageBox::critical(this, tr("Error"),
                              tr("Converter %1-%2 not found. Please update Tessaron")
                                  .arg(dialog.formatId)
                                  .arg(dialog.formatVersion),
                              QMessageBox::Ok);
        return;
    }
    auto *input = new NimbConverterInput(this);
    input->deviceId = dialog.rawDeviceId;
    m_remoteInput = input;
    m_remoteOutput = new TempConverterOutput(this);
    m_remoteOutput->prepare();
    m_remoteConverter->input = input;
    m_remoteConverter->output = m_remoteOutput;

    while (m_remoteConverter->ConversionStep()) {
    }
    if (m_remoteConverter->DatabaseFailed()) {
        const QString error = m_remoteConverter->DatabaseError();
        closeFile();
        showError(tr("Log conversion error\n%1").arg(error));
        return;
    }

    if (!m_remoteOutput->tempDir || !m_remoteOutput->tempDir->ok ||
        !DbQuery::OpenDatabase(m_remoteOutput->tempDir->held().heldPath("records.sqlite3"))) {
        qWarning("The remote log's database does not open");
        return;
    }
    buildTabs(m_remoteConverter->CurrentFormat());
    m_logOpen = true;
}

// Section tabs ---------------------------------------------------------------------------

QTabWidget *MainWindow::recordsTabWidget() const
{
    return ui->recordsTabWidget;
}

int MainWindow::recordsTabIndexOf(QWidget *widget) const
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const int index = ui->recordsTabWidget->indexOf(w);
        if (index >= 0)
            return index;
    }
    return -1;
}

QTableView *MainWindow::createTableView(FileSection *section)
{
    // Its columns share the view's width; values cut there end with "…" and have tool tips.
    auto *view = new FittedTableView();
    view->verticalHeader()->hide();
    QAbstractItemModel *model = section ? section->GetModel() : nullptr;
    if (model) {
        model->setParent(view);
        view->setModel(model);
    }
    return view;
}

QWidget *MainWindow::missingTablePage(FileSection *section)
{
    qWarning("The log database has no table %s", qPrintable(section->table));
    auto *page = new QLabel(tr("The log database has no table %1: the log holds no such section, or the "
                               "archive is damaged.")
                                .arg(section->table));
    page->setObjectName(QStringLiteral("missingTablePage"));
    page->setAlignment(Qt::AlignCenter);
    page->setWordWrap(true);
    page->setMargin(12);
    return page;
}

void MainWindow::addSectionTab(FileSection *section, QWidget *view, QTabWidget *tabs)
{
    const int index = tabs->addTab(view, section->description);
    tabs->setTabToolTip(index, section->description);
}

void MainWindow::fitSidePane()
{
    // The side pane is as wide as its titles need, up to half the window's least width; the
    // records area keeps the rest. Titles that still do not fit end with "..." rather than hide
    // behind scroll arrows.
    int wanted = 260;
    for (QTabWidget *tabs : {ui->longTermUpperRightTabWidget, ui->longTermDownRightTabWidget}) {
        tabs->setElideMode(Qt::ElideRight);
        tabs->setUsesScrollButtons(false);
        // The bar's hint is its tabs at their full widths.
        const int titles = tabs->count() > 0 ? tabs->tabBar()->sizeHint().width() : 0;
        wanted = qMax(wanted,
                      titles + 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs));
    }
    wanted = qMin(wanted, minimumWidth() / 2);
    ui->longTermUpperRightTabWidget->setMinimumWidth(wanted);
    ui->longTermDownRightTabWidget->setMinimumWidth(wanted);
}

QWidget *MainWindow::createTimeFrameTab(FileSection *section)
{
    return createSectionView<TableModel, TimeFrameView>(section, "records");
}

QWidget *MainWindow::createBarChartTab(FileSection *section)
{
    return createSectionView<DiagramModel, BarChartCyclesView>(section, "diagram");
}

void MainWindow::buildTabs(LogFormat *format)
{
    if (!format)
        return;
    for (FileSection *section : qAsConst(format->sections)) {
        if (!section || !section->show)
            continue;
        const int kind = int(section->type) & FileSection::ViewMask;
        const int placement = int(section->type) & FileSection::PlacementMask;
        QTabWidget *tabs = nullptr;
        switch (kind) {
        case FileSection::ParamListView:
            tabs = placement == FileSection::LongTermLowerRight   ? ui->longTermDownRightTabWidget
                   : placement == FileSection::LongTermUpperRight ? ui->longTermUpperRightTabWidget
                   : placement == FileSection::LongTermCentre     ? ui->longTermCentralTabWidget
                                                                  : nullptr;
            break;
        case FileSection::BarChartView:
            if (placement & FileSection::LongTermCentre)
                tabs = ui->longTermCentralTabWidget;
            break;
        case FileSection::TimeTableView:
        case FileSection::CustomTableView:
            if (placement & (FileSection::LongTermLowerRight | FileSection::LongTermUpperRight))
                break;
            tabs = placement == FileSection::RecordsTab       ? ui->recordsTabWidget
                   : placement == FileSection::LongTermCentre ? ui->longTermCentralTabWidget
                                                              : nullptr;
            break;
        default:
            break;
        }
        if (!tabs)
            continue;
        QWidget *page = nullptr;
        // A log without the section, or a damaged archive, has no table for it: its page says so
        // rather than stand blank.
        if (!(int(section->type) & FileSection::BuildSection) && !section->table.isEmpty() &&
            !DbQuery::TableExist(section->table))
            page = missingTablePage(section);
        else if (kind == FileSection::ParamListView)
            page = createTableView(section);
        else if (kind == FileSection::BarChartView)
            page = createBarChartTab(section);
        else
            page = createTimeFrameTab(section);
        addSectionTab(section, page, tabs);
    }
    fitSidePane();
}
