/*
 * Tests the Quelvar4 conversion facade from start to finish. Logs built with ContainerWriter are
 * saved in a scratch folder and converted on the worker thread; each resulting archive is unpacked
 * and its records database is reopened through DbQuery. Failures are checked by their exact text:
 * some come back at once from startConversion, and others are set by the worker and read after
 * waitFor. A gate section, added as an extra format, holds the worker inside its Process call so a
 * test can act while a conversion is still running. After every test, cleanup closes the DbQuery
 * database and requires that no temporary folder or partial archive is left.
 */
#include "containerwriter.h"
#include "dbquery.h"
#include "filesection.h"
#include "inputlogfile.h"
#include "logconversion.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvar4.h"
#include "quelvarthread.h"

#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <quazip/JlCompress.h>

#include <atomic>
#include <thread>

namespace {

// A build section that holds the worker until the test lets it go.
class GateSection : public FileSection
{
public:
    // Only the section table name and type are set here; the gate does nothing of its own beyond
    // blocking in Process.
    GateSection() : FileSection(true)
    {
        table = QStringLiteral("gate");
        type = FileSection::SectionType(0x4);
    }
    // The two semaphores make a handshake. Releasing entered tells the test that the worker has
    // reached this section. Acquiring open then blocks the worker until the test releases it. done
    // is set only after that release, so it shows that Process actually returned.
    bool Process(const QByteArray &) override
    {
        entered.release();
        open.acquire();
        done = true;
        return true;
    }
    QStringList GetReport(ReportParams) override { return {}; }
    QSqlQueryModel *GetModel() override { return nullptr; }

    // Starts at zero, so a test's entered.acquire() blocks until the worker calls Process.
    QSemaphore entered;
    // Starts at zero, so the worker stays in Process until the test, or a helper thread, releases
    // it.
    QSemaphore open;
    // Atomic because the worker thread writes it and the test thread reads it.
    std::atomic<bool> done{false};
};

// A format numbered 98-5 whose only section is the gate. A log whose format section says 98, 5
// selects it once it is appended to the converter's formats.
class GateFormat : public LogFormat
{
public:
    explicit GateFormat(GateSection *gate)
    {
        major = 98;
        minor = 5;
        sections.append(gate);
    }
};

} // namespace

class TestQuelvar4 : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // The path is put under scratch, so the file goes away with the temporary folder when the test
    // object is destroyed.
    QString save(const QString &name, const ContainerWriter &writer)
    {
        const QString path = scratch.filePath(name);
        writer.save(path);
        return path;
    }
    // A log of one format section, version 22-3, which the converter maps to its format at index
    // 28 (see successfulConversion).
    QString goodLog(const QString &name = QStringLiteral("good.zkt"))
    {
        ContainerWriter writer;
        writer.formatSection("OHM-22", 22, 3);
        return save(name, writer);
    }
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events while it polls. This lets the facade take
    // note of the worker's end. It fails the calling test after 60 seconds.
    static void waitFor(Quelvar4 &facade) { QTRY_VERIFY_WITH_TIMEOUT(facade.isFinished(), 60000); }
    // Leftovers of stopped conversions: temporary folders and partial archives.
    QStringList leftovers()
    {
        QStringList all = LogConversion::tempFolders();
        all += QDir(scratch.path()).entryList({"*.part"}, QDir::Files | QDir::Hidden);
        return all;
    }

