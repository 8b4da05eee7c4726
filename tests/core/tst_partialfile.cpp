#include "partialfile.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// A partial file is noted before it exists, made exclusively and written only through the handle
// of its creation; a link or another file put at its name is never written through, published or
// removed.

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QStringList noteLines(const TempDirectory &folder)
{
    const QByteArray text = readFile(folder.dir.filePath(TempDirectory::PartialFilesNote));
    // Each path ended by a NUL byte.
    QStringList lines;
    for (const QByteArray &line : text.split('\0')) {
        if (!line.isEmpty())
            lines << QFile::decodeName(line);
    }
    return lines;
}

} // namespace

class TestPartialFile : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QTemporaryDir outside;

    // Puts a link to the victim, or a file of its own, at the path, in one step over whatever is
    // there.
    bool plant(const QString &path, const QString &kind)
    {
        const QString laid = outside.filePath("laid");
        QFile::remove(laid);
        if (kind == "link") {
            if (::symlink(QFile::encodeName(outside.filePath("victim")).constData(),
                          QFile::encodeName(laid).constData()) != 0)
                return false;
        } else if (!writeFile(laid, "OTHER")) {
            return false;
        }
        return ::rename(QFile::encodeName(laid).constData(), QFile::encodeName(path).constData()) == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        QVERIFY(outside.isValid());
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    }

    void init() { QVERIFY(writeFile(outside.filePath("victim"), "VICTIM")); }

    // A link to another file, or another file, put at the partial name before the file is made,
    // once it is made, or once it is written and about to be published.
    void plantedAtThePartialName_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kind");
        for (const char *step : {"before creation", "after creation", "before the rename"}) {
            for (const char *kind : {"link", "file"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(step, kind))) << step << kind;
        }
    }
    void plantedAtThePartialName()
    {
        QFETCH(QString, step);
        QFETCH(QString, kind);
        QTemporaryDir folder(scratch.filePath("out_XXXXXX"));
        const QString target = folder.filePath("log.tmv4");
        TempDirectory note("quelvar_temp_partial");
        QVERIFY(note.ok);

        QString planted;
        {
            PartialFile part(target);
            if (step == "before creation") {
                part.beforeCreation = [&](const QString &path) {
                    if (planted.isEmpty() && plant(path, kind))
                        planted = path;
                };
            }
            QVERIFY2(part.create(note), qPrintable(part.errorString()));
            if (step == "after creation") {
                QVERIFY(plant(part.path(), kind));
                planted = part.path();
            }
            QCOMPARE(part.device()->write("OWN"), qint64(3));
            if (step == "before the rename") {
                QVERIFY(plant(part.path(), kind));
                planted = part.path();
            }
            QVERIFY(!planted.isEmpty());
            QCOMPARE(noteLines(note), QStringList{part.path()});

            const bool published = part.publish();
            if (step == "before creation") {
                // Made under another name, and only that is published.
                QVERIFY2(published, qPrintable(part.errorString()));
                QVERIFY(part.path() != planted);
                QCOMPARE(readFile(target), QByteArray("OWN"));
                QVERIFY(!QFileInfo(target).isSymLink());
            } else {
                QVERIFY(!published);
                QVERIFY2(part.errorString().contains("was moved or replaced"),
                         qPrintable(part.errorString()));
                QVERIFY(!QFileInfo::exists(target) && !QFileInfo(target).isSymLink());
            }
        }
        // Nothing written through the link, and what was planted stays where it was put.
        QCOMPARE(readFile(outside.filePath("victim")), QByteArray("VICTIM"));
        const QFileInfo left(planted);
        if (kind == "link")
            QCOMPARE(left.symLinkTarget(), outside.filePath("victim"));
        else
            QCOMPARE(readFile(planted), QByteArray("OTHER"));
        // Of the partial names only the planted entry is left.
        QStringList expected{QFileInfo(planted).fileName()};
        if (step == "before creation")
            expected << "log.tmv4";
        expected.sort();
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            expected);
    }

    // The name is in the note before the file exists, and the file is the user's, with the
    // permissions of any file it makes.
    void notedBeforeCreation()
    {
        QTemporaryDir folder(scratch.filePath("out_XXXXXX"));
        const QString target = folder.filePath("report.pdf");
        TempDirectory note("tessaron_temp_partial");
        QVERIFY(note.ok);
        QVERIFY(note.notePartialFiles({QFile::encodeName(folder.filePath("other.html.0123abcd.part"))}));
        const mode_t previous = ::umask(022);
        PartialFile part(target);
        QStringList seen;
        bool existed = true;
        part.beforeCreation = [&](const QString &path) {
            seen = noteLines(note);
            existed = QFileInfo::exists(path);
        };
        QVERIFY(part.create(note));
        ::umask(previous);
        QVERIFY(HeldFolder::IsPartialFileName(QFile::encodeName(QFileInfo(part.path()).fileName())));
        QVERIFY(part.path().startsWith(target + "."));
        QCOMPARE(seen, QStringList({folder.filePath("other.html.0123abcd.part"), part.path()}));
        QVERIFY(!existed);
        QCOMPARE(QFileInfo(part.path()).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QVERIFY(part.discard());
        QVERIFY(!QFileInfo::exists(part.path()));
    }

    // The target's folder removed once it is held: nothing is noted or made, and the message names
    // the folder as it was given, not as the system names a removed one ("… (deleted)").
    void folderRemovedOnceHeld()
    {
        const QString folder = scratch.filePath("removed-once-held");
        QVERIFY(QDir().mkpath(folder));
        TempDirectory note("quelvar_temp_removed");
        QVERIFY(note.ok);
        PartialFile part(folder + "/log.tmv4");
        QVERIFY(part.claim());
        QVERIFY(QDir().rmdir(folder));
        QVERIFY(!part.create(note));
        QCOMPARE(part.errorString(), "Cannot write to the folder " + folder + ": No such file or directory");
        QVERIFY(!QFileInfo::exists(note.dir.filePath(TempDirectory::PartialFilesNote)));
        QVERIFY(!part.isOpen());
    }

    // A note that cannot be written fails the creation: no file is made.
    void failedNoteFailsTheCreation()
    {
        QTemporaryDir folder(scratch.filePath("out_XXXXXX"));
        TempDirectory note("quelvar_temp_unwritable");
        QVERIFY(note.ok);
        // A folder in the note's place takes no text.
        QVERIFY(QDir(note.dir).mkdir(TempDirectory::PartialFilesNote));
        PartialFile part(folder.filePath("log.tmv4"));
        QVERIFY(!part.create(note));
        QVERIFY(part.errorString().contains("could not be noted"));
        QVERIFY(!part.isOpen());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(QDir(note.dir).rmdir(TempDirectory::PartialFilesNote));
    }

    // A target name that is the folder itself ("out/", "out/.", "out/..") names no file in it:
    // refused as a folder, nothing noted and nothing made.
    void folderNamesAreNoTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void folderNamesAreNoTarget()
    {
        QFETCH(QString, name);
        QTemporaryDir parent(scratch.filePath("parent_XXXXXX"));
        QVERIFY(QDir(parent.path()).mkdir("out"));
        const QString folder = parent.filePath("out");
        TempDirectory note("quelvar_temp_folder_names");
        QVERIFY(note.ok);
        PartialFile part(HeldFolder::Walk(folder, nullptr), name);
        QVERIFY(!part.create(note));
        QCOMPARE(part.errorString(), "The output file " + folder + "/" + name + " is a folder");
        QVERIFY(!part.isOpen());
        QVERIFY(!QFileInfo::exists(note.dir.filePath(TempDirectory::PartialFilesNote)));
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(folder).entryList(all), QStringList());
        QCOMPARE(QDir(parent.path()).entryList(all), QStringList{"out"});
    }

    // What took the target's place meanwhile: a plain file or a link is replaced (the link
    // itself, never its target), anything else refused.
    void targetTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("published");
        QTest::newRow("plain file") << "file" << true;
        QTest::newRow("link to a file") << "link" << true;
        QTest::newRow("folder") << "folder" << false;
    }
    void targetTakenMeanwhile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, published);
        QTemporaryDir folder(scratch.filePath("out_XXXXXX"));
        const QString target = folder.filePath("log.tmv4");
        TempDirectory note("quelvar_temp_target");
        PartialFile part(target);
        QVERIFY(part.create(note));
        QCOMPARE(part.device()->write("NEW"), qint64(3));
        if (kind == "file")
            QVERIFY(writeFile(target, "OLD"));
        else if (kind == "link")
            QVERIFY(QFile::link(outside.filePath("victim"), target));
        else
            QVERIFY(QDir().mkdir(target));
        QCOMPARE(part.publish(), published);
        QCOMPARE(readFile(outside.filePath("victim")), QByteArray("VICTIM"));
        if (published) {
            QCOMPARE(readFile(target), QByteArray("NEW"));
            QVERIFY(!QFileInfo(target).isSymLink());
        } else {
            QVERIFY(part.errorString().contains("is a folder"));
            QVERIFY(QFileInfo(target).isDir());
        }
    }
    // Undoing a publish onto a free name removes the new file from it; when that removal fails
    // the file still has the name, and the undoing says so instead of passing for done. A name
    // taken meanwhile by another file is not ours to remove and counts as freed.
    void restoreOldOfAFreeName_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("restored");
        QTest::newRow("removed") << 0 << false << true;
        QTest::newRow("removal failed") << EIO << false << false;
        QTest::newRow("another file has the name") << EIO << true << true;
    }
    void restoreOldOfAFreeName()
    {
        QFETCH(int, failure);
        QFETCH(bool, replaced);
        QFETCH(bool, restored);
        QTemporaryDir folder(scratch.filePath("free_XXXXXX"));
        const QString target = folder.filePath("r.pdf");
        TempDirectory note("quelvar_temp_free");
        PartialFile part(target);
        QVERIFY(part.create(note));
        QCOMPARE(part.device()->write("NEW"), qint64(3));
        QVERIFY(part.publish(true));
        if (replaced)
            QVERIFY(plant(target, "file"));
        PartialFile::setStepFailure([failure](PartialFile::Step step, const QString &) {
            return step == PartialFile::DropNew ? failure : 0;
        });
        auto resetSteps = qScopeGuard([] { PartialFile::setStepFailure(nullptr); });
        QCOMPARE(part.restoreOld(), restored);
        QCOMPARE(QFileInfo::exists(target), replaced || failure);
        if (QFileInfo::exists(target))
            QCOMPARE(readFile(target), replaced ? QByteArray("OTHER") : QByteArray("NEW"));
    }

    // While one thread keeps publishing over the target, the other always finds a file under
    // its name: the old file or the new one, never nothing.
    void publishKeepsTheNameTaken()
    {
        QTemporaryDir folder(scratch.filePath("out_XXXXXX"));
        const QString target = folder.filePath("replaced.tmv4");
        QVERIFY(writeFile(target, "generation 0"));
        const QByteArray targetName = QFile::encodeName(target);
        TempDirectory note("quelvar_temp_replaced");
        std::atomic<bool> done{false};
        std::atomic<int> failedPublishes{0};
        const int generations = 500;
        std::thread publisher([&] {
            for (int i = 1; i <= generations; ++i) {
                PartialFile part(target);
                const QByteArray text = QByteArray("generation ") + QByteArray::number(i);
                if (!part.create(note) || part.device()->write(text) != text.size() || !part.publish())
                    ++failedPublishes;
            }
            done = true;
        });
        int looks = 0;
        int missing = 0;
        while (!done) {
            struct stat info;
            if (::stat(targetName.constData(), &info) != 0)
                ++missing;
            ++looks;
        }
        publisher.join();
        QCOMPARE(failedPublishes.load(), 0);
        QVERIFY(looks > 0);
        QCOMPARE(missing, 0);
        QCOMPARE(readFile(target), QByteArray("generation ") + QByteArray::number(generations));
        QCOMPARE(QDir(folder.path()).entryList({"*.part"}, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPartialFile)
#include "tst_partialfile.moc"
