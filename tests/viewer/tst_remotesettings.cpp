// Connection options, credentials and the authenticator, with the passwords in a real
// gnome-keyring (run under a private D-Bus session) and a local HTTPS service.

#include "credentialsdialog.h"
#include "credentialstore.h"
#include "keyringsession.h"
#include "loopbackhttpserver.h"
#include "modaldriver.h"
#include "nimbralauthenticator.h"
#include "nimbraloptionsdialog.h"
#include "outsidetool.h"
#include "testcertificates.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSslConfiguration>
#include <QtTest>

namespace {

// Each name serves as both a QSettings group (for example "VelmoraConnection/HostName") and the
// key of a password in the credential store and keyring.
const QString velmora = QStringLiteral("VelmoraConnection");
const QString auth = QStringLiteral("NimbralAuthentication");

// The keyring entry's secret as secret-tool finds it by the application and group, or null.
QString keyringSecret(const QString &group)
{
    // secret-tool looks the entry up by its attributes: server set to the application name given
    // in main, and user set to the group.
    OutsideTool tool(QStringLiteral("secret-tool"),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Tessaron4"),
                      QStringLiteral("user"), group});
    if (tool.run())
        return QString::fromUtf8(tool.output());
    // Nothing found is the status 1; any other failure stands in the result, for the comparison
    // to show.
    const bool notFound = tool.process.error() != QProcess::FailedToStart &&
                          tool.process.exitStatus() == QProcess::NormalExit && tool.process.exitCode() == 1;
    return notFound ? QString() : tool.failure();
}

QByteArray settingsFileText()
{
    QSettings settings;
    // sync() writes any pending QSettings changes to disk, so the file read below holds everything
    // written through other QSettings objects in this process; an unreadable file gives an empty
    // array.
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLineEdit *edit(QWidget *dialog, const char *name)
{
    // The widget is looked up by its objectName, so a renamed widget in a dialog breaks these
    // tests.
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Acts on every modal CredentialsDialog that shows while the returned watcher lives (other
// modal windows are answered or rejected); the action gets the dialog and how many have shown
// before it.
QObject *whenCredentialsDialogShows(std::function<void(CredentialsDialog *, int)> action, int *shown)
{
    // The caller owns the returned driver; the tests hold it in a QScopedPointer, so the handling
    // stops when that pointer goes out of scope.
    auto *driver = new ModalDriver;
    driver->onDialog = [action, shown](QDialog *dialog) {
        auto *credentials = qobject_cast<CredentialsDialog *>(dialog);
        // Any modal window other than a CredentialsDialog is rejected, so it cannot block a test.
        if (!credentials) {
            dialog->reject();
            return;
        }
        // The action gets the count before the increment, so the first dialog sees 0 and the
        // second sees 1.
        action(credentials, (*shown)++);
    };
    return driver;
}

} // namespace

// The tests store settings and passwords, drive the options and credentials dialogs through their
// widgets, and check what the authenticator sends to the two local servers.
class TestRemoteSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void optionsDialogForm();
    void optionsDialogFillsFromSettingsAndKeyring();
    void optionsDialogOkStoresPasswordsInTheKeyringOnly();
    void optionsDialogCancelWritesNothing();
    void credentialsDialogFill_data();
    void credentialsDialogFill();
    void credentialsDialogSaves();
    void credentialsDialogUntickedForgets();

    void authenticatorUsesSavedAccount();
    void authenticatorAsksWhenNothingIsSaved_data();
    void authenticatorAsksWhenNothingIsSaved();
    void authenticatorGivesNothingOutsideTheService_data();
    void authenticatorGivesNothingOutsideTheService();

private:
    // Requests path from url's server through a manager with an authenticator; the reply's error.
    QNetworkReply::NetworkError fetch(const QUrl &url);

    // Generated CA, server certificate and key; the HTTPS server uses them, and the CA is added to
    // the default TLS configuration.
    TestCertificates m_certs;
    // The TLS server whose host and port init() writes into the settings as the service address.
    LoopbackHttpServer m_https;
    // A plain HTTP server that gives the same challenge, used to check that credentials are not
    // sent without TLS.
    LoopbackHttpServer m_http;
};

void TestRemoteSettings::initTestCase()
{
    // Without a D-Bus session running gnome-keyring, the whole test case is skipped instead of
    // failing.
    if (!KeyringSession::available())
        QSKIP("no D-Bus session with gnome-keyring could be started");
    QString error;
    QVERIFY2(m_certs.make(QDir::tempPath() + QStringLiteral("/certs"), &error), qPrintable(error));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Adding the test CA to the default configuration lets requests made later accept the local
    // server's certificate.
    config.addCaCertificate(m_certs.ca);
    QSslConfiguration::setDefaultConfiguration(config);
    m_https.useTls(m_certs.server, m_certs.serverKey);
    QVERIFY(m_https.start());
    QVERIFY(m_http.start());
    // Both servers answer the path with 401 and a Basic challenge every time, whatever credentials
    // come with the request, so the authenticator is asked again after each attempt.
    LoopbackHttpServer::Answer challenge;
    challenge.status = 401;
    challenge.body = "who are you";
    challenge.headers.append(
        qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"telemetry\"")));
    m_https.setAnswer("/api/v1.0/serials", challenge);
    m_http.setAnswer("/api/v1.0/serials", challenge);
}

