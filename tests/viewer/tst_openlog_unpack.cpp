/*
 * Checks ArchiveUnpacker::unpack against archives built on the spot: writeZip lays entries through
 * QuaZip, ZipWriter lays entries whose declared sizes and CRCs may differ from their data, and
 * filesUnder lists what is left on disk. Each case unpacks into a fresh QTemporaryDir and compares
 * the Result and the files left behind. Only records.sqlite3 and source.zkt at the archive's top
 * level are taken, and the refusals, cancels and failed checks shown here leave the folder empty.
 * The size limit is either passed in or read from the Archive/MaxUnpackedSize setting, which cases
 * set just before unpack and remove right after. The static helpers fits, sizeLimit and
 * isSafeEntryName are also checked against their own tables.
 */
#include "archiveunpacker.h"
#include "zipwriter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <quacrc32.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// One entry for writeZip: the name as stored in the archive, and the bytes it holds.
struct Entry
{
    QString name;
    QByteArray data;
    // When set, the entry is marked as a Unix symbolic link, and data is stored as the link's
    // target.
    bool symlink = false;
};

// Builds a fresh archive at path with the entries in the given order. Returns false as soon as one
// step reports a QuaZip error, which may leave a partial file behind.
bool writeZip(const QString &path, const QList<Entry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry &e : entries) {
        QuaZipNewInfo info(e.name);
        // Unix mode bits live in the high 16 bits of the external attributes: 0120777 is a link
        // type with full permissions and 0100644 is a regular file. An unpacker that honours them
        // would create a real link.
        if (e.symlink)
            info.externalAttr = quint32(0120777) << 16;
        else
            info.externalAttr = quint32(0100644) << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        file.write(e.data);
        file.close();
        // The entry's data is finished only on close, so the error is read after close() and not
        // after write().
        if (file.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// Returns the paths of every file below folder, relative to it and sorted, so they compare
// directly with a QStringList literal. Folders themselves never appear, so an empty list means no
// file was written anywhere below.
QStringList filesUnder(const QString &folder)
{
    QStringList list;
    // System adds pipes, sockets, devices and dangling links, so a stray link written by the
    // unpacker would still be counted.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(folder).relativeFilePath(it.next());
    list.sort();
    return list;
}
} // namespace

// Unpacking a converted archive never writes outside its folder.
class TestOpenLogUnpack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These names pick the QSettings store that ArchiveUnpacker::sizeLimit and the cases below
        // share.
        QCoreApplication::setOrganizationName("Quorell");
        QCoreApplication::setApplicationName("Tessaron4");
        // Native user settings go under the temporary directory, so the limit written here stays
        // out of the user's real configuration.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    }

    void plainArchive()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        // The nested sub/inner.txt is in the archive but must not be extracted, and neither is any
        // folder for it.
        QVERIFY(writeZip(
            zip, {{"records.sqlite3", "db-bytes"}, {"source.zkt", "QORZKT"}, {"sub/inner.txt", "x"}}));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::Unpacked);
        // Only the two files the viewer reads.
        QCOMPARE(filesUnder(out), QStringList({"records.sqlite3", "source.zkt"}));
        QFile f(out + "/records.sqlite3");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("db-bytes"));
    }

    // A folder named by a link: refused, nothing written where the link leads.
    void folderThatIsALink()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        QVERIFY(writeZip(zip, {{"records.sqlite3", "db-bytes"}, {"source.zkt", "QORZKT"}}));
        QVERIFY(QDir().mkpath(scratch.filePath("target")));
        // out is a link to an existing folder. unpack must refuse it rather than follow it into
        // target.
        QVERIFY(QFile::link(scratch.filePath("target"), scratch.filePath("out")));
        QString reason;
        QCOMPARE(ArchiveUnpacker::unpack(zip, scratch.filePath("out"), &reason),
                 ArchiveUnpacker::NotReadable);
        // The reason names the folder as given and adds the system's text for the refusal.
        QCOMPARE(reason, "Cannot write to the folder " + scratch.filePath("out") + ": Not a directory");
        QCOMPARE(filesUnder(scratch.filePath("target")), QStringList());
    }

    void databaseOnly()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        // An unknown entry is skipped, and a missing source.zkt alone still counts as a success.
        QVERIFY(writeZip(zip, {{"other.bin", "x"}, {"records.sqlite3", "db"}}));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::Unpacked);
        QCOMPARE(filesUnder(out), QStringList({"records.sqlite3"}));
    }

    void withoutDatabase_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("source only") << QStringList{"source.zkt"};
        // The database name counts only at the top level and only with this exact case. Each of
        // these rows is NotReadable with nothing written.
        QTest::newRow("database in a folder") << QStringList{"sub/records.sqlite3", "source.zkt"};
        QTest::newRow("other case") << QStringList{"RECORDS.SQLITE3"};
    }
    void withoutDatabase()
    {
        QFETCH(QStringList, names);
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        QList<Entry> entries;
        for (const QString &name : names)
            entries << Entry{name, "bytes"};
        QVERIFY(writeZip(zip, entries));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::NotReadable);
        QVERIFY(filesUnder(out).isEmpty());
    }

    // Entries that would not fit are refused before anything is written: the two declared sizes
    // together are held against the limit.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("databaseSize");
        QTest::addColumn<int>("sourceSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("result");
        // 8 MiB of database against a 1 MiB limit.
        QTest::newRow("database above")
            << (8 << 20) << 10 << qint64(1 << 20) << int(ArchiveUnpacker::TooLarge);
        QTest::newRow("source above") << 10 << (2 << 20) << qint64(1 << 20) << int(ArchiveUnpacker::TooLarge);
        // 4086 + 10 = 4096, which is equal to the limit and is still accepted.
        QTest::newRow("together at the limit")
            << 4086 << 10 << qint64(4096) << int(ArchiveUnpacker::Unpacked);
        // Each entry alone fits, but 4096 + 4096 = 8192 is over the limit.
        QTest::newRow("each at the limit, together above")
            << 4096 << 4096 << qint64(4096) << int(ArchiveUnpacker::TooLarge);
        QTest::newRow("one byte above") << 4097 << 10 << qint64(4096) << int(ArchiveUnpacker::TooLarge);
    }
    void sizeLimit()
    {
        QFETCH(int, databaseSize);
        QFETCH(int, sourceSize);
        QFETCH(qint64, limit);
        QFETCH(int, result);
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("bomb.tmv4");
        QVERIFY(writeZip(zip, {{"records.sqlite3", QByteArray(databaseSize, 'z')},
                               {"source.zkt", QByteArray(sourceSize, 's')}}));
        // Repeated bytes compress well, so the archive stays under 64 KiB. Only the declared sizes
        // can trigger TooLarge, not the size of the archive file.
        QVERIFY(QFileInfo(zip).size() < 64 * 1024);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // This overload takes the limit directly, so the setting plays no part.
        QCOMPARE(int(ArchiveUnpacker::unpack(zip, out, limit)), result);
        if (result == ArchiveUnpacker::Unpacked)
            QCOMPARE(filesUnder(out), QStringList({"records.sqlite3", "source.zkt"}));
        else
            QVERIFY(filesUnder(out).isEmpty());
    }

    // The rule with the limit of the setting, on archives laid by hand: what the entries declare,
    // together, against the limit. Only a successful unpack leaves files in the folder.
    void sizeRuleThroughSetting_data()
    {
        QTest::addColumn<int>("databaseSize");
        QTest::addColumn<int>("sourceSize"); // -1: no source entry
        QTest::addColumn<int>("result");
        QTest::newRow("database of exactly the limit") << 1000 << -1 << int(ArchiveUnpacker::Unpacked);
        QTest::newRow("database one byte over") << 1001 << -1 << int(ArchiveUnpacker::TooLarge);
        QTest::newRow("both of exactly the limit") << 900 << 100 << int(ArchiveUnpacker::Unpacked);
        QTest::newRow("both one byte over") << 900 << 101 << int(ArchiveUnpacker::TooLarge);
        // A zero-byte source adds nothing: 1000 + 0 is exactly the limit.
        QTest::newRow("empty source") << 1000 << 0 << int(ArchiveUnpacker::Unpacked);
    }
    void sizeRuleThroughSetting()
    {
        QFETCH(int, databaseSize);
        QFETCH(int, sourceSize);
        QFETCH(int, result);
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        // ZipWriter writes the bytes itself, so each entry declares exactly its data's length
        // here.
        ZipWriter writer;
        writer.add("records.sqlite3", QByteArray(databaseSize, 'd'));
        if (sourceSize >= 0)
            writer.add("source.zkt", QByteArray(sourceSize, 's'));
        QVERIFY(writer.write(zip));
        // With no limit argument, unpack reads this setting through sizeLimit().
        QSettings().setValue("Archive/MaxUnpackedSize", 1000);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(int(ArchiveUnpacker::unpack(zip, out)), result);
        // The setting is removed before any check, so a failing check cannot leave the 1000-byte
        // limit in place for later cases.
        QSettings().remove("Archive/MaxUnpackedSize");
        if (result != ArchiveUnpacker::Unpacked) {
            QVERIFY(filesUnder(out).isEmpty());
            return;
        }
        QStringList names{"records.sqlite3"};
        if (sourceSize >= 0)
            names << "source.zkt";
        QCOMPARE(filesUnder(out), names);
        QCOMPARE(QFileInfo(out + "/records.sqlite3").size(), qint64(databaseSize));
    }

    // An entry that holds more than it declares never writes past the declared size. With the CRC
    // of the whole data, as a packer writes it, the check at the end fails and nothing stays; with
    // a CRC forged over the declared bytes only, exactly those are written.
    void inflatesPastDeclaredSize_data()
    {
        QTest::addColumn<bool>("deflate");
        QTest::addColumn<int>("crcBytes");
        QTest::addColumn<bool>("sourceFirst");
        QTest::newRow("deflated") << true << -1 << false;
        QTest::newRow("stored") << false << -1 << false;
        QTest::newRow("after the source") << true << -1 << true;
        QTest::newRow("deflated, CRC of the declared bytes") << true << 1000 << false;
    }
    void inflatesPastDeclaredSize()
    {
        QFETCH(bool, deflate);
        QFETCH(int, crcBytes);
        QFETCH(bool, sourceFirst);
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("liar.tmv4");
        // 4 MiB of 'L' with every seventh byte replaced by char(i / 7), which wraps, so the data
        // is not a single repeated byte.
        QByteArray data(4 << 20, 'L');
        for (int i = 0; i < data.size(); i += 7)
            data[i] = char(i / 7);
        ZipWriter::Entry liar;
        liar.name = "records.sqlite3";
        liar.data = data;
        liar.deflate = deflate;
        // The header claims 1000 bytes while the stream holds 4 MiB. A crcBytes of -1 takes the
        // CRC over all the data; 1000 takes it over only the first 1000 bytes.
        liar.declaredSize = 1000;
        liar.crcBytes = crcBytes;
        ZipWriter writer;
        if (sourceFirst)
            writer.add("source.zkt", "QORZKT");
        writer.add(liar);
        QVERIFY(writer.write(zip));
        // The limit is far above the real size: only the declared size holds the entry back.
        QSettings().setValue("Archive/MaxUnpackedSize", 64 << 20);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        qint64 most = 0;
        const ArchiveUnpacker::Result result = ArchiveUnpacker::unpack(
            zip, out, ArchiveUnpacker::sizeLimit(), nullptr, [&](qint64 written, qint64) { most = written; });
        QSettings().remove("Archive/MaxUnpackedSize");
        // Only 1000 declared bytes may be written, plus the 6 bytes of the source entry when it
        // comes first.
        QVERIFY(most <= 1000 + (sourceFirst ? 6 : 0));
        if (crcBytes < 0) {
            QVERIFY(result != ArchiveUnpacker::Unpacked);
            // When the CRC fails, the output folder is gone too, so only the archive is left in
            // scratch.
            QCOMPARE(filesUnder(scratch.path()), QStringList{"liar.tmv4"});
        } else {
            QCOMPARE(result, ArchiveUnpacker::Unpacked);
            QCOMPARE(filesUnder(scratch.path()), (QStringList{"liar.tmv4", "out/records.sqlite3"}));
            QCOMPARE(QFileInfo(out + "/records.sqlite3").size(), qint64(1000));
        }
    }

    // A cancel halfway stops the unpack at the next block and removes what was written, also an
    // entry that was already complete.
    void cancelHalfway_data()
    {
        QTest::addColumn<int>("databaseSize");
        QTest::addColumn<int>("sourceSize");
        QTest::newRow("in the database") << (2 << 20) << 100;
        // 1 MiB + 2 MiB = 3 MiB in total; half, 1.5 MiB, falls inside the source after the whole
        // database has been written.
        QTest::newRow("in the source, database done") << (1 << 20) << (2 << 20);
    }
    void cancelHalfway()
    {
        QFETCH(int, databaseSize);
        QFETCH(int, sourceSize);
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        QVERIFY(ZipWriter()
                    .add("records.sqlite3", QByteArray(databaseSize, 'd'))
                    .add("source.zkt", QByteArray(sourceSize, 's'))
                    .write(zip));
        QSettings().setValue("Archive/MaxUnpackedSize", 8 << 20);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // For "in the database": 2097152 + 100 = 2097252, so the cancel comes at the first report
        // of at least 1048626.
        const qint64 total = databaseSize + sourceSize;
        std::atomic<bool> cancel{false};
        qint64 atCancel = -1;
        qint64 last = -1;
        int calls = 0;
        const ArchiveUnpacker::Result result = ArchiveUnpacker::unpack(
            zip, out, ArchiveUnpacker::sizeLimit(), &cancel, [&](qint64 written, qint64 all) {
                ++calls;
                QCOMPARE(all, total);
                last = written;
                // The flag is set only once, from inside the progress callback, at the first total
                // that reaches half.
                if (!cancel && written * 2 >= all) {
                    atCancel = written;
                    cancel = true;
                }
            });
        QSettings().remove("Archive/MaxUnpackedSize");
        QCOMPARE(result, ArchiveUnpacker::Cancelled);
        // The cancel must fall strictly before the end, or the unpack could have finished first.
        QVERIFY(atCancel >= total / 2 && atCancel < total);
        // Not one block more after the cancel.
        QCOMPARE(last, atCancel);
        // More than two reports show that progress comes block by block, not once per entry.
        QVERIFY(calls > 2);
        QVERIFY(filesUnder(out).isEmpty());
        // Not even the out folder is left: only the archive remains.
        QCOMPARE(filesUnder(scratch.path()), QStringList{"log.tmv4"});
    }

    // A cancel before the first block writes nothing.
    void cancelBeforeStart()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        QVERIFY(ZipWriter().add("records.sqlite3", "db").add("source.zkt", "src").write(zip));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // The flag is already set when unpack starts, so the first check stops it.
        const std::atomic<bool> cancel{true};
        // A literal 1 MiB limit avoids any dependence on the setting.
        QCOMPARE(ArchiveUnpacker::unpack(zip, out, 1 << 20, &cancel), ArchiveUnpacker::Cancelled);
        QVERIFY(filesUnder(out).isEmpty());
    }

    // The rule in one place: the declared total against the limit and the free space.
    void fits_data()
    {
        QTest::addColumn<quint64>("declared");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("fits");
        // An available value of -1 never refuses: here only the limit decides.
        QTest::newRow("at the limit") << quint64(4096) << qint64(4096) << qint64(-1) << true;
        QTest::newRow("one byte over the limit") << quint64(4097) << qint64(4096) << qint64(-1) << false;
        QTest::newRow("at the free space") << quint64(100) << qint64(4096) << qint64(100) << true;
        QTest::newRow("one byte over the free space") << quint64(101) << qint64(4096) << qint64(100) << false;
        // A negative limit refuses even a declared total of zero.
        QTest::newRow("negative limit") << quint64(0) << qint64(-1) << qint64(-1) << false;
        QTest::newRow("4 GiB at the default")
            << (quint64(4) << 30) << (qint64(4) << 30) << (qint64(5) << 30) << true;
        // The largest unsigned total must be refused, not wrapped to a negative signed size that
        // would pass.
        QTest::newRow("beyond any signed size") << ~quint64(0) << (qint64(4) << 30) << qint64(-1) << false;
    }
    void fits()
    {
        QFETCH(quint64, declared);
        QFETCH(qint64, limit);
        QFETCH(qint64, available);
        QFETCH(bool, fits);
        QCOMPARE(ArchiveUnpacker::fits(declared, limit, available), fits);
    }

    // The limit comes from the settings; without a usable value it is 4 GiB.
    void sizeLimitSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("limit");
        // An absent value, zero or text that does not read as a size all fall back to 4 GiB.
        QTest::newRow("absent") << QVariant() << (qint64(4) << 30);
        QTest::newRow("raised") << QVariant(qint64(10) << 30) << (qint64(10) << 30);
        QTest::newRow("lowered") << QVariant(1048576) << qint64(1048576);
        QTest::newRow("zero") << QVariant(0) << (qint64(4) << 30);
        QTest::newRow("text") << QVariant("much") << (qint64(4) << 30);
    }
    void sizeLimitSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, limit);
        QSettings settings;
        if (stored.isValid())
            settings.setValue("Archive/MaxUnpackedSize", stored);
        else
            settings.remove("Archive/MaxUnpackedSize");
        QCOMPARE(ArchiveUnpacker::sizeLimit(), limit);
        settings.remove("Archive/MaxUnpackedSize");
    }

    // A bomb through the setting: 32 MiB of zeros in a small archive, refused with nothing written.
    void bombThroughTheSetting()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("bomb.tmv4");
        // 32 MiB of zero bytes compresses to a small archive, so only the declared size gives it
        // away.
        QVERIFY(writeZip(zip, {{"records.sqlite3", QByteArray(32 << 20, '\0')}, {"source.zkt", "QORZKT"}}));
        QSettings().setValue("Archive/MaxUnpackedSize", 1 << 20);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::TooLarge);
        QSettings().remove("Archive/MaxUnpackedSize");
        QVERIFY(filesUnder(out).isEmpty());
    }

    // An entry whose data runs past the size it declares is not written.
    void entryLongerThanDeclared()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("liar.tmv4");
        const QByteArray data(4 << 20, 'L');
        // qCompress: 4 bytes of length, the zlib header (2), raw deflate, the Adler-32 (4).
        const QByteArray deflated = qCompress(data, 9).mid(6).chopped(4);
        {
            QuaZip archive(zip);
            QVERIFY(archive.open(QuaZip::mdCreate));
            QuaZipNewInfo info("records.sqlite3");
            // The header declares 1000 bytes, while the raw stream inflates to 4 MiB.
            info.uncompressedSize = 1000;
            QuaZipFile file(&archive);
            // In raw mode the deflated bytes are stored as given, with this CRC over all 4 MiB and
            // the declared size from info.
            QVERIFY(file.open(QIODevice::WriteOnly, info, nullptr, QuaCrc32().calculate(data), Z_DEFLATED, 9,
                              true));
            file.write(deflated);
            file.close();
            archive.close();
            QCOMPARE(archive.getZipError(), UNZ_OK);
        }
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // The exact Result is left open: the entry may fail on its size or on its CRC.
        QVERIFY(ArchiveUnpacker::unpack(zip, out) != ArchiveUnpacker::Unpacked);
        QVERIFY(filesUnder(out).isEmpty());
    }

    void escapingEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("symlink");
        QTest::newRow("parent") << "../escaped.txt" << false;
        QTest::newRow("nested parent") << "sub/../../escaped.txt" << false;
        QTest::newRow("deep parent") << "a/b/../../../escaped.txt" << false;
        // __ABS__ is replaced below with the absolute path of outside, which makes the entry name
        // absolute.
        QTest::newRow("absolute") << "__ABS__/escaped.txt" << false;
        QTest::newRow("backslash parent") << "..\\escaped.txt" << false;
        QTest::newRow("drive") << "C:/escaped.txt" << false;
        QTest::newRow("symlink") << "link" << true;
    }
    void escapingEntries()
    {
        QFETCH(QString, name);
        QFETCH(bool, symlink);
        QTemporaryDir scratch;
        const QString outside = scratch.filePath("outside");
        QVERIFY(QDir().mkpath(outside));
        name.replace("__ABS__", outside);
        const QString zip = scratch.filePath("crafted.tmv4");
        // The good entries come first: nothing may be written before the archive is judged whole.
        QVERIFY(writeZip(
            zip, {{"records.sqlite3", "db"},
                  {"source.zkt", "src"},
                  {name, symlink ? QByteArray("../../outside/escaped.txt") : QByteArray("evil"), symlink}}));
        // out lies two levels deep, so "../" chains in the names still resolve inside scratch,
        // where they can be seen.
        const QString out = scratch.filePath("a/b/out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::Unsafe);
        // Even the good entries and the out folder's contents must be missing: one unsafe name
        // refuses the whole archive.
        QCOMPARE(filesUnder(scratch.path()), QStringList({"crafted.tmv4"}));
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "records.sqlite3" << true;
        QTest::newRow("folder") << "sub/file" << true;
        QTest::newRow("dots in name") << "a..b" << true;
        // A "." component is allowed; a ".." anywhere, a leading "/", a backslash or a colon is
        // not.
        QTest::newRow("dot folder") << "./file" << true;
        // An empty name is refused.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("parent prefix") << "../x" << false;
        QTest::newRow("parent suffix") << "x/.." << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("colon") << "c:x" << false;
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(ArchiveUnpacker::isSafeEntryName(name), safe);
    }

    void notAnArchive_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        // Bytes that are not a zip archive at all.
        QTest::newRow("container log") << QByteArray("QORZKT\0", 7) << true;
    }
    void notAnArchive()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir scratch;
        const QString path = scratch.filePath("x.tmv4");
        // In the "missing" row no file is created at path.
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(path, out), ArchiveUnpacker::NotReadable);
        QVERIFY(filesUnder(out).isEmpty());
    }

    // An archive is read only through the handle of its one open, so a link to it is followed,
    // whoever's it is: what it leads to is judged and read as a plain file would be.
    void archiveLinkFollowed_data()
    {
        QTest::addColumn<uid_t>("owner");
        QTest::newRow("own link") << ::getuid();
        QTest::newRow("root's link") << uid_t(0);
        QTest::newRow("another user's link") << uid_t(4242);
    }
    void archiveLinkFollowed()
    {
        QFETCH(uid_t, owner);
        // Changing a link's owner to another user needs root, so those rows are skipped for other
        // users.
        if (owner != ::getuid() && ::getuid() != 0)
            QSKIP("a link of another owner takes root to make");
        QTemporaryDir scratch;
        const QString real = scratch.filePath("real.tmv4");
        QVERIFY(writeZip(real, {{"records.sqlite3", "db-bytes"}, {"source.zkt", "QORZKT"}}));
        const QString link = scratch.filePath("x.tmv4");
        QVERIFY(QFile::link(real, link));
        // lchown changes the link itself, not real.tmv4, with gid -1 keeping its group.
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), owner, gid_t(-1)), 0);
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QString why;
        QCOMPARE(ArchiveUnpacker::unpack(link, out, &why), ArchiveUnpacker::Unpacked);
        // On success the reason is left as an empty string.
        QCOMPARE(why, QString());
        QCOMPARE(filesUnder(out), QStringList({"records.sqlite3", "source.zkt"}));
    }

    // Anything but a plain file in the archive's place is refused at once, by its kind: a pipe
    // without a writer is not waited on, also where a link leads to it.
    void archiveNotAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "it is a pipe";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
        QTest::newRow("device") << "device"
                                << "it is a device";
        QTest::newRow("link to a pipe") << "link"
                                        << "it is a pipe";
    }
    void archiveNotAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir scratch;
        const QString real = scratch.filePath("real.tmv4");
        QVERIFY(writeZip(real, {{"records.sqlite3", "db-bytes"}, {"source.zkt", "QORZKT"}}));
        QString path = scratch.filePath("x.tmv4");
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "device")
            path = "/dev/null";
        else
            QVERIFY(::mkfifo(QFile::encodeName(real + ".pipe").constData(), 0600) == 0 &&
                    QFile::link(real + ".pipe", path));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        // -1 means unpack has not returned yet; the wait treats any value from zero up as done.
        std::atomic<int> result{-1};
        QString why;
        // The unpack runs on its own thread, so that a blocking open on a pipe cannot hang this
        // one.
        std::thread unpacking([&] { result = ArchiveUnpacker::unpack(path, out, &why); });
        // Ten seconds are far more than a refusal takes; a reader waiting on the pipe is let go
        // by a writer, so that the test ends either way.
        const bool ended = QTest::qWaitFor([&] { return result >= 0; }, 10000);
        if (!ended && (kind == "pipe" || kind == "link"))
            ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
        unpacking.join();
        QVERIFY(ended);
        // Every kind ends as NotReadable, with the reason naming the path as given.
        QCOMPARE(result.load(), int(ArchiveUnpacker::NotReadable));
        QCOMPARE(why, "Cannot read " + path + ": " + reason);
        QVERIFY(filesUnder(out).isEmpty());
    }
};

// Runs the slots in a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestOpenLogUnpack)
#include "tst_openlog_unpack.moc"