private slots:
    // Runs after each test. The database is closed first so that nothing opened by a test counts
    // against the leftover check.
    void cleanup()
    {
        DbQuery::CloseDatabase();
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(", ")));
    }

    void freshFacade()
    {
        Quelvar4 facade(nullptr);
        QVERIFY(facade.converter);
        // Checks the size of the built-in format list. A test data row below expects 99-0 at index
        // 43, the last of these 44.
        QCOMPARE(facade.converter->formats.size(), 44);
        QVERIFY(facade.isFinished());
        QVERIFY(!facade.isOk());
        QVERIFY(facade.errorString().isEmpty());
        QCOMPARE(facade.status(), QStringLiteral("Not started"));
    }

    void successfulConversion()
    {
        const QString input = goodLog();
        const QString output = input + ".tmv4";
        Quelvar4 facade(nullptr);
        // The facade must log this debug line, with the version zero-padded to three and two
        // digits. An unexpected or missing message fails the test.
        QTest::ignoreMessage(QtDebugMsg, "Format 022-03");
        QVERIFY(facade.startConversion(input, output));
        waitFor(facade);
        QVERIFY(facade.isOk());
        QVERIFY(facade.errorString().isNull());
        // Format 22-3 lands at index 28 of the converter's list.
        QCOMPARE(facade.converter->current, 28);
        QVERIFY(facade.status().isEmpty());

        // Lists the names the archive holds; they are sorted so the comparison does not depend on
        // their order inside the zip.
        QStringList entries = JlCompress::getFileList(output);
        entries.sort();
        QCOMPARE(entries, (QStringList{"records.sqlite3", "source.zkt"}));

        QTemporaryDir unpacked;
        QVERIFY(!JlCompress::extractDir(output, unpacked.path()).isEmpty());
        QFile source(unpacked.filePath("source.zkt"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile original(input);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The source entry must match the input byte for byte.
        QCOMPARE(source.readAll(), original.readAll());

        // The archive records its format, so it can be reopened.
        QVERIFY(DbQuery::OpenDatabase(unpacked.filePath("records.sqlite3")));
        // Setting -1 first proves that the 28 checked below comes from reading the reopened
        // database, not from the earlier conversion.
        facade.converter->current = -1;
        QTest::ignoreMessage(QtDebugMsg, "Select tmv4 format 22-3");
        QVERIFY(facade.InitConverterFromTmv4());
        QCOMPARE(facade.converter->current, 28);
        DbQuery::CloseDatabase();
    }

    // A "format" section longer than 36 bytes still identifies the archive it converts into.
    void longFormatSectionReopens()
    {
        ContainerWriter writer;
        // 36 bytes of format data followed by 4 extra bytes, 40 in all; the extra bytes must not
        // stop the format from being read.
        writer.section("format", ContainerWriter::formatData("OHM-22", 22, 3) + QByteArray(4, '\x7f'));
        const QString input = save("long-format.zkt", writer);
        const QString output = input + ".tmv4";
        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(input, output));
        waitFor(facade);
        QVERIFY(facade.isOk());

        QTemporaryDir unpacked;
        QVERIFY(!JlCompress::extractDir(output, unpacked.path()).isEmpty());
        QVERIFY(DbQuery::OpenDatabase(unpacked.filePath("records.sqlite3")));
        {
            QSqlQuery query("SELECT param, value FROM format ORDER BY id");
            QVERIFY(query.next());
            QCOMPARE(query.value(1).toString(), QString("OHM-22"));
            QVERIFY(query.next());
            // The version is stored as text in the padded form, so 22 and 3 become "022-03".
            QCOMPARE(query.value(1).toString(), QString("022-03"));
        }
        facade.converter->current = -1;
        QVERIFY(facade.InitConverterFromTmv4());
        QCOMPARE(facade.converter->current, 28);
        DbQuery::CloseDatabase();
    }

    void existingTargetReplacedOnSuccess()
    {
        const QString input = goodLog();
        const QString output = scratch.filePath("replaced.tmv4");
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old archive");
        old.close();
        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(input, output));
        waitFor(facade);
        QVERIFY(facade.isOk());
        QCOMPARE(JlCompress::getFileList(output).size(), 2);
    }

    void workerFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        ContainerWriter unregistered;
        unregistered.formatSection("X", 5, 1);
        // The message pads versions the same way, so 5-1 is reported as "005-01".
        QTest::newRow("unregistered 5-1") << unregistered.bytes() << "Unsupported format 005-01";
        ContainerWriter wide;
        wide.formatSection("X", 1234, 123);
        // Numbers wider than the padding are written in full, not cut: 1234-123.
        QTest::newRow("wide numbers") << wide.bytes() << "Unsupported format 1234-123";
        ContainerWriter none;
        none.section("other", QByteArray(40, 'x'));
        QTest::newRow("no format section") << none.bytes() << "format not found";
        ContainerWriter shortFormat;
        shortFormat.section("format", ContainerWriter::formatData("X", 22, 3).left(35));
        // One byte short of the 36 that format data needs, so the section is ignored as if it were
        // absent.
        QTest::newRow("format of 35 bytes") << shortFormat.bytes() << "format not found";
        QTest::newRow("magic only") << QByteArray("QORZKT\0", 7) << "format not found";
        QTest::newRow("empty file") << QByteArray() << "The log file is empty";
        // One byte is a log that is not empty, only of no format.
        QTest::newRow("one byte") << QByteArray("Q", 1) << "format not found";
    }
    void workerFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString input = scratch.filePath("bad.zkt");
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString output = input + ".tmv4";
        QFile::remove(output);

        Quelvar4 facade(nullptr);
        // startConversion still succeeds here: every one of these failures is found by the worker,
        // and is seen only after waitFor.
        QVERIFY(facade.startConversion(input, output));
        waitFor(facade);
        QVERIFY(!facade.isOk());
        QCOMPARE(facade.errorString(), expected);
        // A stopped conversion leaves no target, folder or placeholder behind.
        QVERIFY(!QFile::exists(output));
    }

    void failedConversionKeepsExistingTarget()
    {
        ContainerWriter writer;
        writer.formatSection("X", 5, 1);
        const QString input = save("keep.zkt", writer);
        const QString output = scratch.filePath("keep.tmv4");
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older archive");
        old.close();
        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(input, output));
        waitFor(facade);
        QVERIFY(!facade.isOk());
        // The failed conversion must leave the earlier file at the target name with its old
        // contents untouched.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older archive"));
    }

    void missingInputAfterSuccess()
    {
        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(goodLog(), scratch.filePath("first.tmv4")));
        waitFor(facade);
        QVERIFY(facade.isOk());

        const QString missing = scratch.filePath("missing.zkt");
        // An input that cannot be opened is refused at once. No worker runs, and the facade
        // reports itself finished again.
        QVERIFY(!facade.startConversion(missing, missing + ".tmv4"));
        QVERIFY(facade.isFinished());
        QVERIFY(!facade.isOk());
        // The file is named, and why it could not be opened.
        QCOMPARE(facade.errorString(), "Error opening input file " + missing + ": No such file or directory");
        // The failed start also resets the status left by the earlier success back to "Not
        // started".
        QCOMPARE(facade.status(), QStringLiteral("Not started"));
        QVERIFY(!QFile::exists(missing + ".tmv4"));
    }

    void unpreparableOutput()
    {
        Quelvar4 facade(nullptr);
        const QString output = scratch.filePath("no/such/folder/out.tmv4");
        QVERIFY(!facade.startConversion(goodLog(), output));
        QVERIFY(facade.isFinished());
        QVERIFY(!facade.isOk());
        QCOMPARE(
            facade.errorString(),
            QStringLiteral("Error preparing output file %1\nCannot write to the folder %2: No such file or "
                           "directory")
                .arg(output, QDir::toNativeSeparators(scratch.filePath("no/such/folder"))));
    }

    // The temporary folder, not the target, is named when the temporary path cannot be written.
    void unwritableTemporaryPath()
    {
        const QString log = goodLog();
        const QString missing = scratch.filePath("no-temp");
        const QByteArray previous = qgetenv("TMPDIR");
        // A missing TMPDIR makes the temporary folder unwritable, so preparing the output fails
        // before any worker starts.
        qputenv("TMPDIR", QFile::encodeName(missing));
        Quelvar4 facade(nullptr);
        const bool started = facade.startConversion(log, scratch.filePath("t.tmv4"));
        // Restored before any check, because a failing QVERIFY returns from the test and would
        // otherwise leave TMPDIR pointing at the missing folder for later tests.
        qputenv("TMPDIR", previous);
        QVERIFY(!started);
        QVERIFY(!facade.isOk());
        QCOMPARE(
            facade.errorString(),
            QStringLiteral("Error preparing output file %1\nCannot write to the folder %2: No such file or "
                           "directory")
                .arg(scratch.filePath("t.tmv4"), QDir::toNativeSeparators(missing)));
        QVERIFY(!QFile::exists(scratch.filePath("t.tmv4")));
    }

    void startErrorReplacesWorkerError()
    {
        ContainerWriter writer;
        writer.formatSection("X", 5, 1);
        Quelvar4 facade(nullptr);
        QVERIFY(facade.startConversion(save("unsupported.zkt", writer), scratch.filePath("u.tmv4")));
        waitFor(facade);
        QCOMPARE(facade.errorString(), QStringLiteral("Unsupported format 005-01"));
        const QString missing = scratch.filePath("gone.zkt");
        QVERIFY(!facade.startConversion(missing, missing + ".tmv4"));
        QVERIFY(facade.errorString().startsWith("Error opening input file "));
        // A later successful start clears the start error.
        QVERIFY(facade.startConversion(goodLog(), scratch.filePath("ok.tmv4")));
        waitFor(facade);
        QVERIFY(facade.isOk());
        QVERIFY(facade.errorString().isEmpty());
    }

    void refusesWhileRunning()
    {
        ContainerWriter writer;
        writer.formatSection("GATE", 98, 5);
        const QString input = save("gate.zkt", writer);
        auto *gate = new GateSection;
        Quelvar4 facade(nullptr);
        facade.converter->formats.append(new GateFormat(gate));
        QVERIFY(facade.startConversion(input, scratch.filePath("gate1.tmv4")));
        // Blocks until the worker is inside Process, so the first conversion is known to be
        // running during the checks below.
        gate->entered.acquire();
        QVERIFY(!facade.isFinished());
        // A second start while the first is running is refused with a message, and the running
        // conversion carries on.
        QVERIFY(!facade.startConversion(input, scratch.filePath("gate2.tmv4")));
        QVERIFY(!facade.errorString().isEmpty());
        QVERIFY(!facade.isFinished());
        gate->open.release();
        waitFor(facade);
        QVERIFY(QFile::exists(scratch.filePath("gate1.tmv4")));
        // The refused start must not have created its target.
        QVERIFY(!QFile::exists(scratch.filePath("gate2.tmv4")));
    }

    void destructorWaitsForWorker()
    {
        ContainerWriter writer;
        writer.formatSection("GATE", 98, 5);
        const QString input = save("gate.zkt", writer);
        auto *gate = new GateSection;
        auto *facade = new Quelvar4(nullptr);
        facade->converter->formats.append(new GateFormat(gate));
        QVERIFY(facade->startConversion(input, scratch.filePath("gate3.tmv4")));
        gate->entered.acquire();
        // The gate is opened 50 ms later from another thread; the test thread itself is blocked in
        // the delete below.
        std::thread opener([gate] {
            QThread::msleep(50);
            gate->open.release();
        });
        delete facade;
        // done can be true here only if the destructor waited for the worker to leave Process.
        QVERIFY(gate->done);
        opener.join();
        // The held conversion went on to finish and publish its archive.
        QVERIFY(QFile::exists(scratch.filePath("gate3.tmv4")));
    }

    void readFormatSection_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        const QByteArray exact = ContainerWriter::formatData("OHM", 0x1234, 0xABCD);
        // Fields as large as 0x1234 and 0xABCD are read back unchanged.
        QTest::newRow("36 bytes") << exact << true << 0x1234u << 0xABCDu;
        QTest::newRow("40 bytes") << exact + QByteArray(4, '\xff') << true << 0x1234u << 0xABCDu;
        // Too short, so nothing is found and both outputs keep their starting zeros.
        QTest::newRow("35 bytes") << exact.left(35) << false << 0u << 0u;
    }
    void readFormatSection()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, found);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        ContainerWriter writer;
        writer.section("format", data);
        InputLogFile input;
        input.setFileName(save("read.zkt", writer));
        // The open call is qualified to use QFile's own open on the input.
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        // No archive or converter is given; only ReadFormatSection is called, and the worker's
        // error and status must start out null.
        QuelvarThread worker(&input, nullptr, nullptr);
        QVERIFY(worker.error.isNull());
        QVERIFY(worker.status.isNull());
        unsigned int readMajor = 0;
        unsigned int readMinor = 0;
        QCOMPARE(worker.ReadFormatSection(&readMajor, &readMinor), found);
        QCOMPARE(readMajor, major);
        QCOMPARE(readMinor, minor);
    }

    // A database that cannot be created is an error, not an archive without records.
    void databaseFailureIsReported()
    {
        InputLogFile input;
        input.setFileName(goodLog());
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        const QString target = scratch.filePath("nodb.tmv4");
        OutputArchive archive;
        // The archive is driven directly, without the facade, under a partial name of its own.
        archive.outPath = target + ".test.part";
        QVERIFY(archive.prepare());
        const QString folder = archive.tempDirPath();
        // A directory already named records.sqlite3 stops the database file from being created
        // there.
        QVERIFY(QDir(folder).mkdir("records.sqlite3"));
        LogFormatConverter converter;
        QuelvarThread worker(&input, &archive, &converter);
        worker.start();
        QVERIFY(worker.wait(60000));
        const QString named =
            QStringLiteral("Error writing the log database in %1: ").arg(QDir::toNativeSeparators(folder));
        // The message must name the temporary folder and then add a cause after the colon, so it
        // is longer than the prefix alone.
        QVERIFY2(worker.error.startsWith(named) && worker.error.size() > named.size(),
                 qPrintable(worker.error));
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(archive.outPath));
        // The folder keeps only the blocking directory, which the test removes itself.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"records.sqlite3"});
        // The temporary folder is removed here, since cleanup's leftover check would otherwise
        // fail.
        QVERIFY(QDir(folder).removeRecursively());
    }

    void initConverterFromTmv4_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("index");
        // Version 24-3 maps to index 32, and 99-0 to 43, the last format in the list.
        QTest::newRow("24-3") << "024-03" << true << 32;
        QTest::newRow("99-0") << "099-00" << true << 43;
        QTest::newRow("5-1") << "005-01" << false << -1;
        QTest::newRow("no table") << "" << false << -1;
    }
    void initConverterFromTmv4()
    {
        QFETCH(QString, version);
        QFETCH(bool, selected);
        QFETCH(int, index);
        // Each row gets its own database file, named after its data tag.
        const QString path = scratch.filePath(QStringLiteral("init-%1.sqlite3").arg(QTest::currentDataTag()));
        QVERIFY(DbQuery::OpenDatabase(path));
        if (!version.isEmpty()) {
            QVERIFY(DbQuery::AddTable("format", {"param", "value"}));
            QVERIFY(DbQuery::AddRow("format", {"param", "value"}, {"SystemModel", "OHM"}));
            QVERIFY(DbQuery::AddRow("format", {"param", "value"}, {"FormatVersion", version}));
        }
        Quelvar4 facade(nullptr);
        // Starting from 3 shows that a failed selection resets current to -1 rather than leaving
        // the earlier choice.
        facade.converter->current = 3;
        QCOMPARE(facade.InitConverterFromTmv4(), selected);
        QCOMPARE(facade.converter->current, index);
        DbQuery::CloseDatabase();
    }
};

QTEST_GUILESS_MAIN(TestQuelvar4)
#include "tst_quelvar4.moc"
