#include "archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {
struct Entry
{
    QString name;
    QByteArray data;
    bool symlink = false;
};

bool writeZip(const QString &path, const QList<Entry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry &e : entries) {
        QuaZipNewInfo info(e.name);
        if (e.symlink)
            info.externalAttr = quint32(0120777) << 16;
        else
            info.externalAttr = quint32(0100644) << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        file.write(e.data);
        file.close();
        if (file.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QStringList filesUnder(const QString &folder)
{
    QStringList list;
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
    void plainArchive()
    {
        QTemporaryDir scratch;
        const QString zip = scratch.filePath("log.tmv4");
        QVERIFY(writeZip(
            zip, {{"records.sqlite3", "db-bytes"}, {"source.zkt", "QORZKT"}, {"sub/inner.txt", "x"}}));
        const QString out = scratch.filePath("out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::Unpacked);
        QCOMPARE(filesUnder(out), QStringList({"records.sqlite3", "source.zkt", "sub/inner.txt"}));
        QFile f(out + "/records.sqlite3");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("db-bytes"));
    }

    void escapingEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("symlink");
        QTest::newRow("parent") << "../escaped.txt" << false;
        QTest::newRow("nested parent") << "sub/../../escaped.txt" << false;
        QTest::newRow("deep parent") << "a/b/../../../escaped.txt" << false;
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
        const QString out = scratch.filePath("a/b/out");
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(ArchiveUnpacker::unpack(zip, out), ArchiveUnpacker::Unsafe);
        QCOMPARE(filesUnder(scratch.path()), QStringList({"crafted.tmv4"}));
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "records.sqlite3" << true;
        QTest::newRow("folder") << "sub/file" << true;
        QTest::newRow("dots in name") << "a..b" << true;
        QTest::newRow("dot folder") << "./file" << true;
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
        QTest::newRow("container log") << QByteArray("QORZKT\0", 7) << true;
    }
    void notAnArchive()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir scratch;
        const QString path = scratch.filePath("x.tmv4");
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
};

QTEST_GUILESS_MAIN(TestOpenLogUnpack)
#include "tst_openlog_unpack.moc"
