// The update checker against a feed server on loopback: offers, windows, user choices,
// silent and non-silent checks, redirects and aborted requests.

#include "appcastfeed.h"
#include "appcastupdater.h"
#include "availableupdate.h"
#include "loopbackhttpserver.h"
#include "modaldriver.h"
#include "outsidetool.h"
#include "updateconfirmdialog.h"
#include "updatewindow.h"
#include "urlopener.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

// Tests the appcast update checker end to end against a loopback HTTP server. The AppcastUpdater
// singleton fetches feeds built by AppcastFeed from the shared LoopbackHttpServer, and the test
// inspects the top-level UpdateWindow and UpdateConfirmDialog it shows and the message boxes that
// ModalDriver records. initTestCase sets the application identity, the settings path and a
// no-proxy setup once, and installs two hooks: UrlOpener's hook records install links into
// m_opened, and the desktop http handler routes links a label opens into labelLinkOpened. cleanup
// destroys the singleton after every test, so each test starts a fresh updater, usually calls
// serveOffer, starts a check, and then waits with QTRY macros for a window, a box or finished
// replies.
class TestUpdateChecker : public QObject
{
    Q_OBJECT

public slots:
    // Receives links that a label opens on its own through the desktop services.
    void labelLinkOpened(const QUrl &url) { m_labelLinks.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newerVersionShowsWindowWithReleaseNotes();
    void newerCheckReplacesOpenWindow();
    void skipStoresVersionAndHidesIt();
    void remindMeLaterStoresNothing();
    void installOpensLinkThroughDesktop();
    void installCancelKeepsUpdateWindow();
    void installTwiceReplacesDialog();
    void browserFailureIsShownEvenWhenSilent();
    void dialogWorksAfterUpdateWindowClosed();
    void linkLabelOpensLinkItself();
    void noUpdateShownOnlyWhenNotSilent();
    void skippedVersionIsNotOffered();
    void unreachableServer();
    void redirects_data();
    void redirects();
    void relativeRedirectBecomesFeedUrl();
    void httpsFeedMayNotRedirectToHttp();
    void secondCheckAbortsFirstQuietly();
    void unansweredCheckEnds_data();
    void unansweredCheckEnds();
    void finishedCheckHasNoDeadline();
    void oversizedFeedEnds_data();
    void oversizedFeedEnds();
    void checkNeedsFeedUrl();
    void checkNeedsOrganisation();
    void missingApplicationIdentityIsFilledIn();
    void actionsWithoutOfferOnlyWarn();

private:
    // True when every QNetworkReply child of the updater has finished. With no replies at all it
    // is also true, so tests call it only after a check has started.
    static bool checkFinished();
    // Returns the first visible top-level UpdateWindow, or null. Windows that were hidden but are
    // still waiting for deferred deletion are skipped.
    static UpdateWindow *updateWindow();
    static UpdateConfirmDialog *confirmDialog();
    // Counts the visible top-level widgets that inherit the named class. This proves that a
    // replacement closed the old window instead of stacking a second one.
    static int visibleCount(const char *className);
    // Searches from the newest recorded request, so a later request for the same path wins.
    // Returns a default-constructed Request when no request matches.
    LoopbackHttpServer::Request lastRequest(const QByteArray &path) const;
    int feedRequests() const;
    // Publishes a one-item feed at /appcast.xml for the given version and points the updater's
    // feed URL at it. Each call replaces the earlier content, so a following check sees only the
    // newest version.
    void serveOffer(const QByteArray &version);
    QUrl downloadUrl() const
    {
        return QUrl(QStringLiteral("http://downloads.quorell.test/tessaron4-2.7.tar.gz"));
    }

    // Shared by all tests and started once. Its request counts accumulate across tests, so tests
    // compare against a count taken beforehand.
    LoopbackHttpServer m_server;
    // URLs handed to UrlOpener, which is the path the confirm dialog's OK button takes.
    QList<QUrl> m_opened;
    // Links the confirm dialog's label opened by itself through QDesktopServices.
    QList<QUrl> m_labelLinks;
    // Value the UrlOpener hook returns. Setting it to false makes opening the browser fail.
    bool m_openSucceeds = true;
};

bool TestUpdateChecker::checkFinished()
{
    const QList<QNetworkReply *> replies = AppcastUpdater::instance()->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (!reply->isFinished())
            return false;
    }
    return true;
}

UpdateWindow *TestUpdateChecker::updateWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<UpdateWindow *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

UpdateConfirmDialog *TestUpdateChecker::confirmDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<UpdateConfirmDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

int TestUpdateChecker::visibleCount(const char *className)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += (w->inherits(className) && w->isVisible()) ? 1 : 0;
    return n;
}

