#include "backgroundunpacker.h"
#include "containerwriter.h"
#include "logconversion.h"
#include "mainwindow.h"
#include "modaldriver.h"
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
#include <QProcess>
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

// The viewer's end: stopped by a signal as by Exit, with what it made removed; what a killed
// viewer left removed at the next start; an unpack cut short by the application's exit.
//
// The cases that stop a viewer run it as a child process: this program started again with
// VIEWER_CHILD set ("open" opens VIEWER_LOG as the Open command does, then shows the help window
// when VIEWER_HELP is set; "hold" keeps folders as a viewer converting a log keeps them). The child shares
// the test's TMPDIR. With VIEWER_REPORTS set, the opened log's report is then written into that folder (the
// wizard accepted as it stands); with VIEWER_SIGNAL set, the child sends itself that signal at the first
// progress of what VIEWER_SIGNAL_AT names: "unpack" (the unpack then waits until the signal has been handled,
// and the child ends by printing how far it got: "unpacked <bytes> of <bytes>"), "report", or "printing" (the
// report's PDF). With VIEWER_LONG_TEXT set, every value of the log's first record but its
// id, date and time becomes a text of a megabyte before the report.

namespace {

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
    if (!viewer.ok || !library.ok || !writeFile(partial, "partial") || !viewer.notePartialFiles({partial}) ||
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

} // namespace

class TestViewerExit : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // Starts a child of the kind given; it is ended by the test. The process's own environment,
    // when set, is kept.
    bool startChild(QProcess &process, const QString &kind, const QString &log)
    {
        QProcessEnvironment environment = process.processEnvironment();
        if (environment.isEmpty())
            environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VIEWER_CHILD", kind);
        environment.insert("VIEWER_LOG", log);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), QStringList());
        return process.waitForStarted();
    }

    static bool waitForLine(QProcess &process, const QByteArray &line, qint64 limit = 300000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < limit) {
            while (process.canReadLine()) {
                if (process.readLine().trimmed() == line)
                    return true;
            }
            if (process.state() != QProcess::Running)
                return false;
            process.waitForReadyRead(1000);
        }
        return false;
    }

    // Polls until the condition holds, the child ends or five minutes pass (a guard, no timing).
    template <typename Condition> static bool waitUntil(QProcess &process, Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300000) {
            if (condition())
                return true;
            if (process.state() != QProcess::Running)
                return false;
            QTest::qWait(5);
        }
        return false;
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::Running) {
            process.kill();
            process.waitForFinished(60000);
        }
    }

    // Sends the signal and waits for the child to end as a viewer stopped by it does: closed,
    // with the signal's status.
    static void endsCleanlyOn(QProcess &viewer, int signal)
    {
        QCOMPARE(::kill(pid_t(viewer.processId()), signal), 0);
        endsWithStatusOf(viewer, signal);
    }
    static void endsWithStatusOf(QProcess &viewer, int signal)
    {
        const bool ended = viewer.waitForFinished(300000);
        if (!ended)
            stop(viewer);
        QVERIFY(ended);
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 128 + signal);
    }

    static void stopSignals()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // Opens a log of `records` records, makes its report in a folder of its own and sends the
    // signal where `settings` say: the viewer ends with the signal's status, no report file left.
    void reportStoppedBy(const QString &name, int signal, int records, const QMap<QString, QString> &settings)
    {
        const QString folder = scratch.filePath(name);
        QVERIFY(QDir().mkpath(folder + "/reports"));
        const QString log = folder + "/log.zkt";
        QVERIFY(writeFile(log, RecordLogs::repeated99(records)));

        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VIEWER_SIGNAL", QString::number(signal));
        environment.insert("VIEWER_REPORTS", folder + "/reports");
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            environment.insert(it.key(), it.value());
        viewer.setProcessEnvironment(environment);
        QVERIFY(startChild(viewer, "open", log));
        endsWithStatusOf(viewer, signal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(viewer.readAllStandardOutput(), QByteArray("open\n"));
        QCOMPARE(entries(folder + "/reports"), QStringList());
    }

private slots:
    void initTestCase()
    {
        // A signal ignored by whatever started the tests would stay ignored in the children.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
        setUpSettings();
        QVERIFY(scratch.isValid());
    }

    // Folders a failed case left are swept after it, so the next case starts without them.
    void cleanup()
    {
        const QStringList left = viewerFolders();
        if (!left.isEmpty())
            Startup::removeAbandonedFiles();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    // A stop signal during a conversion stops it: the viewer ends with the signal's status, the
    // partial archive beside the log, the library's folder and the viewer's own are gone, the log
    // stays.
    void signalDuringConversion_data() { stopSignals(); }
    void signalDuringConversion()
    {
        QFETCH(int, signal);
        const QString folder = scratch.filePath(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString log = folder + "/big.zkt";
        QVERIFY(writeFile(log, RecordLogs::repeated99(400000)));

        QProcess viewer;
        QVERIFY(startChild(viewer, "open", log));
        // Converting: the partial archive, and the library's folder that notes it.
        const bool converting = waitUntil(viewer, [&] {
            return entries(folder).filter(".part").size() == 1 &&
                   LogConversion::tempFolders("quelvar_temp_").size() == 1;
        });
        if (!converting)
            stop(viewer);
        QVERIFY(converting);
        endsCleanlyOn(viewer, signal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(viewer.readAllStandardOutput(), QByteArray("closed\n"));
        QCOMPARE(entries(folder), QStringList{"big.zkt"});
    }

    // A stop signal during an unpack cancels it: the log is not opened (it would open), nothing
    // of it stays unpacked, the archive stays, and the viewer ends with the signal's status.
    void signalDuringUnpack_data() { stopSignals(); }
    void signalDuringUnpack()
    {
        QFETCH(int, signal);
        const QString folder = scratch.filePath(QString("unpack-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(folder + "/converted"));
        QString error;
        const QString database =
            LogConversion::convertAndUnpack(RecordLogs::repeated99(3), folder + "/converted", &error);
        QVERIFY2(!database.isEmpty(), qPrintable(error));
        QFile db(database);
        QVERIFY(db.open(QIODevice::ReadOnly));
        // A source large enough for many blocks after the first.
        const QString archive = folder + "/log.tmv4";
        QVERIFY(ZipWriter()
                    .add("records.sqlite3", db.readAll())
                    .add("source.zkt", QByteArray(32 << 20, 's'))
                    .write(archive));
        QVERIFY(QDir(folder + "/converted").removeRecursively());

        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VIEWER_SIGNAL", QString::number(signal));
        environment.insert("VIEWER_SIGNAL_AT", "unpack");
        viewer.setProcessEnvironment(environment);
        QVERIFY(startChild(viewer, "open", archive));
        endsWithStatusOf(viewer, signal);
        if (QTest::currentTestFailed())
            return;
        // Cut short at the next block: far from the whole.
        const QList<QByteArray> lines = viewer.readAllStandardOutput().split('\n');
        QCOMPARE(lines.value(0), QByteArray("closed"));
        const QList<QByteArray> counts = lines.value(1).split(' ');
        QCOMPARE(counts.size(), 4);
        QVERIFY2(counts.at(1).toLongLong() < counts.at(3).toLongLong() / 2, lines.value(1).constData());
        QCOMPARE(entries(folder), QStringList{"log.tmv4"});
    }

    // An archive that is a pipe with no writer is refused without waiting for one, and a stop
    // signal then ends the viewer with its status, nothing of it left.
    void pipeArchiveRefusedAtOnce()
    {
        const QString folder = scratch.filePath("pipe");
        QVERIFY(QDir().mkpath(folder));
        const QString archive = folder + "/x.tmv4";
        QCOMPARE(::mkfifo(QFile::encodeName(archive).constData(), 0600), 0);
        QProcess viewer;
        QVERIFY(startChild(viewer, "open", archive));
        // A guard far above a refusal's time: a viewer stuck in the open never gets there.
        const bool refused = waitForLine(viewer, "closed", 30000);
        if (!refused)
            stop(viewer);
        QVERIFY(refused);
        endsCleanlyOn(viewer, SIGTERM);
        QCOMPARE(entries(folder), QStringList{"x.tmv4"});
        QCOMPARE(viewerFolders(), QStringList());
    }

    // A stop signal during a report stops it: neither report file nor a partial one stays, the
    // viewer ends with the signal's status.
    void signalDuringReport_data() { stopSignals(); }
    void signalDuringReport()
    {
        QFETCH(int, signal);
        reportStoppedBy(QString("report-") + QTest::currentDataTag(), signal, 5000,
                        {{"VIEWER_SIGNAL_AT", "report"}});
    }

    // A stop signal while a record of a megabyte of text is printed stops the report too.
    void signalWhilePrintingLongText()
    {
        reportStoppedBy("report-long", SIGTERM, 50,
                        {{"VIEWER_SIGNAL_AT", "printing"}, {"VIEWER_LONG_TEXT", "1"}});
        if (!QTest::currentTestFailed())
            QCOMPARE(viewerFolders(), QStringList());
    }

    // With a log open, the viewer's folder of it goes; the converted archive stays. The program
    // ends also while its help window stays open.
    void signalWithLogOpen_data()
    {
        QTest::addColumn<bool>("help");
        QTest::newRow("log open") << false;
        QTest::newRow("log and help open") << true;
    }
    void signalWithLogOpen()
    {
        QFETCH(bool, help);
        const QString folder = scratch.filePath(QString("open-%1").arg(help));
        QVERIFY(QDir().mkpath(folder));
        const QString log = folder + "/small.zkt";
        QVERIFY(writeFile(log, RecordLogs::repeated99(3)));

        QProcess viewer;
        if (help) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("VIEWER_HELP", "1");
            viewer.setProcessEnvironment(environment);
        }
        QVERIFY(startChild(viewer, "open", log));
        const bool open = waitForLine(viewer, "open");
        if (!open)
            stop(viewer);
        QVERIFY(open);
        QCOMPARE(LogConversion::tempFolders("tessaron_temp_").size(), 1);
        endsCleanlyOn(viewer, SIGTERM);
        if (QTest::currentTestFailed())
            return;
        const QStringList left = entries(folder);
        QCOMPARE(left.size(), 2);
        QVERIFY(left.contains("small.zkt"));
        QCOMPARE(left.filter(QRegularExpression("\\.tmv4$")).size(), 1);
    }

    // What a viewer holds is removed at the next start once it has died, never while it runs.
    void abandonedFilesRemovedAtStart_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("viewer killed") << true;
        QTest::newRow("viewer running") << false;
    }
    void abandonedFilesRemovedAtStart()
    {
        QFETCH(bool, killed);
        const QString folder = scratch.filePath(QString("held-%1").arg(killed));
        QVERIFY(QDir().mkpath(folder));
        const QString log = folder + "/log.zkt";
        QVERIFY(writeFile(log, "log"));

        QProcess holder;
        QVERIFY(startChild(holder, "hold", log));
        const bool held = waitForLine(holder, "held");
        if (!held)
            stop(holder);
        QVERIFY(held);
        QCOMPARE(entries(folder), (QStringList{"log.zkt", "log.zkt.tmv4.0123abcd.part"}));
        QCOMPARE(viewerFolders().size(), 2);
        if (killed) {
            QCOMPARE(::kill(pid_t(holder.processId()), SIGKILL), 0);
            QVERIFY(holder.waitForFinished(60000));
        }

        const QStringList removed = Startup::removeAbandonedFiles();
        if (killed) {
            QCOMPARE(removed.size(), 3);
            QVERIFY(viewerFolders().isEmpty());
            QCOMPARE(entries(folder), QStringList{"log.zkt"});
        } else {
            QCOMPARE(removed, QStringList());
            QCOMPARE(viewerFolders().size(), 2);
            QCOMPARE(entries(folder).size(), 2);
            // Ended in its turn, it leaves them for the next start.
            stop(holder);
            QCOMPARE(Startup::removeAbandonedFiles().size(), 3);
        }
    }

    // Only what the prefixes name, of this user, unheld; a note names nothing but a partial
    // archive; a folder this process holds stays.
    void abandonedFilesOnlyOwnKind()
    {
        const QString base = TempDirectory::BasePath();
        const QString folder = scratch.filePath("kinds");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/log.zkt", "log"));

        // Left by a dead viewer: a folder without a holder, whose note names the log itself.
        QTemporaryDir dead(base + "/tessaron_temp_dead_XXXXXX");
        QVERIFY(dead.isValid());
        QVERIFY(writeFile(dead.filePath("partial-archive"), QFile::encodeName(folder + "/log.zkt")));
        QTemporaryDir other(base + "/other_temp_XXXXXX");
        QVERIFY(other.isValid());
        const QString target = scratch.filePath("linked");
        QVERIFY(QDir().mkpath(target));
        QVERIFY(writeFile(target + "/keep", "keep"));
        const QString linkName = base + "/quelvar_temp_link_" + QFileInfo(other.path()).fileName();
        auto removeLink = qScopeGuard([&] { QFile::remove(linkName); });
        QVERIFY(QFile::link(target, linkName));
        {
            TempDirectory mine("quelvar_temp_mine");
            QVERIFY(mine.ok);
            QCOMPARE(Startup::removeAbandonedFiles(), QStringList{dead.path()});
            QVERIFY(mine.dir.exists());
        }
        QCOMPARE(entries(folder), QStringList{"log.zkt"});
        QVERIFY(QFileInfo(other.path()).isDir());
        QCOMPARE(entries(target), QStringList{"keep"});
        QVERIFY(QFileInfo(linkName).isSymLink());
    }

    // A note of a dead viewer's folder that is no file to read, or that names a file other than a
    // partial file of this user: the start's sweep ends, removes the folder and nothing else.
    void notesNameOnlyPartialFiles_data()
    {
        QTest::addColumn<QString>("note");     // "fifo", or the names the note holds, ';' between
        QTest::addColumn<QStringList>("made"); // files made beside the log; "name>target" a link
        QTest::addColumn<QStringList>("gone"); // those the sweep removes
        const QString part = "log.zkt.tmv4.0123abcd.part";
        QTest::newRow("FIFO") << "fifo" << QStringList{part} << QStringList();
        QTest::newRow("the log itself") << "log.zkt" << QStringList() << QStringList();
        QTest::newRow("another form") << "x.part" << QStringList{"x.part"} << QStringList();
        QTest::newRow("seven hex digits")
            << "log.zkt.tmv4.0123abc.part" << QStringList{"log.zkt.tmv4.0123abc.part"} << QStringList();
        QTest::newRow("upper-case hex")
            << "log.zkt.tmv4.0123ABCD.part" << QStringList{"log.zkt.tmv4.0123ABCD.part"} << QStringList();
        QTest::newRow("through ..") << "sub/../" + part << QStringList{part} << QStringList();
        QTest::newRow("relative") << "!" + part << QStringList{part} << QStringList();
        QTest::newRow("a link") << "l.tmv4.0123abcd.part" << QStringList{"l.tmv4.0123abcd.part>log.zkt"}
                                << QStringList();
        QTest::newRow("a folder") << "d.tmv4.0123abcd.part" << QStringList{"d.tmv4.0123abcd.part/"}
                                  << QStringList();
        QTest::newRow("a partial archive") << part << QStringList{part} << QStringList{part};
        QTest::newRow("a report's two files")
            << "r.html.89abcdef.part;r.pdf.00000000.part"
            << QStringList{"r.html.89abcdef.part", "r.pdf.00000000.part", part}
            << QStringList{"r.html.89abcdef.part", "r.pdf.00000000.part"};
    }
    void notesNameOnlyPartialFiles()
    {
        QFETCH(QString, note);
        QFETCH(QStringList, made);
        QFETCH(QStringList, gone);
        const QString folder = scratch.filePath(QStringLiteral("notes-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(writeFile(folder + "/log.zkt", "log"));
        for (const QString &name : made) {
            if (name.contains('>'))
                QVERIFY(
                    QFile::link(folder + "/" + name.section('>', 1), folder + "/" + name.section('>', 0, 0)));
            else if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(folder + "/" + name));
            else
                QVERIFY(writeFile(folder + "/" + name, "made"));
        }
        QStringList expected = entries(folder);
        for (const QString &name : gone)
            expected.removeAll(name);

        QTemporaryDir dead(TempDirectory::BasePath() + "/tessaron_temp_note_XXXXXX");
        QVERIFY(dead.isValid());
        const QString notePath = dead.filePath(TempDirectory::PartialFilesNote);
        if (note == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(notePath).constData(), 0600), 0);
        } else {
            QStringList paths;
            for (const QString &name : note.split(';'))
                paths << (name.startsWith('!') ? name.mid(1) : folder + "/" + name);
            QVERIFY(writeFile(notePath, QFile::encodeName(paths.join('\n'))));
        }

        QProcess sweeper;
        QVERIFY(startChild(sweeper, "sweep", QString()));
        const bool ended = sweeper.waitForFinished(60000);
        if (!ended)
            stop(sweeper);
        QVERIFY2(ended, "the sweep did not end");
        QCOMPARE(sweeper.exitCode(), 0);
        QStringList removed = QString::fromLocal8Bit(sweeper.readAllStandardOutput()).split('\n');
        QCOMPARE(removed.takeLast(), QString());
        QCOMPARE(removed.takeLast(), QString("swept"));
        QStringList expectedRemoved{dead.path()};
        for (const QString &name : gone)
            expectedRemoved << folder + "/" + name;
        removed.sort();
        expectedRemoved.sort();
        QCOMPARE(removed, expectedRemoved);
        QCOMPARE(entries(folder), expected);
        QVERIFY(!QFileInfo::exists(dead.path()));
    }

    // The viewer's folder of an open log is swapped for a link to a folder of the user while it
    // runs; the viewer ends on a signal: what the link leads to keeps all its files.
    void swappedFolderAtExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void swappedFolderAtExit()
    {
        QFETCH(int, signal);
        const QString folder = scratch.filePath(QStringLiteral("swap-%1").arg(signal));
        QVERIFY(QDir().mkpath(folder + "/victim/sub"));
        const QString log = folder + "/small.zkt";
        QVERIFY(writeFile(log, RecordLogs::repeated99(3)));
        QVERIFY(writeFile(folder + "/victim/records.sqlite3", "mine"));
        QVERIFY(writeFile(folder + "/victim/sub/x", "mine"));

        QProcess viewer;
        QVERIFY(startChild(viewer, "open", log));
        const bool open = waitForLine(viewer, "open");
        if (!open)
            stop(viewer);
        QVERIFY(open);
        const QStringList held = LogConversion::tempFolders("tessaron_temp_");
        QCOMPARE(held.size(), 1);
        const QString path = TempDirectory::BasePath() + "/" + held.first();
        const QString moved = folder + "/moved";
        auto cleanup = qScopeGuard([&] {
            QFile::remove(path);
            QDir(moved).removeRecursively();
        });
        QVERIFY(QFile::rename(path, moved));
        QVERIFY(QFile::link(folder + "/victim", path));

        QCOMPARE(::kill(pid_t(viewer.processId()), signal), 0);
        const bool ended = viewer.waitForFinished(300000);
        if (!ended)
            stop(viewer);
        QVERIFY(ended);
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(entries(folder + "/victim"), (QStringList{"records.sqlite3", "sub"}));
        QCOMPARE(entries(folder + "/victim/sub"), QStringList{"x"});
        // What the viewer unpacked went, from where its folder was moved.
        QCOMPARE(entries(moved), QStringList());
    }

    // The application ends while an unpack runs: the unpack is cancelled, not waited for, and
    // what it wrote is gone.
    void unpackCutShortByExit()
    {
        const QString zip = scratch.filePath("big.tmv4");
        QVERIFY(ZipWriter()
                    .add("records.sqlite3", QByteArray(64 << 20, 'd'))
                    .add("source.zkt", QByteArray(1 << 20, 's'))
                    .write(zip));
        const QString out = scratch.filePath("unpacked");
        QVERIFY(QDir().mkpath(out));
        const int folder = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        auto closeFolder = qScopeGuard([&] { ::close(folder); });
        QWidget window;
        BackgroundUnpacker unpacker(&window);
        connect(
            &unpacker, &BackgroundUnpacker::progressed, qApp, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
        ArchiveUnpacker::Result result = ArchiveUnpacker::Unpacked;
        QTimer::singleShot(0, &window, [&] { result = unpacker.run(zip, folder, out); });
        QCoreApplication::exec();
        QCOMPARE(result, ArchiveUnpacker::Cancelled);
        QCOMPARE(entries(out), QStringList());
        QVERIFY(!unpacker.isRunning());
    }
};

int main(int argc, char **argv)
{
    const QByteArray child = qgetenv("VIEWER_CHILD");
    if (child == "open")
        return runViewer(argc, argv);
    if (child == "hold")
        return holdFolders(argc, argv);
    if (child == "sweep")
        return sweep(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestViewerExit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewerexit.moc"
