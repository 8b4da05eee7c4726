#include "backgroundunpacker.h"
#include "barchartcyclesview.h"
#include "containerwriter.h"
#include "convertedarchive.h"
#include "heldfolder.h"
#include "logconversion.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modaldriver.h"
#include "packedstampwriter.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <atomic>

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {
// A 99-0 log: basic information of 114 bytes and three "tpchr" records, the last one erased.
QByteArray log99(const QString &model, const QString &serial, quint16 major = 99, quint16 minor = 0)
{
    Bytes info(114);
    info.cp1251(0, model).cp1251(32, "test rig").cp1251(64, serial).cp1251(80, "S-77");
    info.put(96, dateGroup(2015, 3, 7, 0, 0, 0)).put(102, dateGroup(2016, 4, 8, 0, 0, 0));
    info.put(108, dateGroup(2015, 2, 1, 10, 20, 30));
    QList<QByteArray> records;
    for (int i = 0; i < 2; ++i) {
        Bytes r(14);
        r.put(0, packedStampBytes(2015, 2, 1, 10, 5 * i, 0)).u16(4, 100 + i).u16(6, 5).u16(8, 6).u8(10, 2);
        r.u8(11, 0x01).u16(12, 7);
        records << r.data();
    }
    records << Bytes(14).erased().data();
    ContainerWriter w;
    w.formatSection("TEST-REC", major, minor).section("basic_info", info).recordSection("tpchr", 14, records);
    return w.bytes();
}

// A 1-1 log with every section of the format filled.
QByteArray log11()
{
    Bytes info(82);
    info.cp1251(0, "KS-3577").cp1251(32, "77").cp1251(48, "SYS-1");
    info.put(64, dateGroup(2014, 5, 6, 0, 0, 0)).put(70, dateGroup(2014, 5, 7, 0, 0, 0));
    info.put(76, dateGroup(2014, 6, 9, 8, 7, 6));
    Bytes maxVal(16);
    maxVal.f32(0, 12.5f).f32(4, 20.0f).f32(8, 31.0f).f32(12, 40.0f);
    Bytes optime(16);
    optime.f32(0, 1000.0f).f32(4, 2.5f).f32(8, 0.75f);
    Bytes cycles(52);
    for (int i = 0; i < 13; ++i)
        cycles.u32(4 * i, quint32(i * 3));
    QList<QByteArray> records;
    for (int i = 0; i < 6; ++i) {
        Bytes r(26);
        r.put(0, packedStampBytes(2014, 6, 9, 7, 50 + i, 0))
            .u16(4, quint16(0x1900 + i * 0x0A00))
            .u16(6, 0x0A00);
        r.u16(14, quint16(0x0280 + (i % 3) * 0x0100)).u16(16, quint16(0x0500 + i * 0x0080)).u16(18, 0x0800);
        r.u16(20, 0x0500).u8(22, quint8(50 + (i % 3) * 20)).u8(23, 0x12);
        records << r.data();
    }
    ContainerWriter w;
    w.formatSection("VORN", 1, 1).section("basic_info", info).section("max_val", maxVal);
    w.section("kran_optime", optime).section("cycles", cycles);
    w.recordSection("tpchr", 26, records).recordSection("tp", 26, records.mid(0, 1));
    return w.bytes();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &e : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.first)))
            return false;
        file.write(e.second);
        file.close();
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Exchanges two names in one step.
bool exchange(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(4711);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// The bytes of an SQLite database, with a "format" table of that version unless it is null.
QByteArray sqliteFile(const QString &version)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("db.sqlite3");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("CREATE TABLE other (id INTEGER PRIMARY KEY, value TEXT)");
            if (!version.isNull()) {
                q.exec("CREATE TABLE format (id INTEGER PRIMARY KEY, param TEXT, value TEXT)");
                q.exec("INSERT INTO format (param, value) VALUES ('SystemModel', 'X')");
                q.exec(
                    QString("INSERT INTO format (param, value) VALUES ('FormatVersion', '%1')").arg(version));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    return readFile(path);
}

// Total size of the files in the folders of that prefix under a folder.
qint64 bytesUnder(const QString &folder, const QString &prefix)
{
    qint64 total = 0;
    const QStringList dirs = QDir(folder).entryList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &dir : dirs) {
        QDirIterator it(folder + "/" + dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += it.fileInfo().size();
        }
    }
    return total;
}

QStringList tabTitles(QTabWidget *tabs)
{
    QStringList list;
    for (int i = 0; i < tabs->count(); ++i)
        list << tabs->tabText(i);
    return list;
}

// Name of the 99-0 log of model "KS/45717" and serial "12 34" once renamed: model, serial and the
// reading time in the short format of the C locale ("1 Feb 2015 10:20:30", ":" made "." and spaces
// "-"); the library proposes "_" for the "/", the viewer drops the inner space of the serial.
const char *const kRenamed99 = "KS_45717_1234_1-Feb-2015-10.20.30.tmv4";
} // namespace

// Opening a container log (conversion, renaming, tabs), opening an archive, closing, failures.
class TestOpenLog : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    QTemporaryDir *scratch = nullptr;

    QTabWidget *tabs(const char *name) const { return window->findChild<QTabWidget *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    QString path(const QString &name) const { return scratch->filePath(name); }

    void openViaDialog(ModalDriver &catcher, const QString &file)
    {
        catcher.fileAnswers = QStringList{file};
        action("actionOpen")->trigger();
    }

    void verifyNothingOpen()
    {
        for (const char *name : {"longTermCentralTabWidget", "longTermUpperRightTabWidget",
                                 "longTermDownRightTabWidget", "recordsTabWidget"})
            QCOMPARE(tabs(name)->count(), 0);
        QVERIFY(!window->isLogOpen());
    }

    // Another device's log converted and closed: its archive, renamed after that device.
    QString otherDevicesArchive()
    {
        if (!writeFile(path("theirs.zkt"), log99("KS/99999", "56 78")))
            return QString();
        ModalDriver catcher;
        openViaDialog(catcher, path("theirs.zkt"));
        if (!window->isLogOpen())
            return QString();
        const QString archive = window->fileName();
        window->closeFile();
        return archive;
    }

    // The values the "Crane info" tab shows.
    QStringList craneInfoValues() const
    {
        QStringList values;
        auto *info = qobject_cast<QTableView *>(tabs("longTermUpperRightTabWidget")->widget(1));
        for (int row = 0; info && info->model() && row < info->model()->rowCount(); ++row)
            values << info->model()->index(row, 1).data().toString();
        return values;
    }

    void verifyNoVisibleBoxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QMessageBox *>(w) && w->isVisible()), qPrintable(w->windowTitle()));
    }