LoopbackHttpServer::Request TestUpdateChecker::lastRequest(const QByteArray &path) const
{
    for (int i = m_server.requests().size() - 1; i >= 0; --i) {
        if (m_server.requests().at(i).path == path)
            return m_server.requests().at(i);
    }
    return {};
}

// Requests other than the release notes, which the web view loads on its own.
int TestUpdateChecker::feedRequests() const
{
    // Example: 7 recorded requests, 2 of them for /notes.html, give 5. This keeps asynchronous web
    // view loads out of the redirect counts.
    return m_server.requests().size() - m_server.requestCount("/notes.html");
}

void TestUpdateChecker::serveOffer(const QByteArray &version)
{
    // The notes link is absolute, so the update window's web view loads it from this same server.
    const QByteArray notes = m_server.url(QStringLiteral("/notes.html")).toEncoded();
    m_server.setContent("/appcast.xml",
                        AppcastFeed::document(AppcastFeed::item(version, notes, downloadUrl().toEncoded())),
                        "application/xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/appcast.xml")).toString());
}

void TestUpdateChecker::initTestCase()
{
    // Native user-scope settings go to the temp directory, so the skipped-version key is read and
    // written there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorell.test"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaron4"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.6.1"));
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    // Every test depends on this server, so the run stops here if it cannot listen.
    QVERIFY(m_server.start());
    m_server.setContent("/notes.html",
                        "<html><body><h1>Tessaron4 2.7</h1><p>Release notes of 2.7</p></body></html>",
                        "text/html");
    // The lambda captures this; it records each URL and reports success or failure according to
    // m_openSucceeds.
    UrlOpener::setTestHook([this](const QUrl &url) {
        m_opened.append(url);
        return m_openSucceeds;
    });
    // http links opened through QDesktopServices reach the labelLinkOpened slot by name instead of
    // a real browser; the slot must stay declared as a slot for this to work.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "labelLinkOpened");
}

void TestUpdateChecker::init()
{
    // Clears any version an earlier test skipped, which would otherwise suppress the next offer.
    QSettings().remove(QStringLiteral("UpdateLatestSkippedVersion"));
    m_opened.clear();
    m_labelLinks.clear();
    m_openSucceeds = true;
}

void TestUpdateChecker::cleanup()
{
    // Destroying the singleton makes the next instance() call build a fresh updater with the
    // default limits and no feed URL.
    AppcastUpdater::destroyInstance();
    // Windows deleted with deleteLater are only gone after their deferred-delete events run, so
    // those events are flushed before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleCount("UpdateWindow"), 0);
    QCOMPARE(visibleCount("UpdateConfirmDialog"), 0);
}

void TestUpdateChecker::newerVersionShowsWindowWithReleaseNotes()
{
    // Created before the check so that any box would be recorded; the test ends by requiring that
    // none appeared.
    ModalDriver modal;
    serveOffer("2.7");
    // Taken before the check because the server is shared, so the comparison at 195 sees exactly
    // one new feed request.
    const int feedRequests = m_server.requestCount("/appcast.xml");
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesSilent());
    QTRY_VERIFY(updateWindow());
    // Once the window is visible, the feed reply has already finished.
    QVERIFY(checkFinished());

    QCOMPARE(m_server.requestCount("/appcast.xml"), feedRequests + 1);
    const LoopbackHttpServer::Request request = lastRequest("/appcast.xml");
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("Tessaron4"));
    // A content-type header is expected even though the request is a GET with no body.
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/xml"));

    AvailableUpdate *update = AppcastUpdater::instance()->proposedUpdate();
    QVERIFY(update);
    QCOMPARE(update->title(), QStringLiteral("Tessaron4 2.7"));
    QCOMPARE(update->releaseNotesLink(), m_server.url(QStringLiteral("/notes.html")));
    // Date, platform, length and type come from AppcastFeed::item, which receives only the
    // version, notes link and download link.
    QCOMPARE(update->pubDate(), QStringLiteral("Mon, 07 Dec 2026 10:00:00 +0000"));
    QCOMPARE(update->enclosureUrl(), downloadUrl());
    QCOMPARE(update->enclosureVersion(), QStringLiteral("2.7"));
    QCOMPARE(update->enclosurePlatform(), QStringLiteral("linux"));
    QCOMPARE(update->enclosureLength(), 1234567L);
    QCOMPARE(update->enclosureType(), QStringLiteral("application/octet-stream"));

    UpdateWindow *window = updateWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Software Update"));
    QCOMPARE(window->findChild<QLabel *>("newVersionIsAvailableLabel")->text(),
             QStringLiteral("A new version of Tessaron4 is available!"));
    QCOMPARE(window->findChild<QLabel *>("wouldYouLikeToDownloadLabel")->text(),
             QStringLiteral(
                 "Tessaron4 2.7 is now available - you have 2.6.1. Would you like to download it now?"));
    QVERIFY(window->findChild<QPushButton *>("installUpdateButton")->isDefault());

    auto *web = window->findChild<QWebView *>("releaseNotesWebView");
    QVERIFY(web);
    // QTRY is needed because the web view loads the notes page asynchronously after the window
    // appears.
    QTRY_VERIFY(web->page()->mainFrame()->toPlainText().contains(QStringLiteral("Release notes of 2.7")));
    QCOMPARE(web->url(), m_server.url(QStringLiteral("/notes.html")));
    // At least one load, not exactly one, since the web view may request the page more than once.
    QVERIFY(m_server.requestCount("/notes.html") >= 1);
    QVERIFY(modal.boxes.isEmpty());
}

