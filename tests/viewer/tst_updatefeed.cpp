// Appcast feeds served on loopback and read by the update checker: what is offered, and which
// message each faulty feed gives in a check from the menu (a silent check shows none).

#include "appcastfeed.h"
#include "appcastupdater.h"
#include "availableupdate.h"
#include "loopbackhttpserver.h"
#include "modaldriver.h"
#include "updatewindow.h"

#include <QDir>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSettings>
#include <QtTest>

namespace {
const char InvalidEnclosure[] = "Feed error: invalid \"enclosure\" with the download link";
const char NoUpdates[] = "No updates were found.";

QByteArray enclosure(const QByteArray &attributes)
{
    return "<enclosure " + attributes + "/>\n";
}
} // namespace

class TestUpdateFeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void faultyFeeds_data();
    void faultyFeeds();
    void acceptedItems_data();
    void acceptedItems();

private:
    static bool checkFinished();
    static int visibleUpdateWindows();
    QByteArray notes() const { return m_server.url(QStringLiteral("/notes.html")).toEncoded(); }
    QByteArray item(const QByteArray &body) const { return "<item>\n" + body + "</item>\n"; }

    LoopbackHttpServer m_server;
};

bool TestUpdateFeed::checkFinished()
{
    const QList<QNetworkReply *> replies = AppcastUpdater::instance()->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (!reply->isFinished())
            return false;
    }
    return true;
}

int TestUpdateFeed::visibleUpdateWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += (qobject_cast<UpdateWindow *>(w) && w->isVisible()) ? 1 : 0;
    return n;
}

void TestUpdateFeed::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorell.test"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaron4"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.6.1"));
    QSettings().remove(QStringLiteral("UpdateLatestSkippedVersion"));
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(m_server.start());
    m_server.setContent("/notes.html", "<html><body>notes</body></html>", "text/html");
}

void TestUpdateFeed::cleanup()
{
    AppcastUpdater::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestUpdateFeed::faultyFeeds_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");

    const int error = QMessageBox::Critical;
    const int info = QMessageBox::Information;
    const QByteArray download = "http://downloads.quorell.test/t4-2.7.tar.gz";
    const QByteArray notesLink = "<sparkle:releaseNotesLink>" + notes() + "</sparkle:releaseNotesLink>\n";
    const QByteArray good = "url=\"" + download + "\" sparkle:version=\"2.7\" updater:platform=\"linux\"";

    QTest::newRow("not found")
        << QByteArray("/missing.xml") << QByteArray() << error
        << QStringLiteral("Feed download failed: Error transferring %1 - server replied: Not Found.")
               .arg(m_server.url(QStringLiteral("/missing.xml")).toString());
    // The closing tag on line 5 does not match the open "item".
    QTest::newRow("malformed XML")
        << QByteArray("/feed.xml")
        << QByteArray("<?xml version=\"1.0\"?>\n<rss>\n<channel>\n<item>\n</channel>\n</rss>\n") << error
        << QStringLiteral("Feed parsing failed: 5 Opening and ending tag mismatch..");
    QTest::newRow("empty body") << QByteArray("/feed.xml") << QByteArray() << info
                                << QString::fromLatin1(NoUpdates);
    QTest::newRow("no items") << QByteArray("/feed.xml") << AppcastFeed::document("") << info
                              << QString::fromLatin1(NoUpdates);
    const QByteArray whole = AppcastFeed::document(AppcastFeed::item("2.7", notes(), download));
    QTest::newRow("cut before the item ends")
        << QByteArray("/feed.xml") << whole.left(whole.indexOf("</item>")) << info
        << QString::fromLatin1(NoUpdates);
    QTest::newRow("own version") << QByteArray("/feed.xml")
                                 << AppcastFeed::document(AppcastFeed::item("2.6.1", notes(), download))
                                 << info << QString::fromLatin1(NoUpdates);
    QTest::newRow("older version") << QByteArray("/feed.xml")
                                   << AppcastFeed::document(AppcastFeed::item("2.5", notes(), download))
                                   << info << QString::fromLatin1(NoUpdates);

    QTest::newRow("missing enclosure")
        << QByteArray("/feed.xml") << AppcastFeed::document(item("<title>T</title>\n" + notesLink)) << error
        << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("wrong platform") << QByteArray("/feed.xml")
                                    << AppcastFeed::document(
                                           AppcastFeed::item("2.7", notes(), download, "Q_OS_WIN32"))
                                    << error << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("enclosure without platform")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(
               item(notesLink + enclosure("url=\"" + download + "\" sparkle:version=\"2.7\"")))
        << error << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("only the second item fits")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(AppcastFeed::item("2.7", notes(), download, "macos") +
                                 AppcastFeed::item("2.7", notes(), download))
        << error << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("url of spaces")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(
               item(notesLink + enclosure("url=\"   \" sparkle:version=\"2.7\" updater:platform=\"linux\"")))
        << error << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("no version") << QByteArray("/feed.xml")
                                << AppcastFeed::document(
                                       item(notesLink +
                                            enclosure("url=\"" + download + "\" updater:platform=\"linux\"")))
                                << error << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("file download link")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(AppcastFeed::item("2.7", notes(), "file:///usr/bin/xterm")) << error
        << QString::fromLatin1(InvalidEnclosure);
    QTest::newRow("custom scheme download link")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(AppcastFeed::item("2.7", notes(), "t4setup://run?now=1")) << error
        << QString::fromLatin1(InvalidEnclosure);

    QTest::newRow("no release notes link")
        << QByteArray("/feed.xml") << AppcastFeed::document(item("<title>T</title>\n" + enclosure(good)))
        << error << QStringLiteral("Feed error: \"release notes\" link is empty");
    QTest::newRow("release notes by ftp")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(item("<link>ftp://quorell.test/notes</link>\n" + enclosure(good))) << error
        << QStringLiteral("Feed error: invalid \"release notes\" link");
    QTest::newRow("scheme in capitals")
        << QByteArray("/feed.xml")
        << AppcastFeed::document(
               item("<sparkle:releaseNotesLink>HTTP://127.0.0.1/notes.html</sparkle:releaseNotesLink>\n" +
                    enclosure(good)))
        << error << QStringLiteral("Feed error: invalid \"release notes\" link");
}

