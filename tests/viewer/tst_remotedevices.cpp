// Device selection and the main window's remote load, against a private MariaDB, gnome-keyring
// (the log database password) and a local HTTPS telemetry service, all started here.

#include "containerwriter.h"
#include "keyringsession.h"
#include "loopbackhttpserver.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modaldriver.h"
#include "openremotedatadialog.h"
#include "packedstampwriter.h"
#include "remotetestbed.h"
#include "testcertificates.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

// Path of the device list that OpenRemoteDataDialog fetches; m_service answers it, and m_stranger
// serves an empty list there.
const QString serialsPath = QStringLiteral("/api/v1.0/serials");

// Watches the modal widgets: message boxes are recorded and closed, a device dialog gets the
// given action (with its table as it was shown).
class ModalScript : public ModalDriver
{
public:
    // With no onDevices the device dialog is rejected, which is what the fault and reuse tests
    // rely on.
    explicit ModalScript(std::function<void(OpenRemoteDataDialog *)> onDevices = nullptr)
    {
        // Installed as ModalDriver's onDialog hook. A dialog that is not a device dialog is
        // rejected and not counted.
        onDialog = [this, onDevices](QDialog *shown) {
            auto *dialog = qobject_cast<OpenRemoteDataDialog *>(shown);
            if (!dialog) {
                shown->reject();
                return;
            }
            ++dialogsShown;
            QTableWidget *table = dialog->tableWidget();
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << (table->item(row, column) ? table->item(row, column)->text()
                                                       : QStringLiteral("<none>"));
                shownRows << cells;
            }
            if (onDevices)
                onDevices(dialog);
            else
                dialog->reject();
        };
    }

    // Zero means the device dialog was never shown, as happens when a connection fault box comes
    // first.
    int dialogsShown = 0;
    // One list of cell texts per table row, across every device dialog handled.
    QList<QStringList> shownRows;
};

// A negative row sets no current cell, so the dialog is accepted with nothing selected.
std::function<void(OpenRemoteDataDialog *)> acceptRow(int row)
{
    return [row](OpenRemoteDataDialog *dialog) {
        if (row >= 0)
            dialog->tableWidget()->setCurrentCell(row, 0);
        dialog->accept();
    };
}

// Joins comma-separated JSON items into the reply body; serials("") gives {"serials": []}.
QByteArray serials(const QByteArray &items)
{
    return "{\"serials\": [" + items + "]}";
}

// A 14-byte record with the packed stamp at 0, u16 fields at 4, 6, 8 and 12, and bytes 10 and 11
// set to 1 and 0. For example, record99(1, 100, 10, 7, 60) reads back as "100,10,7,60" in
// remoteLoadBuildsTabs.
QByteArray record99(int second, quint16 ms, quint16 prs1, quint16 prs2, quint16 average)
{
    Bytes b(14);
    b.put(0, packedStampBytes(2016, 3, 4, 5, 6, second));
    b.u16(4, ms).u16(6, prs1).u16(8, prs2).u8(10, 1).u8(11, 0).u16(12, average);
    return b.data();
}

// 114 bytes, with texts written at offsets 0, 64 and 80.
QByteArray basicInfo114()
{
    Bytes b(114);
    b.put(0, "KS-45717").put(64, "12345").put(80, "OHM-0001");
    return b.data();
}

} // namespace

// Each test gets settings, keyring password and service reply reset by init. The database,
// certificates and servers stay up for the whole run.
class TestRemoteDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dialogForm();
    void listsDevicesWithTheirFormats();
    void acceptedNotAvailableRowGivesZeros();
    void acceptWithoutCurrentRowKeepsFields();
    void replyThatIsNotJsonShowsAnEmptyTable();
    void logDatabaseFault();
    void usersDatabaseFault_data();
    void usersDatabaseFault();
    void openConnectionIsReused();

    void remoteLoadBuildsTabs();
    void remoteLoadOfUnknownFormat();
    void cancelledRemoteLoadKeepsTheOpenLog();

