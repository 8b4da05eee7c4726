#include "bytefolders.h"
#include "heldfolder.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A held folder is named where the system says it is, in the system's bytes, and only while that
// name leads to it; what a note must find again is named by an absolute path that leads there, or
// by none.
class TestHeldFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    int rows = 0;

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    // Held through a link, then removed: the system names it with " (deleted)" after its path,
    // which is no name of it, whether nothing has that name or another folder does; it is then
    // named by the words it was asked for, and no absolute path leads to it. A folder really
    // named so is named so.
    void deletedIsNoName_data()
    {
        QTest::addColumn<QString>("made");  // the folder held
        QTest::addColumn<QString>("after"); // what is done once it is held
        QTest::addColumn<bool>("hasName");  // whether it keeps the system's name
        QTest::newRow("removed") << "gone"
                                 << "remove" << false;
        QTest::newRow("removed, another folder put at its name with \" (deleted)\"")
            << "gone"
            << "remove and put" << false;
        QTest::newRow("really named \" (deleted)\"") << "kept (deleted)"
                                                     << "" << true;
    }
    void deletedIsNoName()
    {
        QFETCH(QString, made);
        QFETCH(QString, after);
        QFETCH(bool, hasName);
        const QString root = scratch.filePath(QStringLiteral("deleted-%1").arg(++rows));
        const QString folder = root + "/" + made;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(folder, root + "/lnk"));
        const HeldFolder held = HeldFolder::Walk(root + "/lnk", nullptr);
        QVERIFY(held.isOpen());
        if (after.startsWith("remove"))
            QVERIFY(QDir().rmdir(folder));
        if (after == "remove and put")
            QVERIFY(QDir().mkdir(folder + " (deleted)"));
        const QString named = hasName ? folder : root + "/lnk";
        QCOMPARE(held.path(), named);
        QCOMPARE(held.encodedPath(), QFile::encodeName(named));
        QCOMPARE(held.filePath("x"), named + "/x");
        QCOMPARE(held.absoluteName(), hasName ? QFile::encodeName(folder) : QByteArray());
    }

    // What a note names a partial file's folder by: the system's name, in its bytes (a byte that
    // is no UTF-8 too); where the system names none (a path of 4,096 bytes or more), the path
    // given when it has no "." or ".." and walks there; else none.
    void absoluteName_data()
    {
        QByteArray deep = QByteArray(200, 'd');
        while (deep.size() < 4200)
            deep += '/' + QByteArray(200, 'd');
        // A link's target takes fewer than 4,096 bytes: one to the first half of the deep folder.
        const QByteArray half = deep.left(deep.indexOf('/', deep.size() / 2));
        const QByteArray rest = deep.mid(half.size());
        QTest::addColumn<QByteArray>("made");   // the folder, under the row's own
        QTest::addColumn<QByteArray>("linkTo"); // where "lnk" beside it leads; none when empty
        QTest::addColumn<QByteArray>("given");  // the path walked, under the row's own
        QTest::addColumn<bool>("relinked");     // whether "lnk" then leads into a copy of the tree
        QTest::addColumn<bool>("named");        // whether the path given names it
        QTest::newRow("a byte that is no UTF-8, through a link")
            << QByteArray("data\xff") << QByteArray("data\xff") << QByteArray("lnk") << false << false;
        QTest::newRow("a newline") << QByteArray("new\nline") << QByteArray() << QByteArray("new\nline")
                                   << false << true;
        QTest::newRow("4,096 bytes or more") << deep << QByteArray() << deep << false << true;
        QTest::newRow("4,096 bytes or more, through \"..\"")
            << deep << QByteArray() << QByteArray(200, 'd') + "/../" + deep << false << false;
        QTest::newRow("4,096 bytes or more, through a link") << deep << half << "lnk" + rest << false << true;
        QTest::newRow("4,096 bytes or more, through a link that leads elsewhere since")
            << deep << half << "lnk" + rest << true << false;
    }
    void absoluteName()
    {
        QFETCH(QByteArray, made);
        QFETCH(QByteArray, linkTo);
        QFETCH(QByteArray, given);
        QFETCH(bool, relinked);
        QFETCH(bool, named);
        const QByteArray row = "named-" + QByteArray::number(++rows);
        const QByteArray root = QFile::encodeName(scratch.path()) + '/' + row;
        const int top =
            ::open(QFile::encodeName(scratch.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(top >= 0);
        auto cleanup = qScopeGuard([&] {
            ByteFolders::removeTree(top, row);
            ::close(top);
        });
        QVERIFY(ByteFolders::make(top, row + '/' + made));
        if (!linkTo.isEmpty())
            QCOMPARE(::symlink(linkTo.constData(), (root + "/lnk").constData()), 0);
        const HeldFolder held = HeldFolder::WalkEncoded(root + '/' + given, nullptr);
        QVERIFY(held.isOpen());
        if (relinked) {
            QVERIFY(ByteFolders::make(top, row + "/copy/" + made));
            QCOMPARE(::unlink((root + "/lnk").constData()), 0);
            QCOMPARE(::symlink(("copy/" + linkTo).constData(), (root + "/lnk").constData()), 0);
        }
        const bool systemNames = root.size() + made.size() < 4095;
        const QByteArray expected = systemNames ? root + '/' + made
                                    : named     ? root + '/' + given
                                                : QByteArray();
        QCOMPARE(held.absoluteName(), expected);
        if (systemNames)
            QCOMPARE(held.encodedFilePath("x"), root + '/' + made + "/x");
    }
};

QTEST_GUILESS_MAIN(TestHeldFolder)
#include "tst_heldfolder.moc"
