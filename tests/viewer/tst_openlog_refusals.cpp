/*
 * Checks that the main window refuses bad log archives with exactly one "Error" message box naming
 * the reason, leaves no log open and leaves no unpacked folder behind. The refusal test builds
 * each bad archive itself: with ZipWriter, with QuaZip for a symbolic link, or as half of a ZIP's
 * bytes. Its expected text is matched as a pattern. tablesRefused and missingTableNamed start from
 * a converted 1-1 log instead, run SQL on its database and repack it as the only entry
 * records.sqlite3. init gives each row a fresh scratch folder, and cleanup deletes it, drops the
 * size limit setting and checks that no tessaron_temp_ folder is left. Opens made through
 * openShown run under a HangGuard, so a query that never ends is stopped after a minute.
 */
#include "dbquery.h"
#include "logconversion.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "recordlogs.h"
#include "viewerlogwindow.h"
#include "zipwriter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {
// Opening WriteOnly truncates an existing file; the result is true only when the file opened and
// every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An archive with a symbolic link among its entries, as a packer of Unix files writes it.
bool writeWithLink(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const QString &name : {QStringLiteral("records.sqlite3"), QStringLiteral("link")}) {
        QuaZipNewInfo info(name);
        // The upper 16 bits of the external attributes hold the Unix mode: 0120777 marks a
        // symbolic link, 0100644 a regular file readable by all and writable by its owner.
        info.externalAttr = quint32(name == QLatin1String("link") ? 0120777 : 0100644) << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        // The link entry's data is the path it points to; the database entry gets two bytes,
        // enough for the archive to be otherwise well formed.
        file.write(name == QLatin1String("link") ? "/etc/passwd" : "db");
        file.close();
    }
    zip.close();
    // close writes the archive's closing records, so the error state is read after it to catch a
    // failed write.
    return zip.getZipError() == UNZ_OK;
}

// A pattern of the whole text: {free} stands for a number of bytes, {temp} for the viewer's
// temporary folder of this open.
QRegularExpression textPattern(const QString &text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression::escape(QStringLiteral("{free}")), QStringLiteral("[0-9]+"));
    // The temporary folder's name differs on every open, so only its prefix under the system temp
    // path is fixed and the rest may be any run of non-space characters.
    pattern.replace(QRegularExpression::escape(QStringLiteral("{temp}")),
                    QRegularExpression::escape(QDir::tempPath()) + QStringLiteral("/tessaron_temp_[^ ]+"));
    // Anchoring makes the pattern match the whole box text, so extra or missing words fail the
    // test.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
// Runs the statements on the database through a connection of its own.
bool alter(const QString &database, const QStringList &statements)
{
    bool ok = true;
    {
        // A named connection keeps the viewer's default connection untouched.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alter");
        db.setDatabaseName(database);
        ok = db.open();
        for (const QString &sql : statements) {
            QSqlQuery query(db);
            // After the first failed statement the rest are not run, and the failure is returned.
            if (ok && !query.exec(sql)) {
                qWarning() << sql << query.lastError().text();
                ok = false;
            }
        }
        // The QSqlDatabase handle goes out of scope with this block, before removeDatabase, which
        // Qt requires for the connection to be removed without a warning.
        db.close();
    }
    QSqlDatabase::removeDatabase("alter");
    return ok;
}

// Ends every query of the process once a test has run far longer than it ever should, so a
// query that would never end fails the test instead of holding it.
class HangGuard
{
public:
    HangGuard()
        : m_thread([this] {
              std::unique_lock<std::mutex> lock(m_lock);
              if (!m_done.wait_for(lock, std::chrono::seconds(60), [this] { return m_finished; }))
                  DbQuery::StopQueries();
          })
    {
    }
    // The flag is set under the lock so the watching thread cannot test it and then miss the
    // notify. The join makes the guard's scope the exact span being watched.
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    // Declared last so the mutex, condition and flag are constructed before the thread's lambda
    // can use them.
    std::thread m_thread;
};

} // namespace

// An archive the viewer refuses says why, below "Error opening file": one row per rule, with
// the sizes where sizes decide. Nothing of it stays unpacked.
class TestOpenLogRefusals : public QObject
{
    Q_OBJECT

    QTemporaryDir *scratch = nullptr;