void TestUpdateChecker::newerCheckReplacesOpenWindow()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QPointer<UpdateWindow> first = updateWindow();

    serveOffer("2.8");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    // Waits for a visible window that is a different object from the first; the check at 239 then
    // rules out two windows showing together.
    QTRY_VERIFY(updateWindow() && updateWindow() != first);
    QCOMPARE(visibleCount("UpdateWindow"), 1);
    QVERIFY(updateWindow()
                ->findChild<QLabel *>("wouldYouLikeToDownloadLabel")
                ->text()
                .startsWith(QStringLiteral("Tessaron4 2.8 is now")));
    QTRY_VERIFY(!first); // the replaced window deleted itself
}

void TestUpdateChecker::skipStoresVersionAndHidesIt()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QPointer<UpdateWindow> window = updateWindow();

    QTest::mouseClick(window->findChild<QPushButton *>("skipThisVersionButton"), Qt::LeftButton);
    // The click hides the window at once, but its deletion is deferred, so the QPointer is polled
    // with QTRY.
    QVERIFY(!updateWindow());
    QTRY_VERIFY(!window);
    QCOMPARE(QSettings().value(QStringLiteral("UpdateLatestSkippedVersion")).toString(),
             QStringLiteral("2.7"));

    ModalDriver modal;
    // The same 2.7 feed is still served; because it is now skipped, a non-silent check reports
    // that there are no updates.
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Information);
    QCOMPARE(modal.boxes.at(0).text, QStringLiteral("Information"));
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("No updates were found."));
    // The "No updates were found." box has no parent widget.
    QVERIFY(!modal.boxes.at(0).hasParent);
    QVERIFY(!updateWindow());
}

void TestUpdateChecker::remindMeLaterStoresNothing()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("remindMeLaterButton"), Qt::LeftButton);
    QVERIFY(!updateWindow());
    // Remind-me-later stores no key, so the next silent check at 279 offers 2.7 again.
    QVERIFY(!QSettings().contains(QStringLiteral("UpdateLatestSkippedVersion")));

    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QVERIFY(m_opened.isEmpty());
}

void TestUpdateChecker::installOpensLinkThroughDesktop()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("installUpdateButton"), Qt::LeftButton);

    // The dialog appears during the click itself, so no QTRY is needed. It is not modal and leaves
    // the update window open.
    UpdateConfirmDialog *dialog = confirmDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    QVERIFY(updateWindow());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Software Update"));
    QCOMPARE(dialog->findChild<QLabel *>("updateFileLinkLabel")->text(),
             QStringLiteral("<a href=\"http://downloads.quorell.test/tessaron4-2.7.tar.gz\">"
                            "http://downloads.quorell.test/tessaron4-2.7.tar.gz</a>"));
    QCOMPARE(dialog->findChild<QLabel *>("downloadThisUpdateLabel")->text(),
             QStringLiteral(
                 "Download this update, close \"Tessaron4\", install it, and then reopen \"Tessaron4\"."));
    QCOMPARE(dialog->findChild<QLabel *>("whenYouClickOkLabel")->text(),
             QStringLiteral("When you click \"OK\", this link will be opened in your browser."));

    auto *buttons = dialog->findChild<QDialogButtonBox *>("confirmButtonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // OK opens the download link exactly once through UrlOpener and closes both windows, without
    // marking the version as skipped.
    QCOMPARE(m_opened, QList<QUrl>{downloadUrl()});
    QVERIFY(!confirmDialog());
    QVERIFY(!updateWindow());
    QVERIFY(!QSettings().contains(QStringLiteral("UpdateLatestSkippedVersion")));
}

void TestUpdateChecker::installCancelKeepsUpdateWindow()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("installUpdateButton"), Qt::LeftButton);
    QVERIFY(confirmDialog());
    auto *buttons = confirmDialog()->findChild<QDialogButtonBox *>("confirmButtonBox");
    // Cancel closes only the dialog and opens nothing.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!confirmDialog());
    QVERIFY(updateWindow());
    QVERIFY(m_opened.isEmpty());
}

