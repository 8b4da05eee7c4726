#include "backgroundunpacker.h"
#include "logconversion.h"
#include "tempdirectory.h"
#include "viewerexitfixture.h"
#include "zipwriter.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ViewerExit;

// The viewer stopped by a signal while it converts, unpacks or shows a log (viewerexitfixture.h).
class TestViewerExit : public ViewerExitFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }
    void cleanup() { sweepLeftFolders(); }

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
        const QStringList left = entries(folder);
        QVERIFY2(left == QStringList{"big.zkt"}, qPrintable(left.join(", ")));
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
        QVERIFY(OutsideTool::waitInTest(viewer));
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

VIEWER_EXIT_TEST_MAIN(TestViewerExit)

#include "tst_viewerexit.moc"