void TestUpdateFeed::faultyFeeds()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, feed);
    QFETCH(int, icon);
    QFETCH(QString, message);

    if (path == "/feed.xml")
        m_server.setContent(path, feed, "application/xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QString::fromLatin1(path)));

    ModalDriver modal;
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesSilent());
    QTRY_VERIFY(checkFinished());
    QVERIFY(modal.boxes.isEmpty());

    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QTRY_COMPARE(modal.boxes.size(), 1);
    QCOMPARE(int(modal.boxes.at(0).icon), icon);
    QCOMPARE(modal.boxes.at(0).text,
             icon == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information"));
    QCOMPARE(modal.boxes.at(0).informativeText, message);
    QVERIFY(!AppcastUpdater::instance()->proposedUpdate());
    QCOMPARE(visibleUpdateWindows(), 0);
}

void TestUpdateFeed::acceptedItems_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("notesLink");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<long>("length");
    QTest::addColumn<QString>("type");

    const QString n = QString::fromLatin1(notes());
    const QByteArray notesLink = "<sparkle:releaseNotesLink>" + notes() + "</sparkle:releaseNotesLink>\n";
    const QString d = QStringLiteral("http://downloads.quorell.test/t4-2.7.tar.gz");
    const QByteArray dl = d.toLatin1();

    QTest::newRow("complete item") << AppcastFeed::document(AppcastFeed::item("2.7", notes(), dl))
                                   << QStringLiteral("Tessaron4 2.7") << n << d << QStringLiteral("2.7")
                                   << QStringLiteral("linux") << 1234567L
                                   << QStringLiteral("application/octet-stream");
    QTest::newRow("updater version wins")
        << AppcastFeed::document(
               item(notesLink + enclosure("url=\"" + dl +
                                          "\" sparkle:version=\"2.7\" updater:version=\"2.8\""
                                          " updater:platform=\"linux\"")))
        << QString() << n << d << QStringLiteral("2.8") << QStringLiteral("linux") << 0L << QString();
    QTest::newRow("empty updater version")
        << AppcastFeed::document(item(notesLink + enclosure("url=\"" + dl +
                                                            "\" sparkle:version=\"2.7\" updater:version=\"\""
                                                            " updater:platform=\"linux\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L << QString();
    QTest::newRow("length not a number")
        << AppcastFeed::document(
               item(notesLink + enclosure("url=\"" + dl +
                                          "\" updater:version=\"2.7\" updater:platform=\"linux\""
                                          " length=\"big\" type=\" application/gzip \"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L
        << QStringLiteral("application/gzip");
    QTest::newRow("platform in capitals with spaces")
        << AppcastFeed::document(
               item(notesLink + enclosure("url=\" " + dl +
                                          " \" updater:version=\" 2.7 \" updater:platform=\"  LINUX \""
                                          " length=\"42\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("LINUX") << 42L << QString();
    QTest::newRow("link as release notes")
        << AppcastFeed::document(
               item("<link>" + notes() + "</link>\n" +
                    enclosure("url=\"" + dl + "\" sparkle:version=\"2.7\" updater:platform=\"linux\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L << QString();
    QTest::newRow("release notes link beats link")
        << AppcastFeed::document(
               item("<link>ftp://quorell.test/x</link>\n" + notesLink +
                    enclosure("url=\"" + dl + "\" sparkle:version=\"2.7\" updater:platform=\"linux\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L << QString();
    // The channel's own title and link come before the item and are dropped with its start.
    QTest::newRow("channel title not taken")
        << AppcastFeed::document(
               item(notesLink +
                    enclosure("url=\"" + dl + "\" sparkle:version=\"2.7\" updater:platform=\"linux\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L << QString();
    QTest::newRow("title in chunks")
        << AppcastFeed::document(
               item("<title>Version <![CDATA[ 2.7 ]]> final</title>\n" + notesLink +
                    enclosure("url=\"" + dl + "\" sparkle:version=\"2.7\" updater:platform=\"linux\"")))
        << QStringLiteral("Version2.7final") << n << d << QStringLiteral("2.7") << QStringLiteral("linux")
        << 0L << QString();
    QTest::newRow("later enclosure overwrites")
        << AppcastFeed::document(item(
               notesLink +
               enclosure("url=\"http://a.quorell.test/1\" sparkle:version=\"2.7\" updater:platform=\"linux\" "
                         "length=\"5\" type=\"a\"") +
               enclosure("url=\"" + dl + "\" updater:platform=\"linux\"") +
               enclosure(
                   "url=\"http://a.quorell.test/3\" sparkle:version=\"2.9\" updater:platform=\"macos\"")))
        << QString() << n << d << QStringLiteral("2.7") << QStringLiteral("linux") << 0L << QString();
    QTest::newRow("undeclared prefixes")
        << QByteArray("<rss><channel><item><x:title>T2</x:title>" + notesLink +
                      enclosure("url=\"" + dl + "\" sparkle:version=\"3\" updater:platform=\"linux\"") +
                      "</item></channel></rss>")
        << QStringLiteral("T2") << n << d << QStringLiteral("3") << QStringLiteral("linux") << 0L
        << QString();
}

void TestUpdateFeed::acceptedItems()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, title);
    QFETCH(QString, notesLink);
    QFETCH(QString, url);
    QFETCH(QString, version);
    QFETCH(QString, platform);
    QFETCH(long, length);
    QFETCH(QString, type);

    m_server.setContent("/feed.xml", feed, "application/xml");
    AppcastUpdater::instance()->setFeedURL(m_server.url(QStringLiteral("/feed.xml")));
    ModalDriver modal;
    QVERIFY(AppcastUpdater::instance()->CheckForUpdatesNotSilent());
    QTRY_COMPARE(visibleUpdateWindows(), 1);
    QVERIFY(modal.boxes.isEmpty());

    AvailableUpdate *update = AppcastUpdater::instance()->proposedUpdate();
    QVERIFY(update);
    QCOMPARE(update->title(), title);
    QCOMPARE(update->releaseNotesLink().toString(), notesLink);
    QCOMPARE(update->enclosureUrl().toString(), url);
    QCOMPARE(update->enclosureVersion(), version);
    QCOMPARE(update->enclosurePlatform(), platform);
    QCOMPARE(update->enclosureLength(), length);
    QCOMPARE(update->enclosureType(), type);
}

QTEST_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