void TestUpdateChecker::installTwiceReplacesDialog()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    auto *install = updateWindow()->findChild<QPushButton *>("installUpdateButton");
    QTest::mouseClick(install, Qt::LeftButton);
    QPointer<UpdateConfirmDialog> first = confirmDialog();
    // A second click on the same install button hides the first dialog and shows a new one; the
    // old dialog is deleted later, hence QTRY at 338.
    QTest::mouseClick(install, Qt::LeftButton);
    QCOMPARE(visibleCount("UpdateConfirmDialog"), 1);
    QVERIFY(confirmDialog() != first.data());
    QTRY_VERIFY(!first);
}

void TestUpdateChecker::browserFailureIsShownEvenWhenSilent()
{
    // The hook will now report failure, standing in for a browser that cannot be launched.
    m_openSucceeds = false;
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("installUpdateButton"), Qt::LeftButton);

    // Created only just before OK, so the single recorded box is the browser error and not
    // something from the check.
    ModalDriver modal;
    auto *buttons = confirmDialog()->findChild<QDialogButtonBox *>("confirmButtonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // A plain QCOMPARE is enough: the error box has been recorded by the time the click returns,
    // even though the check was silent.
    QCOMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(modal.boxes.at(0).text, QStringLiteral("Error"));
    QCOMPARE(modal.boxes.at(0).informativeText,
             QStringLiteral("Unable to open this link in a browser. Please do it manually."));
    QCOMPARE(m_opened, QList<QUrl>{downloadUrl()});
    // On failure neither the update window nor the dialog closes.
    QVERIFY(updateWindow());
    QVERIFY(confirmDialog());
}

void TestUpdateChecker::dialogWorksAfterUpdateWindowClosed()
{
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QPointer<UpdateWindow> window = updateWindow();
    QTest::mouseClick(window->findChild<QPushButton *>("installUpdateButton"), Qt::LeftButton);
    // The update window is closed while its dialog is still open; the dialog must still open the
    // link from its own state afterward.
    QVERIFY(window->close());
    QTRY_VERIFY(!window);

    QVERIFY(confirmDialog());
    auto *buttons = confirmDialog()->findChild<QDialogButtonBox *>("confirmButtonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(m_opened, QList<QUrl>{downloadUrl()});
    QVERIFY(!confirmDialog());
}

void TestUpdateChecker::linkLabelOpensLinkItself()
{
    // A download link with an ampersand: the label must show it as text, not as markup.
    const QByteArray link = "http://downloads.quorell.test/get?file=t4&v=2.7";
    // The feed escapes the ampersand as &amp; in XML, while the link variable holds the decoded
    // URL with a plain &.
    const QByteArray notes = m_server.url(QStringLiteral("/notes.html")).toEncoded();
    m_server.setContent("/amp.xml",
                        AppcastFeed::document(AppcastFeed::item(
                            "2.7", notes, "http://downloads.quorell.test/get?file=t4&amp;v=2.7")),
                        "application/xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/amp.xml")));
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("installUpdateButton"), Qt::LeftButton);

    auto *label = confirmDialog()->findChild<QLabel *>("updateFileLinkLabel");
    // The label shows the link HTML-escaped in both the href and the visible text, so &amp;
    // appears twice.
    QCOMPARE(label->text(), QStringLiteral("<a href=\"http://downloads.quorell.test/get?file=t4&amp;v=2.7\">"
                                           "http://downloads.quorell.test/get?file=t4&amp;v=2.7</a>"));
    // With external links enabled, the label passes an activated link to QDesktopServices, which
    // routes it to labelLinkOpened.
    QVERIFY(label->openExternalLinks());
    QCOMPARE(label->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    // Activate the link from the keyboard: the label opens it on its own, not through OK.
    confirmDialog()->activateWindow();
    // Focus goes to the label first; Tab then moves to the link inside it, and Return activates
    // that link.
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key_Tab);
    QTest::keyClick(label, Qt::Key_Return);
    // The label hands over the decoded URL with a single &, which matches the link variable.
    QTRY_COMPARE(m_labelLinks, QList<QUrl>{QUrl(QString::fromLatin1(link))});
    // m_opened stays empty because the label opened the link without the dialog's OK path, and the
    // dialog stays open.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(confirmDialog());
}

void TestUpdateChecker::noUpdateShownOnlyWhenNotSilent()
{
    ModalDriver modal;
    // The offered version equals the application version set in initTestCase, so it is not newer.
    serveOffer("2.6.1");
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    // Nothing becomes visible in the silent case, so the test waits for the reply to finish
    // instead.
    QTRY_VERIFY(checkFinished());
    QVERIFY(modal.boxes.isEmpty());
    QVERIFY(!updateWindow());

    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Information);
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("No updates were found."));
    QVERIFY(!updateWindow());
    // A check that found nothing leaves no proposed update behind.
    QVERIFY(!AppcastUpdater::instance()->proposedUpdate());
}

