/*
 * Tests LogFormatConverter: the order of its built-in formats, format selection, the step counter
 * that ConversionStep advances through a run and a restart, the data each section kind receives
 * from a container made by ContainerWriter, the output file name, bit change texts and the
 * long-term info tables. Probe sections and formats are appended to a converter's formats, so a
 * test can see what the conversion handed each section. Containers are saved into the scratch
 * folder and opened as InputLogFile. The cleanup after each test closes the default database, so
 * the next test starts with none registered.
 */
#include "containerwriter.h"
#include "dbquery.h"
#include "filesection.h"
#include "inputlogfile.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "tempconverteroutput.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// A section that records what the conversion hands it.
class ProbeSection : public FileSection
{
public:
    // Sets both fileName and table to the name, so the name is what the container is searched by
    // and what the database table is called; kind is cast straight to SectionType, so combined
    // flags can be given.
    ProbeSection(const QString &name, int kind, bool result = true) : FileSection(true), result(result)
    {
        fileName = name;
        table = name;
        type = FileSection::SectionType(kind);
    }
    // Keeps every block it is given, in order, and answers with the fixed result, so a test can
    // make a section fail on purpose.
    bool Process(const QByteArray &data) override
    {
        received.append(data);
        return result;
    }
    QStringList GetReport(ReportParams) override { return {}; }
    QSqlQueryModel *GetModel() override { return nullptr; }

    bool result;
    QList<QByteArray> received;
};

class ProbeFormat : public LogFormat
{
public:
    // Lets a test append a format that is not in the built-in list, such as 98.1, with sections of
    // its own.
    ProbeFormat(unsigned int major, unsigned int minor, QList<FileSection *> list)
    {
        this->major = major;
        this->minor = minor;
        sections = list;
    }
};

const QList<QPair<int, int>> registry = {
    {1, 1},  {2, 7},  {2, 8},  {2, 9},  {3, 2},  {4, 1},  {4, 2},   {4, 3},  {4, 4},  {7, 4},  {7, 5},
    {7, 6},  {7, 7},  {7, 8},  {9, 2},  {9, 4},  {11, 9}, {11, 10}, {16, 1}, {16, 2}, {16, 3}, {16, 4},
    {19, 1}, {20, 2}, {20, 3}, {20, 4}, {20, 5}, {21, 1}, {22, 3},  {23, 1}, {24, 1}, {24, 2}, {24, 3},
    {24, 4}, {25, 1}, {25, 2}, {26, 1}, {26, 2}, {27, 2}, {28, 1},  {30, 1}, {31, 1}, {32, 1}, {99, 0}};

// Tells whether a connection is registered under the default name; the tests use it to see whether
// a step left the database open or closed it.
bool defaultConnectionOpen()
{
    return QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection));
}

} // namespace

class TestLogFormatConverter : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // Writes the container into the scratch folder and returns its path, for
    // InputLogFile::setFileName.
    QString container(const QString &name, const ContainerWriter &writer)
    {
        const QString path = scratch.filePath(name);
        writer.save(path);
        return path;
    }