    // An archive of a converted 1-1 log whose database the statements changed; empty on failure.
    QString alteredArchive(const QStringList &statements)
    {
        QString error;
        // convertAndUnpack writes the database into this folder.
        if (!QDir(scratch->path()).mkpath("log"))
            return QString();
        // A 1-1 log of a single record is converted. The path of its unpacked database comes back,
        // or an empty string with the reason in error.
        const QString database = LogConversion::convertAndUnpack(
            RecordLogs::log11(
                {RecordLogs::record11(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)).data()}),
            scratch->filePath("log"), &error);
        if (database.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return QString();
        }
        QFile file(database);
        const QString archive = scratch->filePath("altered.tmv4");
        // The steps short-circuit in order: alter the database, read its altered bytes, then pack
        // them as records.sqlite3. A failure at any step returns an empty path, which the caller's
        // QVERIFY rejects.
        if (!alter(database, statements) || !file.open(QIODevice::ReadOnly) ||
            !ZipWriter().add("records.sqlite3", file.readAll()).write(archive))
            return QString();
        return archive;
    }

    // Opens the archive in the window shown, the message boxes it showed answered and kept.
    bool openShown(MainWindow &window, const QString &archive, QList<ModalDriver::Box> *boxes)
    {
        // The window is shown and exposed before the open, so boxes raised during it have a
        // visible parent.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        ModalDriver catcher;
        {
            // The guard covers only openPath. Its destructor joins the watch thread, so a stuck
            // open is stopped within a minute.
            HangGuard guard;
            window.openPath(archive);
        }
        *boxes = catcher.modalBoxes();
        return true;
    }