void TestUpdateChecker::skippedVersionIsNotOffered()
{
    // Marks 2.7 as skipped before any check, so a 2.7 offer is treated like no update.
    QSettings().setValue(QStringLiteral("UpdateLatestSkippedVersion"), QStringLiteral("2.7"));
    ModalDriver modal;
    serveOffer("2.7");
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("No updates were found."));
    QVERIFY(!updateWindow());

    // A newer version than the skipped one is offered again.
    modal.boxes.clear();
    // 2.7.1 is newer than the skipped 2.7, so it is offered again; with an offer, a non-silent
    // check shows the window and no box.
    serveOffer("2.7.1");
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_VERIFY(updateWindow());
    QVERIFY(modal.boxes.isEmpty());
}

void TestUpdateChecker::unreachableServer()
{
    // Binds a free local port and closes it, which yields an address that refuses connections.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    AppcastUpdater::instance()->setFeedURL(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(port));

    ModalDriver modal;
    // The silent check still starts and returns true; its connection failure shows no box.
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesSilent());
    QTRY_VERIFY(checkFinished());
    QVERIFY(modal.boxes.isEmpty());

    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(modal.boxes.at(0).text, QStringLiteral("Error"));
    // The non-silent check reports the network error text after the "Feed download failed:"
    // prefix.
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("Feed download failed: Connection refused."));
}

void TestUpdateChecker::redirects_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("message"); // empty: the offer arrives
    QTest::addColumn<int>("requests");    // requests the server sees for one check

    // a -> b -> a ...: the first request and ten followed redirects, then the check gives up.
    QTest::newRow("loop") << QByteArray("/loop-a")
                          << QStringLiteral("Feed download failed: Too many redirects.") << 11;
    // Ten redirects in a row are still followed.
    QTest::newRow("ten redirects") << QByteArray("/chain/10") << QString() << 11;
    // chain/11 takes 11 requests to reach chain/1; the updater gives up instead of following the
    // eleventh redirect to /appcast.xml.
    QTest::newRow("eleven redirects")
        << QByteArray("/chain/11") << QStringLiteral("Feed download failed: Too many redirects.") << 11;
    // A redirect to a file URL is refused without being followed, so the server sees only the
    // first request.
    QTest::newRow("to a file") << QByteArray("/to-file")
                               << QStringLiteral("Feed download failed: Insecure redirect.") << 1;
    // The 301 points at an absolute URL on the same server: one redirect plus the feed request
    // make 2 requests.
    QTest::newRow("permanent") << QByteArray("/moved") << QString() << 2;
}

void TestUpdateChecker::redirects()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, message);
    QFETCH(int, requests);

    serveOffer("2.7");
    m_server.setRedirect("/loop-a", "/loop-b");
    m_server.setRedirect("/loop-b", "/loop-a");
    // Example: /chain/3 goes to /chain/2, then /chain/1, then /appcast.xml, which is 3 hops.
    for (int i = 1; i <= 11; ++i)
        m_server.setRedirect("/chain/" + QByteArray::number(i),
                             i == 1 ? "/appcast.xml" : "/chain/" + QByteArray::number(i - 1));
    m_server.setRedirect("/to-file", "file:///etc/hostname");
    m_server.setRedirect("/moved", m_server.url(QStringLiteral("/appcast.xml")).toEncoded(), 301);

    // Each row runs once silent and once not. The singleton is rebuilt and deferred deletes are
    // flushed before each run, so a window left by the first run cannot satisfy the second run's
    // wait.
    for (bool silent : {true, false}) {
        AppcastUpdater::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // feedRequests excludes /notes.html, so the difference at 517 counts only feed requests
        // and redirect hops.
        const int before = feedRequests();
        ModalDriver modal;
        AppcastUpdater::instance()->setFeedURL(m_server.url(QString::fromLatin1(start)));
        QVERIFY(AppcastUpdater::instance()->CheckForUpdates(silent));
        if (message.isEmpty()) {
            QTRY_VERIFY(updateWindow());
            QVERIFY(modal.boxes.isEmpty());
        } else if (silent) {
            QTRY_VERIFY(checkFinished());
            QVERIFY(modal.boxes.isEmpty());
        } else {
            QTRY_COMPARE(modal.boxes.size(), 1);
            QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Critical);
            QCOMPARE(modal.boxes.at(0).informativeText, message);
        }
        QVERIFY(checkFinished());
        // An exact count: it proves both where the redirect limit stops and that refused redirects
        // are never requested.
        QCOMPARE(feedRequests() - before, requests);
    }
}