private:
    // Points the dialog at another loopback server through the port setting.
    void useService(LoopbackHttpServer &server)
    {
        QSettings().setValue(QStringLiteral("NimbralService/Port"), server.serverPort());
    }

    // Private database server; init clears its rows and addRow fills them per test.
    RemoteTestbed m_bed;
    TestCertificates m_certs;
    // Server whose certificate verifies against m_certs.ca once initTestCase adds that CA.
    LoopbackHttpServer m_service;
    // Server with a certificate the added CA does not verify, used for the TLS fault.
    LoopbackHttpServer m_stranger;
};

void TestRemoteDevices::initTestCase()
{
    // Without a keyring session the password cannot be stored, so the whole case is skipped.
    if (!KeyringSession::available())
        QSKIP("no D-Bus session with gnome-keyring could be started");
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
    QVERIFY2(m_certs.make(QDir::tempPath() + QStringLiteral("/certs"), &error), qPrintable(error));
    // Adding the test CA to the process-wide default lets m_service's certificate verify for every
    // request made later.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(m_certs.ca);
    QSslConfiguration::setDefaultConfiguration(config);
    m_service.useTls(m_certs.server, m_certs.serverKey);
    QVERIFY(m_service.start());
    m_stranger.useTls(m_certs.stranger, m_certs.strangerKey);
    QVERIFY(m_stranger.start());
    // The stranger's reply is valid, so any failure against it can only come from TLS.
    m_stranger.setContent(serialsPath.toLatin1(), serials(""), "application/json");
}