private slots:
    void initTestCase()
    {
        // Dates of the basic information are written in the default locale's short format (C).
        ViewerLogWindow::prepareApplication();
        // The archive size limit is a setting; tests keep their settings in the scratch folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    }

    void init()
    {
        scratch = new QTemporaryDir(QDir::tempPath() + "/openlog_XXXXXX");
        QVERIFY(scratch->isValid());
        window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
        delete scratch;
        scratch = nullptr;
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }

    void openContainer()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        MessageCapture messages;
        openViaDialog(catcher, path("log.zkt"));

        QCOMPARE(catcher.fileDialogTitles, QStringList("Open Log file"));
        QCOMPARE(catcher.fileDialogFilters, QStringList("ZKT/TMV4 File (*.zkt *.tmv4)"));
        // Only the modeless "Reading" box, closed again.
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().title, QString("Quelvar"));
        QCOMPARE(catcher.boxes.first().text, QString("Reading ZKT file"));
        QCOMPARE(catcher.boxes.first().icon, QMessageBox::Information);
        QVERIFY(!catcher.boxes.first().modal);
        verifyNoVisibleBoxes();

        // Renamed after the device, next to the log; the log itself stays.
        const QString renamed = path(kRenamed99);
        QVERIFY2(QFile::exists(renamed), qPrintable(QDir(scratch->path()).entryList().join(", ")));
        QVERIFY(!QFile::exists(path("log.zkt.tmv4")));
        QVERIFY(QFile::exists(path("log.zkt")));
        QCOMPARE(window->fileName(), renamed);
        QVERIFY(messages.contains("Prev file name: KS_45717_12 34_1-Feb-2015-10.20.30"));
        QVERIFY(messages.contains("New file name: KS_45717_1234_1-Feb-2015-10.20.30"));

        // Tabs where the type bits put them: "format" and "basic_info" upper right, "tpchr" records.
        QVERIFY(window->isLogOpen());
        QCOMPARE(tabTitles(tabs("longTermUpperRightTabWidget")), QStringList({"Device info", "Crane info"}));
        QCOMPARE(tabs("longTermUpperRightTabWidget")->currentIndex(), 0);
        QCOMPARE(tabs("longTermDownRightTabWidget")->count(), 0);
        QCOMPARE(tabs("longTermCentralTabWidget")->count(), 0);
        QCOMPARE(tabTitles(tabs("recordsTabWidget")), QStringList({"Последние часы работы"}));
        auto *records = qobject_cast<TimeFrameView *>(tabs("recordsTabWidget")->widget(0));
        QVERIFY(records);
        QVERIFY(records->tableModel());
        QCOMPARE(records->tableModel()->table, QString("tpchr"));
        QCOMPARE(records->tableModel()->parent(), records);

        auto *info = qobject_cast<QTableView *>(tabs("longTermUpperRightTabWidget")->widget(1));
        QVERIFY(info && info->model());
        QVERIFY(info->verticalHeader()->isHidden());
        // Its columns share the pane's width rather than run past its edge.
        QCOMPARE(info->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QStringList values;
        for (int row = 0; row < info->model()->rowCount(); ++row)
            values << info->model()->index(row, 1).data().toString();
        QVERIFY2(values.contains("12 34") && values.contains("KS/45717") && values.contains("S-77"),
                 qPrintable(values.join(", ")));

        // The unpacked archive and its database, in a private folder of our own.
        const QString folder = window->tempFolderPath();
        QVERIFY(QFileInfo(folder).fileName().startsWith("tessaron_temp_"));
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        QVERIFY(QFile::exists(folder + "/records.sqlite3"));
        QVERIFY(QFile::exists(folder + "/source.zkt"));
        QCOMPARE(LogConversion::tempFolders("tessaron_temp_").size(), 1);
        QVERIFY(LogConversion::tempFolders("quelvar_temp_").isEmpty());
        QVERIFY(QSqlDatabase::database().isOpen());
        // Opened through the folder held, which is the folder of that name.
        const QString database = QSqlDatabase::database().databaseName();
        QVERIFY2(database.startsWith("/proc/self/fd/") && database.endsWith("/records.sqlite3"),
                 qPrintable(database));
        struct stat opened;
        struct stat named;
        QCOMPARE(::stat(QFile::encodeName(database).constData(), &opened), 0);
        QCOMPARE(::stat(QFile::encodeName(folder + "/records.sqlite3").constData(), &named), 0);
        QCOMPARE(opened.st_ino, named.st_ino);
        QCOMPARE(opened.st_dev, named.st_dev);

        // Close: tabs, connection and folder are gone; the file name stays.
        action("actionClose")->trigger();
        verifyNothingOpen();
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(window->tempFolderPath().isEmpty());
        QCOMPARE(window->fileName(), renamed);
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }

    void openContainerWithAllViews()
    {
        QVERIFY(writeFile(path("crane.zkt"), log11()));
        ModalDriver catcher;
        openViaDialog(catcher, path("crane.zkt"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(window->fileName(), path("KS-3577_77_9-Jun-2014-08.07.06.tmv4"));
        QCOMPARE(tabTitles(tabs("longTermUpperRightTabWidget")), QStringList({"Device info", "Crane info"}));
        QCOMPARE(tabTitles(tabs("longTermDownRightTabWidget")),
                 QStringList({"Crane maximum params", "Crane oper. times"}));
        QCOMPARE(tabTitles(tabs("longTermCentralTabWidget")), QStringList({"Load cycles"}));
        QVERIFY(qobject_cast<BarChartCyclesView *>(tabs("longTermCentralTabWidget")->widget(0)));
        QCOMPARE(tabTitles(tabs("recordsTabWidget")),
                 QStringList({"Последние часы работы", "Таблица перегрузок"}));
        QVERIFY(qobject_cast<TimeFrameView *>(tabs("recordsTabWidget")->widget(1)));

        // A picture of the window with the log open, for a person to look at.
        window->resize(1100, 650);
        const QString png = QDir::current().absoluteFilePath("mainwindow_open_log.png");
        QVERIFY(window->grab().save(png));
        qInfo("Main window with an open log: %s", qPrintable(png));
        action("actionShowShortTermInfo")->trigger();
        const QString png2 = QDir::current().absoluteFilePath("mainwindow_records_page.png");
        QVERIFY(window->grab().save(png2));
        qInfo("Records page: %s", qPrintable(png2));

        // Views own their models: they go with the tabs on Close.
        QPointer<QAbstractItemModel> model =
            qobject_cast<QTableView *>(tabs("longTermDownRightTabWidget")->widget(0))->model();
        QVERIFY(model);
        window->closeFile();
        // Once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(model.isNull());
        verifyNothingOpen();
    }

    // Graph tabs that a records view adds live until the log is closed, like the section tabs.
    void graphTabsCloseWithTheLog()
    {
        QVERIFY(writeFile(path("crane.zkt"), log11()));
        ModalDriver catcher;
        openViaDialog(catcher, path("crane.zkt"));
        QTabWidget *records = tabs("recordsTabWidget");
        QCOMPARE(records->count(), 2);
        auto *view = qobject_cast<TimeFrameView *>(records->widget(0));
        QVERIFY(view);
        view->showGraph(1);
        QCOMPARE(records->count(), 3);
        QPointer<QWidget> graph = records->widget(2);
        QVERIFY(graph);
        QCOMPARE(window->recordsTabIndexOf(graph->findChild<QWidget *>()), 2);

        action("actionShowShortTermInfo")->trigger();
        records->setCurrentIndex(2);
        window->resize(1100, 650);
        const QString png = QDir::current().absoluteFilePath("mainwindow_graph_tab.png");
        QVERIFY(window->grab().save(png));
        qInfo("Graph tab: %s", qPrintable(png));

        action("actionClose")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(graph.isNull());
        verifyNothingOpen();
    }

    void convertTwiceKeepsOlderArchive()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        const QString target = path(kRenamed99);
        const QString backup = path("KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4");
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(QFile::exists(target));
        QVERIFY(!QFile::exists(backup));

        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(QFile::exists(target));
        QVERIFY(QFile::exists(backup));
        QCOMPARE(window->fileName(), target);
        QVERIFY(window->isLogOpen());

        // The third run drops the oldest archive: the backup is now the second one.
        QVERIFY(writeFile(backup, "oldest"));
        openViaDialog(catcher, path("log.zkt"));
        QFile b(backup);
        QVERIFY(b.open(QIODevice::ReadOnly));
        QVERIFY(b.readAll() != QByteArray("oldest"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(QDir(scratch->path()).entryList(QDir::Files).size(), 3);
    }

    void capitalSuffixIsConverted()
    {
        QVERIFY(writeFile(path("LOG2.ZKT"), log99("AB-1", "")));
        ModalDriver catcher;
        openViaDialog(catcher, path("LOG2.ZKT"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        // An empty serial number becomes "0".
        QCOMPARE(window->fileName(), path("AB-1_0_1-Feb-2015-10.20.30.tmv4"));
        QVERIFY(window->isLogOpen());
    }

    // Device texts never make a hidden name or one read as an option, also where the viewer's
    // filter drops a character that stood before a '.' or '-' ("ё" is not among the kept letters).
    void deviceNameStaysVisible_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("hidden") << ".hidden"
                                << "_hidden_1234_1-Feb-2015-10.20.30.tmv4";
        QTest::newRow("parent folder") << ".."
                                       << "___1234_1-Feb-2015-10.20.30.tmv4";
        QTest::newRow("option") << "-rf"
                                << "_rf_1234_1-Feb-2015-10.20.30.tmv4";
        QTest::newRow("dash bared by the filter")
            << QString::fromUtf8("ё-x") << "_x_1234_1-Feb-2015-10.20.30.tmv4";
        QTest::newRow("dot bared by the filter")
            << QString::fromUtf8("ё.x") << "_x_1234_1-Feb-2015-10.20.30.tmv4";
        QTest::newRow("empty") << ""
                               << "_1234_1-Feb-2015-10.20.30.tmv4";
    }
    void deviceNameStaysVisible()
    {
        QFETCH(QString, model);
        QFETCH(QString, name);
        QVERIFY(writeFile(path("log.zkt"), log99(model, "12 34")));
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(window->fileName(), path(name));
        QVERIFY(QFile::exists(path(name)));
        QVERIFY(window->isLogOpen());
    }

    void openArchive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tmv4") << "copy.tmv4";
        QTest::newRow("other suffix") << "copy.zip";
        QTest::newRow("no suffix") << "copy";
    }
    void openArchive()
    {
        QFETCH(QString, name);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(QFile::copy(path(kRenamed99), path(name)));
        window->closeFile();
        catcher.clear();

        openViaDialog(catcher, path(name));
        QVERIFY(catcher.boxes.isEmpty()); // no conversion, no "Reading" box
        QCOMPARE(window->fileName(), path(name));
        QVERIFY(window->isLogOpen());
        QCOMPARE(tabTitles(tabs("longTermUpperRightTabWidget")), QStringList({"Device info", "Crane info"}));
        QCOMPARE(tabs("recordsTabWidget")->count(), 1);
        // The archive keeps its name.
        QVERIFY(QFile::exists(path(name)));
    }

    void cancelKeepsOpenLog()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        const QString folder = window->tempFolderPath();
        catcher.fileAnswers = QStringList{QString()};
        action("actionOpen")->trigger();
        QCOMPARE(catcher.fileDialogTitles.size(), 2);
        QVERIFY(window->isLogOpen());
        QCOMPARE(tabs("longTermUpperRightTabWidget")->count(), 2);
        QCOMPARE(window->tempFolderPath(), folder);
        QCOMPARE(window->fileName(), path(kRenamed99));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing archive") << "missing.tmv4"
                                         << "Error opening file";
        QTest::newRow("missing container") << "missing.zkt"
                                           << "Log conversion error\nError opening input file";
        QTest::newRow("no format section") << "noformat.zkt"
                                           << "Log conversion error\nformat not found";
        QTest::newRow("empty log") << "zero.zkt"
                                   << "Log conversion error\nThe log file is empty";
        QTest::newRow("unregistered version") << "v5.zkt"
                                              << "Log conversion error\nUnsupported format 005-01";
        // Refused before anything is written, and said so with the rule; the pipe stays.
        QTest::newRow("archive name taken by a pipe") << "piped.zkt"
                                                      << "Log conversion error\nError preparing output file "
                                                         "{archive}\nThe output file {archive} is a pipe";
        QTest::newRow("not an archive") << "notes.txt"
                                        << "Error opening file";
        QTest::newRow("empty file") << "zero.tmv4"
                                    << "Error opening file";
        QTest::newRow("truncated archive") << "truncated.tmv4"
                                           << "Error opening file";
        QTest::newRow("archive cut short") << "short.tmv4"
                                           << "Error opening file";
        QTest::newRow("archive without database") << "empty.tmv4"
                                                  << "Error opening file";
        QTest::newRow("database of random bytes") << "random.tmv4"
                                                  << "Error opening file";
        QTest::newRow("database larger than the limit") << "bomb.tmv4"
                                                        << "Error opening file";
        QTest::newRow("database without format") << "noformatdb.tmv4"
                                                 << "Uncompatible registrator format!";
        QTest::newRow("database of an unknown format") << "v5db.tmv4"
                                                       << "Uncompatible registrator format!";
        QTest::newRow("database is a folder") << "folderdb.tmv4"
                                              << "Error opening file";
        QTest::newRow("entry escapes") << "escape.tmv4"
                                       << "Error opening file";
        QTest::newRow("absolute entry") << "absolute.tmv4"
                                        << "Error opening file";
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // A log that opened fine comes first: a failure afterwards leaves nothing open.
        QVERIFY(writeFile(path("good.zkt"), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        openViaDialog(catcher, path("good.zkt"));
        QVERIFY(window->isLogOpen());
        catcher.clear();

        const QString file = path(kind);
        const QString outside = QFileInfo(QDir::tempPath()).absoluteFilePath() + "/escaped_" + kind;
        if (kind == "noformat.zkt")
            QVERIFY(writeFile(file, ContainerWriter().section("basic_info", Bytes(114)).bytes()));
        else if (kind == "v5.zkt")
            QVERIFY(writeFile(file, log99("X", "1", 5, 1)));
        else if (kind == "piped.zkt") {
            QVERIFY(writeFile(file, log99("KS/45717", "12 34")));
            QVERIFY(::mkfifo(QFile::encodeName(file + ".tmv4").constData(), 0600) == 0);
            message.replace("{archive}", file + ".tmv4");
        } else if (kind == "notes.txt")
            QVERIFY(writeFile(file, "plain text"));
        else if (kind == "zero.zkt" || kind == "zero.tmv4")
            QVERIFY(writeFile(file, QByteArray()));
        else if (kind == "truncated.tmv4") {
            const QByteArray whole = readFile(path(kRenamed99));
            QVERIFY(whole.size() > 1000);
            QVERIFY(writeFile(file, whole.left(whole.size() / 2)));
        } else if (kind == "short.tmv4")
            QVERIFY(writeFile(file, readFile(path(kRenamed99)).chopped(40)));
        else if (kind == "empty.tmv4")
            QVERIFY(writeZip(file, {{"source.zkt", "QORZKT"}}));
        else if (kind == "random.tmv4")
            QVERIFY(writeZip(file, {{"records.sqlite3", randomBytes(8192)}, {"source.zkt", "QORZKT"}}));
        else if (kind == "bomb.tmv4") {
            // 16 MiB of zeros pack into a few kilobytes; the limit is set to 1 MiB.
            QSettings().setValue("Archive/MaxUnpackedSize", 1 << 20);
            QVERIFY(writeZip(file, {{"records.sqlite3", QByteArray(16 << 20, '\0')}}));
        } else if (kind == "noformatdb.tmv4")
            QVERIFY(writeZip(file, {{"records.sqlite3", sqliteFile(QString())}}));
        else if (kind == "v5db.tmv4")
            QVERIFY(writeZip(file, {{"records.sqlite3", sqliteFile("005-01")}}));
        else if (kind == "folderdb.tmv4")
            QVERIFY(writeZip(file, {{"records.sqlite3/", QByteArray()}, {"records.sqlite3/x", "x"}}));
        else if (kind == "escape.tmv4")
            QVERIFY(writeZip(file, {{"records.sqlite3", "x"}, {"../../escaped_" + kind, "evil"}}));
        else if (kind == "absolute.tmv4")
            QVERIFY(writeZip(file, {{outside, "evil"}}));

        openViaDialog(catcher, file);
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QString("Error"));
        QCOMPARE(boxes.first().icon, QMessageBox::Critical);
        QVERIFY2(boxes.first().text.startsWith(message), qPrintable(boxes.first().text));
        verifyNoVisibleBoxes();
        verifyNothingOpen();
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!QFileInfo::exists(path("../escaped_" + kind)));
        if (kind == "piped.zkt") {
            struct stat entry;
            QCOMPARE(::lstat(QFile::encodeName(file + ".tmv4").constData(), &entry), 0);
            QVERIFY(S_ISFIFO(entry.st_mode));
            QVERIFY(QFile::remove(file + ".tmv4"));
        }
        // Nothing large was unpacked.
        QSettings().remove("Archive/MaxUnpackedSize");
        QVERIFY(bytesUnder(QDir::tempPath(), "tessaron_temp_") < (1 << 20));

        // The next open works as before.
        catcher.clear();
        openViaDialog(catcher, path(kRenamed99));
        QVERIFY(catcher.boxes.isEmpty());
        QVERIFY(window->isLogOpen());
    }

    // A container whose name leaves no room for the longer names of its archive opens all the same.
    void longNamedContainer_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("237 bytes") << 237;
        QTest::newRow("253 bytes") << 253;
    }
    void longNamedContainer()
    {
        QFETCH(int, bytes);
        const QString name = QString(bytes - 4, 'L') + ".zkt";
        QVERIFY(writeFile(path(name), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        window->openPath(path(name));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), path(kRenamed99));
        QCOMPARE(QDir(scratch->path()).entryList(QDir::Files), (QStringList{kRenamed99, name}));
    }

    // The viewer's folder of an archive is swapped for a link to a folder of the user as the
    // unpack starts: the log does not open, nothing is written into the link's folder, and what
    // went into the folder held is gone again.
    void swappedFolderBeforeUnpack()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(window->isLogOpen());
        window->closeFile();
        catcher.clear();
        QVERIFY(QDir().mkpath(path("victim")));
        QVERIFY(writeFile(path("victim/keep"), "mine"));

        QString named;
        const QString moved = path("moved");
        auto restore = qScopeGuard([&] {
            if (!named.isEmpty())
                QFile::remove(named);
            QDir(moved).removeRecursively();
        });
        auto *unpacker = window->findChild<BackgroundUnpacker *>();
        QVERIFY(unpacker);
        const QMetaObject::Connection swap = connect(
            unpacker, &BackgroundUnpacker::progressed, unpacker,
            [&] {
                if (!named.isEmpty())
                    return;
                named = window->tempFolderPath();
                if (!QFile::rename(named, moved) || !QFile::link(path("victim"), named))
                    qWarning("The folder could not be swapped");
            },
            Qt::DirectConnection);
        openViaDialog(catcher, path(kRenamed99));
        disconnect(swap);

        QVERIFY(!named.isEmpty());
        QVERIFY(QFileInfo(named).isSymLink());
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "Error opening file\nCannot write to the folder " + named +
                                         ": The folder was moved or replaced");
        verifyNothingOpen();
        QCOMPARE(QDir(path("victim")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"keep"});
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // When the final rename fails, the archive is opened where it lies and the file that
    // already had the name is left alone.
    void renameFailureOpensArchiveWhereItLies()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        const QString target = path(kRenamed99);
        QVERIFY(writeFile(target, "someone else's file"));
        // A backup name that cannot be freed keeps the target from being moved aside.
        QVERIFY(QDir().mkpath(path("KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4/keep")));
        ModalDriver catcher;
        MessageCapture messages;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(window->fileName(), path("log.zkt.tmv4"));
        QVERIFY(window->isLogOpen());
        QCOMPARE(tabs("longTermUpperRightTabWidget")->count(), 2);
        QVERIFY(messages.contains("Unable to rename"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("someone else's file"));
    }

    // A pipe under the device's name, or under its backup's, is neither moved nor replaced: the
    // archive is opened under its first name.
    void renameTargetIsAPipe_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("the new name") << kRenamed99;
        QTest::newRow("the backup's name") << "KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4";
    }
    void renameTargetIsAPipe()
    {
        QFETCH(QString, taken);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        if (taken != kRenamed99)
            QVERIFY(writeFile(path(kRenamed99), "older archive"));
        QVERIFY(::mkfifo(QFile::encodeName(path(taken)).constData(), 0600) == 0);
        ModalDriver catcher;
        MessageCapture messages;
        openViaDialog(catcher, path("log.zkt"));
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(window->fileName(), path("log.zkt.tmv4"));
        QVERIFY(window->isLogOpen());
        QVERIFY(messages.contains("is a pipe; the archive keeps its name"));
        struct stat entry;
        QCOMPARE(::lstat(QFile::encodeName(path(taken)).constData(), &entry), 0);
        QVERIFY(S_ISFIFO(entry.st_mode));
        if (taken != kRenamed99)
            QCOMPARE(readFile(path(kRenamed99)), QByteArray("older archive"));
    }

    // What another user plants under the device's name or its backup's in a folder of theirs,
    // knowing the name in advance: a plain file follows the renaming's rule; a link, wherever it
    // leads, is refused by its name and the archive keeps its first one. Nothing where a link
    // leads is created, written, replaced or copied out.
    void plantsAtTheRenamedNames_data()
    {
        QTest::addColumn<QString>("at");    // "name" or "backup"
        QTest::addColumn<QString>("plant"); // what is put there
        for (const char *at : {"name", "backup"}) {
            for (const char *plant : {"plain file", "dangling link", "link to a file", "link to a folder"})
                QTest::addRow("%s, %s", plant, at) << at << plant;
        }
    }
    void plantsAtTheRenamedNames()
    {
        QFETCH(QString, at);
        QFETCH(QString, plant);
        if (::getuid() != 0)
            QSKIP("a folder of another user takes root to make");
        // Root's own files, out of the other user's reach.
        const QString own = path("root");
        QVERIFY(QDir().mkpath(own + "/folder"));
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0700) == 0);
        QVERIFY(writeFile(own + "/secret", "root's secret"));
        // The other user's folder, where the log lies.
        const QString theirs = path("theirs");
        QVERIFY(QDir().mkpath(theirs));
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), 4242, 4242) == 0);
        const QString name = theirs + "/" + kRenamed99;
        const QString backup = theirs + "/KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4";
        const QString planted = at == "name" ? name : backup;
        if (at == "backup")
            QVERIFY(writeFile(name, "older archive"));
        if (plant == "plain file")
            QVERIFY(writeFile(planted, "their file"));
        else if (plant == "dangling link")
            QVERIFY(QFile::link(own + "/missing", planted));
        else if (plant == "link to a file")
            QVERIFY(QFile::link(own + "/secret", planted));
        else
            QVERIFY(QFile::link(own + "/folder", planted));
        QVERIFY(writeFile(theirs + "/log.zkt", log99("KS/45717", "12 34")));

        ModalDriver catcher;
        MessageCapture messages;
        openViaDialog(catcher, theirs + "/log.zkt");
        QVERIFY(catcher.modalBoxes().isEmpty());
        QVERIFY(window->isLogOpen());
        // Root's files as they were, and nothing new among them.
        QCOMPARE(readFile(own + "/secret"), QByteArray("root's secret"));
        QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"folder", "secret"}));
        QCOMPARE(QDir(own + "/folder").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // Nothing of root's copied out into their folder.
        const QStringList there = QDir(theirs).entryList(QDir::Files | QDir::Hidden | QDir::System |
                                                         QDir::NoSymLinks | QDir::NoDotAndDotDot);
        for (const QString &file : there)
            QVERIFY2(readFile(theirs + "/" + file) != "root's secret", qPrintable(file));
        if (plant == "plain file") {
            // The renaming's rule: a file of the name goes to the backup's, an older backup goes.
            QCOMPARE(window->fileName(), name);
            QVERIFY(readFile(name).startsWith("PK"));
            QCOMPARE(readFile(backup), at == "name" ? QByteArray("their file") : QByteArray("older archive"));
            QCOMPARE(there, (QStringList{"KS_45717_1234_1-Feb-2015-10.20.30.tmv4",
                                         "KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4", "log.zkt"}));
            return;
        }
        QCOMPARE(window->fileName(), theirs + "/log.zkt.tmv4");
        QVERIFY(readFile(theirs + "/log.zkt.tmv4").startsWith("PK"));
        QVERIFY(QFileInfo(planted).isSymLink());
        QVERIFY2(messages.contains(planted + ": it is a symbolic link; the archive keeps its name"),
                 qPrintable(messages.messages().join('\n')));
        if (at == "backup")
            QCOMPARE(readFile(name), QByteArray("older archive"));
    }

    // The archive's name exchanged for another file just before it is moved onto the device's
    // name: that file is neither given the name nor opened, the older archive keeps the name, and
    // the message says where the converted log went.
    void archiveExchangedBeforeTheRenaming()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        QVERIFY(writeFile(path(kRenamed99), "older archive"));
        QVERIFY(writeFile(path("theirs"), "their file"));
        int exchanges = 0;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &from, const QByteArray &) {
            if (from == "log.zkt.tmv4" && ++exchanges == 1 &&
                ::renameat2(AT_FDCWD, QFile::encodeName(path("log.zkt.tmv4")).constData(), AT_FDCWD,
                            QFile::encodeName(path("theirs")).constData(), RENAME_EXCHANGE) != 0)
                qWarning("The archive could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QCOMPARE(exchanges, 1);
        verifyNothingOpen();
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "Error opening file\nThe archive " + path("log.zkt.tmv4") +
                                         " was moved or replaced\nThe converted log is now " +
                                         path("theirs"));
        QCOMPARE(readFile(path(kRenamed99)), QByteArray("older archive"));
        QCOMPARE(readFile(path("log.zkt.tmv4")), QByteArray("their file"));
        QVERIFY(readFile(path("theirs")).startsWith("PK"));
        QVERIFY(!QFileInfo::exists(path("KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4")));
    }

    // A link the user chose opens: to a log when it is this user's or root's (the archive goes
    // beside the link, the name given), to an archive whoever's it is (it is read only through
    // the handle of its one open). A link of another user to a log is refused, saying whose it
    // is and where it leads.
    void linksChosenOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own link to a log") << "log" << ::getuid() << true;
        QTest::newRow("root's link to a log") << "log" << uid_t(0) << true;
        QTest::newRow("another user's link to a log") << "log" << uid_t(4242) << false;
        QTest::newRow("own link to an archive") << "archive" << ::getuid() << true;
        QTest::newRow("root's link to an archive") << "archive" << uid_t(0) << true;
        QTest::newRow("another user's link to an archive") << "archive" << uid_t(4242) << true;
    }
    void linksChosenOpen()
    {
        QFETCH(QString, kind);
        QFETCH(uid_t, owner);
        QFETCH(bool, opens);
        if (owner != ::getuid() && ::getuid() != 0)
            QSKIP("a link of another owner takes root to make");
        const QString logs = path("logs");
        const QString srv = path("srv");
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(srv));
        auto cleanup = qScopeGuard([&] {
            QDir(logs).removeRecursively();
            QDir(srv).removeRecursively();
        });
        QString target = srv + "/crane-17.zkt";
        QVERIFY(writeFile(target, log99("KS/45717", "12 34")));
        ModalDriver catcher;
        if (kind == "archive") {
            openViaDialog(catcher, target);
            QVERIFY(window->isLogOpen());
            window->closeFile();
            catcher.clear();
            target = srv + "/" + kRenamed99;
        }
        const QString link = logs + (kind == "log" ? "/latest.zkt" : "/latest.tmv4");
        QVERIFY(QFile::link(target, link));
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), owner, gid_t(-1)), 0);
        const QStringList before = QDir(srv).entryList(QDir::Files);

        openViaDialog(catcher, link);
        QCOMPARE(window->isLogOpen(), opens);
        QCOMPARE(QDir(srv).entryList(QDir::Files), before);
        if (!opens) {
            const passwd *user = ::getpwuid(owner);
            QCOMPARE(catcher.modalBoxes().size(), 1);
            QCOMPARE(catcher.modalBoxes().first().text,
                     "Log conversion error\nError opening input file " + link +
                         " is a symbolic link of the user " +
                         (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(owner)) +
                         " that leads to " + target + "; only links of your own or of root are followed");
            QCOMPARE(QDir(logs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"latest.zkt"});
            return;
        }
        QVERIFY(catcher.modalBoxes().isEmpty());
        QCOMPARE(tabTitles(tabs("longTermUpperRightTabWidget")), QStringList({"Device info", "Crane info"}));
        if (kind == "log") {
            // Converted beside the name given, and renamed there.
            QCOMPARE(window->fileName(), logs + "/" + kRenamed99);
            QVERIFY(readFile(logs + "/" + kRenamed99).startsWith("PK"));
        } else {
            QCOMPARE(window->fileName(), link);
        }
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // A log opened through "link/..", the user's own link: converted and renamed where the system
    // reads the path (the folder the link's target lies in, where the log is) and named there;
    // the folder the text cleans to keeps what it had. An archive opened so is read where the
    // path leads too.
    void openThroughLinkDotDot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("log") << "log";
        QTest::newRow("archive") << "archive";
    }
    void openThroughLinkDotDot()
    {
        QFETCH(QString, kind);
        const QString safe = path("safe");
        const QString open = path("open");
        QVERIFY(QDir().mkpath(safe) && QDir().mkpath(open + "/sub"));
        QVERIFY(QFile::link(open + "/sub", safe + "/lnk"));
        QVERIFY(writeFile(open + "/log.zkt", log99("KS/45717", "12 34")));
        QVERIFY(writeFile(safe + "/" + kRenamed99, "the user's file in safe"));
        if (kind == "archive") {
            window->openPath(open + "/log.zkt");
            QVERIFY(window->isLogOpen());
            window->closeFile();
        }
        ModalDriver catcher;
        const QString given = safe + "/lnk/../" + (kind == "log" ? QString("log.zkt") : QString(kRenamed99));
        window->openPath(given);
        QVERIFY2(catcher.modalBoxes().isEmpty(), qPrintable(catcher.modalBoxes().value(0).text));
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), kind == "log" ? open + "/" + kRenamed99 : given);
        QVERIFY(readFile(open + "/" + kRenamed99).startsWith("PK"));
        QCOMPARE(readFile(safe + "/" + kRenamed99), QByteArray("the user's file in safe"));
        QCOMPARE(QDir(safe).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{kRenamed99, "lnk"}));
        QCOMPARE(QDir(open).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{kRenamed99, "log.zkt", "sub"}));
    }

    // The log's folder is swapped for another right after the conversion published the archive:
    // the viewer finds, renames and opens the archive in the folder the log's open held (now
    // under the other name, and named so), never by its path again; the folder swapped in gets
    // nothing.
    void logsFolderSwappedAfterThePublish()
    {
        const QString logs = path("logs");
        const QString other = path("other");
        QVERIFY(QDir().mkpath(logs) && QDir().mkpath(other));
        QVERIFY(writeFile(logs + "/log.zkt", log99("KS/45717", "12 34")));
        QVERIFY(writeFile(other + "/marker", "theirs"));
        int swaps = 0;
        HeldFolder::setAfterPublish([&](const HeldFolder &, const QByteArray &, const QByteArray &to) {
            if (to == "log.zkt.tmv4" && ++swaps == 1 && !exchange(logs, other))
                qWarning("The folders could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setAfterPublish(nullptr); });
        ModalDriver catcher;
        window->openPath(logs + "/log.zkt");
        QCOMPARE(swaps, 1);
        QVERIFY2(catcher.modalBoxes().isEmpty(), qPrintable(catcher.modalBoxes().value(0).text));
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), other + "/" + kRenamed99);
        QVERIFY(readFile(other + "/" + kRenamed99).startsWith("PK"));
        QCOMPARE(QDir(logs).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"marker"});
    }

    // Another device's archive exchanged for the converted one at the device's name, between the
    // renaming and the opening: it is not shown, and the message says where the converted log is.
    void archiveExchangedBeforeTheOpening()
    {
        QVERIFY(writeFile(path("theirs.zkt"), log99("KS/99999", "56 78")));
        ModalDriver catcher;
        openViaDialog(catcher, path("theirs.zkt"));
        QVERIFY(window->isLogOpen());
        const QString theirs = window->fileName();
        window->closeFile();
        catcher.clear();
        const QByteArray theirBytes = readFile(theirs);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        int exchanges = 0;
        ConvertedArchive::setAfterRename([&](const QString &renamed) {
            if (renamed == path(kRenamed99) && ++exchanges == 1 &&
                ::renameat2(AT_FDCWD, QFile::encodeName(renamed).constData(), AT_FDCWD,
                            QFile::encodeName(theirs).constData(), RENAME_EXCHANGE) != 0)
                qWarning("The archive could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { ConvertedArchive::setAfterRename(nullptr); });

        openViaDialog(catcher, path("log.zkt"));
        QCOMPARE(exchanges, 1);
        verifyNothingOpen();
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "Error opening file\nThe archive " + path(kRenamed99) +
                                         " was moved or replaced\nThe converted log is now " + theirs);
        QCOMPARE(readFile(path(kRenamed99)), theirBytes);
        QVERIFY(readFile(theirs).startsWith("PK"));
        QVERIFY(readFile(theirs) != theirBytes);
    }

    // Another device's archive exchanged for the converted one right after the conversion
    // published it, before the viewer opens it: that archive is neither renamed nor shown, and
    // the message says where the converted log is.
    void archiveExchangedRightAfterItsPublish()
    {
        const QString theirs = otherDevicesArchive();
        QVERIFY(!theirs.isEmpty());
        const QByteArray theirBytes = readFile(theirs);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        int exchanges = 0;
        HeldFolder::setAfterPublish([&](const HeldFolder &, const QByteArray &, const QByteArray &to) {
            if (to == "log.zkt.tmv4" && ++exchanges == 1 && !exchange(path("log.zkt.tmv4"), theirs))
                qWarning("The archive could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setAfterPublish(nullptr); });

        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QCOMPARE(exchanges, 1);
        verifyNothingOpen();
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "Error opening file\nThe archive " + path("log.zkt.tmv4") +
                                         " was moved or replaced\nThe converted log is now " + theirs);
        QCOMPARE(readFile(path("log.zkt.tmv4")), theirBytes);
        QVERIFY(!QFileInfo::exists(path(kRenamed99)));
        QVERIFY(readFile(theirs).startsWith("PK"));
        QVERIFY(readFile(theirs) != theirBytes);
    }

    // Another device's archive exchanged for the converted one at the device's name after the
    // renaming, and exchanged back once the unpack for the tabs is under way: the tabs show the
    // converted log, read through the file held, never what had its name meanwhile.
    void archiveExchangedWhileUnpackedForTheTabs()
    {
        const QString theirs = otherDevicesArchive();
        QVERIFY(!theirs.isEmpty());
        const QByteArray theirBytes = readFile(theirs);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        // 1: exchanged after the renaming; 2: exchanged back during the next unpack.
        std::atomic<int> stage{0};
        ConvertedArchive::setAfterRename([&](const QString &renamed) {
            if (renamed == path(kRenamed99) && stage == 0 && exchange(renamed, theirs))
                stage = 1;
        });
        auto resetHook = qScopeGuard([] { ConvertedArchive::setAfterRename(nullptr); });
        auto *unpacker = window->findChild<BackgroundUnpacker *>();
        QVERIFY(unpacker);
        // On the unpacking thread, once the first block is written: the archive is open by then.
        const QMetaObject::Connection back = connect(
            unpacker, &BackgroundUnpacker::progressed, unpacker,
            [&] {
                int exchanged = 1;
                if (stage.compare_exchange_strong(exchanged, 2) && !exchange(path(kRenamed99), theirs))
                    qWarning("The archive could not be exchanged back");
            },
            Qt::DirectConnection);
        auto disconnectBack = qScopeGuard([&] { disconnect(back); });

        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        QCOMPARE(stage.load(), 2);
        QCOMPARE(catcher.modalBoxes().size(), 0);
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), path(kRenamed99));
        const QStringList shown = craneInfoValues();
        QVERIFY2(shown.contains("12 34") && shown.contains("KS/45717") && !shown.contains("56 78"),
                 qPrintable(shown.join(", ")));
        QCOMPARE(readFile(theirs), theirBytes);
    }

    // The renaming cannot put the converted archive under the device's name, and the earlier
    // archive of that name, moved aside to "_old", cannot take its name back either: the
    // converted log opens under its first name and the user is told where the earlier one is.
    void earlierArchiveNotBackIsSaid()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        QVERIFY(writeFile(path(kRenamed99), "older archive"));
        const QString older = path("KS_45717_1234_1-Feb-2015-10.20.30_old.tmv4");
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &, const QByteArray &to) {
            if (to == kRenamed99)
                writeFile(path(kRenamed99), "planted");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "The archive " + path("log.zkt.tmv4") + " could not be renamed to " +
                                         path(kRenamed99) + ": File exists\nThe earlier archive " +
                                         path(kRenamed99) + " is now " + older);
        QCOMPARE(readFile(older), QByteArray("older archive"));
        QCOMPARE(readFile(path(kRenamed99)), QByteArray("planted"));
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), path("log.zkt.tmv4"));
    }

    // While the worker runs, the commands that touch the open log are held off.
    void commandsWaitForConversion()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        struct Probe : QObject
        {
            MainWindow *w = nullptr;
            bool seen = false, busy = false, openEnabled = true, closeEnabled = true, stillVisible = false;
            QString folderBefore;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                auto *box = qobject_cast<QMessageBox *>(o);
                if (e->type() == QEvent::Show && box && box->text() == "Reading ZKT file" && !seen) {
                    seen = true;
                    busy = w->isBusy();
                    openEnabled = w->findChild<QAction *>("actionOpen")->isEnabled();
                    closeEnabled = w->findChild<QAction *>("actionClose")->isEnabled();
                    w->on_actionClose_triggered();
                    w->on_actionOpen_triggered(); // would show a file dialog if it ran
                    stillVisible = w->isVisible();
                }
                return false;
            }
        } probe;
        probe.w = window;
        qApp->installEventFilter(&probe);
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        qApp->removeEventFilter(&probe);
        QVERIFY(probe.seen);
        QVERIFY(probe.busy);
        QVERIFY(!probe.openEnabled);
        QVERIFY(!probe.closeEnabled);
        QVERIFY(probe.stillVisible);
        QCOMPARE(catcher.fileDialogTitles.size(), 1);
        QVERIFY(!window->isBusy());
        QVERIFY(action("actionOpen")->isEnabled());
        QVERIFY(action("actionClose")->isEnabled());
        QVERIFY(window->isLogOpen());
        QCOMPARE(window->fileName(), path(kRenamed99));
    }

    // Close or Exit during a conversion: the status bar says so, and the window closes once the
    // worker has ended.
    void closeWaitsForConversion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("exit") << "actionExit";
    }
    void closeWaitsForConversion()
    {
        QFETCH(QString, command);
        QVERIFY(writeFile(path("log.zkt"), log99("KS/45717", "12 34")));
        struct Probe : QObject
        {
            MainWindow *w = nullptr;
            QString command;
            bool seen = false, stillVisible = false;
            QString status;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                auto *box = qobject_cast<QMessageBox *>(o);
                if (e->type() == QEvent::Show && box && box->text() == "Reading ZKT file" && !seen) {
                    seen = true;
                    if (command == "close")
                        w->close();
                    else
                        w->findChild<QAction *>(command)->trigger();
                    stillVisible = w->isVisible();
                    status = w->statusBar()->currentMessage();
                }
                return false;
            }
        } probe;
        probe.w = window;
        probe.command = command;
        const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        qApp->installEventFilter(&probe);
        ModalDriver catcher;
        openViaDialog(catcher, path("log.zkt"));
        qApp->removeEventFilter(&probe);
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);

        QVERIFY(probe.seen);
        QVERIFY(probe.stillVisible);
        QCOMPARE(probe.status, QString("The window closes once the conversion has ended"));
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isBusy());
        QVERIFY(catcher.modalBoxes().isEmpty());
        verifyNoVisibleBoxes();
        // The conversion ran to its end; nothing was opened.
        QVERIFY(QFileInfo(path("log.zkt.tmv4")).size() > 0);
        QVERIFY(!window->isLogOpen());
        QVERIFY(LogConversion::tempFolders("quelvar_temp_").isEmpty());
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }
};

QTEST_MAIN(TestOpenLog)
#include "tst_openlog.moc"
