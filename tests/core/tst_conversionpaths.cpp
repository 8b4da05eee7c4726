#include "containerwriter.h"
#include "convertedarchive.h"
#include "dbquery.h"
#include "heldfolder.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "partialfile.h"
#include "quelvar4.h"
#include "quelvarthread.h"
#include "recordlogs.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <quazip/JlCompress.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name of the user 4242 that links are given to, as the system has it (or the number).
QString otherUserName()
{
    const passwd *user = ::getpwuid(4242);
    return user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("4242");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Lays what is no plain file at the path: "pipe", "device" (a character device like /dev/null;
// false where this user may not make one), "device link" (a link to /dev/null), "socket" or
// "folder".
bool layNoFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "pipe")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "device")
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == "device link")
        return QFile::link("/dev/null", path);
    if (kind == "folder")
        return QDir().mkpath(path + "/inside");
    if (kind == "socket") {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        qstrcpy(address.sun_path, name.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    return false;
}

// The entry's kind and identity, not followed: what a replacement would change.
QString entryOf(const QString &path)
{
    struct stat entry;
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2").arg(entry.st_mode & S_IFMT).arg(entry.st_ino);
}

// A file that asks the thread reading it to stop at its first read, and counts the bytes read.
class StoppingFile : public QFile
{
public:
    using QFile::QFile;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 size) override
    {
        QThread::currentThread()->requestInterruption();
        const qint64 read = QFile::readData(data, size);
        if (read > 0)
            bytesRead += read;
        return read;
    }
};

// An input that is changed on the disk, by its path, once it is read again from an earlier place
// (the copy is done and the records are read): cut to half its size, or its records overwritten.
class ChangingInput : public InputLogFile
{
public:
    QString change;
    bool changed = false;

protected:
    qint64 readData(char *data, qint64 size) override
    {
        if (!changed && pos() < lastEnd) {
            changed = true;
            QFile disk(path);
            if (change == "shrunk") {
                disk.resize(lastEnd / 2);
            } else if (disk.open(QIODevice::ReadWrite)) {
                QByteArray bytes = disk.readAll();
                for (int i = 100; i < bytes.size(); ++i)
                    bytes[i] = char(bytes.at(i) ^ 0x5a);
                disk.seek(0);
                disk.write(bytes);
            }
        }
        const qint64 read = InputLogFile::readData(data, size);
        if (read > 0)
            lastEnd = qMax(lastEnd, pos() + read);
        return read;
    }

public:
    QString path;

private:
    qint64 lastEnd = 0;
};

// The tables of a database: each table's rows in their order.
QMap<QString, QList<QVariantList>> tablesOf(const QString &connection)
{
    QMap<QString, QList<QVariantList>> tables;
    const QSqlDatabase db = QSqlDatabase::database(connection);
    for (const QString &table : db.tables()) {
        QSqlQuery query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table), db);
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            tables[table] << row;
        }
    }
    return tables;
}

void removeLaid(const QString &path)
{
    if (!QFile::remove(path))
        QDir(path).removeRecursively();
}

// Opens the writing end of a pipe should a reader still wait on it five seconds on, so that an
// open that would hold for ever ends the test as failed instead; finish() tells whether it had to.
class PipeRelease
{
public:
    explicit PipeRelease(const QString &pipe)
        : m_thread([this, name = QFile::encodeName(pipe)] {
              std::unique_lock<std::mutex> lock(m_lock);
              if (m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; }))
                  return;
              // Succeeds only while a reader waits.
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  m_released = true;
                  ::close(fd);
              }
          })
    {
    }
    ~PipeRelease() { finish(); }
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_finished = true;
        }
        m_done.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};
} // namespace