void TestRemoteDevices::init()
{
    // Dropping the "velmora" connection makes the next dialog open a fresh one from settings;
    // openConnectionIsReused shows that an open one is otherwise kept.
    QSqlDatabase::removeDatabase(QStringLiteral("velmora"));
    QVERIFY(m_bed.clearRows());
    QSettings settings;
    // Everything is rewritten after clear, so a wrong host, port or timeout set by one test does
    // not carry into the next.
    settings.clear();
    settings.setValue(QStringLiteral("VelmoraConnection/HostName"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("VelmoraConnection/Port"), QString::number(m_bed.server.port()));
    settings.setValue(QStringLiteral("VelmoraConnection/DatabaseName"), RemoteTestbed::databaseName());
    settings.setValue(QStringLiteral("VelmoraConnection/UserName"), RemoteTestbed::userName());
    settings.setValue(QStringLiteral("NimbralService/Host"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("NimbralService/Port"), m_service.serverPort());
    // The database password lives in the keyring, not in settings; logDatabaseFault overwrites it
    // with a wrong one.
    QVERIFY(KeyringSession::store(QStringLiteral("VelmoraConnection"), RemoteTestbed::password()));
    m_service.setContent(serialsPath.toLatin1(), serials(""), "application/json");
}

void TestRemoteDevices::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(QStringLiteral("velmora"));
    m_bed.server.stop();
}

void TestRemoteDevices::dialogForm()
{
    OpenRemoteDataDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("OpenRemoteDataDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select device"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QTableWidget *table = dialog.tableWidget();
    QCOMPARE(table->columnCount(), 5);
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList() << "Device Id"
                                    << "Link Date"
                                    << "Raw Device Id"
                                    << "Format Id"
                                    << "Format Version");
    // The raw id column is hidden yet still feeds rawDeviceId when a row is accepted.
    QVERIFY(table->isColumnHidden(2));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QVERIFY(dialog.rawDeviceId.isEmpty());
    QCOMPARE(dialog.formatId, 0);
    QCOMPARE(dialog.formatVersion, 0);
}

void TestRemoteDevices::listsDevicesWithTheirFormats()
{
    // The table shows one row per distinct format id and version of a device: 12345 gives 2/7 and
    // 2/9, however many sections each pair has.
    QVERIFY(m_bed.addRow("0000000012345", "2", "7", "format", 1, "a"));
    QVERIFY(m_bed.addRow("0000000012345", "2", "7", "tpchr", 1, "b"));
    QVERIFY(m_bed.addRow("0000000012345", "2", "9", "tpchr", 2, "c"));
    QVERIFY(m_bed.addRow("12345678901234", "99", "0", "format", 1, "d"));
    QVERIFY(m_bed.addRow("0000000000555", "1", "1", "format", 1, "other device"));
    // The reply covers the cases: 12345 is matched zero-padded to 13 digits, the 14-digit number
    // matches as written, an unknown key is ignored, 777 has no rows (N/A), a bare 7 gives empty
    // texts, and a number given as text "555" finds no rows.
    m_service.setContent(
        serialsPath.toLatin1(),
        serials("{\"number\": 12345, \"formated\": \"SN 12345\", \"linked\": \"2020-01-01\"},"
                "{\"number\": 12345678901234, \"formated\": \"Long\", \"linked\": \"L\", \"x\": 1},"
                "{\"number\": 777, \"formated\": \"Empty\", \"linked\": \"E\"},"
                "7,"
                "{\"number\": \"555\", \"formated\": \"Text number\"}"),
        "application/json");

    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script(acceptRow(1));
    MessageCapture capture;
    // acceptRow(1) selects the second row, so the fields become the padded raw id and format 2/9.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(script.dialogsShown, 1);
    const QString na = QStringLiteral("N/A");
    QList<QStringList> expected;
    expected << QStringList{"SN 12345", "2020-01-01", "0000000012345", "2", "7"}
             << QStringList{"SN 12345", "2020-01-01", "0000000012345", "2", "9"}
             << QStringList{"Long", "L", "12345678901234", "99", "0"} << QStringList{"Empty", "E", na, na, na}
             << QStringList{"", "", na, na, na} << QStringList{"Text number", "", na, na, na};
    QCOMPARE(script.shownRows, expected);
    QCOMPARE(dialog.rawDeviceId, QStringLiteral("0000000012345"));
    QCOMPARE(dialog.formatId, 2);
    QCOMPARE(dialog.formatVersion, 9);
    QVERIFY(capture.contains(QStringLiteral("Opening MYSQL database")));
    QVERIFY(capture.contains(QStringLiteral("JSON: {")));
    QCOMPARE(m_service.requests().last().method, QByteArray("GET"));
    // The list is fetched with a plain GET carrying no authorization header.
    QVERIFY(!m_service.requests().last().headers.contains("authorization"));
}

void TestRemoteDevices::acceptedNotAvailableRowGivesZeros()
{
    // A device with no rows shows N/A, and accepting it gives "N/A" with zero format id and
    // version.
    m_service.setContent(serialsPath.toLatin1(),
                         serials("{\"number\": 1, \"formated\": \"One\", \"linked\": \"x\"}"),
                         "application/json");
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script(acceptRow(0));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.rawDeviceId, QStringLiteral("N/A"));
    QCOMPARE(dialog.formatId, 0);
    QCOMPARE(dialog.formatVersion, 0);
}

// init leaves the list empty, so there are no rows; accepting with no current row keeps the empty
// raw id and the zeros.
void TestRemoteDevices::acceptWithoutCurrentRowKeepsFields()
{
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script(acceptRow(-1));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(script.shownRows.size(), 0);
    QCOMPARE(dialog.rawDeviceId, QString());
    QCOMPARE(dialog.formatId, 0);
    QCOMPARE(dialog.formatVersion, 0);
}

// A reply that is not JSON still shows the dialog, with an empty table and no message box; the
// script rejects it.
void TestRemoteDevices::replyThatIsNotJsonShowsAnEmptyTable()
{
    m_service.setContent(serialsPath.toLatin1(), "<html>no</html>", "text/html");
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script;
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(script.dialogsShown, 1);
    QCOMPARE(script.shownRows.size(), 0);
    QCOMPARE(script.boxes.size(), 0);
}

