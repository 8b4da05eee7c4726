#include "containerwriter.h"
#include "dbquery.h"
#include "heldfolder.h"
#include "logconversion.h"
#include "outputarchive.h"
#include "partialfile.h"
#include "quelvar4.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Points TMPDIR at the path until the guard returned goes.
auto temporaryPathAt(const QString &path)
{
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(path));
    return qScopeGuard([previous] { qputenv("TMPDIR", previous); });
}

// A user the suite does not run as, and a third one whose links are refused.
constexpr uid_t Nobody = 65534;
constexpr uid_t Stranger = 4242;
} // namespace

// A path means where the system leads it: "link/.." is the parent of where the link leads, not
// the folder that cleaning the text would give. Each folder laid out is "safe" (the user's
// closed folder, with "safe/lnk" a link of the user's own to "open/sub") and "open" beside it;
// a file of the user's lies in each, under the name the archive would take, and must never be
// written over where the path does not lead.
class TestLinkPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QByteArray log;
    QString root;

    // Lays "safe", "open" (of that mode) and "open/sub" out afresh, with safe/lnk -> open/sub.
    bool layOut(const QString &tag, mode_t openMode)
    {
        root = scratch.filePath(tag);
        return QDir().mkpath(root + "/safe") && QDir().mkpath(root + "/open/sub") &&
               ::chmod(QFile::encodeName(root + "/safe").constData(), 0755) == 0 &&
               ::chmod(QFile::encodeName(root + "/open").constData(), openMode) == 0 &&
               QFile::link(root + "/open/sub", root + "/safe/lnk") &&
               writeFile(root + "/safe/out.tmv4", "the user's file in safe") &&
               writeFile(root + "/open/out.tmv4", "the user's file in open");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        ContainerWriter writer;
        writer.formatSection("OHM-22", 22, 3);
        log = writer.bytes();
    }

    void cleanup() { DbQuery::CloseDatabase(); }

    // "link/.." in the log's path, in the archive's path, and in TMPDIR: the file lands where
    // the system reads the path, never in the folder the text cleans to; nothing else there is
    // written over, and the archive and the messages name the folder where it is.
    void linkDotDot_data()
    {
        QTest::addColumn<QString>("input");  // under the root of the layout
        QTest::addColumn<QString>("output"); // likewise
        QTest::addColumn<QString>("tmpdir"); // likewise; empty for the suite's own
        QTest::addColumn<int>("openMode");
        QTest::addColumn<QString>("lands");    // the archive's path, empty when refused
        QTest::addColumn<QString>("expected"); // the error, %1 the root
        QTest::newRow("log through link/.., archive in safe") << "safe/lnk/../log.zkt"
                                                              << "safe/out.tmv4"
                                                              << "" << 0755 << "safe/out.tmv4"
                                                              << "";
        QTest::newRow("log through link/.., archive beside its name") << "safe/lnk/../log.zkt"
                                                                      << "safe/lnk/../log.zkt.tmv4"
                                                                      << "" << 0755 << "open/log.zkt.tmv4"
                                                                      << "";
        QTest::newRow("archive through link/..") << "safe/log.zkt"
                                                 << "safe/lnk/../out.tmv4"
                                                 << "" << 0755 << "open/out.tmv4"
                                                 << "";
        QTest::newRow("archive through link/.. to a folder")
            << "safe/log.zkt"
            << "safe/lnk/../sub"
            << "" << 0755 << ""
            << "Error preparing output file %1/safe/lnk/../sub\nThe output file %1/open/sub is a folder";
        QTest::newRow("archive through link/.. into a folder not there")
            << "safe/log.zkt"
            << "safe/lnk/../gone/out.tmv4"
            << "" << 0755 << ""
            << "Error preparing output file %1/safe/lnk/../gone/out.tmv4\nCannot write to the folder "
               "%1/safe/lnk/../gone: No such file or directory";
        QTest::newRow("TMPDIR through link/..") << "safe/log.zkt"
                                                << "safe/log.zkt.tmv4"
                                                << "safe/lnk/.." << 0755 << "safe/log.zkt.tmv4"
                                                << "";
        QTest::newRow("TMPDIR through link/.. into a folder open to all")
            << "safe/log.zkt"
            << "safe/log.zkt.tmv4"
            << "safe/lnk/.." << 0777 << ""
            << "Error preparing output file %1/safe/log.zkt.tmv4\nCannot write to the folder "
               "%1/safe/lnk/..: the folder %1/safe/lnk (at %1/open) on its way: others can write to it and "
               "it has no sticky bit";
    }
    void linkDotDot()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, tmpdir);
        QFETCH(int, openMode);
        QFETCH(QString, lands);
        QFETCH(QString, expected);
        QVERIFY(layOut(
            QStringLiteral("dotdot-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"),
            mode_t(openMode)));
        auto restoreMode = qScopeGuard([&] { ::chmod(QFile::encodeName(root + "/open").constData(), 0755); });
        // The log lies where the input's path leads.
        QVERIFY(writeFile(root + "/" + QString(input).replace("safe/lnk/..", "open"), log));
        const QStringList safeBefore = entriesOf(root + "/safe");
        const QStringList openBefore = entriesOf(root + "/open");
        const QByteArray previous = qgetenv("TMPDIR");
        auto restore = qScopeGuard([&] { qputenv("TMPDIR", previous); });
        if (!tmpdir.isEmpty())
            qputenv("TMPDIR", QFile::encodeName(root + "/" + tmpdir));

        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(root + "/" + input, root + "/" + output);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000);
        if (lands.isEmpty()) {
            QVERIFY(!started);
            QCOMPARE(facade.errorString(), expected.arg(root));
        } else {
            QVERIFY2(started && facade.isOk(), qPrintable(facade.errorString()));
            QVERIFY(readFile(root + "/" + lands).startsWith("PK"));
            QCOMPARE(facade.archive->publishedPath(), root + "/" + lands);
            QCOMPARE(facade.archive->folder.path(), root + "/" + lands.section('/', 0, 0));
        }
        if (!tmpdir.isEmpty() && !lands.isEmpty()) {
            // A temporary folder is made where TMPDIR leads, and named so.
            TempDirectory probe("quelvar_temp_probe");
            QVERIFY2(probe.ok, qPrintable(probe.error));
            QVERIFY2(probe.dir.path().startsWith(root + "/open/quelvar_temp_probe"),
                     qPrintable(probe.dir.path()));
            QVERIFY(QFileInfo(probe.dir.path()).isDir());
            QStringList safeNow = safeBefore;
            safeNow << "log.zkt.tmv4";
            safeNow.sort();
            QCOMPARE(entriesOf(root + "/safe"), safeNow);
        }
        // Nothing but the target is written over, and nothing is left.
        if (lands != "safe/out.tmv4")
            QCOMPARE(readFile(root + "/safe/out.tmv4"), QByteArray("the user's file in safe"));
        if (lands != "open/out.tmv4")
            QCOMPARE(readFile(root + "/open/out.tmv4"), QByteArray("the user's file in open"));
        QStringList safeAfter = entriesOf(root + "/safe");
        QStringList openAfter = entriesOf(root + "/open");
        if (lands.startsWith("safe/") && !safeBefore.contains(lands.mid(5)))
            safeAfter.removeOne(lands.mid(5));
        if (lands.startsWith("open/") && !openBefore.contains(lands.mid(5)))
            openAfter.removeOne(lands.mid(5));
        QCOMPARE(safeAfter, safeBefore);
        QCOMPARE(openAfter, openBefore);
        QCOMPARE(entriesOf(root + "/open/sub"), QStringList());
    }

    // TMPDIR is read as the system reads it, relative to the working folder or absolute: ".."
    // after a link is the parent of where the link leads (here safe/lnk -> open/sub, with open/x
    // there and safe/x not), and the conversion's folder is made there. A relative TMPDIR through
    // root's link whose target passes another user's link is refused as its absolute form is.
    void temporaryPathAsTheSystemReadsIt_data()
    {
        QTest::addColumn<QString>("tmpdir"); // under the root of the layout
        QTest::addColumn<bool>("relative");  // given relative to the working folder, the root
        QTest::addColumn<QString>("base");   // where the conversion's folder is made; empty: refused
        QTest::newRow("link/../x") << "safe/lnk/../x" << false << "open/x";
        QTest::newRow("relative link/../x") << "safe/lnk/../x" << true << "open/x";
        QTest::newRow("relative link/..") << "safe/lnk/.." << true << "open";
        QTest::newRow("through another user's link") << "safe/via" << false << "";
        QTest::newRow("relative, through another user's link") << "safe/via" << true << "";
    }
    void temporaryPathAsTheSystemReadsIt()
    {
        QFETCH(QString, tmpdir);
        QFETCH(bool, relative);
        QFETCH(QString, base);
        if (base.isEmpty() && ::getuid() != 0)
            QSKIP("a link of another user takes root to make");
        QVERIFY(layOut(
            QStringLiteral("tmpdir-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"),
            0755));
        QVERIFY(QDir().mkpath(root + "/open/x"));
        // Root's link, whose target passes a link of a third user.
        QVERIFY(QFile::link("sub", root + "/open/theirs"));
        QVERIFY(QFile::link(root + "/open/theirs", root + "/safe/via"));
        if (::getuid() == 0)
            QCOMPARE(::lchown(QFile::encodeName(root + "/open/theirs").constData(), Stranger, gid_t(-1)), 0);
        QVERIFY(writeFile(root + "/safe/log.zkt", log));
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root));
        auto back = qScopeGuard([&] { QDir::setCurrent(working); });
        auto restore = temporaryPathAt(relative ? tmpdir : root + "/" + tmpdir);
        // The conversion's own folder, where it is while the archive is published.
        QStringList made;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &, const QByteArray &) {
            for (const char *folder : {"open/x", "open", "safe", "open/sub"}) {
                for (const QString &name : entriesOf(root + "/" + folder)) {
                    if (name.startsWith("quelvar_temp_"))
                        made << QString::fromLatin1(folder);
                }
            }
        });
        auto unhook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });

        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(root + "/safe/log.zkt", root + "/safe/log.zkt.tmv4");
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000);
        if (base.isEmpty()) {
            QVERIFY(!started);
            const passwd *user = ::getpwuid(Stranger);
            const QString owner = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(Stranger);
            QCOMPARE(facade.errorString(),
                     "Error preparing output file " + root +
                         "/safe/log.zkt.tmv4\nCannot write to the folder " + root + "/safe/via: " + root +
                         "/open/theirs is a symbolic link of the user " + owner +
                         " that leads to sub; only links of your own or of root are followed");
            QCOMPARE(entriesOf(root + "/safe"), (QStringList{"lnk", "log.zkt", "out.tmv4", "via"}));
        } else {
            QVERIFY2(started && facade.isOk(), qPrintable(facade.errorString()));
            QVERIFY(readFile(root + "/safe/log.zkt.tmv4").startsWith("PK"));
            QCOMPARE(made, QStringList{base});
        }
        QCOMPARE(readFile(root + "/safe/log.zkt"), log);
        QVERIFY(!QFileInfo::exists(root + "/safe/x"));
        QCOMPARE(entriesOf(root + "/open/x"), QStringList());
        QCOMPARE(entriesOf(root + "/open/sub"), QStringList());
    }

    // TMPDIR is taken as its bytes: a folder whose name is no UTF-8 is the one the conversion's
    // folder is made in and packed from, never the folder its decoded text would name (here "x"
    // and 0xff beside "x" and U+FFFD in UTF-8).
    void temporaryPathKeptAsItsBytes()
    {
        const QByteArray open = QFile::encodeName(scratch.filePath("bytes"));
        const QByteArray named = open + "/x\xff";
        const QByteArray decoded = open + "/x\xef\xbf\xbd";
        QCOMPARE(::mkdir(open.constData(), 0755), 0);
        QCOMPARE(::mkdir(named.constData(), 0755), 0);
        QCOMPARE(::mkdir(decoded.constData(), 0755), 0);
        const QString input = QFile::decodeName(open) + "/log.zkt";
        // Removed by their bytes: the scratch folder's removal goes by decoded names.
        auto remove = qScopeGuard([&] {
            QFile::remove(input);
            QFile::remove(input + ".tmv4");
            for (const QByteArray &folder : {named, decoded, open})
                ::rmdir(folder.constData());
        });
        QVERIFY(writeFile(input, log));
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", named);
        auto restore = qScopeGuard([previous] { qputenv("TMPDIR", previous); });
        const auto conversions = [](const QByteArray &folder) {
            int found = 0;
            if (DIR *listing = ::opendir(folder.constData())) {
                while (const dirent *entry = ::readdir(listing))
                    found += QByteArray(entry->d_name).startsWith("quelvar_temp_") ? 1 : 0;
                ::closedir(listing);
            }
            return found;
        };
        // The conversion's folders in each, while the archive is published.
        QList<int> made;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &, const QByteArray &) {
            made = {conversions(named), conversions(decoded)};
        });
        auto unhook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });

        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(input, input + ".tmv4");
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000);
        QVERIFY2(started && facade.isOk(), qPrintable(facade.errorString()));
        QVERIFY(readFile(input + ".tmv4").startsWith("PK"));
        QCOMPARE(made, (QList<int>{1, 0}));
        QCOMPARE(conversions(named), 0);
    }

    // The archive's path leads through "link/.." to the log itself, or to another name of it: the
    // log is never replaced by its own archive. Where the path leads to no file, the archive is
    // written there.
    void outputIsInputThroughLinkDotDot_data()
    {
        QTest::addColumn<QString>("there"); // what is at open/log.zkt
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("a link to the log") << "link" << true;
        QTest::newRow("a second name of the log") << "hard link" << true;
    }
    void outputIsInputThroughLinkDotDot()
    {
        QFETCH(QString, there);
        QFETCH(bool, refused);
        QVERIFY(layOut("same-" + QString(there).replace(QRegularExpression("\\W+"), "-"), 0755));
        const QString input = root + "/safe/log.zkt";
        QVERIFY(writeFile(input, log));
        if (there == "link")
            QVERIFY(QFile::link(input, root + "/open/log.zkt"));
        else if (there == "hard link")
            QCOMPARE(::link(QFile::encodeName(input).constData(),
                            QFile::encodeName(root + "/open/log.zkt").constData()),
                     0);
        const QString output = root + "/safe/lnk/../log.zkt";
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(input, output);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000);
        QCOMPARE(readFile(input), log);
        if (refused) {
            QVERIFY(!started);
            QCOMPARE(facade.errorString(), "Error preparing output file " + output +
                                               "\nThe output file is the input file " + input + " itself");
            QCOMPARE(entriesOf(root + "/open"), (QStringList{"log.zkt", "out.tmv4", "sub"}));
        } else {
            QVERIFY2(started && facade.isOk(), qPrintable(facade.errorString()));
            QVERIFY(readFile(root + "/open/log.zkt").startsWith("PK"));
        }
        QCOMPARE(entriesOf(root + "/safe"), (QStringList{"lnk", "log.zkt", "out.tmv4"}));
    }

    // The process dies once the partial archive is made through "link/..": the note names it
    // where it lies, so the next start's sweep removes it, and nothing else.
    void crashAfterThePartialIsMade()
    {
        QVERIFY(layOut("crash", 0755));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            OutputArchive *archive = new OutputArchive;
            archive->outPath = root + "/safe/lnk/../out.tmv4";
            // Dies with the partial file and its folder made, as kill -9 would leave them.
            ::_exit(archive->prepare() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QStringList partial = entriesOf(root + "/open");
        partial.removeAll("out.tmv4");
        partial.removeAll("sub");
        QCOMPARE(partial.size(), 1);
        QVERIFY(HeldFolder::IsPartialFileName(QFile::encodeName(partial.first())));
        QCOMPARE(entriesOf(root + "/safe"), (QStringList{"lnk", "out.tmv4"}));

        const QStringList removed = TempDirectory::RemoveAbandoned({"quelvar_temp_"});
        QVERIFY2(removed.contains(root + "/open/" + partial.first()), qPrintable(removed.join(", ")));
        QCOMPARE(entriesOf(root + "/open"), (QStringList{"out.tmv4", "sub"}));
        QCOMPARE(readFile(root + "/open/out.tmv4"), QByteArray("the user's file in open"));
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }

    // Links of root are followed for every user, not only for root: a child that drops to
    // another user walks through root's link, through a link of its own, and is refused a
    // third user's link.
    void rootsLinksFollowedForOtherUsers_data()
    {
        QTest::addColumn<uid_t>("owner"); // of the link
        QTest::addColumn<bool>("followed");
        QTest::newRow("root's link") << uid_t(0) << true;
        QTest::newRow("the user's own link") << Nobody << true;
        QTest::newRow("a third user's link") << Stranger << false;
    }
    void rootsLinksFollowedForOtherUsers()
    {
        QFETCH(uid_t, owner);
        QFETCH(bool, followed);
        if (::getuid() != 0)
            QSKIP("dropping to another user takes root");
        const QString folder = scratch.filePath(QStringLiteral("owners-%1").arg(owner));
        QVERIFY(QDir().mkpath(folder + "/target"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder + "/target").constData(), 0755), 0);
        QVERIFY(QFile::link("target", folder + "/link"));
        QCOMPARE(::lchown(QFile::encodeName(folder + "/link").constData(), owner, gid_t(-1)), 0);
        const int start = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(start >= 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Only the folder itself is reached: its parents are closed to the other user.
            if (::fchdir(start) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 ||
                ::setuid(Nobody) != 0 || ::getuid() != Nobody)
                ::_exit(3);
            HeldFolder::RefusedLink link;
            const HeldFolder reached = HeldFolder::Walk("link", &link);
            ::_exit(reached.isOpen() ? 0 : !link.path.isEmpty() ? 1 : 2);
        }
        ::close(start);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), followed ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestLinkPaths)
#include "tst_linkpaths.moc"