void TestUpdateChecker::relativeRedirectBecomesFeedUrl()
{
    serveOffer("2.7");
    m_server.setContent(
        "/feeds/new/appcast.xml",
        AppcastFeed::document(AppcastFeed::item(
            "2.7", m_server.url(QStringLiteral("/notes.html")).toEncoded(), downloadUrl().toEncoded())),
        "application/xml");
    // The relative target is resolved against /feeds/appcast.xml, which gives
    // /feeds/new/appcast.xml.
    m_server.setRedirect("/feeds/appcast.xml", "new/appcast.xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/feeds/appcast.xml")));
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    // After a redirect, the updater stores the final address as its feed URL.
    QCOMPARE(AppcastUpdater::instance()->feedURL(),
             m_server.url(QStringLiteral("/feeds/new/appcast.xml")).toString());
    QCOMPARE(m_server.requestCount("/feeds/appcast.xml"), 1);
    QCOMPARE(m_server.requestCount("/feeds/new/appcast.xml"), 1);

    // Later checks go straight to the new address.
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("remindMeLaterButton"), Qt::LeftButton);
    AppcastUpdater::instance()->CheckForUpdatesSilent();
    QTRY_VERIFY(updateWindow());
    QCOMPARE(m_server.requestCount("/feeds/appcast.xml"), 1);
    QCOMPARE(m_server.requestCount("/feeds/new/appcast.xml"), 2);
}

void TestUpdateChecker::httpsFeedMayNotRedirectToHttp()
{
    // Skipped when Qt has no TLS backend.
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    QDir dir(QDir::tempPath());
    OutsideTool openssl(QStringLiteral("openssl"),
                        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                         QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.pem"),
                         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                         QStringLiteral("subjectAltName=IP:127.0.0.1")});
    openssl.process.setWorkingDirectory(dir.path());
    const bool made = openssl.run();
    // Skipped only when the program could not start; any other openssl failure fails the test with
    // the tool's output.
    if (openssl.process.error() == QProcess::FailedToStart)
        QSKIP("the openssl program is needed to make a test certificate");
    QVERIFY2(made, qPrintable(openssl.failure()));

    QFile certFile(dir.filePath(QStringLiteral("cert.pem")));
    QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(&certFile, QSsl::Pem);
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    QVERIFY(!certificate.isNull() && !key.isNull());
    // Adding the certificate as a CA to the default configuration lets the updater's requests
    // trust the loopback TLS server for the rest of the run.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(config);

    LoopbackHttpServer tls;
    tls.useTls(certificate, key);
    QVERIFY(tls.start());
    const QByteArray notes = m_server.url(QStringLiteral("/notes.html")).toEncoded();
    tls.setContent("/appcast.xml",
                   AppcastFeed::document(AppcastFeed::item("2.7", notes, downloadUrl().toEncoded())),
                   "application/xml");
    tls.setRedirect("/same.xml", "/appcast.xml");
    // Serves the http feed that /down.xml redirects to; the feed URL it sets is replaced at 586.
    serveOffer("2.7");
    tls.setRedirect("/down.xml", m_server.url(QStringLiteral("/appcast.xml")).toEncoded());

    // Redirects within https are followed.
    AppcastUpdater::instance()->setFeedURL(tls.url(QStringLiteral("/same.xml")));
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_VERIFY(updateWindow());
    QCOMPARE(tls.requestCount("/appcast.xml"), 1);
    QTest::mouseClick(updateWindow()->findChild<QPushButton *>("remindMeLaterButton"), Qt::LeftButton);

    // From https to http is refused, and the feed address stays.
    ModalDriver modal;
    // Taken before the check so the comparison at 600 shows the refused http target was never
    // requested.
    const int httpRequests = m_server.requestCount("/appcast.xml");
    AppcastUpdater::instance()->setFeedURL(tls.url(QStringLiteral("/down.xml")));
    AppcastUpdater::instance()->CheckForUpdatesNotSilent();
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("Feed download failed: Insecure redirect."));
    QCOMPARE(tls.requestCount("/down.xml"), 1);
    QCOMPARE(m_server.requestCount("/appcast.xml"), httpRequests);
    // A refused redirect leaves the feed URL at the https address the check started from.
    QCOMPARE(AppcastUpdater::instance()->feedURL(), tls.url(QStringLiteral("/down.xml")).toString());
    QVERIFY(!updateWindow());
}

