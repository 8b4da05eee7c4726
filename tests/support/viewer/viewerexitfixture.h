#pragma once

#include "outsidetool.h"
#include "recordlogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/types.h>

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
// The cases are split into test programs by what they stop; each program runs its own children.
namespace ViewerExit {

// Runs the child VIEWER_CHILD names and returns its status; -1 when this process is no child.
int runChild(int argc, char **argv);

// The main of a program of such tests: the child it runs when started as one, else the tests.
#define VIEWER_EXIT_TEST_MAIN(TestClass)                                                                     \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        const int child = ViewerExit::runChild(argc, argv);                                                  \
        if (child >= 0)                                                                                      \
            return child;                                                                                    \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

bool writeFile(const QString &path, const QByteArray &bytes);
QStringList entries(const QString &folder);
// The folders of the viewer and of the library in the temporary base.
QStringList viewerFolders();
void setUpSettings();

} // namespace ViewerExit

// What the viewer-exit test programs share: a scratch folder, their children and the checks of
// how a child ends. Each program's class derives from it.
class ViewerExitFixture : public QObject
{
protected:
    QTemporaryDir scratch;

    // Run first: signals at their defaults, settings in the scratch folder.
    void prepare();
    // Run after each case: folders a failed case left are swept, so the next case starts without them.
    void sweepLeftFolders();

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
        QVERIFY(OutsideTool::waitInTest(viewer));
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
        QVERIFY(ViewerExit::writeFile(log, RecordLogs::repeated99(records)));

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
        QCOMPARE(ViewerExit::entries(folder + "/reports"), QStringList());
    }
};
