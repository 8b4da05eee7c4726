#include "viewerexitfixture.h"

#include "backgroundunpacker.h"
#include "containerwriter.h"
#include "logconversion.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "outsidetool.h"
#include "recordlogs.h"
#include "reportoptionswizard.h"
#include "startup.h"
#include "stopsignals.h"
#include "tempdirectory.h"
#include "urlopener.h"
#include "zipwriter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace ViewerExit {

// Turns of the event loop with nothing running after which a signalled viewer counts as stuck,
// and the status it then ends with.
constexpr int StuckTurns = 200;
constexpr int StuckStatus = 70;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QStringList viewerFolders()
{
    return LogConversion::tempFolders("tessaron_temp_") + LogConversion::tempFolders("quelvar_temp_");
}

void setUpSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
}

// The viewer as main() runs it, opening the log once its loop runs.
int runViewer(int argc, char **argv)
{
    QApplication app(argc, argv);
    StopSignals stopSignals;
    Startup::setApplicationIdentity();
    setUpSettings();
    Startup::removeAbandonedFiles();
    MainWindow window;
    QObject::connect(&stopSignals, &StopSignals::received, &window, &MainWindow::quitOnSignal);
    window.show();

    // Once the signal is handled and nothing runs any more, the viewer ends within a few turns of
    // its event loop. Should it go on instead (a broken quit path), it says so and ends at once
    // with a status of its own, rather than leaving the test to wait for an end that never comes.
    QTimer stuck;
    int idleTurns = 0;
    QObject::connect(&stuck, &QTimer::timeout, &window, [&] {
        if (window.isBusy()) {
            idleTurns = 0;
        } else if (++idleTurns == StuckTurns) {
            std::fprintf(stderr, "The viewer still runs after the stop signal, with nothing left to stop\n");
            std::fflush(stderr);
            ::_exit(StuckStatus);
        }
    });
    QObject::connect(&stopSignals, &StopSignals::received, &stuck, [&] { stuck.start(0); });

    // Sends the signal once; the unpack's thread waits until the window has been told.
    const int signal = qEnvironmentVariableIntValue("VIEWER_SIGNAL");
    std::atomic<bool> raised{false};
    std::atomic<bool> handled{false};
    QObject::connect(&stopSignals, &StopSignals::received, &window, [&] { handled = true; });
    const QString at = qEnvironmentVariable("VIEWER_SIGNAL_AT");
    std::atomic<qint64> unpacked{0};
    std::atomic<qint64> total{0};
    if (signal != 0 && at == "unpack") {
        auto *unpacker = window.findChild<BackgroundUnpacker *>();
        QObject::connect(
            unpacker, &BackgroundUnpacker::progressed, unpacker,
            [&](qint64 written, qint64 of) {
                unpacked = written;
                total = of;
                if (raised.exchange(true))
                    return;
                ::raise(signal);
                QElapsedTimer guard;
                guard.start();
                while (!handled && guard.elapsed() < 300000)
                    QThread::msleep(1);
            },
            Qt::DirectConnection);
    }
    if (signal != 0 && (at == "report" || at == "printing")) {
        auto *reportShown = new QTimer(&window);
        QObject::connect(reportShown, &QTimer::timeout, &window, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *w : windows) {
                auto *progress = qobject_cast<QProgressDialog *>(w);
                if (progress && progress->isVisible() && progress->windowTitle() == "Report" &&
                    (at == "report" || progress->labelText().startsWith("Printing")) &&
                    !raised.exchange(true))
                    ::raise(signal);
            }
        });
        reportShown->start(1);
    }

    const QString reports = qEnvironmentVariable("VIEWER_REPORTS");
    ModalDriver driver;
    if (!reports.isEmpty()) {
        QSettings().setValue("ReportDir", reports);
        UrlOpener::setTestHook([](const QUrl &) { return true; });
        driver.onDialog = [](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            if (!wizard) {
                dialog->reject();
                return;
            }
            wizard->findChild<QLineEdit *>("outputReportNameLineEdit")->setText("stopped");
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
    }

    const QString log = qEnvironmentVariable("VIEWER_LOG");
    QTimer::singleShot(0, &window, [&] {
        window.openPath(log);
        if (qEnvironmentVariableIsSet("VIEWER_HELP"))
            window.findChild<QAction *>("actionHelp")->trigger();
        std::printf(window.isLogOpen() ? "open\n" : "closed\n");
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("VIEWER_LONG_TEXT") && window.isLogOpen()) {
            // The first record's every value but its id, date and time a text of a megabyte.
            QSqlQuery columns("PRAGMA table_info(tpchr)");
            QStringList set;
            while (columns.next()) {
                const QString name = columns.value(1).toString();
                if (name != "id" && name != "RecordDate" && name != "RecordTime")
                    set << QString("\"%1\" = ?").arg(name);
            }
            QSqlQuery update;
            update.prepare(QString("UPDATE tpchr SET %1 WHERE id = 1").arg(set.join(", ")));
            for (int i = 0; i < set.size(); ++i)
                update.addBindValue(QString("7").repeated(1048576));
            if (!update.exec())
                std::printf("not updated\n");
        }
        if (!reports.isEmpty() && window.isLogOpen())
            window.findChild<QAction *>("actionCreateReport")->trigger();
    });
    const int status = stopSignals.exitStatus(app.exec());
    if (at == "unpack")
        std::printf("unpacked %lld of %lld\n", static_cast<long long>(unpacked.load()),
                    static_cast<long long>(total.load()));
    return status;
}

// Folders as a converting viewer holds them: its own with the note of a partial archive in the
// given folder, and the library's with a database and a subfolder in it.
int holdFolders(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString partial = qEnvironmentVariable("VIEWER_LOG") + ".tmv4.0123abcd.part";
    TempDirectory viewer("tessaron_temp_held");
    TempDirectory library("quelvar_temp_held");
    if (!viewer.ok || !library.ok || !writeFile(partial, "partial") ||
        !viewer.notePartialFiles({QFile::encodeName(partial)}) ||
        !writeFile(library.dir.filePath("records.sqlite3"), "db") || !library.dir.mkpath("sub/deeper") ||
        !writeFile(library.dir.filePath("sub/deeper/x"), "x"))
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    return app.exec();
}

// The start's sweep alone; prints what it removed, a path a line, then "swept".
int sweep(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const QString &path : Startup::removeAbandonedFiles())
        std::printf("%s\n", qPrintable(path));
    std::printf("swept\n");
    std::fflush(stdout);
    return 0;
}

int runChild(int argc, char **argv)
{
    const QByteArray child = qgetenv("VIEWER_CHILD");
    if (child == "open")
        return runViewer(argc, argv);
    if (child == "hold")
        return holdFolders(argc, argv);
    if (child == "sweep")
        return sweep(argc, argv);
    return -1;
}

} // namespace ViewerExit

void ViewerExitFixture::prepare()
{
    // A signal ignored by whatever started the tests would stay ignored in the children.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    ViewerExit::setUpSettings();
    QVERIFY(scratch.isValid());
}

void ViewerExitFixture::sweepLeftFolders()
{
    const QStringList left = ViewerExit::viewerFolders();
    if (!left.isEmpty())
        Startup::removeAbandonedFiles();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}