// A wrong password stops before the service is asked: the request count stays the same, the box
// quotes the server's refusal and does not echo the password.
void TestRemoteDevices::logDatabaseFault()
{
    QVERIFY(KeyringSession::store(QStringLiteral("VelmoraConnection"), QStringLiteral("wrong password")));
    const int requests = m_service.requests().size();
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(script.dialogsShown, 0);
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes.first().title, QStringLiteral("Log database connection fault"));
    QVERIFY2(script.boxes.first().text.contains(QStringLiteral("Access denied")),
             qPrintable(script.boxes.first().text));
    QVERIFY(!script.boxes.first().text.contains(QStringLiteral("wrong password")));
    QCOMPARE(m_service.requests().size(), requests);
}

void TestRemoteDevices::usersDatabaseFault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // An empty expected text matches any message; the non-empty check below still applies.
    QTest::newRow("HTTP error status") << QStringLiteral("404") << QStringLiteral("Not Found");
    QTest::newRow("certificate of an unknown CA") << QStringLiteral("tls") << QStringLiteral("SSL");
    QTest::newRow("nothing listening") << QStringLiteral("refused") << QStringLiteral("refused");
    QTest::newRow("no answer within the time limit") << QStringLiteral("hang") << QStringLiteral("");
}

void TestRemoteDevices::usersDatabaseFault()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QSettings settings;
    if (kind == QLatin1String("404")) {
        m_service.setAnswer(serialsPath.toLatin1(),
                            LoopbackHttpServer::Answer{404, "gone", "text/plain", {}, false});
    } else if (kind == QLatin1String("tls")) {
        useService(m_stranger);
    } else if (kind == QLatin1String("refused")) {
        // The probe only claims a free port; it is destroyed at the end of this branch, so nothing
        // listens there when the dialog connects.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        settings.setValue(QStringLiteral("NimbralService/Port"), probe.serverPort());
    } else {
        // The service never answers, and the timeout setting is lowered so the dialog gives up
        // quickly.
        m_service.setHang(serialsPath.toLatin1());
        settings.setValue(QStringLiteral("NimbralService/Timeout"), 300);
    }
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(script.dialogsShown, 0);
    QCOMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes.first().title, QStringLiteral("Users database connection fault"));
    QVERIFY(!script.boxes.first().text.isEmpty());
    QVERIFY2(script.boxes.first().text.contains(expected, Qt::CaseInsensitive),
             qPrintable(script.boxes.first().text));
}

// The first dialog opens the connection; the second must work even with an unreachable host in
// settings, and logs no new opening.
void TestRemoteDevices::openConnectionIsReused()
{
    {
        OpenRemoteDataDialog dialog(nullptr);
        ModalScript script;
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(script.dialogsShown, 1);
    }
    // Settings are not read again while the connection stays open.
    QSettings().setValue(QStringLiteral("VelmoraConnection/HostName"),
                         QStringLiteral("no-such-host.invalid"));
    MessageCapture capture;
    OpenRemoteDataDialog dialog(nullptr);
    ModalScript script;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(script.dialogsShown, 1);
    QCOMPARE(script.boxes.size(), 0);
    QVERIFY(!capture.contains(QStringLiteral("Opening MYSQL database")));
}