void TestUpdateChecker::secondCheckAbortsFirstQuietly()
{
    ModalDriver modal;
    // The server accepts this request but never answers it.
    m_server.setHang("/slow.xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/slow.xml")));
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    // Waits until the request has arrived, so the first check is really in flight when the second
    // one starts.
    QTRY_COMPARE(m_server.requestCount("/slow.xml"), 1);

    serveOffer("2.6.1");
    // Starting a second check aborts the first; the single box comes from the second check, so the
    // abort itself shows nothing.
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("No updates were found."));
    QVERIFY(checkFinished());
}

// A check ends by its deadline (half a second here, 30 s in the program) whatever the server
// does: one from the menu with its message, one at start-up quietly.
void TestUpdateChecker::unansweredCheckEnds_data()
{
    QTest::addColumn<bool>("silent");
    // When dripMs is not 0, the server answers slowly instead of staying silent.
    QTest::addColumn<int>("dripMs"); // 0: the server never answers
    QTest::newRow("menu, silent server") << false << 0;
    QTest::newRow("start-up, silent server") << true << 0;
    QTest::newRow("menu, slow server") << false << 50;
    QTest::newRow("start-up, slow server") << true << 50;
}

void TestUpdateChecker::unansweredCheckEnds()
{
    QFETCH(bool, silent);
    QFETCH(int, dripMs);
    LoopbackHttpServer::Answer answer;
    answer.hang = dripMs == 0;
    answer.dripMs = dripMs;
    answer.contentType = "application/xml";
    answer.body = AppcastFeed::document(QByteArray(4000, ' '));
    m_server.setAnswer("/quiet.xml", answer);
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/quiet.xml")));
    // Sets a 500 ms deadline and keeps the default byte limit.
    AppcastUpdater::instance()->setCheckLimits(500, AppcastUpdater::MaxFeedBytes);

    const int before = m_server.requestCount("/quiet.xml");
    ModalDriver modal;
    QVERIFY(AppcastUpdater::instance()->CheckForUpdates(silent));
    QTRY_COMPARE(m_server.requestCount("/quiet.xml"), before + 1);
    // Right after the request arrives, the reply is still open; only the deadline ends it.
    QVERIFY(!checkFinished());
    QTRY_VERIFY(checkFinished());
    if (silent) {
        QVERIFY(modal.boxes.isEmpty());
        return;
    }
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(modal.boxes.at(0).text, QStringLiteral("Error"));
    QCOMPARE(modal.boxes.at(0).informativeText,
             QStringLiteral("The update feed did not answer within 0.5 s."));
}

// The deadline of an answered check never fires later, not even into the next check.
void TestUpdateChecker::finishedCheckHasNoDeadline()
{
    serveOffer("2.6.1");
    // Sets a 300 ms deadline; the 600 ms wait at 671 is twice as long, so a deadline timer left
    // running after the answer would add a second box.
    AppcastUpdater::instance()->setCheckLimits(300, AppcastUpdater::MaxFeedBytes);
    ModalDriver modal;
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(modal.boxes.at(0).informativeText, QStringLiteral("No updates were found."));
    QTest::qWait(600);
    QCOMPARE(modal.boxes.size(), 1);
}

// The answer is read up to the limit (64 KiB here, 4 MiB in the program), whether the server
// announces its length or not; one byte more ends the check with a message.
void TestUpdateChecker::oversizedFeedEnds_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("The update feed is larger than 64 KiB; the check was stopped.");
    const QString none = QStringLiteral("No updates were found.");
    QTest::newRow("announced, one byte over") << true << 65537 << tooLarge;
    QTest::newRow("streamed, one byte over") << false << 65537 << tooLarge;
    QTest::newRow("streamed, far over") << false << 1048576 << tooLarge;
    QTest::newRow("announced, at the limit") << true << 65536 << none;
    QTest::newRow("streamed, at the limit") << false << 65536 << none;
}

void TestUpdateChecker::oversizedFeedEnds()
{
    QFETCH(bool, announced);
    QFETCH(int, size);
    QFETCH(QString, message);
    const QByteArray notes = m_server.url(QStringLiteral("/notes.html")).toEncoded();
    const QByteArray feed =
        AppcastFeed::document(AppcastFeed::item("2.6.1", notes, downloadUrl().toEncoded()));
    LoopbackHttpServer::Answer answer;
    answer.contentType = "application/xml";
    // Without a Content-Length header, the size is only known by reading the streamed answer.
    answer.noLength = !announced;
    // The comment markers add 8 bytes. Example: a 900-byte feed with size 65537 gets 64629 spaces,
    // giving 900 + 4 + 64629 + 4 = 65537 bytes of well-formed XML.
    answer.body = feed + "<!--" + QByteArray(size - feed.size() - 8, ' ') + "-->\n";
    QCOMPARE(answer.body.size(), size);
    m_server.setAnswer("/large.xml", answer);
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/large.xml")));
    // Keeps the default deadline and sets the byte limit to 64 KiB, that is 65536 bytes.
    AppcastUpdater::instance()->setCheckLimits(AppcastUpdater::CheckTimeoutMs, 65536);

    ModalDriver modal;
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QTRY_COMPARE(modal.boxes.size(), 1);
    // At exactly the limit the feed is parsed; it offers the current version, so the result is "No
    // updates were found."
    QCOMPARE(modal.boxes.at(0).informativeText, message);
    QTRY_VERIFY(checkFinished());
}

