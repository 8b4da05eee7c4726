/*
 * Drives MainWindow::openPath on container logs and zip archives built in memory, then checks the
 * background unpack: the progress window, cancelling, closing the window mid-unpack, and the error
 * messages that follow. A Probe is installed as an application-wide event filter. It records every
 * QProgressDialog and QMessageBox as it is shown, together with the window's state and the files
 * then on disk. Its onProgressShown hook lets a test act at that moment, usually by attaching a
 * direct connection to BackgroundUnpacker::progressed. init builds a fresh scratch folder, window
 * and probe for each test, and cleanup removes them and checks that no temporary folder remains.
 */
#include "backgroundunpacker.h"
#include "containerwriter.h"
#include "logconversion.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "viewerlogwindow.h"
#include "zipwriter.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A 99-0 log of the given model: the format section and 114 bytes of basic information.
QByteArray log99(const QString &model)
{
    // Fields are placed by offset in the 114-byte block: the model at 0, the text "12 34" at 64
    // and the date group at 108. Each call returns the object, so the calls chain.
    Bytes info(114);
    info.cp1251(0, model).cp1251(64, "12 34");
    info.put(108, dateGroup(2015, 2, 1, 10, 20, 30));
    return ContainerWriter().formatSection("TEST-REC", 99, 0).section("basic_info", info).bytes();
}