private slots:
    void cleanup() { DbQuery::CloseDatabase(); }

    void registryOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // One data row per registry entry, tagged "major-minor", such as "22-3".
        for (int i = 0; i < registry.size(); ++i)
            QTest::addRow("%d-%d", registry[i].first, registry[i].second)
                << i << registry[i].first << registry[i].second;
    }
    void registryOrder()
    {
        QFETCH(int, index);
        QFETCH(int, major);
        QFETCH(int, minor);
        LogFormatConverter converter;
        QCOMPARE(converter.formats.size(), registry.size());
        LogFormat *format = converter.formats.at(index);
        QCOMPARE(format->major, unsigned(major));
        QCOMPARE(format->minor, unsigned(minor));
        // Every format starts with its device information.
        QVERIFY(!format->sections.isEmpty());
        QCOMPARE(format->sections.first()->table, QStringLiteral("format"));
        QCOMPARE(int(format->sections.first()->type), 0x412);

        // Checking availability must not change current, which stays at -1 until SelectFormat
        // succeeds.
        QVERIFY(converter.IsFormatAvaliable(major, minor));
        QCOMPARE(converter.current, -1);
        QVERIFY(converter.SelectFormat(major, minor));
        QCOMPARE(converter.current, index);
        QCOMPARE(converter.CurrentFormat(), format);
    }

    void freshConverter()
    {
        LogFormatConverter converter;
        QCOMPARE(converter.current, -1);
        QCOMPARE(converter.step, 0);
        QVERIFY(!converter.input);
        QVERIFY(!converter.output);
        QVERIFY(converter.status.isEmpty());
        QVERIFY(!converter.CurrentFormat());
        QCOMPARE(converter.FindSectionIndex(QStringLiteral("format")), -1);
    }

    void selectFormat()
    {
        LogFormatConverter converter;
        QVERIFY(converter.SelectFormat(22, 3));
        // 22.3 is the 29th registry entry, so its index is 28.
        QCOMPARE(converter.current, 28);
        QCOMPARE(converter.FindSectionIndex(QStringLiteral("format")), 0);
        QCOMPARE(converter.FindSectionIndex(QStringLiteral("tpchr_missing")), -1);
        QVERIFY(!converter.IsFormatAvaliable(22, 4));
        // A failed availability check leaves the earlier selection in place.
        QCOMPARE(converter.current, 28);
        QVERIFY(!converter.SelectFormat(22, 4));
        // A failed SelectFormat clears the selection to -1 instead of keeping 28.
        QCOMPARE(converter.current, -1);
        QVERIFY(!converter.CurrentFormat());
        // 44 is one past the last index, so CurrentFormat gives null for an index out of range as
        // well as for -1.
        converter.current = 44;
        QVERIFY(!converter.CurrentFormat());
    }

    void stepsWithoutSelection()
    {
        LogFormatConverter converter;
        TempConverterOutput output;
        QVERIFY(output.prepare());
        InputLogFile input;
        converter.output = &output;
        converter.input = &input;
        // The first step only creates records.sqlite3 and opens the default connection; no format
        // is needed for it yet.
        QVERIFY(converter.ConversionStep());
        QVERIFY(QFile::exists(output.getAbsoluteFileName("records.sqlite3")));
        QVERIFY(defaultConnectionOpen());
        QTest::ignoreMessage(QtDebugMsg, "Format not selected!");
        // The second step needs a format; without one it logs and fails.
        QVERIFY(!converter.ConversionStep());
        // A failed fill still closes the database.
        QVERIFY(!defaultConnectionOpen());
        // The next call starts over with a new database.
        QFile::remove(output.getAbsoluteFileName("records.sqlite3"));
        QVERIFY(converter.ConversionStep());
        QVERIFY(QFile::exists(output.getAbsoluteFileName("records.sqlite3")));
        // After the restart, step is 1: the first step of the new run has been done.
        QCOMPARE(converter.step, 1);
        QVERIFY(!converter.DatabaseFailed());
        output.finalize();
    }

    void stepWithoutOutputFails()
    {
        LogFormatConverter converter;
        // With no output set, the first step fails, and the converter records the failure by
        // jumping step to 4 and reporting DatabaseFailed.
        QVERIFY(!converter.ConversionStep());
        QVERIFY(converter.DatabaseFailed());
        QCOMPARE(converter.step, 4);
        QVERIFY(!defaultConnectionOpen());
    }

    void fullRunAndRestart()
    {
        ContainerWriter writer;
        // Every whole section of 22-3 at its size, so that filling the database succeeds.
        writer.formatSection("OHM-1", 22, 3)
            .section("basic_info", QByteArray(82, '\0'))
            .section("blocknum", QByteArray(48, '\0'))
            .section("kran_optime", QByteArray(12, '\0'))
            .section("cycles", QByteArray(4, '\0'));
        InputLogFile input;
        input.setFileName(container("run.zkt", writer));
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());
        LogFormatConverter converter;
        QVERIFY(converter.SelectFormat(22, 3));
        converter.input = &input;
        converter.output = &output;

        const QString db = output.getAbsoluteFileName("records.sqlite3");
        // Three steps succeed on a complete 22.3 container; the fourth returns false with an empty
        // status and no database failure, which marks the end of a run rather than an error.
        QVERIFY(converter.ConversionStep());
        QVERIFY(converter.ConversionStep());
        QVERIFY(converter.ConversionStep());
        QVERIFY(!defaultConnectionOpen());
        QVERIFY(!converter.ConversionStep());
        QVERIFY(converter.status.isEmpty());
        QVERIFY(!converter.DatabaseFailed());

        {
            // The check connection lives inside this block so that no QSqlDatabase handle is left
            // when removeDatabase runs below.
            QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
            check.setDatabaseName(db);
            QVERIFY(check.open());
            QSqlQuery q("SELECT param, value FROM format ORDER BY id", check);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("SystemModel"));
            QCOMPARE(q.value(1).toString(), QStringLiteral("OHM-1"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("FormatVersion"));
            // The version is written as major and minor padded with zeros: 22 and 3 become
            // "022-03".
            QCOMPARE(q.value(1).toString(), QStringLiteral("022-03"));
        }
        QSqlDatabase::removeDatabase("check");

        QVERIFY(QFile::remove(db));
        // A step after the end begins again at the first step, creating the database file anew and
        // opening the default connection.
        QVERIFY(converter.ConversionStep()); // the fifth call starts a new run
        QVERIFY(QFile::exists(db));
        QVERIFY(defaultConnectionOpen());
        DbQuery::CloseDatabase();
        output.finalize();
    }

    void sectionKinds()
    {
        ContainerWriter writer;
        writer.formatSection("M", 98, 1);
        writer.section("whole1", QByteArray("abc"));
        writer.section("whole2", QByteArray("de"));
        writer.recordSection("both", 2, {QByteArray("r1"), QByteArray("r2"), QByteArray("r3")});
        writer.recordSection("rec", 1, {QByteArray("x")});
        InputLogFile input;
        input.setFileName(container("kinds.zkt", writer));
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());

        // Flags pick how a section is fed: 0x10 alone gets nothing, 0x4 wins over 0x1 and gets one
        // empty block, 0x1 wins over 0x2 and gets each record, 0x2 alone gets the whole section.
        auto *none = new ProbeSection("none", 0x10);
        auto *build = new ProbeSection("rec", 0x4 | 0x1);    // build wins over record
        auto *records = new ProbeSection("both", 0x1 | 0x2); // record wins over whole
        auto *failing = new ProbeSection("whole1", 0x2, false);
        auto *missing = new ProbeSection("absent", 0x1);
        auto *later = new ProbeSection("whole2", 0x2);
        LogFormatConverter converter;
        converter.formats.append(new ProbeFormat(98, 1, {none, build, records, failing, missing, later}));
        QVERIFY(converter.SelectFormat(98, 1));
        converter.input = &input;
        converter.output = &output;

        // The first step opens the database; the second processes every section.
        QVERIFY(converter.ConversionStep());
        QTest::ignoreMessage(QtWarningMsg, "Error processing section whole1");
        QTest::ignoreMessage(QtWarningMsg, "NOT GET LOG SECTION absent");
        QVERIFY(!converter.ConversionStep()); // a whole section failed
        QVERIFY(!defaultConnectionOpen());

        QVERIFY(none->received.isEmpty());
        QCOMPARE(build->received, QList<QByteArray>{QByteArray()});
        QCOMPARE(records->received, (QList<QByteArray>{"r1", "r2", "r3"}));
        QCOMPARE(failing->received, QList<QByteArray>{"abc"});
        QVERIFY(missing->received.isEmpty());
        // A failing whole section does not stop the loop: later sections are still processed, and
        // the step still returns false.
        QCOMPARE(later->received, QList<QByteArray>{"de"}); // processed after the failure
        output.finalize();
    }

    void recordLoopStopsAtFirstFailure()
    {
        ContainerWriter writer;
        writer.recordSection("rec", 1, {QByteArray("a"), QByteArray("b"), QByteArray("c")});
        writer.section("whole", QByteArray());
        InputLogFile input;
        input.setFileName(container("stop.zkt", writer));
        QVERIFY(input.QFile::open(QIODevice::ReadOnly));
        TempConverterOutput output;
        QVERIFY(output.prepare());
        // Refuses its first record, so "b" and "c" are never handed to it.
        auto *records = new ProbeSection("rec", 0x1, false);
        auto *empty = new ProbeSection("whole", 0x2);
        LogFormatConverter converter;
        converter.formats.append(new ProbeFormat(98, 2, {records, empty}));
        QVERIFY(converter.SelectFormat(98, 2));
        converter.input = &input;
        converter.output = &output;
        QVERIFY(converter.ConversionStep());
        QTest::ignoreMessage(QtWarningMsg, "Error processing section rec");
        QTest::ignoreMessage(QtWarningMsg, "Error processing section whole");
        // Empty whole-section data fails even when Process accepts it.
        QVERIFY(!converter.ConversionStep());
        QCOMPARE(records->received, QList<QByteArray>{"a"});
        QCOMPARE(empty->received, QList<QByteArray>{QByteArray()});
        output.finalize();
    }

    void getOutputFileName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        // The name is "model №number date hh-mm.tmv"; the seconds of 10:39:30 are dropped, giving
        // "10-39".
        QTest::newRow("plain") << "KS-55713"
                               << "123" << QString::fromUtf8("KS-55713 №123 2015-06-26 10-39.tmv");
        QTest::newRow("slash") << "KS/557"
                               << "7" << QString::fromUtf8("KS_557 №7 2015-06-26 10-39.tmv");
        QTest::newRow("nine characters")
            << "a\\b/c?d*e:f<g>h\"i|j"
            << "1" << QString::fromUtf8("a_b_c_d_e_f_g_h_i_j №1 2015-06-26 10-39.tmv");
        // A tab in the model and a newline in the number also become '_'.
        QTest::newRow("not printable") << "x\ty"
                                       << "2\n"
                                       << QString::fromUtf8("x_y №2_ 2015-06-26 10-39.tmv");
    }
    void getOutputFileName()
    {
        QFETCH(QString, model);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        const QDateTime time(QDate(2015, 6, 26), QTime(10, 39, 30));
        QCOMPARE(LogFormatConverter::getOutputFileName(model, number, time), expected);
    }

    void bitChangeDescription_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<QString>("expected");
        // Values run 0 to 3: 1 is ON and 2 is IGN; 3 adds Bypass ON to ON. From 3 to 0, bypass is
        // switched off before the brake, giving "Brake Bypass OFF; Brake OFF".
        QTest::newRow("0-1") << 0u << 1u << "Brake ON";
        QTest::newRow("0-2") << 0u << 2u << "Brake IGN";
        QTest::newRow("0-3") << 0u << 3u << "Brake ON; Brake Bypass ON";
        QTest::newRow("1-0") << 1u << 0u << "Brake OFF";
        QTest::newRow("1-2") << 1u << 2u << "Brake IGN";
        QTest::newRow("1-3") << 1u << 3u << "Brake Bypass ON";
        QTest::newRow("2-0") << 2u << 0u << "Brake OFF";
        QTest::newRow("2-1") << 2u << 1u << "Brake ON";
        QTest::newRow("2-3") << 2u << 3u << "Brake Bypass ON";
        QTest::newRow("3-0") << 3u << 0u << "Brake Bypass OFF; Brake OFF";
        QTest::newRow("3-1") << 3u << 1u << "Brake Bypass OFF";
        QTest::newRow("3-2") << 3u << 2u << "Brake Bypass OFF; Brake IGN";
        // An unchanged value and a value outside 0 to 3 both give empty text.
        QTest::newRow("1-1 unchanged") << 1u << 1u << "";
        QTest::newRow("4-0 unknown") << 4u << 0u << "";
    }
    void bitChangeDescription()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(QString, expected);
        QCOMPARE(LogFormatConverter::bitChangeDescription(QStringLiteral("Brake"), from, to, 7), expected);
    }

    void longTermRecords()
    {
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath("longterm.sqlite3")));
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TABLE long_term_tables (id INTEGER PRIMARY KEY, key, name, view)"));
        QVERIFY(q.exec("CREATE TABLE long_term_data (key, name, value, table_id)"));
        QVERIFY(
            q.exec("INSERT INTO long_term_tables (id, key, name, view) VALUES (5, 'device_info', 'n', 'v')"));

        // The lookup returns the id of the long_term_tables row with the key (5 here), or -1 when
        // no row has it.
        QCOMPARE(LogFormatConverter::getLongTermInfoTable("device_info"), 5);
        QCOMPARE(LogFormatConverter::getLongTermInfoTable("other"), -1);
        // The new row is tied to table 5 through table_id, as the select below shows.
        QVERIFY(LogFormatConverter::appendDeviceInfoRecord("Serial", "Serial number", "0042"));
        // An unknown key has no table, so the insert is refused and adds no row; that is why only
        // one row is read back below.
        QVERIFY(!LogFormatConverter::insertOrUpdateInfoRecord("other", "k", "n", "v"));
        QVERIFY(q.exec("SELECT key, name, value, table_id FROM long_term_data"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Serial"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Serial number"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("0042"));
        QCOMPARE(q.value(3).toInt(), 5);
        QVERIFY(!q.next());
        q.finish();
        // The query is emptied so that no query still holds the connection when it is closed.
        q = QSqlQuery();
        DbQuery::CloseDatabase();
        // Without the tables the lookup fails cleanly.
        QVERIFY(DbQuery::OpenDatabase(scratch.filePath("empty.sqlite3")));
        // A database without the long-term tables makes the lookup return -1.
        QCOMPARE(LogFormatConverter::getLongTermInfoTable("device_info"), -1);
    }
};

QTEST_GUILESS_MAIN(TestLogFormatConverter)
#include "tst_logformatconverter.moc"