void TestRemoteSettings::init()
{
    // Every test starts from empty settings and empty keyring entries; the service address then
    // points at the TLS server, and some tests change it.
    QSettings().clear();
    QVERIFY(CredentialStore::clearPassword(velmora));
    QVERIFY(CredentialStore::clearPassword(auth));
    QSettings().setValue(QStringLiteral("NimbralService/Host"), QStringLiteral("127.0.0.1"));
    QSettings().setValue(QStringLiteral("NimbralService/Port"), m_https.serverPort());
}

void TestRemoteSettings::optionsDialogForm()
{
    NimbralOptionsDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("NimbralOptionsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Connection Options"));
    // Both the size and the object names come from the dialog's form; the tests below find the
    // line edits by these names.
    QCOMPARE(dialog.size(), QSize(367, 301));
    QCOMPARE(dialog.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Log database connection"));
    QCOMPARE(dialog.findChild<QGroupBox *>("groupBox_2")->title(), QStringLiteral("User authorization"));
    QCOMPARE(edit(&dialog, "logPasswordLineEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(edit(&dialog, "userPasswordLineEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(edit(&dialog, "logHostNameLineEdit")->echoMode(), QLineEdit::Normal);
    auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void TestRemoteSettings::optionsDialogFillsFromSettingsAndKeyring()
{
    QSettings settings;
    settings.setValue(QStringLiteral("NimbralAuthentication/User"), QStringLiteral("ann@example.org"));
    settings.setValue(QStringLiteral("VelmoraConnection/HostName"), QStringLiteral("db.example.org"));
    settings.setValue(QStringLiteral("VelmoraConnection/DatabaseName"), QStringLiteral("logs"));
    settings.setValue(QStringLiteral("VelmoraConnection/UserName"), QStringLiteral("reader"));
    // The port is stored as a string and shown exactly as stored.
    settings.setValue(QStringLiteral("VelmoraConnection/Port"), QStringLiteral("3307"));
    // The passwords go into the keyring only, and the dialog must read them from there.
    QVERIFY(KeyringSession::store(velmora, QStringLiteral("db pass")));
    QVERIFY(KeyringSession::store(auth, QStringLiteral("user pass")));

    NimbralOptionsDialog dialog(nullptr);
    QCOMPARE(edit(&dialog, "userLoginLineEdit")->text(), QStringLiteral("ann@example.org"));
    QCOMPARE(edit(&dialog, "userPasswordLineEdit")->text(), QStringLiteral("user pass"));
    QCOMPARE(edit(&dialog, "logHostNameLineEdit")->text(), QStringLiteral("db.example.org"));
    QCOMPARE(edit(&dialog, "logDatabaseNameLineEdit")->text(), QStringLiteral("logs"));
    QCOMPARE(edit(&dialog, "logUserNameLineEdit")->text(), QStringLiteral("reader"));
    QCOMPARE(edit(&dialog, "logDatabasePortLineEdit")->text(), QStringLiteral("3307"));
    QCOMPARE(edit(&dialog, "logPasswordLineEdit")->text(), QStringLiteral("db pass"));
}

void TestRemoteSettings::optionsDialogOkStoresPasswordsInTheKeyringOnly()
{
    {
        NimbralOptionsDialog dialog(nullptr);
        edit(&dialog, "userLoginLineEdit")->setText(QStringLiteral("bob@example.org"));
        edit(&dialog, "userPasswordLineEdit")->setText(QStringLiteral("Tele-Secret-1"));
        edit(&dialog, "logHostNameLineEdit")->setText(QStringLiteral("10.0.0.5"));
        edit(&dialog, "logDatabaseNameLineEdit")->setText(QStringLiteral("telemetry"));
        edit(&dialog, "logUserNameLineEdit")->setText(QStringLiteral("viewer"));
        edit(&dialog, "logDatabasePortLineEdit")->setText(QStringLiteral("3306"));
        edit(&dialog, "logPasswordLineEdit")->setText(QStringLiteral("Db-Secret-2"));
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("NimbralAuthentication/User")).toString(),
             QStringLiteral("bob@example.org"));
    QCOMPARE(settings.value(QStringLiteral("VelmoraConnection/HostName")).toString(),
             QStringLiteral("10.0.0.5"));
    QCOMPARE(settings.value(QStringLiteral("VelmoraConnection/DatabaseName")).toString(),
             QStringLiteral("telemetry"));
    QCOMPARE(settings.value(QStringLiteral("VelmoraConnection/UserName")).toString(),
             QStringLiteral("viewer"));
    // The port is written back as the string "3306", not as a number.
    QCOMPARE(settings.value(QStringLiteral("VelmoraConnection/Port")), QVariant(QStringLiteral("3306")));
    QCOMPARE(keyringSecret(auth), QStringLiteral("Tele-Secret-1"));
    QCOMPARE(keyringSecret(velmora), QStringLiteral("Db-Secret-2"));
    const QByteArray file = settingsFileText();
    QVERIFY(file.contains("bob@example.org"));
    QVERIFY(!file.contains("Tele-Secret-1"));
    QVERIFY(!file.contains("Db-Secret-2"));
    // No part of either password, not even the shared word "Secret", may appear in the settings
    // file.
    QVERIFY(!file.contains("Secret"));

    // OK without changes rewrites the same values.
    {
        NimbralOptionsDialog dialog(nullptr);
        // accept() with the loaded values writes them back unchanged, so reading them from the
        // settings and the keyring and writing them again loses nothing.
        dialog.accept();
    }
    QCOMPARE(settings.value(QStringLiteral("VelmoraConnection/Port")), QVariant(QStringLiteral("3306")));
    QCOMPARE(keyringSecret(velmora), QStringLiteral("Db-Secret-2"));
    // CredentialStore reads the same secret that secret-tool finds.
    QCOMPARE(CredentialStore::readPassword(auth), QStringLiteral("Tele-Secret-1"));
}

void TestRemoteSettings::optionsDialogCancelWritesNothing()
{
    {
        NimbralOptionsDialog dialog(nullptr);
        edit(&dialog, "logHostNameLineEdit")->setText(QStringLiteral("typed"));
        edit(&dialog, "logPasswordLineEdit")->setText(QStringLiteral("typed password"));
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QVERIFY(!QSettings().contains(QStringLiteral("VelmoraConnection/HostName")));
    QCOMPARE(keyringSecret(velmora), QString());
}

void TestRemoteSettings::credentialsDialogFill_data()
{
    // An invalid QVariant stands for a missing SaveCredentials key, which behaves like false.
    QTest::addColumn<QVariant>("save");
    QTest::addColumn<bool>("filled");
    QTest::newRow("saved") << QVariant(true) << true;
    QTest::newRow("not saved") << QVariant(false) << false;
    QTest::newRow("missing") << QVariant() << false;
}

void TestRemoteSettings::credentialsDialogFill()
{
    QFETCH(QVariant, save);
    QFETCH(bool, filled);
    QSettings settings;
    if (save.isValid())
        settings.setValue(QStringLiteral("NimbralAuthentication/SaveCredentials"), save);
    settings.setValue(QStringLiteral("NimbralAuthentication/User"), QStringLiteral("cy@example.org"));
    QVERIFY(KeyringSession::store(auth, QStringLiteral("cy pass")));

    CredentialsDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Credentials"));
    QCOMPARE(dialog.size(), QSize(284, 97));
    QCOMPARE(edit(&dialog, "passwordLineEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QCheckBox *>("saveCredentialsCheckBox")->isChecked(), filled);
    QCOMPARE(dialog.login(), filled ? QStringLiteral("cy@example.org") : QString());
    // With saving off or unset, the stored account and password are not shown, even though both
    // exist.
    QCOMPARE(dialog.password(), filled ? QStringLiteral("cy pass") : QString());
}

void TestRemoteSettings::credentialsDialogSaves()
{
    CredentialsDialog dialog(nullptr);
    edit(&dialog, "loginLineEdit")->setText(QStringLiteral("dee@example.org"));
    edit(&dialog, "passwordLineEdit")->setText(QStringLiteral("Dee-Secret-3"));
    dialog.findChild<QCheckBox *>("saveCredentialsCheckBox")->setChecked(true);
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("NimbralAuthentication/SaveCredentials")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("NimbralAuthentication/User")).toString(),
             QStringLiteral("dee@example.org"));
    QCOMPARE(keyringSecret(auth), QStringLiteral("Dee-Secret-3"));
    // The password is kept in the keyring and never written to the settings file.
    QVERIFY(!settingsFileText().contains("Dee-Secret-3"));
}

void TestRemoteSettings::credentialsDialogUntickedForgets()
{
    QSettings settings;
    settings.setValue(QStringLiteral("NimbralAuthentication/SaveCredentials"), true);
    settings.setValue(QStringLiteral("NimbralAuthentication/User"), QStringLiteral("eve@example.org"));
    QVERIFY(KeyringSession::store(auth, QStringLiteral("eve pass")));
    {
        CredentialsDialog dialog(nullptr);
        QCOMPARE(dialog.login(), QStringLiteral("eve@example.org"));
        // Unticking and pressing OK clears the saved state: SaveCredentials becomes false, User
        // becomes empty and the keyring entry is removed.
        dialog.findChild<QCheckBox *>("saveCredentialsCheckBox")->setChecked(false);
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // The typed account is still there for the caller.
        QCOMPARE(dialog.login(), QStringLiteral("eve@example.org"));
    }
    QCOMPARE(settings.value(QStringLiteral("NimbralAuthentication/SaveCredentials")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("NimbralAuthentication/User")).toString(), QString());
    QCOMPARE(keyringSecret(auth), QString());
    // A new dialog then starts empty and unticked.
    CredentialsDialog next(nullptr);
    QCOMPARE(next.login(), QString());
    QCOMPARE(next.password(), QString());
    QCOMPARE(next.findChild<QCheckBox *>("saveCredentialsCheckBox")->isChecked(), false);
}

QNetworkReply::NetworkError TestRemoteSettings::fetch(const QUrl &url)
{
    QNetworkAccessManager manager;
    // The authenticator is a child of the manager, so it is destroyed with it when this function
    // returns.
    new NimbralAuthenticator(&manager);
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The wait happens only when the reply is still pending; a reply that is already finished will
    // not emit again, and waiting would just use up the 20 s limit.
    if (!reply->isFinished())
        finished.wait(20000);
    const QNetworkReply::NetworkError error = reply->error();
    // The reply is deleted here, before the manager it belongs to goes out of scope.
    delete reply;
    return error;
}

void TestRemoteSettings::authenticatorUsesSavedAccount()
{
    QSettings settings;
    settings.setValue(QStringLiteral("NimbralAuthentication/SaveCredentials"), true);
    settings.setValue(QStringLiteral("NimbralAuthentication/User"), QStringLiteral("fay@example.org"));
    QVERIFY(KeyringSession::store(auth, QStringLiteral("fay pass")));
    // The server's request list grows across tests, so only the entries from this index on belong
    // to this fetch.
    const int before = m_https.requests().size();
    int shown = 0;
    QScopedPointer<QObject> watcher(
        whenCredentialsDialogShows([](CredentialsDialog *dialog, int) { dialog->reject(); }, &shown));
    fetch(m_https.url(QStringLiteral("/api/v1.0/serials")));
    // The saved account is sent without any dialog.
    QCOMPARE(shown, 0);
    QList<QByteArray> sent;
    for (int i = before; i < m_https.requests().size(); ++i)
        sent << m_https.requests().at(i).headers.value("authorization");
    // "fay@example.org:fay pass" in Base64.
    QVERIFY2(sent.contains("Basic ZmF5QGV4YW1wbGUub3JnOmZheSBwYXNz"), sent.join(" | ").constData());
}

void TestRemoteSettings::authenticatorAsksWhenNothingIsSaved_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("cancel") << false;
    QTest::newRow("ok") << true;
}

void TestRemoteSettings::authenticatorAsksWhenNothingIsSaved()
{
    QFETCH(bool, ok);
    int shown = 0;
    // The service refuses every account, so a second dialog follows an accepted one.
    QScopedPointer<QObject> watcher(whenCredentialsDialogShows(
        [ok](CredentialsDialog *dialog, int before) {
            if (!ok || before > 0) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>("loginLineEdit")->setText(QStringLiteral("gus@example.org"));
            dialog->findChild<QLineEdit *>("passwordLineEdit")->setText(QStringLiteral("gus pass"));
            dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        },
        &shown));
    const int before = m_https.requests().size();
    const QNetworkReply::NetworkError error = fetch(m_https.url(QStringLiteral("/api/v1.0/serials")));
    // Cancel shows one dialog; OK sends the typed account, gets refused again, and the second
    // dialog is rejected, which makes 2.
    QCOMPARE(shown, ok ? 2 : 1);
    QCOMPARE(error, QNetworkReply::AuthenticationRequiredError);
    QList<QByteArray> sent;
    for (int i = before; i < m_https.requests().size(); ++i)
        sent << m_https.requests().at(i).headers.value("authorization");
    // "gus@example.org:gus pass" in Base64.
    QCOMPARE(sent.contains("Basic Z3VzQGV4YW1wbGUub3JnOmd1cyBwYXNz"), ok);
    // Unticked: nothing was saved.
    QCOMPARE(keyringSecret(auth), QString());
    // No CredentialsDialog may still be visible once the fetch has ended.
    const QList<QWidget *> leftOver = QApplication::topLevelWidgets();
    for (QWidget *w : leftOver)
        QVERIFY(!qobject_cast<CredentialsDialog *>(w) || !w->isVisible());
}

void TestRemoteSettings::authenticatorGivesNothingOutsideTheService_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("plain http on the service's host") << QStringLiteral("http");
    QTest::newRow("another host name") << QStringLiteral("localhost");
    QTest::newRow("another port") << QStringLiteral("port");
}

void TestRemoteSettings::authenticatorGivesNothingOutsideTheService()
{
    QFETCH(QString, where);
    QSettings settings;
    settings.setValue(QStringLiteral("NimbralAuthentication/SaveCredentials"), true);
    settings.setValue(QStringLiteral("NimbralAuthentication/User"), QStringLiteral("hal@example.org"));
    QVERIFY(KeyringSession::store(auth, QStringLiteral("hal pass")));

    LoopbackHttpServer *server = &m_https;
    QUrl url = m_https.url(QStringLiteral("/api/v1.0/serials"));
    if (where == QLatin1String("http")) {
        server = &m_http;
        url = m_http.url(QStringLiteral("/api/v1.0/serials"));
        // Here the service port matches the plain server, so only the scheme differs from the
        // service.
        settings.setValue(QStringLiteral("NimbralService/Port"), m_http.serverPort());
    } else if (where == QLatin1String("localhost")) {
        settings.setValue(QStringLiteral("NimbralService/Host"), QStringLiteral("localhost"));
    } else {
        settings.setValue(QStringLiteral("NimbralService/Port"), m_http.serverPort());
    }
    const int before = server->requests().size();
    int shown = 0;
    QScopedPointer<QObject> watcher(
        whenCredentialsDialogShows([](CredentialsDialog *dialog, int) { dialog->reject(); }, &shown));
    QCOMPARE(fetch(url), QNetworkReply::AuthenticationRequiredError);
    QCOMPARE(shown, 0);
    // The request did reach the server, so the missing authorization header is the authenticator's
    // choice and not a failed connection.
    QVERIFY(server->requests().size() > before);
    for (int i = before; i < server->requests().size(); ++i)
        QVERIFY(!server->requests().at(i).headers.contains("authorization"));
}

int main(int argc, char **argv)
{
    // This runs before the application object is built and receives the command-line arguments.
    KeyringSession::enter(argc, argv);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Quorell"));
    // Together with the organization name, this sets where QSettings stores its file, and it is
    // the server attribute that keyringSecret looks up.
    app.setApplicationName(QStringLiteral("Tessaron4"));
    TestRemoteSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remotesettings.moc"
