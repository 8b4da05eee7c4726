/*
 * Checks that a start's sweep removes the temporary folders and partial files that dead viewers
 * left, and nothing else. Each test builds files in a scratch folder. It runs the sweep either
 * directly through Startup::removeAbandonedFiles or in a "sweep" child process, then compares the
 * list of removed paths and the files still on disk with what it expects. A "hold" child stands in
 * for a viewer that is still running. cleanup clears leftover viewer folders after each test, so
 * one row's folders do not reach the next row's sweep.
 */
#include "startup.h"
#include "tempdirectory.h"
#include "viewerexitfixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using namespace ViewerExit;

// What a viewer left is removed at the next start, and nothing else (viewerexitfixture.h).
class TestViewerExitSweep : public ViewerExitFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }
    void cleanup() { sweepLeftFolders(); }

    // What a viewer holds is removed at the next start once it has died, never while it runs.
    void abandonedFilesRemovedAtStart_data()
    {
        // SIGKILL cannot be caught, so in the killed row the holder has no chance to remove its
        // own files, and only the sweep can.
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
        // The holder opens the log and holds a partial archive beside it, plus two viewer folders,
        // until it is stopped.
        QVERIFY(startChild(holder, "hold", log));
        const bool held = waitForLine(holder, "held");
        if (!held)
            stop(holder);
        QVERIFY(held);
        QCOMPARE(entries(folder), (QStringList{"log.zkt", "log.zkt.tmv4.0123abcd.part"}));
        QCOMPARE(viewerFolders().size(), 2);
        if (killed) {
            QCOMPARE(::kill(pid_t(holder.processId()), SIGKILL), 0);
            // Waiting lets the killed child be reaped, so the sweep sees it as dead and not as a
            // holder that is still running.
            QVERIFY(OutsideTool::waitInTest(holder));
        }

        const QStringList removed = Startup::removeAbandonedFiles();
        if (killed) {
            // The three removed paths are the holder's two viewer folders and the partial archive;
            // the log stays.
            QCOMPARE(removed.size(), 3);
            QVERIFY(viewerFolders().isEmpty());
            QCOMPARE(entries(folder), QStringList{"log.zkt"});
        } else {
            // While the holder runs it holds all three, so the sweep must return an empty list and
            // touch nothing.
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
        // The link carries a swept prefix but leads to a folder outside the base. The sweep must
        // neither follow it into target nor remove the link itself.
        const QString linkName = base + "/quelvar_temp_link_" + QFileInfo(other.path()).fileName();
        auto removeLink = qScopeGuard([&] { QFile::remove(linkName); });
        QVERIFY(QFile::link(target, linkName));
        {
            // This process holds mine while the sweep runs, so it must survive; it closes at the
            // end of the braces, before the later checks.
            TempDirectory mine("quelvar_temp_mine");
            QVERIFY(mine.ok);
            // Exactly one path is returned: the dead folder. The other prefix, the link and the
            // held folder are all absent from the list.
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
        // The sweep must not block reading a FIFO note. The partial archive made beside the log
        // stays because nothing names it.
        QTest::newRow("FIFO") << "fifo" << QStringList{part} << QStringList();
        QTest::newRow("the log itself") << "log.zkt" << QStringList() << QStringList();
        QTest::newRow("another form") << "x.part" << QStringList{"x.part"} << QStringList();
        QTest::newRow("seven hex digits")
            << "log.zkt.tmv4.0123abc.part" << QStringList{"log.zkt.tmv4.0123abc.part"} << QStringList();
        QTest::newRow("upper-case hex")
            << "log.zkt.tmv4.0123ABCD.part" << QStringList{"log.zkt.tmv4.0123ABCD.part"} << QStringList();
        // The path resolves to a real partial archive through "..", yet the file must stay.
        QTest::newRow("through ..") << "sub/../" + part << QStringList{part} << QStringList();
        // A leading '!' makes the path be written as given, without the folder in front, so the
        // note holds a relative path.
        QTest::newRow("relative") << "!" + part << QStringList{part} << QStringList();
        QTest::newRow("a link") << "l.tmv4.0123abcd.part" << QStringList{"l.tmv4.0123abcd.part>log.zkt"}
                                << QStringList();
        QTest::newRow("a folder") << "d.tmv4.0123abcd.part" << QStringList{"d.tmv4.0123abcd.part/"}
                                  << QStringList();
        // This is the one single-name row where a file goes: a regular file of the partial-archive
        // form, named by its full path.
        QTest::newRow("a partial archive") << part << QStringList{part} << QStringList{part};
        // The note holds two names, separated by a newline once written. Both named files go, and
        // the partial archive that the note does not name stays.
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
        // The expected listing is taken after the files are made and before the sweep, minus what
        // the row expects to be removed.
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
        // The child prints each removed path on its own line, followed by "swept".
        QVERIFY(startChild(sweeper, "sweep", QString()));
        QVERIFY(OutsideTool::waitInTest(sweeper));
        QCOMPARE(sweeper.exitCode(), 0);
        // The output ends in "swept\n", so splitting gives an empty last item and then "swept".
        // The two takeLast calls strip them, leaving only removed paths.
        QStringList removed = QString::fromLocal8Bit(sweeper.readAllStandardOutput()).split('\n');
        QCOMPARE(removed.takeLast(), QString());
        QCOMPARE(removed.takeLast(), QString("swept"));
        QStringList expectedRemoved{dead.path()};
        for (const QString &name : gone)
            expectedRemoved << folder + "/" + name;
        // Both lists are sorted so the comparison does not depend on the order of removal.
        removed.sort();
        expectedRemoved.sort();
        QCOMPARE(removed, expectedRemoved);
        QCOMPARE(entries(folder), expected);
        // The dead folder goes in every row, also when its note is a FIFO or names nothing valid.
        QVERIFY(!QFileInfo::exists(dead.path()));
    }
};

VIEWER_EXIT_TEST_MAIN(TestViewerExitSweep)

#include "tst_viewerexit_sweep.moc"
