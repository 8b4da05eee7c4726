#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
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

    static std::atomic<AppcastUpdater *> s_instance;
};