void TestRemoteDevices::remoteLoadBuildsTabs()
{
    const QString dev = QStringLiteral("0000000012345");
    QVERIFY(m_bed.addRow(dev, "99", "0", "format", 1, ContainerWriter::formatData("REMOTE-99", 99, 0)));
    QVERIFY(m_bed.addRow(dev, "99", "0", "basic_info", 2, basicInfo114()));
    QVERIFY(m_bed.addRow(dev, "99", "0", "tpchr", 3, record99(1, 100, 10, 7, 60)));
    QVERIFY(m_bed.addRow(dev, "99", "0", "tpchr", 4, record99(2, 200, 20, 8, 70)));
    // An 8-byte record holds only the stamp, ms 300 and prs1 30; the query below reads it as
    // "300,30,0,0".
    Bytes shortRecord(8);
    shortRecord.put(0, packedStampBytes(2016, 3, 4, 5, 6, 3)).u16(4, 300).u16(6, 30);
    QVERIFY(m_bed.addRow(dev, "99", "0", "tpchr", 5, shortRecord.data()));
    m_service.setContent(serialsPath.toLatin1(),
                         serials("{\"number\": 12345, \"formated\": \"A\", \"linked\": \"B\"}"),
                         "application/json");

    MainWindow window;
    window.show();
    ModalScript script(acceptRow(0));
    // The slot is called directly; the script accepts row 0 of the dialog it opens.
    window.on_actionOpenRemoteData_triggered();
    QCOMPARE(script.boxes.size(), 0);
    QVERIFY(window.isLogOpen());
    // A log loaded from the database has no file name.
    QCOMPARE(window.fileName(), QString());
    QTabWidget *records = window.recordsTabWidget();
    QVERIFY(records->count() >= 1);
    QCOMPARE(records->tabText(0), QStringLiteral("Последние часы работы"));

    // The loaded log is read back through the default connection.
    QSqlQuery q(QSqlDatabase::database());
    QVERIFY(q.exec(QStringLiteral("SELECT time_ms, prs1, prs2, Average FROM tpchr ORDER BY id")));
    QStringList rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString()}
                    .join(',');
    // The short record reads as zero-filled past its 8 bytes.
    QCOMPARE(rows, QStringList() << "100,10,7,60"
                                 << "200,20,8,70"
                                 << "300,30,0,0");
    // Closing the log removes every records tab.
    window.closeFile();
    QVERIFY(!window.isLogOpen());
    QCOMPARE(records->count(), 0);
}

void TestRemoteDevices::remoteLoadOfUnknownFormat()
{
    // Device 4 has no rows, so format 0/0 is chosen and no converter exists for it.
    m_service.setContent(serialsPath.toLatin1(),
                         serials("{\"number\": 4, \"formated\": \"A\", \"linked\": \"B\"}"),
                         "application/json");
    MainWindow window;
    window.show();
    ModalScript script(acceptRow(0));
    window.on_actionOpenRemoteData_triggered();
    // QTRY_COMPARE keeps polling until the box appears or the default timeout runs out.
    QTRY_COMPARE(script.boxes.size(), 1);
    QCOMPARE(script.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(script.boxes.first().text, QStringLiteral("Converter 0-0 not found. Please update Tessaron"));
    QVERIFY(!window.isLogOpen());
}

void TestRemoteDevices::cancelledRemoteLoadKeepsTheOpenLog()
{
    const QString dev = QStringLiteral("0000000012345");
    QVERIFY(m_bed.addRow(dev, "99", "0", "format", 1, ContainerWriter::formatData("REMOTE-99", 99, 0)));
    QVERIFY(m_bed.addRow(dev, "99", "0", "tpchr", 2, record99(1, 100, 10, 7, 60)));
    m_service.setContent(serialsPath.toLatin1(),
                         serials("{\"number\": 12345, \"formated\": \"A\", \"linked\": \"B\"}"),
                         "application/json");
    MainWindow window;
    window.show();
    {
        // This script is scoped, so it is gone before the second script handles the next dialog.
        ModalScript script(acceptRow(0));
        window.on_actionOpenRemoteData_triggered();
    }
    QVERIFY(window.isLogOpen());
    const int tabs = window.recordsTabWidget()->count();
    ModalScript script; // rejects the dialog
    window.on_actionOpenRemoteData_triggered();
    QCOMPARE(script.dialogsShown, 1);
    QVERIFY(window.isLogOpen());
    // Rejecting the dialog keeps the open log and its tabs.
    QCOMPARE(window.recordsTabWidget()->count(), tabs);
    // The status bar said what the dialog was doing.
    QVERIFY(!window.statusBar()->currentMessage().isEmpty());
    window.closeFile();
}

int main(int argc, char **argv)
{
    // Called before QApplication is built, with the same argc and argv.
    KeyringSession::enter(argc, argv);
    QApplication app(argc, argv);
    // Fixed organisation and application names make every default-constructed QSettings in the
    // tests use the same store.
    app.setOrganizationName(QStringLiteral("Quorell"));
    app.setApplicationName(QStringLiteral("Tessaron4"));
    TestRemoteDevices test;
    // Lets QFINDTESTDATA resolve paths relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remotedevices.moc"
