#include "containerwriter.h"
#include "logconversion.h"
#include "outsidetool.h"
#include "recordlogs.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <quazip/JlCompress.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// The developer tool convert_log: a finished run, and runs stopped by a signal.
class TestConvertLog : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    QString tool() const
    {
#ifdef QUELVAR_CONVERT_LOG
        return QString::fromUtf8(QUELVAR_CONVERT_LOG);
#else
        return QString();
#endif
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    // Waits until the tool says its worker has started.
    static bool saysConverting(QProcess &process)
    {
        // However long the start takes on a busy machine: ctest's limit bounds it.
        while (!process.canReadLine()) {
            if (process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(1000);
        }
        return process.readLine().startsWith("converting ");
    }
    QStringList outputFolderFiles() const
    {
        QStringList files = QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

private slots:
    void initTestCase()
    {
        if (tool().isEmpty())
            QSKIP("convert_log is not built (QUELVAR_BUILD_BENCH is off)");
        // A signal ignored by whatever started the tests would stay ignored in the tool.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
        QVERIFY(QFileInfo(tool()).isExecutable());
    }

    void cleanup()
    {
        QVERIFY2(LogConversion::tempFolders().isEmpty(), qPrintable(LogConversion::tempFolders().join(", ")));
    }

    void finishedRun()
    {
        const QString input = write("small.zkt", RecordLogs::repeated99(3));
        QProcess process;
        process.start(tool(), {input, scratch.filePath("small.tmv4")});
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QStringList entries = JlCompress::getFileList(scratch.filePath("small.tmv4"));
        entries.sort();
        QCOMPARE(entries, QStringList({"records.sqlite3", "source.zkt"}));
        QCOMPARE(outputFolderFiles(), QStringList({"small.tmv4", "small.zkt"}));
        QFile::remove(scratch.filePath("small.tmv4"));
        QFile::remove(input);
    }

    // Refused before anything is written: exit 1 with the reason, the log left as it was.
    void refused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("the log as its own archive") << "log.zkt"
                                                    << "log.zkt"
                                                    << "Error preparing output file %1/log.zkt\nThe output "
                                                       "file is the input file %1/log.zkt itself\n";
        QTest::newRow("a pipe") << "pipe.zkt"
                                << "pipe.tmv4"
                                << "Error opening input file %1/pipe.zkt is a pipe, not a log file\n";
        QTest::newRow("a folder") << "folder.zkt"
                                  << "folder.tmv4"
                                  << "Error opening input file %1/folder.zkt is a folder, not a log file\n";
        QTest::newRow("a pipe as target")
            << "log.zkt"
            << "fifo.tmv4"
            << "Error preparing output file %1/fifo.tmv4\nThe output file %1/fifo.tmv4 is a pipe\n";
        QTest::newRow("a device as target")
            << "log.zkt"
            << "device.tmv4"
            << "Error preparing output file %1/device.tmv4\nThe output file %1/device.tmv4 is a device\n";
    }
    void refused()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, message);
        const QByteArray log = RecordLogs::repeated99(3);
        QVERIFY(!write("log.zkt", log).isEmpty());
        QVERIFY(::mkfifo(QFile::encodeName(scratch.filePath("pipe.zkt")).constData(), 0600) == 0);
        QVERIFY(QDir(scratch.path()).mkdir("folder.zkt"));
        QVERIFY(::mkfifo(QFile::encodeName(scratch.filePath("fifo.tmv4")).constData(), 0600) == 0);
        QVERIFY(QFile::link("/dev/null", scratch.filePath("device.tmv4")));
        const auto removeLaid = qScopeGuard([&] {
            for (const QString name : {"log.zkt", "pipe.zkt", "fifo.tmv4", "device.tmv4"})
                QFile::remove(scratch.filePath(name));
            QDir(scratch.path()).rmdir("folder.zkt");
        });

        QProcess process;
        process.start(tool(), {scratch.filePath(input), scratch.filePath(output)});
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().endsWith(message.arg(scratch.path()).toUtf8()));
        // The pipes are no plain files: not listed; the link to the device is.
        QCOMPARE(outputFolderFiles(), QStringList({"device.tmv4", "log.zkt"}));
        QFile kept(scratch.filePath("log.zkt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), log);
        // The targets that are no file are left as they were.
        struct stat entry;
        QCOMPARE(::lstat(QFile::encodeName(scratch.filePath("fifo.tmv4")).constData(), &entry), 0);
        QVERIFY(S_ISFIFO(entry.st_mode));
        QCOMPARE(QFile::symLinkTarget(scratch.filePath("device.tmv4")), QString("/dev/null"));
    }

    // Paths given in bytes that are no text (0xff in the folder's name) would be read as their
    // text form, U+FFFD in that byte's place: another folder, with another log in it. The run is
    // refused; nothing is read or written in either folder.
    void pathInNoTextRefused()
    {
        const QByteArray ours = QFile::encodeName(scratch.path()) + "/data\xff";
        const QByteArray theirs = QFile::encodeName(scratch.path()) + "/data\xef\xbf\xbd";
        QCOMPARE(::mkdir(ours.constData(), 0755), 0);
        QCOMPARE(::mkdir(theirs.constData(), 0755), 0);
        const auto removeLaid = qScopeGuard([&] {
            for (const QByteArray &folder : {ours, theirs}) {
                for (const char *name : {"/log.zkt", "/log.tmv4"})
                    ::unlink((folder + name).constData());
                ::rmdir(folder.constData());
            }
        });
        for (const QByteArray &folder : {ours, theirs}) {
            QFile log;
            const int fd =
                ::open((folder + "/log.zkt").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0 && log.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QVERIFY(log.write(RecordLogs::repeated99(3)) > 0);
        }

        // The shell lays the byte down: the tool gets it as it is.
        QProcess process;
        process.start("sh",
                      {"-c", "d=\"$1/$(printf 'data\\377')\"; exec \"$0\" \"$d/log.zkt\" \"$d/log.tmv4\"",
                       tool(), scratch.path()});
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "The path " + QFile::decodeName(ours) +
                     "/log.zkt holds bytes that are no text in the system's encoding\n");
        for (const QByteArray &folder : {ours, theirs}) {
            struct stat entry;
            QCOMPARE(::lstat((folder + "/log.tmv4").constData(), &entry), -1);
        }
    }

    // A target name as long as a file name may be: the partial archive beside it fits too.
    void longTargetName()
    {
        const QString input = write("long.zkt", RecordLogs::repeated99(3));
        const QString name = QString(250, 'n') + ".tmv4";
        QProcess process;
        process.start(tool(), {input, scratch.filePath(name)});
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(JlCompress::getFileList(scratch.filePath(name)).size(), 2);
        QCOMPARE(outputFolderFiles(), QStringList({"long.zkt", name}));
        QFile::remove(scratch.filePath(name));
        QFile::remove(input);
    }

    // Stopped while it converts: the signal's status, no partial archive, no temporary folder,
    // and an archive that was there before is left as it was. A closed terminal (SIGHUP) stops it
    // as SIGTERM does.
    void stoppedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void stoppedBySignal()
    {
        QFETCH(int, signal);
        const QString input = write("big.zkt", RecordLogs::repeated99(400000));
        QVERIFY(!input.isEmpty());
        const QString target = write("big.tmv4", "older archive");
        QVERIFY(!target.isEmpty());

        QProcess process;
        process.start(tool(), {input, target});
        QVERIFY(process.waitForStarted());
        QVERIFY(saysConverting(process));
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(OutsideTool::waitInTest(process));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(outputFolderFiles(), QStringList({"big.tmv4", "big.zkt"}));
        QFile old(target);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older archive"));
    }

    // A signal that comes once the archive is published: it stays, the error output says where
    // it is, and the status is still the signal's. The tool's output is a pipe already full, so
    // its first line holds it before its wait, while the worker converts and publishes; the
    // signal is sent once the archive has its name, and the pipe then read empty.
    void stoppedOnceThePublishIsDone()
    {
        const QString input = write("late.zkt", RecordLogs::repeated99(3));
        QVERIFY(!input.isEmpty());
        const QString target = scratch.filePath("late.tmv4");
        int ends[2];
        QCOMPARE(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
        auto closeEnds = qScopeGuard([&] {
            ::close(ends[0]);
            ::close(ends[1]);
        });
        const QByteArray block(4096, 'x');
        while (::write(ends[1], block.constData(), size_t(block.size())) > 0) {
        }
        QCOMPARE(errno, EAGAIN);
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/proc/self/fd/%1").arg(ends[1]));
        process.start(tool(), {input, target});
        QVERIFY(process.waitForStarted());
        const auto published = [&] {
            QFile archive(target);
            return archive.open(QIODevice::ReadOnly) && archive.read(2) == "PK";
        };
        // However long the conversion takes on a busy machine: ctest's limit bounds it.
        while (!published() && process.state() == QProcess::Running && !OutsideTool::nearLimit())
            QThread::msleep(5);
        QVERIFY(published());
        QCOMPARE(process.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        QByteArray drained(1 << 16, Qt::Uninitialized);
        while (process.state() == QProcess::Running && !OutsideTool::nearLimit()) {
            if (::read(ends[0], drained.data(), size_t(drained.size())) <= 0)
                process.waitForFinished(5);
        }
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        // Its last line, after the library's debug output.
        const QByteArray said = process.readAllStandardError();
        QCOMPARE(said.mid(said.lastIndexOf('\n', said.size() - 2) + 1),
                 QStringLiteral("signal %1 came once the archive was complete; it is published as %2\n")
                     .arg(SIGTERM)
                     .arg(target)
                     .toUtf8());
        QCOMPARE(JlCompress::getFileList(target).size(), 2);
        QCOMPARE(outputFolderFiles().filter(QRegularExpression("^late\\.")),
                 QStringList({"late.tmv4", "late.zkt"}));
        QFile::remove(target);
        QFile::remove(input);
    }

    // Killed outright while converting: its partial archive and its folders stay, and the next
    // start (a run of its own here; the viewer's start sweeps alike) removes them.
    void killedRunSweptAtNextStart()
    {
        const QString input = write("killed.zkt", RecordLogs::repeated99(400000));
        QVERIFY(!input.isEmpty());
        const QString small = write("small.zkt", RecordLogs::repeated99(3));
        QVERIFY(!small.isEmpty());

        QProcess process;
        process.start(tool(), {input, scratch.filePath("killed.tmv4")});
        QVERIFY(process.waitForStarted());
        QVERIFY(saysConverting(process));
        QCOMPARE(::kill(pid_t(process.processId()), SIGKILL), 0);
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        // Whatever the result, nothing of the killed run stays for the next tests.
        auto sweep = qScopeGuard([] { TempDirectory::RemoveAbandoned({"quelvar_temp_"}); });
        const auto files = [this] {
            return outputFolderFiles().filter(QRegularExpression("^(killed|small)\\."));
        };
        const QStringList left = files();
        QCOMPARE(left.size(), 3);
        QVERIFY(QRegularExpression("^killed\\.tmv4\\.[0-9a-f]{8}\\.part$").match(left.at(0)).hasMatch());
        // The conversion's folder, whose note names the partial archive.
        QCOMPARE(LogConversion::tempFolders().size(), 1);

        QProcess next;
        next.start(tool(), {small, scratch.filePath("small.tmv4")});
        QVERIFY(OutsideTool::waitInTest(next));
        QCOMPARE(next.exitCode(), 0);
        QCOMPARE(files(), QStringList({"killed.zkt", "small.tmv4", "small.zkt"}));
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }
    // A signal ignored by whatever started the tool (nohup, trap "") stays ignored: the
    // conversion goes on to its end.
    void ignoredSignalStaysIgnored_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << "HUP";
        QTest::newRow("SIGTERM") << int(SIGTERM) << "TERM";
    }
    void ignoredSignalStaysIgnored()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        const QString input = write("ignored.zkt", RecordLogs::repeated99(100000));
        QVERIFY(!input.isEmpty());
        const QString target = scratch.filePath("ignored.tmv4");
        QProcess process;
        // The shell ignores the signal and hands that on to the tool it becomes.
        process.start("/bin/sh", {"-c", QStringLiteral("trap '' %1; exec \"$0\" \"$1\" \"$2\"").arg(name),
                                  tool(), input, target});
        QVERIFY(process.waitForStarted());
        QVERIFY(saysConverting(process));
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(JlCompress::getFileList(target).size(), 2);
        QCOMPARE(outputFolderFiles().filter(QRegularExpression("^ignored\\.")),
                 QStringList({"ignored.tmv4", "ignored.zkt"}));
        QFile::remove(target);
        QFile::remove(input);
    }

    // Its output closed (convert_log ... | head -c 1): the first write stops it as SIGTERM does,
    // with the status 128 + SIGPIPE, and nothing of the run is left.
    void closedOutputStops()
    {
        const QString input = write("piped.zkt", RecordLogs::repeated99(400000));
        QVERIFY(!input.isEmpty());
        QProcess process;
        // A shell's pipeline, the tool's status passed on. QProcess ignores SIGPIPE in its own
        // process (once, at its first start); a shell started from a terminal gives the default
        // action, as this does.
        QCOMPARE(QProcess::execute("/bin/true", {}), 0);
        const auto previous = std::signal(SIGPIPE, SIG_DFL);
        process.start("/bin/bash",
                      {"-c", "\"$0\" \"$1\" \"$2\" 2>&1 | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}",
                       tool(), input, scratch.filePath("piped.tmv4")});
        const bool started = process.waitForStarted();
        std::signal(SIGPIPE, previous);
        QVERIFY(started);
        QVERIFY(OutsideTool::waitInTest(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGPIPE);
        // The archive may have been in place before the signal came; nothing else is.
        QStringList left = outputFolderFiles().filter(QRegularExpression("^piped\\."));
        left.removeAll("piped.tmv4");
        QCOMPARE(left, QStringList{"piped.zkt"});
        QFile::remove(scratch.filePath("piped.tmv4"));
        QFile::remove(input);
    }

    // Killed outright at any point of its first milliseconds: the next start leaves no partial
    // archive, whatever the point was.
    void killedEarlyLeavesNoPartialFile()
    {
        const QString input = write("early.zkt", RecordLogs::repeated99(20000));
        const QString small = write("next.zkt", RecordLogs::repeated99(3));
        QVERIFY(!input.isEmpty() && !small.isEmpty());
        auto sweep = qScopeGuard([this] {
            TempDirectory::RemoveAbandoned({"quelvar_temp_"});
            // Folders killed before they were named are left to a sweep ten minutes on; empty.
            for (const QString &hidden :
                 QDir(QDir::tempPath()).entryList({".quelvar_temp_*"}, QDir::Dirs | QDir::Hidden))
                QDir(QDir::tempPath()).rmdir(hidden);
        });
        for (int run = 0; run < 20; ++run) {
            QProcess process;
            process.start(tool(), {input, scratch.filePath("early.tmv4")});
            QVERIFY(process.waitForStarted());
            QThread::usleep(QRandomGenerator::global()->bounded(15000));
            ::kill(pid_t(process.processId()), SIGKILL);
            QVERIFY(OutsideTool::waitInTest(process));
        }
        QProcess next;
        next.start(tool(), {small, scratch.filePath("next.tmv4")});
        QVERIFY(OutsideTool::waitInTest(next));
        QCOMPARE(next.exitCode(), 0);
        QStringList left = outputFolderFiles().filter(QRegularExpression("^early\\."));
        left.removeAll("early.tmv4");
        QCOMPARE(left, QStringList({"early.zkt"}));
        QCOMPARE(LogConversion::tempFolders(), QStringList());
        for (const QString name : {"early.zkt", "early.tmv4", "next.zkt", "next.tmv4"})
            QFile::remove(scratch.filePath(name));
    }
};

QTEST_GUILESS_MAIN(TestConvertLog)
#include "tst_convertlog.moc"