private slots:
    void initTestCase()
    {
        ViewerLogWindow::prepareApplication();
        // Settings in the native user scope are read from the temporary path, so the archive
        // limits the tests write stay out of the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    }

    void init()
    {
        // Each row gets its own folder; Qt replaces XXXXXX with random characters.
        scratch = new QTemporaryDir(QDir::tempPath() + "/refusals_XXXXXX");
        QVERIFY(scratch->isValid());
    }

    void cleanup()
    {
        // The limit set by the "limit" and "space" rows is removed so later rows use the viewer's
        // default.
        QSettings().remove("Archive/MaxUnpackedSize");
        delete scratch;
        scratch = nullptr;
        // Whether the open succeeded or was refused, the viewer's temporary folders must all be
        // gone.
        QVERIFY(LogConversion::tempFolders("tessaron_temp_").isEmpty());
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // 16 << 20 = 16777216 bytes of zeros against a limit of 1 << 20 = 1048576.
        QTest::newRow("over the size limit")
            << "limit"
            << "Error opening file\nThe archive's files take 16777216 bytes, more than the limit of "
               "1048576 bytes";
        // The entry declares 1 << 40 = 1099511627776 bytes while the limit is raised to 1 << 50,
        // so the free-space check, not the limit, decides.
        QTest::newRow("not enough free space")
            << "space"
            << "Error opening file\nThe archive's files take 1099511627776 bytes, more than the {free} "
               "bytes free in the folder {temp}";
        // The entry declares 1000 bytes but holds 1 << 20 bytes.
        QTest::newRow("an entry inflating past its size")
            << "inflates"
            << "Error opening file\nThe entry records.sqlite3 of the archive holds more than the 1000 bytes "
               "it "
               "declares";
        QTest::newRow("an entry outside the folder")
            << "parent"
            << "Error opening file\nThe archive names a file outside its folder: ../escaped";
        QTest::newRow("an absolute entry") << "absolute"
                                           << "Error opening file\nThe archive names a file outside its "
                                              "folder: /tmp/escaped";
        QTest::newRow("a symbolic link") << "link"
                                         << "Error opening file\nThe archive holds a symbolic link: link";
        // {archive} is replaced by the archive's native path in refusal before the pattern is
        // built.
        QTest::newRow("a cut ZIP") << "cut"
                                   << "Error opening file\n{archive} is no ZIP archive, or it is damaged or "
                                      "cut short";
        QTest::newRow("a damaged entry")
            << "damaged"
            << "Error opening file\nThe entry records.sqlite3 of the archive is damaged or cut short";
        QTest::newRow("no database") << "nodb"
                                     << "Error opening file\nThe archive holds no log database "
                                        "(records.sqlite3)";
        // For this row nothing is written, so the path does not exist.
        QTest::newRow("no file") << "missing"
                                 << "Error opening file\nCannot read {archive}: No such file or directory";
    }
    void refusal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const QString archive = scratch->filePath(kind + ".tmv4");
        ZipWriter writer;
        if (kind == "limit") {
            QSettings().setValue("Archive/MaxUnpackedSize", 1 << 20);
            writer.add("records.sqlite3", QByteArray(16 << 20, '\0'));
        } else if (kind == "space") {
            // The limit must exceed the declared size, or the "limit" message would come first.
            QSettings().setValue("Archive/MaxUnpackedSize", qint64(1) << 50);
            ZipWriter::Entry huge;
            huge.name = "records.sqlite3";
            huge.data = "db";
            huge.declaredSize = qint64(1) << 40;
            writer.add(huge);
        } else if (kind == "inflates") {
            ZipWriter::Entry liar;
            liar.name = "records.sqlite3";
            liar.data = QByteArray(1 << 20, 'L');
            liar.declaredSize = 1000;
            writer.add(liar);
        } else if (kind == "parent") {
            writer.add("records.sqlite3", "db").add("../escaped", "evil");
        } else if (kind == "absolute") {
            writer.add("records.sqlite3", "db").add("/tmp/escaped", "evil");
        } else if (kind == "cut") {
            // Only the first half of these bytes is written below, dropping the end of the file
            // where a ZIP keeps its central directory.
            writer.add("records.sqlite3", QByteArray(4096, 'd')).add("source.zkt", "QORZKT");
        } else if (kind == "damaged") {
            ZipWriter::Entry wrong;
            wrong.name = "records.sqlite3";
            wrong.data = QByteArray(4096, 'd');
            wrong.crcBytes = 10;
            writer.add(wrong);
        } else if (kind == "nodb") {
            writer.add("source.zkt", "QORZKT");
        }
        // The link and cut rows write their own bytes; the missing row writes none.
        if (kind == "link")
            QVERIFY(writeWithLink(archive));
        else if (kind == "cut")
            QVERIFY(writeFile(archive, writer.bytes().left(writer.bytes().size() / 2)));
        else if (kind != "missing")
            QVERIFY(writer.write(archive));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalDriver catcher;
        // The open runs without a HangGuard here, since none of these archives reaches the
        // database tables.
        window.openPath(archive);

        const QList<ModalDriver::Box> boxes = catcher.modalBoxes();
        // Exactly one box: a refusal must not add a second message.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QString("Error"));
        // The path is substituted before textPattern escapes the text, so its separators and dots
        // match literally.
        text.replace("{archive}", QDir::toNativeSeparators(archive));
        QVERIFY2(textPattern(text).match(boxes.first().text).hasMatch(), qPrintable(boxes.first().text));
        QVERIFY(!window.isLogOpen());
        // Neither "../escaped" nor "/tmp/escaped" may have been written as a file in the scratch
        // folder.
        QVERIFY(!QFileInfo::exists(scratch->filePath("escaped")));
    }

    // The tables the viewer reads are plain tables that SQLite can read, or the archive is refused
    // before any of them is read: a view (an endless one among them) or a virtual table in place of
    // one (whatever page its schema row gives it), or a trigger on one, is named in the message, as
    // is a table SQLite cannot read, with SQLite's reason. The tables are those of the log's format.
    void tablesRefused_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("text"); // the message below "Error opening file", empty when the log opens
        const QString notPlain =
            "The table %1 of the log database in the archive is a view or a virtual table, "
            "or has a trigger";
        const QString unreadable = "The table %1 of the log database in the archive cannot be read: %2";
        // tp is swapped for a view over tpchr, so the names the viewer reads stay the same but one
        // is no longer a table.
        QTest::newRow("a view in place of a records table")
            << QStringList{"DROP TABLE tp", "CREATE VIEW tp AS SELECT * FROM tpchr"} << notPlain.arg("tp");
        QTest::newRow("an endless recursive view")
            << QStringList{"DROP TABLE tp",
                           "CREATE VIEW tp AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                           "n) "
                           "SELECT n.i AS id, t.* FROM n, (SELECT * FROM tpchr LIMIT 1) AS t"}
            << notPlain.arg("tp");
        // SQLite names are case-insensitive, so the view TP takes the place of tp and the message
        // still names tp.
        QTest::newRow("a view named in capitals")
            << QStringList{"DROP TABLE tp", "CREATE VIEW TP AS SELECT * FROM tpchr"} << notPlain.arg("tp");
        QTest::newRow("a virtual table")
            << QStringList{"DROP TABLE tpchr",
                           "CREATE VIRTUAL TABLE tpchr USING fts4(RecordDate, RecordTime)"}
            << notPlain.arg("tpchr");
        // writable_schema lets the schema row give the virtual table a root page of 2, like a
        // plain table, and it must still be refused.
        QTest::newRow("a virtual table whose page was edited")
            << QStringList{"DROP TABLE tpchr",
                           "CREATE VIRTUAL TABLE tpchr USING fts5(RecordDate, RecordTime)",
                           "PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET rootpage = 2 WHERE name = 'tpchr'"}
            << notPlain.arg("tpchr");
        // The table itself stays plain; the trigger alone refuses it.
        QTest::newRow("a trigger on a table")
            << QStringList{"CREATE TRIGGER kept AFTER DELETE ON tpchr BEGIN SELECT 1; END"}
            << notPlain.arg("tpchr");
        QTest::newRow("a view in place of the format table")
            << QStringList{"ALTER TABLE format RENAME TO format_rows",
                           "CREATE VIEW format AS SELECT * FROM format_rows"}
            << notPlain.arg("format");
        QTest::newRow("an endless view in place of the format table")
            << QStringList{"DROP TABLE format", "CREATE VIEW format AS WITH RECURSIVE n(i) AS (SELECT 1 "
                                                "UNION ALL SELECT i + 1 FROM n) "
                                                "SELECT i AS id, 'p' || i AS param, '' AS value FROM n"}
            << notPlain.arg("format");
        // The stored CREATE text is edited so RecordTime uses an unknown collation. The message
        // carries SQLite's own error text.
        QTest::newRow("a records column of a collation SQLite does not know")
            << QStringList{"PRAGMA writable_schema = ON", "UPDATE sqlite_master SET sql = replace(sql, ', "
                                                          "RecordTime', ', RecordTime COLLATE "
                                                          "nosuch') WHERE name = 'tpchr'"}
            << unreadable.arg("tpchr", "no such collation sequence: nosuch");
        QTest::newRow("a format column of a collation SQLite does not know")
            << QStringList{"PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET sql = replace(sql, ', value', ', value COLLATE nosuch') "
                           "WHERE name = 'format'"}
            << unreadable.arg("format", "no such collation sequence: nosuch");
        // An empty text means the archive must open with no box: an index and an extra table
        // change nothing the viewer reads.
        QTest::newRow("an index and a table of its own: plain")
            << QStringList{"CREATE INDEX tp_by_time ON tp (RecordTime)", "CREATE TABLE notes (text)"} << "";
        // A view under a name the viewer does not read is allowed.
        QTest::newRow("a view the viewer does not read: plain")
            << QStringList{"CREATE VIEW notes AS SELECT * FROM tpchr"} << "";
    }
    void tablesRefused()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, text);
        const QString archive = alteredArchive(statements);
        QVERIFY(!archive.isEmpty());

        MainWindow window;
        QList<ModalDriver::Box> boxes;
        QVERIFY(openShown(window, archive, &boxes));
        // A row without expected text must open cleanly and show no box.
        if (text.isEmpty()) {
            QVERIFY(boxes.isEmpty());
            QVERIFY(window.isLogOpen());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QString("Error"));
        // Compared exactly, since these messages hold no varying parts.
        QCOMPARE(boxes.first().text, "Error opening file\n" + text);
        QVERIFY(!window.isLogOpen());
    }
    // A table the log database lacks (a log without the section, or a damaged archive) is named
    // on its section's page; the log opens.
    void missingTableNamed_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("table");
        // With nothing dropped there must be no missing-table page at all.
        QTest::newRow("none missing") << QStringList{} << "";
        QTest::newRow("the records table dropped") << QStringList{"DROP TABLE tpchr"} << "tpchr";
        QTest::newRow("a list's table dropped") << QStringList{"DROP TABLE basic_info"} << "basic_info";
    }
    void missingTableNamed()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, table);
        const QString archive = alteredArchive(statements);
        QVERIFY(!archive.isEmpty());

        MainWindow window;
        QList<ModalDriver::Box> boxes;
        QVERIFY(openShown(window, archive, &boxes));
        QVERIFY(boxes.isEmpty());
        QVERIFY(window.isLogOpen());
        QStringList named;
        // Missing-table pages are found by their object name anywhere under the window.
        for (QLabel *page : window.findChildren<QLabel *>("missingTablePage"))
            named << page->text();
        if (table.isEmpty()) {
            QCOMPARE(named, QStringList());
            return;
        }
        // Exactly one page, naming only the dropped table.
        QCOMPARE(named,
                 QStringList{QString("The log database has no table %1: the log holds no such section, "
                                     "or the archive is damaged.")
                                 .arg(table)});
    }
};

QTEST_MAIN(TestOpenLogRefusals)
#include "tst_openlog_refusals.moc"
