#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <atomic>

class AvailableUpdate;
class UpdateConfirmDialog;
class UpdateWindow;

// The program's update checker: fetches the appcast feed, decides whether it offers a newer
// version for this platform and leads the user from the update window to the download link,
// which opens in the system's web browser. One object per process (instance()), GUI thread only.
//
// Start-up:   AppcastUpdater::instance()->setFeedURL(text); ...->CheckForUpdatesSilent();
// Menu:       AppcastUpdater::instance()->CheckForUpdatesNotSilent();
class AppcastUpdater : public QObject
{
    Q_OBJECT

public:
    // The program's identity as the checker knows it.
    static constexpr const char *ApplicationName = "Tessaron4";
    static constexpr const char *ApplicationVersion = "2.6.1";
    // Redirects followed by one check before it gives up.
    static constexpr int MaxRedirects = 10;
    // A check that has no complete answer after this long ends with a message.
    static constexpr int CheckTimeoutMs = 30000;
    // A feed answer longer than this is not read further: the check ends with a message.
    static constexpr qint64 MaxFeedBytes = 4 * 1024 * 1024;

    static AppcastUpdater *instance();
    static void destroyInstance();

    void setFeedURL(const QUrl &url);
    // Parsed in tolerant mode.
    void setFeedURL(const QString &url);
    QString feedURL() const;

    // The update accepted from the last feed that offered one, or null; owned by the checker.
    AvailableUpdate *proposedUpdate() const;

    // Called by the windows when they close.
    void forgetUpdateWindow();
    void forgetConfirmDialog();

    // The time a check may take and the size a feed may have (CheckTimeoutMs and MaxFeedBytes
    // unless changed), for checks started from now on.
    void setCheckLimits(int timeoutMs, qint64 feedBytes);

public slots:
    // True when a feed request was started. A silent check shows only the update window and
    // the browser failure, never "no update" or feed errors.
    bool CheckForUpdates(bool silentAsMuchAsItCouldGet = true);
    bool CheckForUpdatesSilent();
    bool CheckForUpdatesNotSilent();

    void InstallUpdate();
    void SkipUpdate();
    void RemindMeLater();

    void UpdateInstallationConfirmed();
    void UpdateInstallationNotConfirmed();

private slots:
    void httpFeedReadyRead();
    void httpFeedUpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void httpFeedDownloadFinished();

private:
    AppcastUpdater();
    ~AppcastUpdater() override;

    void downloadFeed(const QUrl &url);
    void abortFeedDownload();
    // Ends the running check: its reply is aborted and the check reports the message instead of
    // the reply's error.
    void stopCheck(const QString &message);
    void checkTimedOut();
    // Adds a piece of the answer to the feed; false past the size limit, when nothing is added.
    bool takeFeedBytes(const QByteArray &bytes);
    QString tooLargeMessage() const;
    void loadTranslation();

    void reportError(const QString &message, bool forced);
    void reportInformation(const QString &message, bool forced);

    void showUpdateWindow();
    void closeUpdateWindow();
    void showConfirmDialog();
    void closeConfirmDialog();

    bool parseFeed();
    bool evaluateFeedItem(QString title, QString link, QString releaseNotesLink, QString pubDate,
                          QString enclosureUrl, QString enclosureVersion, QString enclosurePlatform,
                          long enclosureLength, QString enclosureType);

    static bool isWebLink(const QUrl &url);

    QPointer<UpdateWindow> m_updateWindow;
    QPointer<UpdateConfirmDialog> m_confirmDialog;
    AvailableUpdate *m_proposedUpdate = nullptr;
    bool m_silent = true;
    QUrl m_feedURL;
    QNetworkAccessManager m_qnam{this};
    QPointer<QNetworkReply> m_reply;
    bool m_aborted = false;
    QXmlStreamReader m_xml;
    int m_redirects = 0;
    int m_timeoutMs = CheckTimeoutMs;
    qint64 m_maxFeedBytes = MaxFeedBytes;
    qint64 m_feedBytes = 0;
    QTimer m_deadline{this};
    QString m_stopMessage;

    static std::atomic<AppcastUpdater *> s_instance;
};