// The paths a conversion is given: inputs that are no log file, an output that is the input
// itself, long names, an output that is a folder, and a stop while the input is copied. Whatever
// fails leaves the input as it was and nothing of the run behind.
class TestConversionPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QByteArray log;

    QString path(const QString &name) const { return scratch.filePath(name); }
    // Everything in the scratch folder but the named files, and the temporary folders of runs.
    QStringList leftovers(const QStringList &expected) const
    {
        QStringList all =
            QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : expected)
            all.removeAll(name);
        return all + LogConversion::tempFolders();
    }
    static void waitFor(Quelvar4 &facade) { QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000); }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        ContainerWriter writer;
        writer.formatSection("OHM-22", 22, 3);
        log = writer.bytes();
    }

    void cleanup()
    {
        DbQuery::CloseDatabase();
        QFile::remove(path("log.zkt"));
    }

    // Refused at the start, before anything is written; the texts name the rule.
    void refusedAtStart_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a pipe as input") << "pipe.zkt"
                                         << "pipe.tmv4"
                                         << "Error opening input file %1/pipe.zkt is a pipe, not a log file";
        QTest::newRow("a folder as input")
            << "folder.zkt"
            << "folder.tmv4"
            << "Error opening input file %1/folder.zkt is a folder, not a log file";
        QTest::newRow("a device as input")
            << "/dev/null"
            << "null.tmv4"
            << "Error opening input file /dev/null is a device, not a log file";
        QTest::newRow("the same path")
            << "log.zkt"
            << "log.zkt"
            << "Error preparing output file %1/log.zkt\nThe output file is the input "
               "file %1/log.zkt itself";
        QTest::newRow("the same file by another path")
            << "log.zkt"
            << "folder.zkt/../log.zkt"
            << "Error preparing output file %1/folder.zkt/../log.zkt\nThe output file is the input file "
               "%1/log.zkt itself";
        QTest::newRow("the same file through a link") << "log.zkt"
                                                      << "link.tmv4"
                                                      << "Error preparing output file %1/link.tmv4\nThe "
                                                         "output file is the input file %1/log.zkt itself";
        QTest::newRow("the same file by a second name") << "log.zkt"
                                                        << "hard.tmv4"
                                                        << "Error preparing output file %1/hard.tmv4\nThe "
                                                           "output file is the input file %1/log.zkt itself";
        // A folder is called a folder whatever led to it: the user's own link to the root, "..".
        QTest::newRow("an own link to the root as input")
            << "root.zkt"
            << "root.tmv4"
            << "Error opening input file %1/root.zkt is a folder, not a log file";
        QTest::newRow("a folder's parent as input")
            << "folder.zkt/.."
            << "up.tmv4"
            << "Error opening input file %1/folder.zkt/.. is a folder, not a log file";
        QTest::newRow("a folder named with a trailing slash as input")
            << "folder.zkt/"
            << "slash.tmv4"
            << "Error opening input file %1/folder.zkt/ is a folder, not a log file";
    }
    void refusedAtStart()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QVERIFY(writeFile(path("log.zkt"), log));
        QVERIFY(::mkfifo(QFile::encodeName(path("pipe.zkt")).constData(), 0600) == 0);
        QVERIFY(QDir(scratch.path()).mkdir("folder.zkt"));
        QVERIFY(QFile::link(path("log.zkt"), path("link.tmv4")));
        QVERIFY(::link(QFile::encodeName(path("log.zkt")).constData(),
                       QFile::encodeName(path("hard.tmv4")).constData()) == 0);
        QVERIFY(QFile::link("/", path("root.zkt")));
        const QStringList laid{"log.zkt", "pipe.zkt", "folder.zkt", "link.tmv4", "hard.tmv4", "root.zkt"};
        // Removed also when a row fails, so that the next one can lay them again.
        const auto removeLaid = qScopeGuard([&] {
            for (const QString &name : laid)
                QFile::remove(path(name)) || QDir(scratch.path()).rmdir(name);
        });

        Quelvar4 facade(nullptr);
        const QString in = input.startsWith('/') ? input : path(input);
        // Opening a pipe without a writer would wait here for ever.
        QVERIFY(!facade.startConversion(in, path(output)));
        QVERIFY(facade.isFinished());
        QVERIFY(!facade.isOk());
        QCOMPARE(facade.errorString(), expected.arg(scratch.path()));
        QCOMPARE(readFile(path("log.zkt")), log);
        QCOMPARE(leftovers(laid), QStringList());
        QVERIFY(QDir(path("folder.zkt")).isEmpty());
    }

    // An input exchanged, just before it is opened, for a pipe without a writer or for a link to
    // a log: refused at once with what it is (the open never waits on the pipe) and no link is
    // followed.
    void exchangedBeforeOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a pipe") << "pipe"
                                << "Error opening input file %1 is a pipe, not a log file";
        QTest::newRow("another user's link to a log")
            << "link"
            << "Error opening input file %1 is a symbolic link of the user %3 that leads to %2; only links "
               "of your own or of root are followed";
    }
    void exchangedBeforeOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        if (kind == "link" && ::getuid() != 0)
            QSKIP("a link of another user takes root to make");
        QVERIFY(writeFile(path("log.zkt"), log));
        const QString input = path("exchanged.zkt");
        QVERIFY(writeFile(input, log));
        bool exchanged = false;
        InputLogFile::SetOpenHook([&](const QString &name) {
            exchanged = name == input && QFile::remove(name) &&
                        (kind == "pipe" ? ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0
                                        : QFile::link(path("log.zkt"), name) &&
                                              ::lchown(QFile::encodeName(name).constData(), 4242, 4242) == 0);
        });
        const auto unhook = qScopeGuard([&] {
            InputLogFile::SetOpenHook(nullptr);
            QFile::remove(input);
        });

        PipeRelease release(input);
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(input, path("exchanged.tmv4"));
        QVERIFY(!release.finish());
        QVERIFY(exchanged);
        QVERIFY(!started);
        QCOMPARE(facade.errorString(), expected.arg(input, path("log.zkt"), otherUserName()));
        QCOMPARE(readFile(path("log.zkt")), log);
        QCOMPARE(leftovers({"log.zkt", "exchanged.zkt"}), QStringList());
    }

    // A link the user chose is followed when it is this user's or root's, each link of a chain
    // judged by its own owner; the archive goes beside the name given, not beside the log. A
    // link of another user, anywhere in the chain, could lead anywhere they like: refused, with
    // whose link it is and where it leads.
    void linksTheUserChose_data()
    {
        QTest::addColumn<QString>("chain"); // owners of the links, from the name given on
        QTest::addColumn<bool>("followed");
        QTest::newRow("own link") << "own" << true;
        QTest::newRow("root's link") << "root" << true;
        QTest::newRow("own link to root's link") << "own root" << true;
        QTest::newRow("another user's link") << "other" << false;
        QTest::newRow("own link to another user's link") << "own other" << false;
    }
    void linksTheUserChose()
    {
        QFETCH(QString, chain);
        QFETCH(bool, followed);
        if (::getuid() != 0 && (chain.contains("root") || chain.contains("other")))
            QSKIP("a link of root or of another user takes root to make");
        const QString logs = path("logs");
        const QString srv = path("srv");
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(srv));
        auto cleanup = qScopeGuard([&] {
            QDir(logs).removeRecursively();
            QDir(srv).removeRecursively();
        });
        const QString real = srv + "/crane-17.zkt";
        QVERIFY(writeFile(real, log));
        // The links, the last one leading to the log; a link of another user lies in their folder.
        const QStringList owners = chain.split(' ');
        QString next = real;
        QString refusedLink;
        for (int i = owners.size() - 1; i >= 0; --i) {
            const QString link = i == 0 ? logs + "/latest.zkt" : srv + QStringLiteral("/hop%1.zkt").arg(i);
            QVERIFY(QFile::link(next, link));
            const uid_t owner = owners.at(i) == "other" ? 4242 : owners.at(i) == "root" ? 0 : ::getuid();
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), owner, gid_t(-1)), 0);
            if (owners.at(i) == "other")
                refusedLink =
                    link + " is a symbolic link of the user " + otherUserName() + " that leads to " + next;
            next = link;
        }
        const QString given = logs + "/latest.zkt";
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(given, given + ".tmv4");
        if (!followed) {
            QVERIFY(!started);
            QCOMPARE(facade.errorString(), "Error opening input file " + refusedLink +
                                               "; only links of your own or of root are followed");
            QCOMPARE(QDir(logs).entryList(QDir::Files | QDir::System | QDir::Hidden),
                     QStringList{"latest.zkt"});
            return;
        }
        QVERIFY2(started, qPrintable(facade.errorString()));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        QCOMPARE(readFile(real), log);
        // Beside the name given; nothing beside the log itself.
        QVERIFY(readFile(given + ".tmv4").startsWith("PK"));
        QVERIFY(!QFileInfo::exists(real + ".tmv4"));
        QVERIFY(QFileInfo(given).isSymLink());
    }

    // The partial archive beside the target fits wherever the target's own name does.
    void longTargetName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("241 bytes") << QString(236, 'a') + ".tmv4";
        QTest::newRow("242 bytes") << QString(237, 'b') + ".tmv4";
        QTest::newRow("250 bytes") << QString(245, 'c') + ".tmv4";
        QTest::newRow("255 bytes") << QString(250, 'd') + ".tmv4";
        // Two bytes a letter: never cut inside one.
        QTest::newRow("250 bytes of Cyrillic") << QString(122, QChar(0x0416)) + "x.tmv4";
    }
    void longTargetName()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        QVERIFY(writeFile(path("log.zkt"), log));
        Quelvar4 facade(nullptr);
        QVERIFY2(facade.startConversion(path("log.zkt"), path(name)), qPrintable(facade.errorString()));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        QStringList entries = JlCompress::getFileList(path(name));
        entries.sort();
        QCOMPARE(entries, (QStringList{"records.sqlite3", "source.zkt"}));
        QCOMPARE(leftovers({"log.zkt", name}), QStringList());
        QVERIFY(QFile::remove(path(name)));
    }

    // A target that is there and is no plain file is refused before anything is written, and
    // stays as it was; the text names what it is.
    void targetIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        QTest::newRow("a pipe") << "pipe"
                                << "a pipe";
        QTest::newRow("a character device") << "device"
                                            << "a device";
        QTest::newRow("a link to a device") << "device link"
                                            << "a device";
        QTest::newRow("a socket") << "socket"
                                  << "a socket";
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
    }
    void targetIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QVERIFY(writeFile(path("log.zkt"), log));
        const QString target = path("taken.tmv4");
        if (!layNoFile(kind, target)) {
            if (kind == "device")
                QSKIP("this user may not make a device");
            QFAIL("cannot lay the target");
        }
        const auto removeTarget = qScopeGuard([&] { removeLaid(target); });
        const QString before = entryOf(target);

        Quelvar4 facade(nullptr);
        QVERIFY(!facade.startConversion(path("log.zkt"), target));
        QVERIFY(facade.isFinished());
        QVERIFY(!facade.isOk());
        QCOMPARE(
            facade.errorString(),
            QStringLiteral("Error preparing output file %1\nThe output file %1 is %2").arg(target, what));
        QCOMPARE(entryOf(target), before);
        QCOMPARE(leftovers({"log.zkt", "taken.tmv4"}), QStringList());
    }

    // The archive is complete, but what took the target's place meanwhile is not replaced.
    void targetTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
        QTest::newRow("a pipe") << "pipe"
                                << "a pipe";
    }
    void targetTakenMeanwhile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QVERIFY(writeFile(path("log.zkt"), log));
        const QString target = path("taken.tmv4");
        InputLogFile input;
        input.setFileName(path("log.zkt"));
        QVERIFY(input.open());
        OutputArchive archive;
        archive.outPath = target;
        QVERIFY(archive.prepare());
        QVERIFY(layNoFile(kind, target));
        const auto removeTarget = qScopeGuard([&] { removeLaid(target); });
        const QString before = entryOf(target);

        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.start();
        QVERIFY(worker.wait(120000));
        QCOMPARE(worker.error,
                 QStringLiteral("Output archive creation fault\nThe output file %1 is %2").arg(target, what));
        QCOMPARE(entryOf(target), before);
        DbQuery::CloseDatabase();
        QCOMPARE(leftovers({"log.zkt", "taken.tmv4"}), QStringList());
    }

    // The archive's copy of the log is the file checked at the start, as large as it was then:
    // not a file put under its name meanwhile, nor what was added to it since.
    void sourceIsTheCheckedFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced under its name") << "replaced";
        QTest::newRow("grown") << "grown";
    }
    void sourceIsTheCheckedFile()
    {
        QFETCH(QString, change);
        QVERIFY(writeFile(path("log.zkt"), log));
        InputLogFile input;
        input.setFileName(path("log.zkt"));
        QVERIFY(input.open());
        const qint64 size = input.size();
        if (change == "replaced") {
            QVERIFY(writeFile(path("other.zkt"), "another file"));
            QVERIFY(::rename(QFile::encodeName(path("other.zkt")).constData(),
                             QFile::encodeName(path("log.zkt")).constData()) == 0);
        } else {
            QFile grown(path("log.zkt"));
            QVERIFY(grown.open(QIODevice::Append));
            QVERIFY(grown.write(QByteArray(100000, 'g')) == 100000);
        }
        const QString target = path("source.tmv4");
        OutputArchive archive;
        archive.outPath = target;
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.source = &input;
        worker.sourceSize = size;
        worker.start();
        QVERIFY(worker.wait(120000));
        DbQuery::CloseDatabase();
        QVERIFY2(worker.error.isNull(), qPrintable(worker.error));
        const QString unpacked = path("source-unpacked");
        QVERIFY(!JlCompress::extractFile(target, "source.zkt", unpacked).isEmpty());
        QCOMPARE(readFile(unpacked), log);
        QCOMPARE(leftovers({"log.zkt", "source.tmv4", "source-unpacked"}), QStringList());
        QVERIFY(QFile::remove(target));
        QVERIFY(QFile::remove(unpacked));
    }

    // A stop that comes while a block is read ends the copy there: the first block is all that is
    // read of a large input, and no partial copy stays.
    void copyStopsAtTheNextBlock()
    {
        const QString input = path("large.zkt");
        QFile large(input);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(qint64(512) << 20));
        large.close();
        const auto removeInput = qScopeGuard([&] { QFile::remove(input); });

        StoppingFile source(input);
        QVERIFY(source.open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());
        bool copied = true;
        QThread *thread =
            QThread::create([&] { copied = output.copyFile(source, source.size(), "source.zkt"); });
        thread->start();
        QVERIFY(thread->wait(120000));
        delete thread;
        QVERIFY(!copied);
        QCOMPARE(output.errorString(), QString());
        QVERIFY2(source.bytesRead <= (qint64(1) << 20), qPrintable(QString::number(source.bytesRead)));
        QVERIFY(!QFileInfo::exists(output.getAbsoluteFileName("source.zkt")));
        output.finalize();
    }

    // A stop asked for as soon as the worker runs ends the copy of a large input at the next block:
    // an input that is no log would otherwise fail with "format not found" once copied.
    void stopWhileTheInputIsCopied()
    {
        const QString input = path("large.zkt");
        QFile large(input);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(qint64(512) << 20));
        large.close();
        QVERIFY(writeFile(path("large.tmv4"), "older archive"));

        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(input, path("large.tmv4")));
        facade.thread->requestInterruption();
        waitFor(facade);
        QVERIFY(!facade.isOk());
        QCOMPARE(facade.errorString(), QStringLiteral("Conversion stopped"));
        QVERIFY(!facade.converter->CurrentFormat());
        QCOMPARE(readFile(path("large.tmv4")), QByteArray("older archive"));
        QVERIFY2(leftovers({"large.zkt", "large.tmv4"}).isEmpty(),
                 qPrintable(leftovers({"large.zkt", "large.tmv4"}).join(", ")));
        QFile::remove(input);
        QFile::remove(path("large.tmv4"));
    }
    // The input changes while it converts (cut short, or its records overwritten, once the copy
    // is done): the tables are those of the bytes the archive keeps as source.zkt, converted
    // again, never of the changed file.
    void tablesComeFromTheKeptSource_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("shrunk") << "shrunk";
        QTest::newRow("overwritten") << "overwritten";
    }
    void tablesComeFromTheKeptSource()
    {
        QFETCH(QString, change);
        const QByteArray original = RecordLogs::repeated99(2000);
        QVERIFY(writeFile(path("changing.zkt"), original));
        ChangingInput input;
        input.change = change;
        input.path = path("changing.zkt");
        input.setFileName(input.path);
        QVERIFY(input.open());
        const QString target = path("changing.tmv4");
        OutputArchive archive;
        archive.outPath = target;
        QVERIFY(archive.prepare());
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.source = &input;
        worker.sourceSize = input.size();
        worker.start();
        QVERIFY(worker.wait(120000));
        DbQuery::CloseDatabase();
        QVERIFY(input.changed);
        QVERIFY2(worker.error.isNull(), qPrintable(worker.error));

        const QString unpacked = path("changing-unpacked");
        QVERIFY(!JlCompress::extractDir(target, unpacked).isEmpty());
        const auto removeUnpacked = qScopeGuard([&] {
            QDir(unpacked).removeRecursively();
            QFile::remove(target);
            QFile::remove(path("changing.zkt"));
            QFile::remove(path("again.tmv4"));
        });
        QCOMPARE(readFile(unpacked + "/source.zkt"), original);
        QVERIFY(readFile(path("changing.zkt")) != original);

        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(unpacked + "/source.zkt", path("again.tmv4")));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        const QString againUnpacked = unpacked + "/again";
        QVERIFY(!JlCompress::extractDir(path("again.tmv4"), againUnpacked).isEmpty());

        QMap<QString, QList<QVariantList>> archived;
        QMap<QString, QList<QVariantList>> again;
        {
            QSqlDatabase a = QSqlDatabase::addDatabase("QSQLITE", "archived");
            a.setDatabaseName(unpacked + "/records.sqlite3");
            QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "again");
            b.setDatabaseName(againUnpacked + "/records.sqlite3");
            QVERIFY(a.open() && b.open());
            archived = tablesOf("archived");
            again = tablesOf("again");
        }
        QSqlDatabase::removeDatabase("archived");
        QSqlDatabase::removeDatabase("again");
        QVERIFY(archived.contains("tpchr"));
        QCOMPARE(archived["tpchr"].size(), 2000);
        QCOMPARE(archived.keys(), again.keys());
        for (const QString &table : again.keys())
            QVERIFY2(archived.value(table) == again.value(table), qPrintable(table));
    }

    // A link to another file, or another file, put at the partial archive's name once it is made:
    // nothing is written through it, the run fails saying why, and the entry put there stays.
    void plantedAtThePartialArchive_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link") << true;
        QTest::newRow("another file") << false;
    }
    void plantedAtThePartialArchive()
    {
        QFETCH(bool, link);
        QVERIFY(writeFile(path("victim"), "VICTIM"));
        const QString target = path("planted.tmv4");
        OutputArchive archive;
        archive.outPath = target;
        QVERIFY(archive.prepare());
        const QString part = archive.partial->path();
        QVERIFY(QFileInfo::exists(part));
        delete archive.createFile("records.sqlite3");
        QVERIFY(QFile::remove(part));
        if (link)
            QVERIFY(QFile::link(path("victim"), part));
        else
            QVERIFY(writeFile(part, "OTHER"));
        QVERIFY(!archive.finalize());
        QCOMPARE(archive.errorString(),
                 QStringLiteral("The partial file %1 was moved or replaced").arg(part));
        QCOMPARE(readFile(path("victim")), QByteArray("VICTIM"));
        QVERIFY(!QFileInfo::exists(target));
        if (link)
            QCOMPARE(QFileInfo(part).symLinkTarget(), path("victim"));
        else
            QCOMPARE(readFile(part), QByteArray("OTHER"));
        QCOMPARE(leftovers({"victim", QFileInfo(part).fileName()}), QStringList());
        QFile::remove(part);
        QFile::remove(path("victim"));
    }

    // Another user exchanges the partial archive's name with an entry of theirs in the moment
    // between the last check and the rename: the run fails and says where the archive went; the
    // target holds what it held (an older archive, or nothing), and their entry is theirs again.
    void exchangedJustBeforeTheRename_data()
    {
        QTest::addColumn<bool>("older");
        QTest::addColumn<bool>("link");
        for (const bool older : {false, true}) {
            QTest::addRow("%s, a link", older ? "older archive" : "no archive") << older << true;
            QTest::addRow("%s, another file", older ? "older archive" : "no archive") << older << false;
        }
    }
    void exchangedJustBeforeTheRename()
    {
        QFETCH(bool, older);
        QFETCH(bool, link);
        QVERIFY(writeFile(path("victim"), "VICTIM"));
        const QString target = path("exchanged.tmv4");
        const QString theirs = path("theirs");
        if (older)
            QVERIFY(writeFile(target, "older archive"));
        if (link)
            QVERIFY(QFile::link(path("victim"), theirs));
        else
            QVERIFY(writeFile(theirs, "OTHER"));
        OutputArchive archive;
        archive.outPath = target;
        QVERIFY(archive.prepare());
        const QString part = archive.partial->path();
        delete archive.createFile("records.sqlite3");
        int exchanges = 0;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &from, const QByteArray &) {
            if (QFile::decodeName(from) == QFileInfo(part).fileName() && ++exchanges == 1)
                QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(part).constData(), AT_FDCWD,
                                     QFile::encodeName(theirs).constData(), RENAME_EXCHANGE),
                         0);
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });
        QVERIFY(!archive.finalize());
        QCOMPARE(exchanges, 1);
        QCOMPARE(archive.errorString(),
                 QStringLiteral("The partial file %1 was replaced as it was moved onto "
                                "%2; what was written is now %3")
                     .arg(part, target, theirs));
        QCOMPARE(readFile(path("victim")), QByteArray("VICTIM"));
        if (older)
            QCOMPARE(readFile(target), QByteArray("older archive"));
        else
            QVERIFY(!QFileInfo::exists(target) && !QFileInfo(target).isSymLink());
        // Their entry is back under the name it was swapped in at; the archive lies where theirs was.
        if (link)
            QCOMPARE(QFileInfo(part).symLinkTarget(), path("victim"));
        else
            QCOMPARE(readFile(part), QByteArray("OTHER"));
        QVERIFY(readFile(theirs).startsWith("PK"));
        const QStringList expected =
            older ? QStringList{"exchanged.tmv4", "theirs", "victim", QFileInfo(part).fileName()}
                  : QStringList{"theirs", "victim", QFileInfo(part).fileName()};
        QCOMPARE(leftovers(expected), QStringList());
        for (const QString &name : expected)
            QFile::remove(path(name));
    }

    // Another user's link to a folder, on the way to the log, to the archive or to the temporary
    // folders, could lead root's conversion into any folder they choose: refused wherever it
    // stands, also inside the target of a link of root's, with whose link it is and where it
    // leads. Nothing is written in the folder it leads to.
    void anotherUsersFolderLinkOnTheWay_data()
    {
        QTest::addColumn<QString>("target"); // "log", "archive" or "TMPDIR"
        QTest::addColumn<bool>("throughRootsLink");
        for (const char *target : {"log", "archive", "TMPDIR"}) {
            QTest::addRow("%s, their link", target) << target << false;
            QTest::addRow("%s, root's link through their link", target) << target << true;
        }
    }
    void anotherUsersFolderLinkOnTheWay()
    {
        QFETCH(QString, target);
        QFETCH(bool, throughRootsLink);
        if (::getuid() != 0)
            QSKIP("a link of another user takes root to make");
        const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        // Q is theirs, R is root's own closed folder with root's private log.
        const QString theirs = path("their-" + tag);
        const QString rootOnly = path("root-only-" + tag);
        QVERIFY(QDir().mkpath(theirs) && QDir().mkpath(rootOnly + "/tmp"));
        auto cleanup = qScopeGuard([&] {
            QDir(theirs).removeRecursively();
            QDir(rootOnly).removeRecursively();
            QFile::remove(path("root-link-" + tag));
        });
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(rootOnly + "/tmp").constData(), 0700), 0);
        QVERIFY(writeFile(rootOnly + "/real.zkt", log));
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 4242, 4242), 0);
        const QString link = theirs + "/d";
        QVERIFY(QFile::link(rootOnly, link));
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 4242, 4242), 0);
        QString way = link;
        if (throughRootsLink) {
            way = path("root-link-" + tag);
            QVERIFY(QFile::link(link, way));
        }
        const QString refused = link + " is a symbolic link of the user " + otherUserName() +
                                " that leads to " + rootOnly +
                                "; only links of your own or of root are followed";
        QVERIFY(writeFile(path("log.zkt"), log));
        QString input = path("log.zkt");
        QString output = path("log.tmv4");
        QString expected;
        QByteArray previous = qgetenv("TMPDIR");
        auto restore = qScopeGuard([&] { qputenv("TMPDIR", previous); });
        if (target == "log") {
            input = way + "/real.zkt";
            output = input + ".tmv4";
            expected = "Error opening input file " + refused;
        } else if (target == "archive") {
            output = way + "/out.tmv4";
            expected = "Error preparing output file " + output + "\nCannot write to the folder " + way +
                       ": " + refused;
        } else {
            qputenv("TMPDIR", QFile::encodeName(way + "/tmp"));
            // Their folder is where the link lies: the stricter rule of temporary folders names it
            // first, as the path given has it and where it is.
            const QString named = throughRootsLink ? way + " (at " + theirs + ")" : theirs;
            expected = "Error preparing output file " + output + "\nCannot write to the folder " + way +
                       "/tmp: the folder " + named + " on its way: it belongs to another user";
        }
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(input, output);
        if (started)
            waitFor(facade);
        QVERIFY(!started);
        QCOMPARE(facade.errorString(), expected);
        QCOMPARE(QDir(rootOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"real.zkt", "tmp"}));
        QCOMPARE(QDir(rootOnly + "/tmp").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The log's folder is held once, by the walk that opened the log: a folder on the way swapped
    // for another after that (once the input is open, once the temporary folder is made, or
    // right before the publish) changes nothing. The archive is made, published, found and
    // renamed after the device in the folder held; nothing lands in the folder swapped in.
    void folderSwappedAfterTheWalk_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("once the input is open") << "input";
        QTest::newRow("once the temporary folder is made") << "temporary folder";
        QTest::newRow("right before the publish") << "publish";
    }
    void folderSwappedAfterTheWalk()
    {
        QFETCH(QString, when);
        const QString tag = QString(when).replace(' ', '-');
        const QString logs = path("logs-" + tag);
        const QString other = path("other-" + tag);
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(other));
        auto cleanup = qScopeGuard([&] {
            QDir(logs).removeRecursively();
            QDir(other).removeRecursively();
        });
        QVERIFY(writeFile(logs + "/real.zkt", log));
        QVERIFY(writeFile(other + "/marker", "theirs"));
        int swaps = 0;
        const auto swap = [&] {
            if (++swaps == 1)
                QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(logs).constData(), AT_FDCWD,
                                     QFile::encodeName(other).constData(), RENAME_EXCHANGE),
                         0);
        };
        if (when == "input")
            Quelvar4::setAfterInputOpen(swap);
        else if (when == "temporary folder")
            TempDirectory::setAfterBaseCheck(swap);
        else
            HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &, const QByteArray &to) {
                if (to == "real.zkt.tmv4")
                    swap();
            });
        auto unhook = qScopeGuard([] {
            Quelvar4::setAfterInputOpen(nullptr);
            TempDirectory::setAfterBaseCheck(nullptr);
            HeldFolder::setBeforePublish(nullptr);
        });
        Quelvar4 facade(nullptr);
        const QString given = logs + "/real.zkt";
        QVERIFY2(facade.startConversion(given, given + ".tmv4"), qPrintable(facade.errorString()));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        QCOMPARE(swaps, 1);
        // The log's own folder now has the other name; the one swapped in got nothing.
        QCOMPARE(QDir(logs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"marker"});
        QVERIFY(readFile(other + "/real.zkt.tmv4").startsWith("PK"));
        ConvertedArchive converted(facade.archive->folder, "real.zkt.tmv4", facade.archive->written);
        QVERIFY2(converted.isOpen(), qPrintable(converted.errorString()));
        QCOMPARE(converted.rename("K.tmv4"), ConvertedArchive::Renamed);
        QVERIFY(readFile(other + "/K.tmv4").startsWith("PK"));
        QCOMPARE(QDir(logs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"marker"});
    }

    // The archive's folder is walked once: where that walk finds nothing, the run is refused with
    // its reason, and a folder that appears afterwards under those words (here the log's own,
    // renamed there) is never walked to again, so the archive never replaces the log.
    void folderAppearingAfterAFailedWalk()
    {
        const QString q = path("appearing");
        QVERIFY(QDir().mkpath(q + "/A"));
        auto cleanup = qScopeGuard([&] { QDir(q).removeRecursively(); });
        QVERIFY(writeFile(q + "/A/log.zkt", log));
        int renames = 0;
        Quelvar4::setAfterInputOpen([&] {
            ++renames;
            QCOMPARE(
                ::rename(QFile::encodeName(q + "/A").constData(), QFile::encodeName(q + "/B").constData()),
                0);
        });
        auto unhook = qScopeGuard([] { Quelvar4::setAfterInputOpen(nullptr); });
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(q + "/A/log.zkt", q + "/B/log.zkt");
        if (started)
            waitFor(facade);
        // The log, wherever it is now, is as it was.
        const QString folder = QDir(q).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        QCOMPARE(readFile(q + "/" + folder + "/log.zkt"), log);
        QVERIFY(!started);
        QCOMPARE(renames, 0);
        QCOMPARE(facade.errorString(), "Error preparing output file " + q +
                                           "/B/log.zkt\nCannot write to the folder " + q +
                                           "/B: No such file or directory");
        QCOMPARE(QDir(q + "/A").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"log.zkt"});
        QCOMPARE(LogConversion::tempFolders(), QStringList());
    }

    // An archive's folder named in other words is the log's own folder when its walk reached that
    // very folder (device and inode), here the same folder seen through a bind mount: the archive
    // is made in the folder the log's walk held, and named where the log is.
    void archiveFolderInOtherWordsIsTheLogsFolder()
    {
        if (::getuid() != 0)
            QSKIP("a bind mount takes root");
        const QString logs = path("bound-logs");
        const QString seen = path("bound-seen");
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(seen));
        if (::mount(QFile::encodeName(logs).constData(), QFile::encodeName(seen).constData(), nullptr,
                    MS_BIND, nullptr) != 0)
            QSKIP("bind mounts are not allowed here");
        auto cleanup = qScopeGuard([&] {
            ::umount2(QFile::encodeName(seen).constData(), MNT_DETACH);
            QDir(logs).removeRecursively();
            QDir(seen).removeRecursively();
        });
        QVERIFY(writeFile(logs + "/log.zkt", log));
        Quelvar4 facade(nullptr);
        QVERIFY2(facade.startConversion(logs + "/log.zkt", seen + "/log.zkt.tmv4"),
                 qPrintable(facade.errorString()));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        QVERIFY(readFile(logs + "/log.zkt.tmv4").startsWith("PK"));
        QCOMPARE(facade.archive->folder.path(), logs);
        QCOMPARE(facade.archive->publishedPath(), logs + "/log.zkt.tmv4");
    }

    // The archive holds the log: it is made no more readable than the log is, as gzip keeps a
    // file's mode (the umask applied too), and an earlier archive the renaming keeps as "_old"
    // loses what the new one does not allow.
    void archiveKeepsTheLogsMode_data()
    {
        QTest::addColumn<int>("logMode");
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("archiveMode");
        QTest::addColumn<int>("earlierMode"); // of the earlier archive that becomes "_old"
        QTest::addColumn<int>("oldMode");
        QTest::newRow("0600 log") << 0600 << 022 << 0600 << 0644 << 0600;
        QTest::newRow("0644 log") << 0644 << 022 << 0644 << 0644 << 0644;
        QTest::newRow("0640 log, umask 027") << 0640 << 027 << 0640 << 0644 << 0640;
        QTest::newRow("0666 log, umask 022") << 0666 << 022 << 0644 << 0644 << 0644;
        QTest::newRow("0644 log, umask 077") << 0644 << 077 << 0600 << 0644 << 0600;
        // The earlier archive stays as closed as it was: never given the new one's wider mode.
        QTest::newRow("0644 log, earlier archive 0600") << 0644 << 022 << 0644 << 0600 << 0600;
        QTest::newRow("0664 log, umask 002, earlier archive 0640") << 0664 << 002 << 0664 << 0640 << 0640;
    }
    void archiveKeepsTheLogsMode()
    {
        QFETCH(int, logMode);
        QFETCH(int, umask);
        QFETCH(int, archiveMode);
        QFETCH(int, earlierMode);
        QFETCH(int, oldMode);
        const QString folder = path("modes");
        QVERIFY(QDir().mkpath(folder));
        auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QVERIFY(writeFile(folder + "/real.zkt", log));
        QCOMPARE(::chmod(QFile::encodeName(folder + "/real.zkt").constData(), mode_t(logMode)), 0);
        QVERIFY(writeFile(folder + "/K.tmv4", "earlier archive"));
        QCOMPARE(::chmod(QFile::encodeName(folder + "/K.tmv4").constData(), mode_t(earlierMode)), 0);
        const mode_t previous = ::umask(mode_t(umask));
        auto restore = qScopeGuard([previous] { ::umask(previous); });
        Quelvar4 facade(nullptr);
        QVERIFY2(facade.startConversion(folder + "/real.zkt", folder + "/real.zkt.tmv4"),
                 qPrintable(facade.errorString()));
        waitFor(facade);
        QVERIFY2(facade.isOk(), qPrintable(facade.errorString()));
        const auto modeOf = [](const QString &file) {
            struct stat info;
            return ::lstat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
        };
        QCOMPARE(modeOf(folder + "/real.zkt.tmv4"), archiveMode);
        ConvertedArchive converted(facade.archive->folder, "real.zkt.tmv4", facade.archive->written);
        QCOMPARE(converted.rename("K.tmv4"), ConvertedArchive::Renamed);
        QCOMPARE(modeOf(folder + "/K.tmv4"), archiveMode);
        QCOMPARE(readFile(folder + "/K_old.tmv4"), QByteArray("earlier archive"));
        QCOMPARE(modeOf(folder + "/K_old.tmv4"), oldMode);
    }
};

QTEST_GUILESS_MAIN(TestConversionPaths)
#include "tst_conversionpaths.moc"