void TestUpdateChecker::checkNeedsFeedUrl()
{
    const int before = m_server.requests().size();
    // The expected critical log line is ignored; QTest fails the test if that line is never
    // emitted.
    QTest::ignoreMessage(QtCriticalMsg,
                         "Please set feed URL via setFeedURL() before calling CheckForUpdates().");
    // Without a feed URL the check is refused, returns false and sends no request (checked at
    // 722).
    QVERIFY(!AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QCOMPARE(AppcastUpdater::instance()->feedURL(), QString());
    QCOMPARE(m_server.requests().size(), before);
}

void TestUpdateChecker::checkNeedsOrganisation()
{
    serveOffer("2.7");
    const int before = m_server.requests().size();

    // Each missing organisation field refuses the check with its own message and sends nothing.
    // Each field is restored right away because later tests depend on it.
    QCoreApplication::setOrganizationDomain(QString());
    QTest::ignoreMessage(QtCriticalMsg, "QApplication::organizationDomain is not set. Please do that.");
    QVERIFY(!AppcastUpdater::instance()->CheckForUpdatesSilent());
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorell.test"));

    QCoreApplication::setOrganizationName(QString());
    QTest::ignoreMessage(QtCriticalMsg, "QApplication::organizationName is not set. Please do that.");
    QVERIFY(!AppcastUpdater::instance()->CheckForUpdatesSilent());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorell"));

    QCOMPARE(m_server.requests().size(), before);
}

void TestUpdateChecker::missingApplicationIdentityIsFilledIn()
{
    // With an application object an empty name falls back to the program file's name, so only
    // the version can be missing here; the user agent follows whatever name is set.
    serveOffer("2.7");
    // The user agent follows whatever application name is set when the check runs.
    QCoreApplication::setApplicationName(QStringLiteral("T4Probe"));
    QCoreApplication::setApplicationVersion(QString());
    // The updater fills in the empty version and logs the value it chose; the check then proceeds
    // normally.
    QTest::ignoreMessage(QtWarningMsg, "QApplication::applicationVersion is not set, setting it to '2.6.1'");
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesSilent());
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.6.1"));
    QTRY_VERIFY(updateWindow());
    QCOMPARE(lastRequest("/appcast.xml").headers.value("user-agent"), QByteArray("T4Probe"));
    // Restores the name; the version was already set again by the updater.
    QCoreApplication::setApplicationName(QStringLiteral("Tessaron4"));
}

void TestUpdateChecker::actionsWithoutOfferOnlyWarn()
{
    AppcastUpdater *updater = AppcastUpdater::instance();
    QVERIFY(!updater->proposedUpdate());
    // Without an offer, skipping and confirming installation only log a warning: no key is stored
    // and nothing is opened.
    QTest::ignoreMessage(QtWarningMsg, "Proposed update is NULL (shouldn't be at this point)");
    updater->SkipUpdate();
    QTest::ignoreMessage(QtWarningMsg, "Proposed update is NULL (shouldn't be at this point)");
    updater->UpdateInstallationConfirmed();
    QVERIFY(!QSettings().contains(QStringLiteral("UpdateLatestSkippedVersion")));
    QVERIFY(m_opened.isEmpty());

    // The windows refuse to fill themselves without an offer.
    UpdateWindow window;
    // Without an offer, showProposedUpdate returns false and leaves the %1 %2 %3 placeholders
    // untouched, while the headline label is still filled from the application name.
    QVERIFY(!window.showProposedUpdate());
    QCOMPARE(window.findChild<QLabel *>("wouldYouLikeToDownloadLabel")->text(),
             QStringLiteral("%1 %2 is now available - you have %3. Would you like to download it now?"));
    QCOMPARE(window.findChild<QLabel *>("newVersionIsAvailableLabel")->text(),
             QStringLiteral("A new version of Tessaron4 is available!"));
    UpdateConfirmDialog dialog;
    QVERIFY(!dialog.showProposedUpdate());
    QCOMPARE(dialog.findChild<QLabel *>("updateFileLinkLabel")->text(),
             QStringLiteral("<a href=\"%1\">%1</a>"));
}

// QTEST_MAIN creates the application object that the windows and web view need, then runs every
// private slot as a test.
QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