// The bytes of an SQLite database whose "format" table names an unregistered version.
QByteArray unknownFormatDatabase()
{
    // QTemporaryDir deletes its folder when this function returns, so the database file is read
    // into memory first.
    QTemporaryDir dir;
    const QString path = dir.filePath("db.sqlite3");
    {
        // A named connection leaves the default connection untouched, which verifyNothingLeft
        // checks is absent. The inner block destroys db before removeDatabase drops the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("CREATE TABLE format (id INTEGER PRIMARY KEY, param TEXT, value TEXT)");
            q.exec("INSERT INTO format (param, value) VALUES ('FormatVersion', '005-01')");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    QFile f(path);
    // If the file cannot be opened, the result is an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Returns false on a failed open and on a short write alike.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every file under the viewer's temporary folders.
QStringList unpackedFiles()
{
    QStringList files;
    // The folder names are relative to QDir::tempPath(). Hidden and System files are included, so
    // no leftover escapes the check.
    for (const QString &folder : LogConversion::tempFolders("tessaron_temp_")) {
        QDirIterator it(QDir::tempPath() + "/" + folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// Watches the progress window and the message boxes of the window under test.
struct Probe : QObject
{
    // Set by init before the filter is installed; eventFilter dereferences it.
    MainWindow *window = nullptr;
    // Run when the progress window shows, before the unpacking thread starts.
    std::function<void(QProgressDialog *)> onProgressShown;

    int progressWindows = 0;
    // These defaults are the opposite of what progressWindowWhileUnpacking expects, so a run that
    // never shows a progress window fails there.
    bool busyWhileUnpacking = false;
    bool openEnabledWhileUnpacking = true;
    bool progressModal = true;
    QWidget *progressParent = nullptr;
    QString progressTitle;
    bool listening = false;
    // Pairs of (written, total), appended on the GUI thread in the order the queued connection
    // delivers them.
    QList<QPair<qint64, qint64>> progress;
    QStringList boxTexts;
    // The unpacked files that were on disk when each box showed.
    QList<QStringList> filesAtBoxes;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only Show events are inspected. Every event passes on, because the filter always returns
        // false.
        if (e->type() != QEvent::Show)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(o)) {
            boxTexts << box->text();
            // messageAfterFilesAreGone expects this snapshot to be empty: no unpacked file may be
            // on disk when a box appears.
            filesAtBoxes << unpackedFiles();
        } else if (auto *dialog = qobject_cast<QProgressDialog *>(o)) {
            ++progressWindows;
            // These snapshots are taken at show time, before the unpacking thread starts.
            busyWhileUnpacking = window->isBusy();
            openEnabledWhileUnpacking = window->findChild<QAction *>("actionOpen")->isEnabled();
            progressModal = dialog->isModal();
            progressParent = dialog->parentWidget();
            progressTitle = dialog->windowTitle();
            // The connection is made at most once per Probe, on the first progress window shown.
            if (!listening)
                connect(
                    window->findChild<BackgroundUnpacker *>(), &BackgroundUnpacker::progressed, this,
                    [this](qint64 written, qint64 total) { progress << qMakePair(written, total); },
                    Qt::QueuedConnection);
            listening = true;
            if (onProgressShown)
                onProgressShown(dialog);
        }
        return false;
    }
};
} // namespace

// Opening an archive unpacks it off the GUI thread under a progress window; whatever ends it
// short leaves no file behind, and no message shows while one is still there.
class TestOpenLogProgress : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    QTemporaryDir *scratch = nullptr;
    Probe *probe = nullptr;

    QString path(const QString &name) const { return scratch->filePath(name); }

    // A fully reset window: no log, not busy, no temporary folder of its own or under the temp
    // path, no default SQL connection, and Open enabled again.
    void verifyNothingLeft()
    {
        QVERIFY(!window->isLogOpen());
        QVERIFY(!window->isBusy());
        QVERIFY(window->tempFolderPath().isEmpty());
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        QVERIFY(window->findChild<QAction *>("actionOpen")->isEnabled());
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        // User-scope settings files go under the temp path, so the MaxUnpackedSize written by
        // tests stays out of real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    }

    void init()
    {
        // QTemporaryDir replaces XXXXXX with a unique suffix, so each test gets its own folder.
        scratch = new QTemporaryDir(QDir::tempPath() + "/progress_XXXXXX");
        QVERIFY(scratch->isValid());
        window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        probe = new Probe;
        probe->window = window;
        // An application-wide filter also sees dialogs and boxes created inside openPath, which
        // the test holds no pointer to.
        qApp->installEventFilter(probe);
    }

    void cleanup()
    {
        // The filter is removed before the probe is deleted, so no event reaches a destroyed
        // filter.
        qApp->removeEventFilter(probe);
        delete probe;
        delete window;
        delete scratch;
        // The limit set by messageAfterFilesAreGone must not carry into later tests.
        QSettings().remove("Archive/MaxUnpackedSize");
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }

    // The progress window is modeless over the main window, the log's commands are held off
    // meanwhile, and it counts the bytes written up to the declared total.
    void progressWindowWhileUnpacking()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS-1")));
        ModalDriver catcher;
        // The checks follow openPath directly, so both unpacks have finished by the time it
        // returns.
        window->openPath(path("log.zkt"));
        QVERIFY(window->isLogOpen());
        QVERIFY(catcher.modalBoxes().isEmpty());
        // One unpack to read the device's name, one to open the renamed archive.
        QCOMPARE(probe->progressWindows, 2);
        QVERIFY(probe->busyWhileUnpacking);
        QVERIFY(!probe->openEnabledWhileUnpacking);
        QVERIFY(!probe->progressModal);
        QCOMPARE(probe->progressParent, window);
        QCOMPARE(probe->progressTitle, QString("Opening the log"));
        QVERIFY(!window->isBusy());
        QVERIFY(window->findChild<QAction *>("actionOpen")->isEnabled());
        QVERIFY(!window->findChild<QProgressDialog *>());

        const QDir folder(window->tempFolderPath());
        // The declared total is the sum of the two unpacked files. For files of 900 and 100 bytes,
        // the first pair is (0, 1000) and the last is (1000, 1000).
        const qint64 total = QFileInfo(folder.filePath("records.sqlite3")).size() +
                             QFileInfo(folder.filePath("source.zkt")).size();
        QVERIFY(!probe->progress.isEmpty());
        QCOMPARE(probe->progress.first(), qMakePair(qint64(0), total));
        QCOMPARE(probe->progress.last(), qMakePair(total, total));
        // Written bytes must rise strictly between reports, except for a drop back to 0 when the
        // next unpack begins.
        for (int i = 1; i < probe->progress.size(); ++i)
            QVERIFY(probe->progress.at(i).first > probe->progress.at(i - 1).first ||
                    probe->progress.at(i).first == 0);
    }

    // The GUI thread answers events while the unpacking thread writes.
    void guiAnswersWhileUnpacking()
    {
        QVERIFY(writeFile(path("log.zkt"), log99("KS-1")));
        window->openPath(path("log.zkt"));
        QVERIFY(window->isLogOpen());
        // The first open converts the container log. Reopening the resulting archive below shows
        // one progress window, so the hook acts on that unpack alone.
        const QString archive = window->fileName();
        bool answered = false;
        bool answeredInTime = false;
        bool waited = false;
        QSemaphore guiRan;
        probe->onProgressShown = [&](QProgressDialog *) {
            auto *unpacker = window->findChild<BackgroundUnpacker *>();
            // Direct: this runs on the unpacking thread, which waits for the GUI thread here.
            connect(
                unpacker, &BackgroundUnpacker::progressed, unpacker,
                [&](qint64 written, qint64 total) {
                    // Fires once, at the first report with half the total written. With a total of
                    // 1000, reports of 400 are skipped and 500 triggers it.
                    if (waited || written * 2 < total)
                        return;
                    waited = true;
                    QMetaObject::invokeMethod(
                        window,
                        [&] {
                            answered = true;
                            guiRan.release();
                        },
                        Qt::QueuedConnection);
                    // Not a timing: a GUI thread blocked by the unpack never answers.
                    answeredInTime = guiRan.tryAcquire(1, 60000);
                },
                Qt::DirectConnection);
        };
        window->openPath(archive);
        QVERIFY(waited);
        QVERIFY(answered);
        QVERIFY(answeredInTime);
        QVERIFY(window->isLogOpen());
    }

    // Cancel in the progress window: no message, nothing open, nothing left; the archive stays.
    void cancelFromProgressWindow_data()
    {
        QTest::addColumn<bool>("convert");
        // In the archive row, the renamed archive is reopened. In the container row, the original
        // log is reopened, so cancel hits the unpack that reads the device's name.
        QTest::newRow("archive") << false;
        QTest::newRow("container log, while reading the device's name") << true;
    }
    void cancelFromProgressWindow()
    {
        QFETCH(bool, convert);
        QVERIFY(writeFile(path("log.zkt"), log99("KS-1")));
        window->openPath(path("log.zkt"));
        QVERIFY(window->isLogOpen());
        const QString archive = window->fileName();
        // Reset, because the first open showed two progress windows.
        probe->progressWindows = 0;
        probe->onProgressShown = [](QProgressDialog *dialog) {
            // The dialog's first push button is expected to be its Cancel button.
            auto *cancel = dialog->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QString("Cancel"));
            cancel->click();
        };
        ModalDriver catcher;
        window->openPath(convert ? path("log.zkt") : archive);
        QCOMPARE(probe->progressWindows, 1);
        QVERIFY(catcher.modalBoxes().isEmpty());
        verifyNothingLeft();
        // Cancelling leaves the source archive on disk.
        QVERIFY(QFile::exists(archive));
        // A converted log keeps the name the conversion gave it.
        if (convert)
            QVERIFY(QFile::exists(path("log.zkt.tmv4")));
    }

    // A cancel halfway through 4 MiB stops the unpack and removes what was written.
    void cancelHalfway()
    {
        // 4 << 20 is 4194304 zero bytes, enough for the unpack to report progress several times.
        QVERIFY(ZipWriter().add("records.sqlite3", QByteArray(4 << 20, '\0')).write(path("zeros.tmv4")));
        qint64 atCancel = -1;
        qint64 totalSeen = -1;
        probe->onProgressShown = [&](QProgressDialog *) {
            auto *unpacker = window->findChild<BackgroundUnpacker *>();
            connect(
                unpacker, &BackgroundUnpacker::progressed, unpacker,
                [&, unpacker](qint64 written, qint64 total) {
                    // The first report with at least 2097152 of 4194304 bytes written records the
                    // values and cancels, from the unpacking thread.
                    if (atCancel < 0 && written * 2 >= total) {
                        atCancel = written;
                        totalSeen = total;
                        unpacker->cancel();
                    }
                },
                Qt::DirectConnection);
        };
        ModalDriver catcher;
        window->openPath(path("zeros.tmv4"));
        QCOMPARE(totalSeen, qint64(4 << 20));
        // The cancel came before the whole entry was written.
        QVERIFY(atCancel >= (2 << 20) && atCancel < (4 << 20));
        QVERIFY(catcher.boxes.isEmpty());
        verifyNothingLeft();
    }

    // Closing the window during an unpack cancels it; the window closes when it has stopped.
    void closeCancelsUnpack()
    {
        // One MiB of zeros, so an unpack is running when the hook closes the window.
        QVERIFY(ZipWriter().add("records.sqlite3", QByteArray(1 << 20, '\0')).write(path("zeros.tmv4")));
        // The window is closed from inside the Show handler of the progress window.
        probe->onProgressShown = [this](QProgressDialog *) { window->close(); };
        const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
        // Otherwise closing the only window could quit the application mid-test.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        ModalDriver catcher;
        window->openPath(path("zeros.tmv4"));
        // When openPath returns, the close asked for in the hook has not yet taken effect.
        QVERIFY(window->isVisible());
        // Delivering posted events lets the held close complete.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
        QVERIFY(!window->isVisible());
        QVERIFY(catcher.boxes.isEmpty());
        verifyNothingLeft();
    }

    // Refused, failed or unreadable: the message shows only when the unpacked files are gone.
    void messageAfterFilesAreGone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The rows cover four cases. The first: 1048576 zero bytes plus a 1-byte source.zkt gives
        // 1048577, one over the limit. The second: an entry declared at 1048576 bytes inflates to
        // 4 MiB. The third: exactly the limit, which passes the size check but is no database. The
        // fourth: a real SQLite file whose format is unregistered.
        QTest::newRow("declares one byte over the limit")
            << "over"
            << "Error opening file\nThe archive's files take 1048577 bytes, more than the limit of 1048576 "
               "bytes";
        QTest::newRow("inflates past its declared size")
            << "liar"
            << "Error opening file\nThe entry records.sqlite3 of the archive holds more than the 1048576 "
               "bytes it "
               "declares";
        QTest::newRow("exactly the limit, not a database")
            << "zeros"
            << "Error opening file\nThe log database in the archive cannot be read: file is not a database";
        QTest::newRow("database of an unknown format") << "unknown"
                                                       << "Uncompatible registrator format!";
    }
    void messageAfterFilesAreGone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const int limit = 1 << 20;
        // The limit is 1048576 bytes, written under the same key that cleanup removes.
        QSettings().setValue("Archive/MaxUnpackedSize", limit);
        const QString file = path(kind + ".tmv4");
        ZipWriter writer;
        if (kind == "over") {
            writer.add("records.sqlite3", QByteArray(limit, '\0')).add("source.zkt", "Q");
        } else if (kind == "liar") {
            ZipWriter::Entry liar;
            liar.name = "records.sqlite3";
            liar.data = QByteArray(4 << 20, 'L');
            // The declared size is a quarter of the real data, so only the inflation itself can
            // detect the excess.
            liar.declaredSize = limit;
            writer.add(liar);
        } else if (kind == "zeros") {
            writer.add("records.sqlite3", QByteArray(limit, '\0'));
        } else {
            writer.add("records.sqlite3", unknownFormatDatabase()).add("source.zkt", "QORZKT");
        }
        QVERIFY(writer.write(file));

        ModalDriver catcher;
        window->openPath(file);
        // Exactly one box, with this exact text.
        QCOMPARE(probe->boxTexts, QStringList{message});
        // One snapshot, and it is empty: the files were gone before the box showed.
        QCOMPARE(probe->filesAtBoxes, QList<QStringList>{QStringList()});
        QCOMPARE(catcher.modalBoxes().size(), 1);
        verifyNothingLeft();
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestOpenLogProgress)
#include "tst_openlog_progress.moc"
