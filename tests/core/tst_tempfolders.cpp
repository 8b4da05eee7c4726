#include "bytefolders.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

// Temporary folders removed only through what their owner holds: a name swapped meanwhile for a
// link or for another folder is never what gets deleted; a temporary path where others could
// swap names is refused; a sweep never meets a folder that is made but not yet locked.

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Points TMPDIR at the folder until the guard returned goes.
auto temporaryPathAt(const QString &folder)
{
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder));
    return qScopeGuard([previous] { qputenv("TMPDIR", previous); });
}

// A user id that is not ours, for the cases that take another owner (set as root).
constexpr uid_t OtherUser = 4242;

// The name of that user as the system has it (or the number).
QString otherUserName()
{
    const passwd *user = ::getpwuid(OtherUser);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(OtherUser);
}

QStringList tree(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class TestTempFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QTemporaryDir outside;
    int killedRuns = 0;

    // A folder of the user's own with files and a subfolder, that a link is put in place of a
    // temporary folder to.
    QString victim(const QString &name)
    {
        const QString path = outside.filePath(name);
        if (!QDir().mkpath(path + "/sub") || !writeFile(path + "/a", "a") || !writeFile(path + "/.b", "b") ||
            !writeFile(path + "/sub/c", "c"))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        QVERIFY(outside.isValid());
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        QCOMPARE(QDir::tempPath(), QDir::cleanPath(scratch.path()));
    }

    // The folder's name is swapped for a link to another folder of the user while the folder is
    // in use; its removal (at the end of the owner, or of its subfolders as the viewer drops an
    // unpacked archive) takes what the owner put in it, never what the link leads to.
    void swappedForALinkWhileHeld_data()
    {
        QTest::addColumn<bool>("subfoldersFirst");
        QTest::newRow("destroyed") << false;
        QTest::newRow("subfolders removed, then destroyed") << true;
    }
    void swappedForALinkWhileHeld()
    {
        QFETCH(bool, subfoldersFirst);
        const QString target = victim(QTest::currentDataTag());
        QVERIFY(!target.isEmpty());
        const QStringList kept = tree(target);
        QString path;
        QString moved;
        auto cleanup = qScopeGuard([&] {
            QFile::remove(path);
            QDir(moved).removeRecursively();
        });
        {
            TempDirectory held("tessaron_temp_swapped");
            QVERIFY(held.ok);
            path = held.dir.absolutePath();
            moved = path + "-moved";
            QVERIFY(writeFile(path + "/records.sqlite3", "db"));
            QVERIFY(QDir().mkpath(path + "/unpacked/deeper"));
            QVERIFY(writeFile(path + "/unpacked/deeper/x", "x"));
            QVERIFY(QFile::rename(path, moved));
            QVERIFY(QFile::link(target, path));
            if (subfoldersFirst)
                QVERIFY(held.removeSubfolders());
        }
        QCOMPARE(tree(target), kept);
        // The owner's own files went with it, wherever its folder was moved.
        QCOMPARE(tree(moved), subfoldersFirst
                                  ? QStringList()
                                  : (QStringList{"unpacked", "unpacked/deeper", "unpacked/deeper/x"}));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    // A sweep judges a folder left by a dead process and removes it; its name is swapped for a
    // link to a folder of the user, for another of the user's folders, or for an empty folder,
    // between the two: the folder it judged is emptied, the other is untouched (the empty one
    // too, though it could go) and nothing is reported removed.
    void swappedWhileSwept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("for a link") << "link";
        QTest::newRow("for another folder") << "folder";
        QTest::newRow("for an empty folder") << "empty";
    }
    void swappedWhileSwept()
    {
        QFETCH(QString, kind);
        const QString target = victim(QTest::currentDataTag());
        QVERIFY(!target.isEmpty());
        const QString empty = outside.filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        const QStringList kept = tree(target);
        QTemporaryDir dead(scratch.filePath("quelvar_temp_swept_XXXXXX"));
        QVERIFY(dead.isValid());
        const QString path = dead.path();
        const QString moved = path + "-moved";
        auto cleanup = qScopeGuard([&] {
            if (QFileInfo(path).isSymLink())
                QFile::remove(path);
            else
                QDir().rmdir(path);
            QDir(moved).removeRecursively();
            QDir().rmdir(empty);
        });
        QVERIFY(writeFile(path + "/records.sqlite3", "db"));
        QVERIFY(QDir().mkpath(path + "/sub"));
        QVERIFY(writeFile(path + "/sub/y", "y"));

        int seen = 0;
        const QStringList removed =
            TempDirectory::RemoveAbandoned({"quelvar_temp_swept_"}, [&](const QDir &folder) {
                ++seen;
                QCOMPARE(folder.absolutePath(), path);
                QVERIFY(QFile::rename(path, moved));
                if (kind == "link")
                    QVERIFY(QFile::link(target, path));
                else
                    QVERIFY(QFile::rename(kind == "folder" ? target : empty, path));
            });
        QCOMPARE(seen, 1);
        QCOMPARE(removed, QStringList());
        QCOMPARE(tree(moved), QStringList());
        if (kind != "link")
            QVERIFY(QFile::rename(path, kind == "folder" ? target : empty));
        QCOMPARE(tree(target), kept);
        QVERIFY(QFileInfo(empty).isDir());
    }

    // The conversion's folder is moved, or its name swapped for a link to a folder of the user
    // or for another folder, while it is written: nothing more is written there, nothing of what
    // took its name is packed, and the archive fails naming why.
    void archiveOnlyOfItsOwnFolder_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("moved") << "moved";
        QTest::newRow("a link") << "link";
        QTest::newRow("another folder") << "folder";
    }
    void archiveOnlyOfItsOwnFolder()
    {
        QFETCH(QString, swap);
        const QString target = victim("archive-" + swap);
        QVERIFY(!target.isEmpty());
        const QStringList kept = tree(target);
        OutputArchive archive;
        archive.outPath = outside.filePath("archive-" + swap + ".tmv4");
        QVERIFY(archive.prepare());
        const QString path = archive.tempDirPath();
        const QString moved = path + "-moved";
        auto cleanup = qScopeGuard([&] {
            if (QFileInfo(path).isSymLink())
                QFile::remove(path);
            else if (swap == "folder")
                QFile::rename(path, target);
            QDir(moved).removeRecursively();
        });
        QFile *db = archive.createFile("records.sqlite3");
        QVERIFY(db);
        delete db;
        QVERIFY(QFile::rename(path, moved));
        if (swap == "link")
            QVERIFY(QFile::link(target, path));
        else if (swap == "folder")
            QVERIFY(QFile::rename(target, path));
        QVERIFY(!archive.tempDir->isInPlace());
        QCOMPARE(archive.createFile("source.zkt"), nullptr);
        QVERIFY(!archive.finalize());
        QCOMPARE(archive.errorString(),
                 "Cannot write to the folder " + path + ": The folder was moved or replaced");
        QVERIFY(!QFileInfo::exists(archive.outPath));
        QCOMPARE(tree(moved), QStringList());
        if (swap == "folder")
            QVERIFY(QFile::rename(path, target));
        if (swap != "moved")
            QCOMPARE(tree(target), kept);
    }

    // A folder that went between its listing and its removal is not reported removed.
    void vanishedFolderNotReported()
    {
        QTemporaryDir dead(scratch.filePath("quelvar_temp_gone_XXXXXX"));
        QVERIFY(dead.isValid());
        const QStringList removed =
            TempDirectory::RemoveAbandoned({"quelvar_temp_gone_"}, [&](const QDir &folder) {
                QVERIFY(QDir().rmdir(folder.absolutePath()));
            });
        QCOMPARE(removed, QStringList());
    }

    // A folder is locked before it carries a name a sweep looks for; one made but never named (its
    // maker died at once) is swept only once it is old.
    void neverSeenUnlocked()
    {
        TempDirectory held("quelvar_temp_new");
        QVERIFY(held.ok);
        QVERIFY(held.dir.dirName().startsWith("quelvar_temp_new_"));
        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_new"}), QStringList());
        QVERIFY(held.dir.exists());
        // No hidden folder of the making stays.
        QCOMPARE(QDir(scratch.path()).entryList({".quelvar_temp_new*"}, QDir::Dirs | QDir::Hidden),
                 QStringList());

        QTemporaryDir unnamed(scratch.filePath(".quelvar_temp_new_XXXXXX"));
        QVERIFY(unnamed.isValid());
        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_new"}), QStringList());
        QVERIFY(QFileInfo(unnamed.path()).isDir());
        const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(unnamed.path()).constData(), hourAgo, 0), 0);
        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_new"}), QStringList{unnamed.path()});
    }

    // Where others can write without the sticky bit, they could swap the folder's name while it
    // is written: such a temporary path is refused, and the error says why.
    void sharedTemporaryPath_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0777") << 0777 << true;
        QTest::newRow("0770") << 0770 << true;
        QTest::newRow("1777") << 01777 << false;
        QTest::newRow("0755") << 0755 << false;
        QTest::newRow("0700") << 0700 << false;
    }
    void sharedTemporaryPath()
    {
        QFETCH(int, mode);
        QFETCH(bool, refused);
        const QString base = outside.filePath(QStringLiteral("base%1").arg(mode, 4, 8, QLatin1Char('0')));
        QVERIFY(QDir().mkpath(base));
        QCOMPARE(::chmod(QFile::encodeName(base).constData(), mode_t(mode)), 0);
        const auto restore = temporaryPathAt(base);
        TempDirectory folder("quelvar_temp_shared");
        QCOMPARE(folder.ok, !refused);
        if (refused) {
            QCOMPARE(folder.error, QString("others can write to it and it has no sticky bit"));
            QCOMPARE(tree(base), QStringList());
        } else {
            QCOMPARE(folder.error, QString());
            QCOMPARE(tree(base), QStringList{folder.dir.dirName()});
        }
    }
    // One rule for a temporary base, whoever uses it: a folder is made there, and a folder left
    // there is swept, only where nobody but this user and root can rename what is in it.
    void trustedBases_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("refusal");
        for (const char *use : {"conversion", "sweep"}) {
            QTest::addRow("0777, %s", use)
                << 0777 << "own" << use << "others can write to it and it has no sticky bit";
            QTest::addRow("1777 of another user, %s", use)
                << 01777 << "other" << use << "it belongs to another user";
            QTest::addRow("1777 of root, %s", use) << 01777 << "root" << use << "";
            QTest::addRow("0700 own, %s", use) << 0700 << "own" << use << "";
        }
    }
    void trustedBases()
    {
        QFETCH(int, mode);
        QFETCH(QString, owner);
        QFETCH(QString, use);
        QFETCH(QString, refusal);
        if (owner != "own" && ::getuid() != 0)
            QSKIP("another owner takes root to set");
        const QString base =
            outside.filePath(QString::fromLatin1(QTest::currentDataTag()).section(',', 0, 0));
        QVERIFY(QDir().mkpath(base));
        auto removeBase = qScopeGuard([&] { QDir(base).removeRecursively(); });
        const QString dead = base + "/quelvar_temp_dead_1";
        QVERIFY(QDir().mkpath(dead));
        QCOMPARE(::chmod(QFile::encodeName(dead).constData(), 0700), 0);
        QVERIFY(writeFile(dead + "/records.sqlite3", "db"));
        QCOMPARE(::chmod(QFile::encodeName(base).constData(), mode_t(mode)), 0);
        if (owner != "own")
            QCOMPARE(::chown(QFile::encodeName(base).constData(), owner == "root" ? 0 : OtherUser, gid_t(-1)),
                     0);
        const auto restore = temporaryPathAt(base);

        if (use == "conversion") {
            TempDirectory folder("quelvar_temp_base");
            QCOMPARE(folder.ok, refusal.isEmpty());
            QCOMPARE(folder.error, refusal);
            return;
        }
        if (!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Nothing is swept in %1: %2").arg(base, refusal)));
        const QStringList removed = TempDirectory::RemoveAbandoned({"quelvar_temp_dead_"});
        QCOMPARE(removed, refusal.isEmpty() ? QStringList{dead} : QStringList());
        QCOMPARE(QFileInfo(dead + "/records.sqlite3").exists(), !refusal.isEmpty());
    }

    // In a trusted base the sweep removes only what is this user's: a folder of another user
    // named like ours stays, and so does a file of another user that a note of ours names.
    void sweepOnlyWhatIsOurs()
    {
        if (::getuid() != 0)
            QSKIP("another owner takes root to set");
        QTemporaryDir dead(scratch.filePath("quelvar_temp_owned_XXXXXX"));
        QTemporaryDir theirs(scratch.filePath("quelvar_temp_owned_XXXXXX"));
        QVERIFY(dead.isValid() && theirs.isValid());
        QVERIFY(writeFile(theirs.filePath("records.sqlite3"), "theirs"));
        QCOMPARE(::chown(QFile::encodeName(theirs.path()).constData(), OtherUser, gid_t(-1)), 0);
        const QString mine = outside.filePath("mine.tmv4.0123abcd.part");
        const QString other = outside.filePath("other.tmv4.0123abcd.part");
        QVERIFY(writeFile(mine, "mine") && writeFile(other, "other"));
        QCOMPARE(::chown(QFile::encodeName(other).constData(), OtherUser, gid_t(-1)), 0);
        QVERIFY(writeFile(dead.filePath(TempDirectory::PartialFilesNote),
                          QFile::encodeName(mine + "\n" + other + "\n")));

        QStringList removed = TempDirectory::RemoveAbandoned({"quelvar_temp_owned_"});
        removed.sort();
        QStringList expected{dead.path(), mine};
        expected.sort();
        QCOMPARE(removed, expected);
        QCOMPARE(readFile(theirs.filePath("records.sqlite3")), QByteArray("theirs"));
        QCOMPARE(readFile(other), QByteArray("other"));
        QVERIFY(QFile::remove(other));
    }

    // A note that is a pipe is never read: its writer, holding a valid partial path in it, has
    // nothing removed. The folder itself goes.
    void noteThatIsAPipe()
    {
        QTemporaryDir dead(scratch.filePath("quelvar_temp_pipe_XXXXXX"));
        QVERIFY(dead.isValid());
        const QString partial = outside.filePath("kept.tmv4.0123abcd.part");
        QVERIFY(writeFile(partial, "kept"));
        const QByteArray note = QFile::encodeName(dead.filePath(TempDirectory::PartialFilesNote));
        QCOMPARE(::mkfifo(note.constData(), 0600), 0);
        // Read and write, so the open never waits; the path waits in the pipe.
        const int writer = ::open(note.constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        auto closeWriter = qScopeGuard([&] { ::close(writer); });
        const QByteArray line = QFile::encodeName(partial) + "\n";
        QCOMPARE(::write(writer, line.constData(), size_t(line.size())), ssize_t(line.size()));

        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_pipe_"}), QStringList{dead.path()});
        QCOMPARE(readFile(partial), QByteArray("kept"));
        QVERIFY(QFile::remove(partial));
    }

    // The in-place check follows the folder's path as it resolves now: the temporary path itself
    // moved away and another put in its place (with a folder of the same name in it) no longer
    // leads to the folder held, and nothing is packed from there.
    void inPlaceFollowsThePath()
    {
        const QString base = outside.filePath("base");
        const QString moved = outside.filePath("base-moved");
        QVERIFY(QDir().mkpath(base));
        auto cleanup = qScopeGuard([&] {
            QDir(base).removeRecursively();
            QDir(moved).removeRecursively();
        });
        const auto restore = temporaryPathAt(base);

        OutputArchive archive;
        archive.outPath = outside.filePath("turned.tmv4");
        QVERIFY(archive.prepare());
        QVERIFY(archive.tempDir->isInPlace());
        const QString name = archive.tempDir->dir.dirName();
        QVERIFY(QFile::rename(base, moved));
        QVERIFY(QDir().mkpath(base + "/" + name));
        QVERIFY(writeFile(base + "/" + name + "/records.sqlite3", "other"));

        QVERIFY(!archive.tempDir->isInPlace());
        QVERIFY(!archive.finalize());
        QVERIFY(archive.errorString().endsWith(": The folder was moved or replaced"));
        QVERIFY(!QFileInfo::exists(archive.outPath));
        QCOMPARE(tree(base), QStringList({name, name + "/records.sqlite3"}));
        QCOMPARE(readFile(base + "/" + name + "/records.sqlite3"), QByteArray("other"));
    }

    // A base is trusted only on a trusted way: a folder on its path that another user owns or
    // that others can write to without the sticky bit, or a link of another user that the
    // configured path goes through, lets them swap what the base's path leads to.
    void wayToTheBase_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("needsRoot");
        QTest::newRow("parent of another user") << "other parent" << true;
        QTest::newRow("parent open to all") << "open parent" << false;
        QTest::newRow("link of another user") << "other link" << true;
        QTest::newRow("link of ours") << "own link" << false;
        QTest::newRow("parent with the sticky bit") << "sticky parent" << false;
    }
    void wayToTheBase()
    {
        QFETCH(QString, way);
        QFETCH(bool, needsRoot);
        if (needsRoot && ::getuid() != 0)
            QSKIP("another owner takes root to set");
        const QString parent = outside.filePath("way-" + QString(way).replace(' ', '-'));
        const QString base = parent + "/base";
        QVERIFY(QDir().mkpath(base));
        auto cleanup = qScopeGuard([&] { QDir(parent).removeRecursively(); });
        QCOMPARE(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        QString configured = base;
        QString refusal;
        if (way == "other parent") {
            QCOMPARE(::chown(QFile::encodeName(parent).constData(), OtherUser, gid_t(-1)), 0);
            refusal = "the folder " + parent + " on its way: it belongs to another user";
        } else if (way == "open parent") {
            QCOMPARE(::chmod(QFile::encodeName(parent).constData(), 0777), 0);
            refusal = "the folder " + parent + " on its way: others can write to it and it has no sticky bit";
        } else if (way == "sticky parent") {
            QCOMPARE(::chmod(QFile::encodeName(parent).constData(), 01777), 0);
        } else {
            configured = parent + "/link";
            QVERIFY(QFile::link(base, configured));
            if (way == "other link") {
                QCOMPARE(::lchown(QFile::encodeName(configured).constData(), OtherUser, gid_t(-1)), 0);
                refusal = configured + " is a symbolic link of the user " + otherUserName() +
                          " that leads to " + base + "; only links of your own or of root are followed";
            }
        }
        const auto restore = temporaryPathAt(configured);
        TempDirectory folder("quelvar_temp_way");
        QCOMPARE(folder.error, refusal);
        QCOMPARE(folder.ok, refusal.isEmpty());
        QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 refusal.isEmpty() ? 1 : 0);
    }

    // A base is judged by the folders its way really goes through: a link of root's on the way
    // into a folder another user owns lets that user swap what follows, so it is refused, naming
    // that folder, however trusted the base itself looks; the real parents of the base are
    // judged from its handle upward alike.
    void baseThroughALinkIntoAnotherUsersFolder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("base behind root's link") << "link";
        QTest::newRow("base itself root's link") << "base link";
        QTest::newRow("root's link to root's folder, in another user's folder") << "root link there";
    }
    void baseThroughALinkIntoAnotherUsersFolder()
    {
        QFETCH(QString, way);
        if (::getuid() != 0)
            QSKIP("another owner takes root to set");
        const QString tag = QString(way).replace(' ', '-');
        const QString x = outside.filePath("x-" + tag);
        const QString theirs = outside.filePath("theirs-" + tag);
        const QString rootOnly = outside.filePath("root-only-" + tag);
        QVERIFY(QDir().mkpath(x) && QDir().mkpath(rootOnly));
        auto cleanup = qScopeGuard([&] {
            QDir(x).removeRecursively();
            QDir(theirs).removeRecursively();
            QDir(rootOnly).removeRecursively();
        });
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        if (way == "root link there") {
            // Theirs to swap for a link of their own at any moment.
            QVERIFY(QDir().mkpath(theirs));
            QVERIFY(QFile::link(rootOnly, theirs + "/base"));
        } else {
            QVERIFY(QDir().mkpath(theirs + "/base"));
            QCOMPARE(::chmod(QFile::encodeName(theirs + "/base").constData(), 0700), 0);
        }
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), OtherUser, gid_t(-1)), 0);
        QString configured = x + "/rl/base";
        if (way == "base link") {
            QVERIFY(QFile::link(theirs + "/base", x + "/base"));
            configured = x + "/base";
        } else {
            QVERIFY(QFile::link(theirs, x + "/rl"));
        }
        const auto restore = temporaryPathAt(configured);
        TempDirectory folder("quelvar_temp_through");
        QVERIFY(!folder.ok);
        // Named as configured, and where the link led.
        const QString given = way == "base link" ? x + "/base" : x + "/rl";
        QCOMPARE(folder.error,
                 "the folder " + given + " (at " + theirs + ") on its way: it belongs to another user");
        QCOMPARE(tree(theirs), QStringList{"base"});
        QCOMPARE(tree(rootOnly), QStringList());
        const QString note = "Nothing is swept in " + configured + ": " + folder.error;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(note));
        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_"}), QStringList());
    }

    // The folders a held base really sits in are judged from its handle upward, whatever path
    // it was opened by: a base opened where its way is not looked at still names the parent
    // that another user owns, or that others can write to.
    void realParentsJudgedFromTheHandle_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::newRow("another user's") << "other";
        QTest::newRow("open to all") << "open";
        QTest::newRow("own") << "own";
    }
    void realParentsJudgedFromTheHandle()
    {
        QFETCH(QString, parent);
        if (parent == "other" && ::getuid() != 0)
            QSKIP("another owner takes root to set");
        const QString folder = outside.filePath("parent-" + parent);
        QVERIFY(QDir().mkpath(folder + "/base"));
        auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QCOMPARE(::chmod(QFile::encodeName(folder + "/base").constData(), 0700), 0);
        QString refusal;
        if (parent == "other") {
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), OtherUser, gid_t(-1)), 0);
            refusal = "the folder " + folder + " on its way: it belongs to another user";
        } else if (parent == "open") {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
            refusal = "the folder " + folder + " on its way: others can write to it and it has no sticky bit";
        }
        const HeldFolder base = HeldFolder::Walk(folder + "/base", nullptr);
        QVERIFY(base.isOpen());
        QCOMPARE(TempDirectory::BaseRefusal(base), refusal);
    }

    // A sweep removes a noted partial file only through a folder judged as a base is: a folder
    // on the note's path swapped for a link of another user, or lying in a folder others can
    // write to, removes nothing, neither where the link leads nor there.
    void sweepThroughASwappedFolder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("removed");
        QTest::newRow("own folder") << "own" << true;
        QTest::newRow("folder swapped for another user's link") << "other link" << false;
        QTest::newRow("folder in a folder open to all") << "open" << false;
    }
    void sweepThroughASwappedFolder()
    {
        QFETCH(QString, way);
        QFETCH(bool, removed);
        if (way == "other link" && ::getuid() != 0)
            QSKIP("another owner takes root to set");
        const QString logs = outside.filePath("logs-" + QString(way).replace(' ', '-'));
        const QString rootOnly = outside.filePath("root-only-" + QString(way).replace(' ', '-'));
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(rootOnly));
        auto cleanup = qScopeGuard([&] {
            QDir(logs).removeRecursively();
            QDir(rootOnly).removeRecursively();
        });
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        const QString partial = "x.tmv4.0123abcd.part";
        QVERIFY(writeFile(rootOnly + "/" + partial, "root's"));
        const QString sub = logs + "/sub";
        if (way == "other link") {
            QVERIFY(QFile::link(rootOnly, sub));
            QCOMPARE(::lchown(QFile::encodeName(sub).constData(), OtherUser, gid_t(-1)), 0);
        } else {
            QVERIFY(QDir().mkpath(sub));
            QVERIFY(writeFile(sub + "/" + partial, "noted"));
            if (way == "open")
                QCOMPARE(::chmod(QFile::encodeName(logs).constData(), 0777), 0);
        }
        QTemporaryDir dead(scratch.filePath("quelvar_temp_swept_XXXXXX"));
        QVERIFY(dead.isValid());
        QVERIFY(writeFile(dead.filePath(TempDirectory::PartialFilesNote),
                          QFile::encodeName(sub + "/" + partial + "\n")));
        if (!removed)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable("The partial file " + sub + "/" + partial + " is not removed: " +
                           (way == "open" ? "the folder " + logs +
                                                " on its way: others can write to it and it has no sticky bit"
                                          : sub + " is a symbolic link of the user " + otherUserName() +
                                                " that leads to " + rootOnly +
                                                "; only links of your own or of root are followed")));
        QStringList swept = TempDirectory::RemoveAbandoned({"quelvar_temp_swept_"});
        swept.sort();
        QStringList expected{dead.path()};
        if (removed)
            expected << sub + "/" + partial;
        expected.sort();
        QCOMPARE(swept, expected);
        QCOMPARE(readFile(rootOnly + "/" + partial), QByteArray("root's"));
        if (way == "open")
            QCOMPARE(readFile(sub + "/" + partial), QByteArray("noted"));
    }

    // A noted partial file is removed through the folder the sweep opened and judged: that
    // folder's name swapped, between the judgement and the removal, for a link to another folder
    // of the user or for that folder itself takes nothing from there, though a file of the
    // partial's name lies in it.
    void partialsFolderSwappedAfterItsCheck_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("for a link") << "link";
        QTest::newRow("for another folder") << "folder";
    }
    void partialsFolderSwappedAfterItsCheck()
    {
        QFETCH(QString, swap);
        const QString logs = outside.filePath("judged-" + swap);
        const QString sub = logs + "/sub";
        const QString moved = logs + "/sub-moved";
        const QString elsewhere = logs + "/elsewhere";
        QVERIFY(QDir().mkpath(sub) && QDir().mkpath(elsewhere));
        auto cleanup = qScopeGuard([&] { QDir(logs).removeRecursively(); });
        const QString partial = "x.tmv4.0123abcd.part";
        QVERIFY(writeFile(sub + "/" + partial, "noted"));
        QVERIFY(writeFile(elsewhere + "/" + partial, "elsewhere"));
        QTemporaryDir dead(scratch.filePath("quelvar_temp_judged_XXXXXX"));
        QVERIFY(dead.isValid());
        QVERIFY(writeFile(dead.filePath(TempDirectory::PartialFilesNote),
                          QFile::encodeName(sub + "/" + partial + "\n")));
        int swaps = 0;
        TempDirectory::setAfterPartialFolderCheck([&](const QString &path) {
            if (path != sub + "/" + partial || !QFile::rename(sub, moved))
                return;
            if (swap == "link" ? QFile::link(elsewhere, sub) : QFile::rename(elsewhere, sub))
                ++swaps;
        });
        auto resetHook = qScopeGuard([] { TempDirectory::setAfterPartialFolderCheck(nullptr); });

        TempDirectory::RemoveAbandoned({"quelvar_temp_judged_"});
        QCOMPARE(swaps, 1);
        QVERIFY(!QFileInfo::exists(dead.path()));
        QCOMPARE(readFile((swap == "link" ? elsewhere : sub) + "/" + partial), QByteArray("elsewhere"));
    }

    // A note names a file of this user in a trusted folder: only a name of the partial form (the
    // target's name, "." and 8 lower-case hex digits, ".part") is removed; whatever else it names
    // stays, the log itself too.
    void noteRemovesOnlyThePartialForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the log itself") << "log.zkt" << false;
        QTest::newRow("another form") << "x.part" << false;
        QTest::newRow("seven hex digits") << "log.zkt.tmv4.0123abc.part" << false;
        QTest::newRow("nine hex digits") << "log.zkt.tmv4.0123abcde.part" << false;
        QTest::newRow("upper-case hex") << "log.zkt.tmv4.0123ABCD.part" << false;
        QTest::newRow("no name before the digits") << ".0123abcd.part" << false;
        QTest::newRow("more after") << "log.zkt.tmv4.0123abcd.part.zkt" << false;
        QTest::newRow("a partial archive") << "log.zkt.tmv4.0123abcd.part" << true;
    }
    void noteRemovesOnlyThePartialForm()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const QString logs = outside.filePath("forms");
        QVERIFY(QDir().mkpath(logs));
        const QString file = logs + "/" + name;
        QVERIFY(writeFile(file, "kept"));
        auto cleanup = qScopeGuard([&] { QFile::remove(file); });
        QTemporaryDir dead(scratch.filePath("quelvar_temp_forms_XXXXXX"));
        QVERIFY(dead.isValid());
        QVERIFY(writeFile(dead.filePath(TempDirectory::PartialFilesNote), QFile::encodeName(file + "\n")));

        QStringList swept = TempDirectory::RemoveAbandoned({"quelvar_temp_forms_"});
        swept.sort();
        QStringList expected{dead.path()};
        if (removed)
            expected << file;
        expected.sort();
        QCOMPARE(swept, expected);
        QCOMPARE(QFileInfo::exists(file), !removed);
    }

    // A note names clean absolute paths, each ended by a NUL byte. A path with "..", "." or a
    // doubled '/' is no path a note was written with, and the last one of a note longer than the
    // 64 KiB read is cut short, here to the name of another file of the partial form: none of
    // them removes the file it leads to; the path as written does.
    void noteReadOnlyAsWritten_data()
    {
        QTest::addColumn<QByteArray>("noted"); // %1 the folder of the file
        QTest::addColumn<bool>("cut");         // whether the note runs past 64 KiB at the name's end
        QTest::addColumn<bool>("removed");
        const QByteArray name = "log.tmv4.0123abcd.part";
        QTest::newRow("as written") << "%1/" + name << false << true;
        QTest::newRow("through \"..\"") << "%1/../forms-read/" + name << false << false;
        QTest::newRow("through \".\"") << "%1/./" + name << false << false;
        QTest::newRow("a doubled '/'") << "%1//" + name << false << false;
        QTest::newRow("cut by the read") << "%1/" + name << true << false;
    }
    void noteReadOnlyAsWritten()
    {
        QFETCH(QByteArray, noted);
        QFETCH(bool, cut);
        QFETCH(bool, removed);
        const QString logs = outside.filePath("forms-read");
        QVERIFY(QDir().mkpath(logs));
        const QString file = logs + "/log.tmv4.0123abcd.part";
        QVERIFY(writeFile(file, "kept"));
        auto cleanup = qScopeGuard([&] { QFile::remove(file); });
        QTemporaryDir dead(scratch.filePath("quelvar_temp_read_XXXXXX"));
        QVERIFY(dead.isValid());
        const QByteArray path = noted.replace("%1", QFile::encodeName(logs));
        // Cut: a name no note holds fills the read up to where the path noted ends, after ".part";
        // the name noted goes on past it.
        const QByteArray note =
            cut ? QByteArray(64 * 1024 - path.size() - 1, 'f') + '\0' + path + "x" + '\0' : path + '\0';
        QVERIFY(writeFile(dead.filePath(TempDirectory::PartialFilesNote), note));

        QStringList expected{dead.path()};
        if (removed)
            expected << file;
        QStringList swept = TempDirectory::RemoveAbandoned({"quelvar_temp_read_"});
        swept.sort();
        expected.sort();
        QCOMPARE(swept, expected);
        QCOMPARE(QFileInfo::exists(file), !removed);
    }

    // The base is judged once and then used through the handle it was judged on: a base swapped
    // for a link between the check and the making of the folder takes nothing where the link
    // leads; the folder is made in the base that was judged.
    void baseSwappedAfterItsCheck()
    {
        const QString parent = outside.filePath("theirs");
        const QString base = parent + "/base";
        const QString moved = parent + "/base-moved";
        const QString rootOnly = outside.filePath("root-only");
        QVERIFY(QDir().mkpath(base) && QDir().mkpath(rootOnly));
        QCOMPARE(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        auto cleanup = qScopeGuard([&] {
            QDir(parent).removeRecursively();
            QDir(rootOnly).removeRecursively();
        });
        const auto restore = temporaryPathAt(base);
        int swaps = 0;
        TempDirectory::setAfterBaseCheck([&] {
            if (QFile::rename(base, moved) && QFile::link(rootOnly, base))
                ++swaps;
        });
        auto resetHook = qScopeGuard([] { TempDirectory::setAfterBaseCheck(nullptr); });
        {
            TempDirectory folder("quelvar_temp_swapped");
            QCOMPARE(swaps, 1);
            QVERIFY2(folder.ok, qPrintable(folder.error));
            QCOMPARE(tree(rootOnly), QStringList());
            const QStringList made = QDir(moved).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            QCOMPARE(made.size(), 1);
            QVERIFY(made.first().startsWith("quelvar_temp_swapped_"));
            QVERIFY(!folder.isInPlace());
        }
        QCOMPARE(tree(rootOnly), QStringList());
    }

    // The conversion's database is made through the folder held: with the folder's name swapped
    // for a link, nothing is made where the link leads, and the failure gives its reason.
    void databaseNotMadeThroughASwappedName()
    {
        const QString target = victim("database");
        QVERIFY(!target.isEmpty());
        const QStringList kept = tree(target);
        TempConverterOutput output;
        QVERIFY(output.prepare());
        const QString path = output.tempDirPath();
        const QString moved = path + "-moved";
        QVERIFY(QFile::rename(path, moved));
        QVERIFY(QFile::link(target, path));
        auto cleanup = qScopeGuard([&] {
            QFile::remove(path);
            QDir(moved).removeRecursively();
        });
        LogFormatConverter converter;
        QVERIFY(converter.SelectFormat(22, 3));
        converter.output = &output;
        QVERIFY(!converter.ConversionStep());
        QVERIFY(converter.DatabaseFailed());
        QCOMPARE(converter.DatabaseError(), "Error writing the log database in " + path +
                                                ": Cannot write to the folder " + path +
                                                ": The folder was moved or replaced");
        QCOMPARE(tree(target), kept);
        QCOMPARE(tree(moved), QStringList());
        output.finalize();
    }

    // Only folders made as ours are (0700) are swept: a folder of root's with the name of ours but
    // open to all (1777), put in the base by someone who could, keeps what is in it.
    void sweepKeepsAFolderOfAnotherMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("swept");
        QTest::newRow("1777") << 01777 << false;
        QTest::newRow("0755") << 0755 << false;
        QTest::newRow("0700") << 0700 << true;
    }
    void sweepKeepsAFolderOfAnotherMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, swept);
        const QString dead = scratch.filePath("quelvar_temp_mode_1");
        QVERIFY(QDir().mkpath(dead));
        auto cleanup = qScopeGuard([&] { QDir(dead).removeRecursively(); });
        QVERIFY(writeFile(dead + "/theirs", "theirs"));
        QCOMPARE(::chmod(QFile::encodeName(dead).constData(), mode_t(mode)), 0);
        QCOMPARE(TempDirectory::RemoveAbandoned({"quelvar_temp_mode_"}),
                 swept ? QStringList{dead} : QStringList());
        QCOMPARE(QFileInfo::exists(dead + "/theirs"), !swept);
    }

    // A folder made but not locked (no descriptor left for it) is removed at once, not left
    // hidden for a sweep ten minutes later.
    void noHiddenFolderWhenLockingFails()
    {
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        // The lowest free descriptor takes the base; none is left for the folder.
        const int lowest = ::dup(0);
        QVERIFY(lowest >= 0);
        ::close(lowest);
        struct rlimit capped = saved;
        capped.rlim_cur = rlim_t(lowest + 1);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &capped), 0);
        bool ok = true;
        QString error;
        {
            TempDirectory folder("quelvar_temp_nofd");
            ok = folder.ok;
            error = folder.error;
        }
        ::setrlimit(RLIMIT_NOFILE, &saved);
        QVERIFY(!ok);
        QCOMPARE(error, QString("Too many open files"));
        QCOMPARE(QDir(scratch.path()).entryList({"*quelvar_temp_nofd*"}, QDir::Dirs | QDir::Hidden),
                 QStringList());
    }
    // TMPDIR through a link to a folder named in bytes that are no text ("tmp" and 0xff): the
    // folder made there is found in place by those bytes, so files are made in it; the text form
    // of its path, U+FFFD in that byte's place, names another folder.
    void baseNamedInNoText()
    {
        const int top =
            ::open(QFile::encodeName(outside.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(top >= 0);
        auto cleanup = qScopeGuard([&] {
            ByteFolders::removeTree(top, "tmp\xff");
            ByteFolders::removeTree(top, "tmp-link");
            ::close(top);
        });
        QCOMPARE(::mkdirat(top, "tmp\xff", 0700), 0);
        QCOMPARE(::symlinkat("tmp\xff", top, "tmp-link"), 0);
        auto restore = temporaryPathAt(outside.filePath("tmp-link"));
        {
            TempConverterOutput output;
            QVERIFY2(output.prepare(), qPrintable(output.errorString()));
            QFile *made = output.createFile("records.sqlite3");
            QVERIFY2(made, qPrintable(output.errorString()));
            delete made;
            QVERIFY(output.finalize());
        }
        const int base = ByteFolders::open(top, "tmp\xff");
        QVERIFY(base >= 0);
        QCOMPARE(ByteFolders::entries(base), QList<QByteArray>());
        ::close(base);
    }

    // A conversion killed (kill -9) once its partial archive is made: the note in its folder
    // leads the next start's sweep back to the partial, whatever bytes the names hold (a newline,
    // a byte that is no UTF-8) and however long the folder's path (one of 4,096 bytes or more,
    // which the system names no more, given from the working folder). Where no absolute path can
    // be noted (such a folder given through ".."), the run is refused before anything is made.
    void partialFoundAgainAfterAKill_data()
    {
        QTest::addColumn<QByteArray>("folder"); // made in the row's own folder
        QTest::addColumn<QByteArray>("given");  // the archive's folder from there; "lnk" leads to it
        QTest::addColumn<QByteArray>("name");   // the archive's name
        QTest::addColumn<QString>("refusal");   // the reason the run is refused; empty when made
        QByteArray deep = QByteArray(200, 'd');
        while (deep.size() < 4200)
            deep += '/' + QByteArray(200, 'd');
        QTest::newRow("a newline in the folder's name")
            << QByteArray("new\nline") << QByteArray("new\nline") << QByteArray("out.tmv4") << QString();
        QTest::newRow("a newline in the archive's name")
            << QByteArray("plain") << QByteArray("plain") << QByteArray("out\nx.tmv4") << QString();
        QTest::newRow("a byte that is no UTF-8 in the folder's name, through a link")
            << QByteArray("data\xff") << QByteArray("lnk") << QByteArray("out.tmv4") << QString();
        QTest::newRow("a path of 4,096 bytes or more") << deep << deep << QByteArray("out.tmv4") << QString();
        QTest::newRow("a path of 4,096 bytes or more, through \"..\"")
            << deep << QByteArray(200, 'd') + "/../" + deep << QByteArray("out.tmv4")
            << QString(
                   "no absolute path that leads to it can be noted, so a partial file written there could "
                   "not be removed after a crash (the system names no folder by a path of 4,096 bytes or "
                   "more: give it by a path without \".\" or \"..\")");
    }
    void partialFoundAgainAfterAKill()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, name);
        QFETCH(QString, refusal);
        const QByteArray row = "killed-" + QByteArray::number(++killedRuns);
        const int top =
            ::open(QFile::encodeName(outside.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(top >= 0 && ::mkdirat(top, row.constData(), 0755) == 0);
        const int start = ByteFolders::open(top, row);
        auto cleanup = qScopeGuard([&] {
            ::close(start);
            ByteFolders::removeTree(top, row);
            ::close(top);
        });
        QVERIFY(start >= 0 && ByteFolders::make(start, folder));
        if (given == "lnk")
            QCOMPARE(::symlinkat(folder.constData(), start, "lnk"), 0);
        int message[2];
        QCOMPARE(::pipe2(message, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // From the row's folder, the archive's path as given there.
            if (::fchdir(start) != 0)
                ::_exit(3);
            OutputArchive *archive = new OutputArchive;
            archive->outPath = QFile::decodeName(given + '/' + name);
            if (archive->prepare())
                ::raise(SIGKILL);
            const QByteArray error = archive->errorString().toUtf8();
            ::_exit(::write(message[1], error.constData(), size_t(error.size())) == error.size() ? 1 : 2);
        }
        ::close(message[1]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QByteArray error;
        char block[4096];
        for (ssize_t got; (got = ::read(message[0], block, sizeof block)) > 0;)
            error.append(block, int(got));
        ::close(message[0]);
        const int reached = ByteFolders::open(start, folder);
        QVERIFY(reached >= 0);
        auto closeReached = qScopeGuard([&] { ::close(reached); });
        if (!refusal.isEmpty()) {
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 1);
            QCOMPARE(QString::fromUtf8(error),
                     "Cannot write to the folder " + QFile::decodeName(given) + ": " + refusal);
            QCOMPARE(ByteFolders::entries(reached), QList<QByteArray>());
            return;
        }
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, error.constData());
        const QList<QByteArray> left = ByteFolders::entries(reached);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().startsWith(name + '.') && left.first().endsWith(".part"));

        const QStringList removed = TempDirectory::RemoveAbandoned({"quelvar_temp_"});
        QCOMPARE(ByteFolders::entries(reached), QList<QByteArray>());
        QCOMPARE(removed.filter(QRegularExpression("\\.part$")).size(), 1);
        QCOMPARE(QDir(scratch.path()).entryList({"*quelvar_temp_*"}, QDir::Dirs | QDir::Hidden),
                 QStringList());
    }
    // A link put inside the conversion's folder is never followed when packing: the archive fails
    // naming it, and nothing of what it leads to is read.
    void linkInTheFolderNotPacked()
    {
        const QString secret = outside.filePath("secret");
        QVERIFY(writeFile(secret, "SECRET"));
        OutputArchive archive;
        archive.outPath = outside.filePath("linked.tmv4");
        QVERIFY(archive.prepare());
        delete archive.createFile("records.sqlite3");
        QVERIFY(QFile::link(secret, archive.getAbsoluteFileName("source.zkt")));
        QVERIFY(!archive.finalize());
        QVERIFY2(archive.errorString().endsWith("/source.zkt: Too many levels of symbolic links"),
                 qPrintable(archive.errorString()));
        QVERIFY(!QFileInfo::exists(archive.outPath));
        QCOMPARE(readFile(secret), QByteArray("SECRET"));
        QVERIFY(QFile::remove(secret));
    }
};

QTEST_GUILESS_MAIN(TestTempFolders)
#include "tst_tempfolders.moc"
