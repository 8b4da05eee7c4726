/*
 * Tests for the temporary-folder and output classes: TempDirectory makes an owner-only folder with
 * a unique suffix under QDir::tempPath(), and when destroyed it deletes its plain files and links
 * and keeps a non-empty subfolder. TempConverterOutput holds one such folder and runs prepare,
 * then createFile/copyFile/getAbsoluteFileName, then finalize. OutputArchive also claims a partial
 * file beside outPath and zips the folder into it at finalize. initTestCase points TMPDIR at a
 * scratch folder, so every later case works in it and the leftover checks for quelvar_temp_* see
 * only this run. A full disk is imitated by lowering RLIMIT_FSIZE with SIGXFSZ ignored.
 */
#include "outputarchive.h"
#include "partialfile.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/JlCompress.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// True only when the open succeeds and every byte is written, so a short write counts as a
// failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Returns an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists only folders, not files, in the current temporary path that match the wildcard; used to
// prove no output folder is left behind.
QStringList tempEntries(const QString &pattern)
{
    return QDir(QDir::tempPath()).entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestTempOutput : public QObject
{
    Q_OBJECT

private:
    // Root for the whole run; it is deleted with the test object, which removes whatever a failing
    // case leaves, and packIntoFullFolder writes its archives straight into it.
    QTemporaryDir scratch;

private slots:
    // A fresh, empty temporary path for this run.
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        // QDir::tempPath() reads TMPDIR on Unix, so this redirects every TempDirectory made in the
        // process; the next line checks that the redirection took effect.
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        QCOMPARE(QDir::tempPath(), QDir::cleanPath(scratch.path()));
    }

    void folderIsPrivateAndUnique()
    {
        // Two folders with the same base name must still get different paths, which the suffix
        // provides.
        TempDirectory a("tessaron_temp_2015-06-26T10-39-30");
        TempDirectory b("tessaron_temp_2015-06-26T10-39-30");
        QVERIFY(a.ok);
        QVERIFY(b.ok);
        QVERIFY(a.dir.absolutePath() != b.dir.absolutePath());
        for (const TempDirectory *t : {&a, &b}) {
            const QFileInfo info(t->dir.absolutePath());
            QCOMPARE(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
            QVERIFY(info.fileName().startsWith("tessaron_temp_2015-06-26T10-39-30_"));
            // Being longer than the prefix proves a non-empty suffix follows the underscore.
            QVERIFY(info.fileName().size() > int(strlen("tessaron_temp_2015-06-26T10-39-30_")));
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st), 0);
            // Checked with stat on the raw mode bits: only the owner may read, write or enter the
            // folder.
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
    }

    // An existing folder of the plain name is never taken over or removed.
    void existingFolderIsNotReused()
    {
        QDir tmp(QDir::tempPath());
        QVERIFY(tmp.mkdir("quelvar_temp_taken"));
        QVERIFY(writeFile(tmp.filePath("quelvar_temp_taken/victim"), "keep"));
        {
            TempDirectory t("quelvar_temp_taken");
            QVERIFY(t.ok);
            // The existing folder of the plain name is not adopted, so its contents are not
            // deleted when t is destroyed.
            QVERIFY(t.dir.absolutePath() != tmp.absoluteFilePath("quelvar_temp_taken"));
        }
        QCOMPARE(readFile(tmp.filePath("quelvar_temp_taken/victim")), QByteArray("keep"));
        QVERIFY(QDir(tmp.filePath("quelvar_temp_taken")).removeRecursively());
    }

    void removesPlainFilesAndItself()
    {
        QString path;
        {
            TempDirectory t("td_plain");
            QVERIFY(t.ok);
            path = t.dir.absolutePath();
            QVERIFY(writeFile(t.dir.filePath("records.sqlite3"), "db"));
            // A dot-file too, because a default QDir listing skips hidden entries and the folder
            // cannot go while one stays.
            QVERIFY(writeFile(t.dir.filePath(".hidden"), "h"));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    void nonEmptySubfolderKeepsTheFolder()
    {
        QString path;
        {
            TempDirectory t("td_sub");
            QVERIFY(t.ok);
            path = t.dir.absolutePath();
            QVERIFY(t.dir.mkpath("sub"));
            QVERIFY(writeFile(t.dir.filePath("sub/inner"), "i"));
            QVERIFY(writeFile(t.dir.filePath("plain"), "p"));
        }
        // The folder stays because sub still holds a file, yet the plain file beside it is
        // deleted.
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + "/plain"));
        QVERIFY(QFileInfo::exists(path + "/sub/inner"));
        QVERIFY(QDir(path).removeRecursively());
    }

    // A link inside the folder goes; what it points at stays.
    void linksAreNotFollowed()
    {
        QDir tmp(QDir::tempPath());
        QVERIFY(writeFile(tmp.filePath("outside_file"), "precious"));
        QVERIFY(tmp.mkpath("outside_dir"));
        QVERIFY(writeFile(tmp.filePath("outside_dir/inner"), "precious"));
        QString path;
        {
            TempDirectory t("td_links");
            QVERIFY(t.ok);
            path = t.dir.absolutePath();
            // The link has the database's name but points outside the folder; cleanup must remove
            // the link, not the file it points to.
            QVERIFY(QFile::link(tmp.absoluteFilePath("outside_file"), t.dir.filePath("records.sqlite3")));
            QVERIFY(QFile::link(tmp.absoluteFilePath("outside_dir"), t.dir.filePath("dirlink")));
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readFile(tmp.filePath("outside_file")), QByteArray("precious"));
        QCOMPARE(readFile(tmp.filePath("outside_dir/inner")), QByteArray("precious"));
        QFile::remove(tmp.filePath("outside_file"));
        QDir(tmp.filePath("outside_dir")).removeRecursively();
    }

    void failedCreationRemovesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Each of these three names must make creation fail.
        QTest::newRow("empty") << "";
        QTest::newRow("path separator") << "a/b";
        QTest::newRow("parent") << "..";
    }
    void failedCreationRemovesNothing()
    {
        QFETCH(QString, name);
        // Snapshot of the temporary path; it must be identical after t is destroyed, so a failed
        // TempDirectory neither creates nor deletes anything.
        const QStringList before = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            TempDirectory t(name);
            QVERIFY(!t.ok);
        }
        QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // The temporary path is not a folder: nothing can be made there.
    void unusableTempPath()
    {
        const QByteArray old = qgetenv("TMPDIR");
        const QString blocker = QDir(QDir::tempPath()).absoluteFilePath("not_a_folder");
        QVERIFY(writeFile(blocker, "x"));
        // TMPDIR now names a regular file, so no folder can be made under it.
        qputenv("TMPDIR", QFile::encodeName(blocker));
        // The flags start true so that a step which never assigns them cannot pass the checks.
        bool made = true, prepared = true, created = true;
        {
            TempDirectory t("x");
            made = t.ok;
            TempConverterOutput out;
            prepared = out.prepare();
            QFile *file = out.createFile("records.sqlite3");
            created = file != nullptr;
            delete file;
        }
        // Restored before any QVERIFY: a failing QVERIFY returns at once and would leave TMPDIR
        // pointing at the file for every later case.
        qputenv("TMPDIR", old);
        QVERIFY(!made);
        QVERIFY(!prepared);
        QVERIFY(!created);
        QCOMPARE(readFile(blocker), QByteArray("x"));
        QFile::remove(blocker);
    }

    void outputLifecycle()
    {
        TempConverterOutput out;
        // Before prepare there is no folder, the path is empty and createFile returns null.
        QVERIFY(!out.tempDir);
        QVERIFY(out.tempDirPath().isEmpty());
        QVERIFY(!out.createFile("records.sqlite3"));
        QVERIFY(out.prepare());
        const QString folder = out.tempDirPath();
        QVERIFY(QFileInfo(folder).isDir());
        // The name is the quelvar_temp_ prefix, a date and a time whose parts are joined by
        // dashes, then an underscore and the unique suffix.
        QVERIFY(QRegularExpression("^quelvar_temp_\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d_.+$")
                    .match(QFileInfo(folder).fileName())
                    .hasMatch());
        QCOMPARE(out.getAbsoluteFileName("records.sqlite3"), folder + "/records.sqlite3");
        // getAbsoluteFileName only builds the path; it does not create the file.
        QVERIFY(!QFileInfo::exists(out.getAbsoluteFileName("source.zkt")));

        QFile *file = out.createFile("records.sqlite3");
        QVERIFY(file);
        QVERIFY(file->isOpen());
        QVERIFY(file->openMode() & QIODevice::WriteOnly);
        file->write("first version");
        delete file;
        // A second createFile of the same name truncates: "new" replaces all of "first version"
        // instead of overwriting only its first three bytes.
        file = out.createFile("records.sqlite3");
        file->write("new");
        delete file;
        QCOMPARE(readFile(folder + "/records.sqlite3"), QByteArray("new"));
        // This file is made without createFile, yet finalize must still remove it along with the
        // folder.
        QVERIFY(writeFile(folder + "/other", "x"));

        QVERIFY(out.finalize());
        QVERIFY(!out.tempDir);
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Two outputs prepared in the same second get folders of their own.
    void twoOutputsDoNotShare()
    {
        TempConverterOutput a;
        TempConverterOutput b;
        QVERIFY(a.prepare());
        QVERIFY(b.prepare());
        QVERIFY(a.tempDirPath() != b.tempDirPath());
        delete a.createFile("records.sqlite3");
        delete b.createFile("records.sqlite3");
        QVERIFY(a.finalize());
        // Finalizing a must leave b's folder and files in place.
        QVERIFY(QFileInfo::exists(b.getAbsoluteFileName("records.sqlite3")));
        QVERIFY(b.finalize());
    }

    void destroyingLeavesTheFolder()
    {
        QString folder;
        {
            TempConverterOutput out;
            QVERIFY(out.prepare());
            folder = out.tempDirPath();
            delete out.createFile("records.sqlite3");
        }
        // A destroyed output that was never finalized keeps its folder, so the test removes it by
        // hand.
        QVERIFY(QFileInfo::exists(folder + "/records.sqlite3"));
        QVERIFY(QDir(folder).removeRecursively());
    }

    void archiveHoldsTheFolderFiles()
    {
        const QString target = QDir(QDir::tempPath()).filePath("log.zkt.tmv4");
        OutputArchive archive;
        // No partial file exists until prepare.
        QVERIFY(!archive.partial);
        archive.outPath = target;
        QVERIFY(archive.prepare());
        // Claimed beside the target, under a partial name; the target comes at the end.
        const QString part = archive.partial->path();
        QVERIFY(part.startsWith(target + "."));
        // The partial file is claimed empty and filled only when finalize packs.
        QCOMPARE(QFileInfo(part).size(), qint64(0));
        QVERIFY(!QFileInfo::exists(target));
        const QString folder = archive.tempDirPath();
        QFile *db = archive.createFile("records.sqlite3");
        QVERIFY(db);
        db->write("SQLite data");
        delete db;
        // This source file serves as a second entry of any content, found through QFINDTESTDATA.
        QVERIFY(QFile::copy(QFINDTESTDATA("tst_tempoutput.cpp"), archive.getAbsoluteFileName("source.zkt")));

        QVERIFY(archive.finalize());
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(part));
        QVERIFY(!archive.partial);
        // Entry names carry no folder prefix: the folder's files sit at the archive's root.
        QStringList entries = JlCompress::getFileList(target);
        entries.sort();
        QCOMPARE(entries, (QStringList{"records.sqlite3", "source.zkt"}));
        const QString unpack = QDir(QDir::tempPath()).filePath("unpacked");
        // extractDir returns the list of extracted files, which is empty on failure.
        QVERIFY(!JlCompress::extractDir(target, unpack).isEmpty());
        QCOMPARE(readFile(unpack + "/records.sqlite3"), QByteArray("SQLite data"));
        QDir(unpack).removeRecursively();
        QFile::remove(target);
    }

    void archiveTargetFolderMissing()
    {
        OutputArchive archive;
        archive.outPath = QDir(QDir::tempPath()).filePath("no/such/folder/log.tmv4");
        // The target's parent folders do not exist, so the target cannot be claimed and prepare
        // fails.
        QVERIFY(!archive.prepare());
        // The target is claimed first: no temporary folder is made for it.
        QVERIFY(archive.tempDirPath().isEmpty());
        // Without a claimed target nothing is packed.
        QVERIFY(!archive.finalize());
        // Nothing along the missing path was created.
        QVERIFY(!QFileInfo::exists(QDir(QDir::tempPath()).filePath("no")));
    }

    // The target cannot take the archive when it is packed (a folder took its place):
    // finalize reports it and still removes the temporary folder and the partial file.
    void archivePackingFails()
    {
        OutputArchive archive;
        archive.outPath = QDir(QDir::tempPath()).filePath("taken.tmv4");
        QVERIFY(archive.prepare());
        const QString folder = archive.tempDirPath();
        const QString part = archive.partial->path();
        delete archive.createFile("records.sqlite3");
        // A folder takes the target's name after prepare succeeds, so the failure comes only at
        // packing time.
        QVERIFY(QDir(QDir::tempPath()).mkdir("taken.tmv4"));
        QVERIFY(!archive.finalize());
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(part));
        // The folder standing at the target is left as it is.
        QVERIFY(QFileInfo(archive.outPath).isDir());
        QCOMPARE(
            archive.errorString(),
            QStringLiteral("The output file %1 is a folder").arg(QDir::toNativeSeparators(archive.outPath)));
        QDir(QDir::tempPath()).rmdir("taken.tmv4");
    }

    // A copy into a full device says so, naming the folder, and leaves no partial file (the file
    // size limit of the process fails a write as a full disk does). A link put at the copy's name
    // is not followed.
    void copyIntoFullFolder()
    {
        TempConverterOutput output;
        QVERIFY(output.prepare());
        // The guard runs finalize on every exit, including a failed QCOMPARE, so the temporary
        // folder is always removed.
        const auto finalize = qScopeGuard([&] { output.finalize(); });
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with it
        // ignored, the write fails with EFBIG ("File too large") instead.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit capped = saved;
        // A 100-byte soft limit, which this source file is well beyond, so the copy fails partway
        // through.
        capped.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &capped), 0);
        const bool copied = output.copyFile(QFINDTESTDATA("tst_tempoutput.cpp"), "source.zkt");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!copied);
        QCOMPARE(output.errorString(), QStringLiteral("Cannot write to the folder %1: File too large")
                                           .arg(QDir::toNativeSeparators(output.tempDirPath())));
        // The half-written copy is removed, not left under the target name.
        QVERIFY(!QFileInfo::exists(output.getAbsoluteFileName("source.zkt")));

        const QString outside = QDir(QDir::tempPath()).filePath("outside.zkt");
        QVERIFY(writeFile(outside, "outside"));
        QVERIFY(QFile::link(outside, output.getAbsoluteFileName("linked.zkt")));
        // With a link already at the name, the copy fails and the file it points to keeps its
        // content.
        QVERIFY(!output.copyFile(QFINDTESTDATA("tst_tempoutput.cpp"), "linked.zkt"));
        QCOMPARE(readFile(outside), QByteArray("outside"));
        QVERIFY(QFile::remove(outside));

        // With the limit lifted, an ordinary copy succeeds byte for byte.
        QVERIFY(output.copyFile(QFINDTESTDATA("tst_tempoutput.cpp"), "copy.zkt"));
        QCOMPARE(readFile(output.getAbsoluteFileName("copy.zkt")),
                 readFile(QFINDTESTDATA("tst_tempoutput.cpp")));
    }

    // A target folder that fills while the archive is packed: at its first bytes, halfway, at the
    // last bytes. The message gives the system's reason (here the file size limit of the process,
    // which fails a write as a full disk does) and no partial archive stays.
    void packIntoFullFolder_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("no room") << 0;
        QTest::newRow("half the room") << 50;
        QTest::newRow("one byte short") << 100;
    }
    void packIntoFullFolder()
    {
        QFETCH(int, percent);
        // One MiB, filled below with pseudo-random bytes.
        QByteArray data(1 << 20, Qt::Uninitialized);
        quint32 seed = 7;
        for (char &c : data) {
            // A linear congruential step from a fixed seed, so every run and both packs below use
            // the same bytes.
            seed = seed * 1103515245u + 12345u;
            c = char(seed >> 24);
        }
        // The whole archive, packed with room enough, gives the size that the limit cuts short.
        const auto pack = [&](const QString &name, QString *error) {
            OutputArchive archive;
            archive.outPath = scratch.filePath(name);
            // Returns false without touching error when prepare or the write fails; error holds
            // finalize's message only.
            if (!archive.prepare() || !writeFile(archive.getAbsoluteFileName("records.sqlite3"), data))
                return false;
            const bool packed = archive.finalize();
            *error = archive.errorString();
            return packed;
        };
        QString error;
        QVERIFY(pack("whole.tmv4", &error));
        const qint64 whole = QFileInfo(scratch.filePath("whole.tmv4")).size();
        QVERIFY(QFile::remove(scratch.filePath("whole.tmv4")));
        // For 50 percent of a 1,000,000-byte whole, room is 500,000; 100 percent gives whole − 1,
        // so only the last byte lacks room; 0 allows no bytes at all.
        const qint64 room = percent == 100 ? whole - 1 : whole * percent / 100;

        OutputArchive archive;
        archive.outPath = scratch.filePath("full.tmv4");
        QVERIFY(archive.prepare());
        QVERIFY(writeFile(archive.getAbsoluteFileName("records.sqlite3"), data));
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit capped = saved;
        // The limit applies to every file the process extends, the partial archive included.
        capped.rlim_cur = rlim_t(room);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &capped), 0);
        const bool packed = archive.finalize();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        QVERIFY(!packed);
        // The folder named is the target's folder (scratch), not the temporary one.
        QCOMPARE(archive.errorString(), QStringLiteral("Cannot write to the folder %1: File too large")
                                            .arg(QDir::toNativeSeparators(scratch.path())));
        QVERIFY(!QFileInfo::exists(archive.outPath));
        // Neither the partial archive nor the temporary folder survives a failed pack.
        QVERIFY(tempEntries("quelvar_temp_*").isEmpty());
    }

    // The name of a partial archive, or of a target beside its input, never grows past what a
    // folder entry takes (255 bytes): whole characters go from the end of the base.
    void fittedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("expected");
        // 236 + 5 = 241 characters; with the 14-character tail the name takes exactly 255 bytes,
        // and the leading "/f/" does not count.
        const QString a241 = QString(236, 'a') + ".tmv4";
        QTest::newRow("fits as it is") << "/f/" + a241 << ".12345678.part"
                                       << "/f/" + a241 + ".12345678.part";
        // 237 + 5 + 14 = 256 bytes, so one 'b' goes and ".tmv4" is kept in front of the tail.
        QTest::newRow("one byte over") << "/f/" + QString(237, 'b') + ".tmv4"
                                       << ".12345678.part"
                                       << "/f/" + QString(236, 'b') + ".tmv4.12345678.part";
        // 250 + 5 + 14 = 269 bytes, so 14 'c's are cut, leaving 236.
        QTest::newRow("255 bytes") << "/f/" + QString(250, 'c') + ".tmv4"
                                   << ".12345678.part"
                                   << "/f/" + QString(236, 'c') + ".tmv4.12345678.part";
        // With no dot there is no suffix to keep: 255 + 5 = 260 bytes, so five 'd's go.
        QTest::newRow("no suffix") << "f/" + QString(255, 'd') << ".tmv4"
                                   << "f/" + QString(250, 'd') + ".tmv4";
        // 251 + 4 + 5 = 260 bytes; ".zkt" is kept and five 'e's are cut.
        QTest::newRow("no folder") << QString(251, 'e') + ".zkt"
                                   << ".tmv4" << QString(246, 'e') + ".zkt.tmv4";
        // 2 bytes each: 125 of them and ".zkt" take 254 bytes, ".tmv4" 5 more.
        QTest::newRow("two-byte letters") << "/f/" + QString(125, QChar(0x0416)) + ".zkt"
                                          << ".tmv4"
                                          << "/f/" + QString(123, QChar(0x0416)) + ".zkt.tmv4";
        // A letter outside the basic plane is a pair of UTF-16 units and 4 bytes: cut whole.
        QTest::newRow("four-byte letters")
            << "/f/" + QString::fromUcs4(QVector<uint>(63, 0x1F600).constData(), 63) + ".zkt"
            << ".tmv4"
            << "/f/" + QString::fromUcs4(QVector<uint>(61, 0x1F600).constData(), 61) + ".zkt.tmv4";
        // The one-character base cannot absorb the cut, so 'g's go from the end of the over-long
        // suffix: 2 + 248 + 5 = 255 bytes.
        QTest::newRow("a suffix too long to keep") << "/f/x." + QString(253, 'g') << ".tmv4"
                                                   << "/f/x." + QString(248, 'g') + ".tmv4";
    }
    void fittedPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, tail);
        QFETCH(QString, expected);
        // FittedPath is static and needs no object.
        QCOMPARE(PartialFile::FittedPath(path, tail), expected);
    }

    void throughTheInterface()
    {
        OutputArchive archive;
        archive.outPath = QDir(QDir::tempPath()).filePath("iface.tmv4");
        // The test passes only if the calls through the base pointer reach OutputArchive's packing
        // and produce a zip at outPath.
        AbstractConverterOutput *output = &archive;
        QVERIFY(output->prepare());
        delete output->createFile("records.sqlite3");
        QVERIFY(output->finalize());
        QCOMPARE(JlCompress::getFileList(archive.outPath), QStringList{"records.sqlite3"});
        QFile::remove(archive.outPath);
        // Finalizing through the interface also removes the temporary folder.
        QVERIFY(tempEntries("quelvar_temp_*").isEmpty());
    }
};

// A test main with no GUI application object.
QTEST_GUILESS_MAIN(TestTempOutput)
#include "tst_tempoutput.moc"
