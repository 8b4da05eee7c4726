/*
 * Runs the update check as a chain driven by network and timer signals. CheckForUpdates validates
 * the feed address and the application's identity, arms one deadline and calls downloadFeed. The
 * reply's readyRead feeds bytes into the XML reader under a size cap. Its finished signal then
 * either follows a checked redirect, reports a stop message or an error, or parses the feed.
 * parseFeed reads only the first item, evaluateFeedItem validates it and stores it as the proposed
 * update, and the update window and confirm dialog then call the public slots that skip, postpone
 * or open the download link.
 */
#include "appcastupdater.h"

#include "availableupdate.h"
#include "updateconfirmdialog.h"
#include "updateignoredversions.h"
#include "updateplatform.h"
#include "updatewindow.h"
#include "urlopener.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QTranslator>

// Stored with release ordering once built, and read without the mutex on instance()'s fast path.
std::atomic<AppcastUpdater *> AppcastUpdater::s_instance{nullptr};

namespace {
QMutex &creationMutex()
{
    static QMutex mutex;
    return mutex;
}

QMutex &destructionMutex()
{
    static QMutex mutex;
    return mutex;
}

const char NullUpdateWarning[] = "Proposed update is NULL (shouldn't be at this point)";

// A parentless modal box: the caption as its text, the message as its informative text.
void execMessageBox(QMessageBox::Icon icon, const QString &caption, const QString &message)
{
    QMessageBox box;
    box.setIcon(icon);
    box.setText(caption);
    box.setInformativeText(message);
    box.exec();
}
} // namespace

AppcastUpdater *AppcastUpdater::instance()
{
    // Fast path without locking: the acquire load pairs with the release store, so a pointer found
    // here refers to a fully built object.
    AppcastUpdater *updater = s_instance.load(std::memory_order_acquire);
    if (updater)
        return updater;
    QMutexLocker locker(&creationMutex());
    // Checked again under the mutex, because another thread may have created the object between
    // the first load and the lock.
    updater = s_instance.load(std::memory_order_relaxed);
    if (!updater) {
        updater = new AppcastUpdater;
        s_instance.store(updater, std::memory_order_release);
    }
    return updater;
}

void AppcastUpdater::destroyInstance()
{
    QMutexLocker locker(&destructionMutex());
    // The windows' close events still reach the dying checker through instance().
    delete s_instance.load(std::memory_order_acquire);
    s_instance.store(nullptr, std::memory_order_release);
}

AppcastUpdater::AppcastUpdater()
{
    // Single-shot, so each check gets one timeout; CheckForUpdates restarts it.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &AppcastUpdater::checkTimedOut);
    loadTranslation();
}

AppcastUpdater::~AppcastUpdater()
{
    delete m_proposedUpdate;
    m_proposedUpdate = nullptr;
    // Both close helpers act only on windows still alive, because the QPointer members become null
    // once a window is destroyed.
    closeConfirmDialog();
    closeUpdateWindow();
}

void AppcastUpdater::setFeedURL(const QUrl &url)
{
    m_feedURL = url;
}

void AppcastUpdater::setFeedURL(const QString &url)
{
    // Tolerant mode corrects common mistakes instead of rejecting the text; an empty text gives an
    // empty URL, which CheckForUpdates refuses.
    m_feedURL = QUrl(url, QUrl::TolerantMode);
}

QString AppcastUpdater::feedURL() const
{
    return m_feedURL.toString();
}

AvailableUpdate *AppcastUpdater::proposedUpdate() const
{
    return m_proposedUpdate;
}

void AppcastUpdater::forgetUpdateWindow()
{
    m_updateWindow = nullptr;
}

void AppcastUpdater::forgetConfirmDialog()
{
    m_confirmDialog = nullptr;
}

// m_timeoutMs is read when CheckForUpdates arms the deadline and in the timeout message;
// m_maxFeedBytes is read at each received piece and in the size message.
void AppcastUpdater::setCheckLimits(int timeoutMs, qint64 feedBytes)
{
    m_timeoutMs = timeoutMs;
    m_maxFeedBytes = feedBytes;
}

bool AppcastUpdater::CheckForUpdates(bool silentAsMuchAsItCouldGet)
{
    if (m_feedURL.isEmpty()) {
        qCritical("Please set feed URL via setFeedURL() before calling CheckForUpdates().");
        return false;
    }
    m_silent = silentAsMuchAsItCouldGet;

    // An empty organisation name or domain refuses the check; an empty application name or version
    // is only filled in from the checker's own constants.
    if (QCoreApplication::organizationName().isEmpty()) {
        qCritical("QApplication::organizationName is not set. Please do that.");
        return false;
    }
    if (QCoreApplication::organizationDomain().isEmpty()) {
        qCritical("QApplication::organizationDomain is not set. Please do that.");
        return false;
    }
    if (QCoreApplication::applicationName().isEmpty()) {
        qWarning("QApplication::applicationName is not set, setting it to '%s'", ApplicationName);
        QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    }
    if (QCoreApplication::applicationVersion().isEmpty()) {
        qWarning("QApplication::applicationVersion is not set, setting it to '%s'", ApplicationVersion);
        QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
    }

    // The aborted reply reports its end synchronously; the flag keeps that quiet.
    if (m_reply) {
        m_aborted = true;
        m_reply->abort();
        // httpFeedDownloadFinished has already run inside abort(), so the flag is cleared here to
        // let the new reply's end be handled normally.
        m_aborted = false;
    }

    // The redirect count and the stop message start fresh for every check; downloadFeed replaces
    // m_reply.
    m_redirects = 0;
    m_stopMessage.clear();
    // The whole check, redirects included, has one deadline.
    m_deadline.start(m_timeoutMs);
    // Each accepted redirect overwrites m_feedURL, so a later check starts from the last redirect
    // target.
    downloadFeed(QUrl(m_feedURL));
    // True means only that the request was sent; the outcome arrives through the reply's signals.
    return true;
}

bool AppcastUpdater::CheckForUpdatesSilent()
{
    return CheckForUpdates(true);
}

bool AppcastUpdater::CheckForUpdatesNotSilent()
{
    return CheckForUpdates(false);
}

void AppcastUpdater::downloadFeed(const QUrl &url)
{
    // Every request, redirects included, starts the XML reader and the byte count from zero, so
    // only the final answer is parsed.
    m_xml.clear();
    m_feedBytes = 0;
    // Prefixes such as "sparkle:" are matched as written; their declarations do not matter.
    m_xml.setNamespaceProcessing(false);

    QNetworkRequest request;
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/xml"));
    // The user agent is the application name, which CheckForUpdates has already made non-empty.
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    // Redirects are followed by hand so that each one can be checked and counted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setUrl(url);

    // A reply replaced here keeps its connections; the slots ignore any sender other than the
    // current m_reply.
    m_reply = m_qnam.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &AppcastUpdater::httpFeedReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &AppcastUpdater::httpFeedUpdateDataReadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &AppcastUpdater::httpFeedDownloadFinished);
}

void AppcastUpdater::abortFeedDownload()
{
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}

void AppcastUpdater::stopCheck(const QString &message)
{
    // Only one stop per check: a second cause, such as a timeout after the size limit, is ignored,
    // and with no reply in flight there is nothing to stop.
    if (!m_reply || !m_stopMessage.isEmpty())
        return;
    m_stopMessage = message;
    // The reply reports its end at once; httpFeedDownloadFinished reports the message.
    m_reply->abort();
}

void AppcastUpdater::checkTimedOut()
{
    // Milliseconds are shown as seconds; for example, 30000 gives "30".
    stopCheck(tr("The update feed did not answer within %1 s.").arg(m_timeoutMs / 1000.0));
}

bool AppcastUpdater::takeFeedBytes(const QByteArray &bytes)
{
    // The count is raised before the test, so once past the limit it stays above it and later
    // calls refuse too. For example, with a 4 MiB cap, 3 MiB and then 2 MiB totals 5 MiB, and the
    // second piece is dropped.
    m_feedBytes += bytes.size();
    if (m_feedBytes > m_maxFeedBytes)
        return false;
    m_xml.addData(bytes);
    return true;
}

QString AppcastUpdater::tooLargeMessage() const
{
    // Precision 0 in the default IEC format, so the default limit shows as "4 MiB".
    return tr("The update feed is larger than %1; the check was stopped.")
        .arg(QLocale().formattedDataSize(m_maxFeedBytes, 0));
}

void AppcastUpdater::httpFeedReadyRead()
{
    // Ignores pieces from a replaced reply, pieces from a check already being stopped, and any
    // piece after the size limit was passed.
    if (!m_reply || sender() != m_reply || !m_stopMessage.isEmpty() || m_feedBytes > m_maxFeedBytes)
        return;
    // An answer that announces more than the limit is not read at all.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared Content-Length above the limit stops the check before any byte is read. Otherwise
    // the available bytes go to takeFeedBytes, and only its refusal falls through.
    if (!(length.isValid() && length.toLongLong() > m_maxFeedBytes) && takeFeedBytes(m_reply->readAll()))
        return;
    // Marks the limit as passed, so later readyRead calls and httpFeedDownloadFinished treat the
    // answer as too large.
    m_feedBytes = m_maxFeedBytes + 1;
    // Stopped from the event loop, not inside the reply's signal; a newer check is left alone.
    const QPointer<QNetworkReply> reply = m_reply;
    QMetaObject::invokeMethod(
        this,
        [this, reply] {
            // The guarded pointer becomes null if the reply was deleted, and the comparison with
            // m_reply skips a reply that a newer check has replaced.
            if (reply && reply == m_reply)
                stopCheck(tooLargeMessage());
        },
        Qt::QueuedConnection);
}

void AppcastUpdater::httpFeedUpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    Q_UNUSED(bytesRead);
    Q_UNUSED(totalBytes);
}

bool AppcastUpdater::isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    // Requires a valid URL with the scheme http or https and a host, so relative, file and
    // other-scheme addresses are refused.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void AppcastUpdater::httpFeedDownloadFinished()
{
    // sender() is null on a direct call, and the cast fails for a sender that is not a reply; in
    // either case nothing happens.
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // A reply that was aborted, or that a newer reply has superseded, is only disposed of.
    if (m_aborted || reply != m_reply) {
        reply->deleteLater();
        return;
    }

    // Under the manual redirect policy, a redirecting answer carries its target in this attribute
    // instead of being followed.
    const QVariant redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    // Copied and cleared before any report, because a message box runs an event loop in which a
    // new check may start and needs an empty stop message.
    const QString stopMessage = m_stopMessage;
    m_stopMessage.clear();
    // A stop message wins over the reply's own error, which after abort() is
    // OperationCanceledError.
    if (!stopMessage.isEmpty()) {
        m_deadline.stop();
        reportError(stopMessage, false);
    } else if (reply->error() != QNetworkReply::NoError) {
        m_deadline.stop();
        reportError(tr("Feed download failed: %1.").arg(reply->errorString()), false);
    } else if (!redirect.isNull()) {
        // Resolved against the current address, so a relative target keeps the current scheme and
        // host.
        const QUrl target = m_feedURL.resolved(redirect.toUrl());
        QString refusal;
        // The count is raised before the test, so with MaxRedirects at 10 the eleventh redirect of
        // a check is refused. A target that is not a web link, or a move from https to any other
        // scheme, is refused as insecure.
        if (++m_redirects > MaxRedirects)
            refusal = tr("Too many redirects");
        else if (!isWebLink(target) ||
                 (m_feedURL.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https")))
            refusal = tr("Insecure redirect");
        // An accepted target becomes m_feedURL, so further relative redirects resolve against it
        // and the https rule compares with it.
        if (refusal.isEmpty()) {
            m_feedURL = target;
            reply->deleteLater();
            // m_deadline is not restarted: the new request shares the check's one timeout.
            downloadFeed(target);
            return;
        }
        m_deadline.stop();
        reportError(tr("Feed download failed: %1.").arg(refusal), false);
    } else {
        m_deadline.stop();
        // Bytes that arrived after the last readyRead are added here; parseFeed reports its own
        // errors and the "no update" outcome.
        if (m_feedBytes <= m_maxFeedBytes && takeFeedBytes(reply->readAll()))
            parseFeed();
        else
            reportError(tooLargeMessage(), false);
        // The answer is not kept once read (unless a newer check reads its own by now).
        if (m_reply == reply)
            m_xml.clear();
    }

    // Deleted later, not now, because this slot runs inside the reply's finished signal.
    reply->deleteLater();
    // A message box runs its own event loop, in which a newer check may have started.
    if (m_reply == reply)
        m_reply = nullptr;
}

void AppcastUpdater::loadTranslation()
{
    QTranslator *translator = new QTranslator(this);
    // No folder is given, so the file is looked for in the current directory; the name uses the
    // system locale rather than the default locale.
    translator->load(QStringLiteral("updater_") + QLocale::system().name());
    QCoreApplication::installTranslator(translator);
}

void AppcastUpdater::reportError(const QString &message, bool forced)
{
    // A forced report shows even during a silent check; the only forced report is the browser
    // failure in UpdateInstallationConfirmed.
    if (m_silent && !forced)
        return;
    // exec() runs a nested event loop until the box closes, so network signals and timers keep
    // running meanwhile.
    execMessageBox(QMessageBox::Critical, tr("Error"), message);
}

void AppcastUpdater::reportInformation(const QString &message, bool forced)
{
    if (m_silent && !forced)
        return;
    execMessageBox(QMessageBox::Information, tr("Information"), message);
}

void AppcastUpdater::showUpdateWindow()
{
    // Any earlier window is closed first, so at most one update window exists at a time.
    closeUpdateWindow();
    m_updateWindow = new UpdateWindow;
    m_updateWindow->showProposedUpdate();
    m_updateWindow->show();
}

void AppcastUpdater::closeUpdateWindow()
{
    // close() returns false when the window refuses to close; the pointer is dropped either way.
    if (m_updateWindow && !m_updateWindow->close())
        qWarning("Update window didn't close, leaking memory from now on");
    m_updateWindow = nullptr;
}

void AppcastUpdater::showConfirmDialog()
{
    closeConfirmDialog();
    m_confirmDialog = new UpdateConfirmDialog;
    m_confirmDialog->showProposedUpdate();
    m_confirmDialog->show();
}

void AppcastUpdater::closeConfirmDialog()
{
    if (m_confirmDialog && !m_confirmDialog->close())
        qWarning("Update confirmation dialog didn't close, leaking memory from now on");
    m_confirmDialog = nullptr;
}

void AppcastUpdater::InstallUpdate()
{
    qDebug("Install update");
    // Installing only asks for confirmation; UpdateInstallationConfirmed opens the link.
    showConfirmDialog();
}

void AppcastUpdater::SkipUpdate()
{
    qDebug("Skip update");
    if (!m_proposedUpdate) {
        qWarning(NullUpdateWarning);
        return;
    }
    // evaluateFeedItem consults UpdateIgnoredVersions, so a later feed offering this same version
    // reports no update.
    UpdateIgnoredVersions::ignore(m_proposedUpdate->enclosureVersion());
    closeUpdateWindow();
    closeConfirmDialog();
}

void AppcastUpdater::RemindMeLater()
{
    qDebug("Remind me later");
    closeUpdateWindow();
    closeConfirmDialog();
}

void AppcastUpdater::UpdateInstallationConfirmed()
{
    qDebug("Confirm update installation");
    if (!m_proposedUpdate) {
        qWarning(NullUpdateWarning);
        return;
    }
    // Only web links reach the desktop: another scheme could start a local program.
    const QUrl url = m_proposedUpdate->enclosureUrl();
    // The windows close only when the desktop accepted the link; otherwise they stay open, and the
    // forced error shows even in a silent check.
    if (isWebLink(url) && UrlOpener::open(url)) {
        closeUpdateWindow();
        closeConfirmDialog();
    } else {
        reportError(tr("Unable to open this link in a browser. Please do it manually."), true);
    }
}

void AppcastUpdater::UpdateInstallationNotConfirmed()
{
    qDebug("Do not confirm update installation");
    closeConfirmDialog();
}

namespace {
QStringRef localPart(const QStringRef &qualifiedName)
{
    // Keeps only the part after the last colon, so "sparkle:enclosure" and "enclosure" both give
    // "enclosure"; a name without a colon is returned whole.
    const int colon = qualifiedName.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}
} // namespace

bool AppcastUpdater::parseFeed()
{
    // currentLocal changes only at start tags, so text is credited to the most recently opened
    // element even after that element has closed.
    QString currentLocal;
    QString currentQualified;
    QString title, link, releaseNotesLink, pubDate;
    QString enclosureUrl, enclosureVersion, enclosurePlatform, enclosureType;
    long enclosureLength = 0;

    while (!m_xml.atEnd()) {
        m_xml.readNext();

        if (m_xml.isStartElement()) {
            currentQualified = m_xml.qualifiedName().toString();
            currentLocal = localPart(m_xml.qualifiedName()).toString();
            // Each item start clears the fields, so nothing carries over from earlier text such as
            // the channel's own title.
            if (currentLocal == QLatin1String("item")) {
                title.clear();
                link.clear();
                releaseNotesLink.clear();
                pubDate.clear();
                enclosureUrl.clear();
                enclosureVersion.clear();
                enclosurePlatform.clear();
                enclosureType.clear();
                enclosureLength = 0;
            } else if (currentLocal == QLatin1String("enclosure")) {
                const QXmlStreamAttributes attributes = m_xml.attributes();
                const QString platformKey = QStringLiteral("updater:platform");
                // Only an enclosure whose platform attribute matches this platform is taken; when
                // several in one item match, the last one wins.
                if (attributes.hasAttribute(platformKey)) {
                    const QString platform = attributes.value(platformKey).toString().trimmed();
                    if (UpdatePlatform::matchesPlatform(platform)) {
                        enclosurePlatform = platform;
                        enclosureUrl = attributes.value(QLatin1String("url")).toString().trimmed();
                        const QString sparkleVersion =
                            attributes.value(QLatin1String("sparkle:version")).toString().trimmed();
                        // updater:version is applied after sparkle:version, so it wins when both
                        // are present; an empty attribute leaves the earlier value in place.
                        if (!sparkleVersion.isEmpty())
                            enclosureVersion = sparkleVersion;
                        const QString updaterVersion =
                            attributes.value(QLatin1String("updater:version")).toString().trimmed();
                        if (!updaterVersion.isEmpty())
                            enclosureVersion = updaterVersion;
                        // toLong yields 0 for text that is not a number, the same as for a missing
                        // attribute.
                        enclosureLength = attributes.hasAttribute(QLatin1String("length"))
                                              ? attributes.value(QLatin1String("length")).toLong()
                                              : 0;
                        enclosureType = attributes.value(QLatin1String("type")).toString().trimmed();
                    }
                }
            }
        } else if (m_xml.isEndElement()) {
            // The end of the first item decides the whole check; later items are never read.
            if (localPart(m_xml.qualifiedName()) == QLatin1String("item"))
                return evaluateFeedItem(title, link, releaseNotesLink, pubDate, enclosureUrl,
                                        enclosureVersion, enclosurePlatform, enclosureLength, enclosureType);
        } else if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
            const QString text = m_xml.text().toString().trimmed();
            // The release-notes link needs the exact prefix "sparkle:", while the other fields
            // match by local name under any prefix. Each piece of text is trimmed before it is
            // appended.
            if (currentLocal == QLatin1String("title"))
                title += text;
            else if (currentLocal == QLatin1String("link"))
                link += text;
            else if (currentQualified == QLatin1String("sparkle:releaseNotesLink"))
                releaseNotesLink += text;
            else if (currentLocal == QLatin1String("pubDate"))
                pubDate += text;
        }

        // A premature end is not treated as an error: atEnd() is then true and the loop ends, so
        // an answer without a complete item reports no update.
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            reportError(tr("Feed parsing failed: %1 %2.")
                            .arg(QString::number(m_xml.lineNumber()), m_xml.errorString()),
                        false);
            return false;
        }
    }

    reportInformation(tr("No updates were found."), false);
    return false;
}

bool AppcastUpdater::evaluateFeedItem(QString title, QString link, QString releaseNotesLink, QString pubDate,
                                      QString enclosureUrl, QString enclosureVersion,
                                      QString enclosurePlatform, long enclosureLength, QString enclosureType)
{
    qDebug().noquote() << "Title:" << title;
    qDebug().noquote() << "Link:" << link;
    qDebug().noquote() << "Release notes link:" << releaseNotesLink;
    qDebug().noquote() << "Pub. date:" << pubDate;
    qDebug().noquote() << "Enclosure URL:" << enclosureUrl;
    qDebug().noquote() << "Enclosure version:" << enclosureVersion;
    qDebug().noquote() << "Enclosure platform:" << enclosurePlatform;
    qDebug().noquote() << "Enclosure length:" << enclosureLength;
    qDebug().noquote() << "Enclosure type:" << enclosureType;

    // The sparkle release-notes link takes precedence; without it, the item's plain link serves as
    // both, and with neither the item is refused.
    if (!releaseNotesLink.isEmpty()) {
        link = releaseNotesLink;
    } else if (link.isEmpty()) {
        reportError(tr("Feed error: \"release notes\" link is empty"), false);
        return false;
    } else {
        releaseNotesLink = link;
    }

    if (!link.startsWith(QLatin1String("http://")) && !link.startsWith(QLatin1String("https://"))) {
        reportError(tr("Feed error: invalid \"release notes\" link"), false);
        return false;
    }

    // The download link ends up with the desktop, so it must be a web address.
    if (enclosureUrl.isEmpty() || enclosureVersion.isEmpty() || enclosurePlatform.isEmpty() ||
        !isWebLink(QUrl(enclosureUrl, QUrl::TolerantMode))) {
        reportError(tr("Feed error: invalid \"enclosure\" with the download link"), false);
        return false;
    }

    // A version that UpdateIgnoredVersions reports as ignored ends like an empty feed, with the
    // same message.
    if (UpdateIgnoredVersions::isIgnored(enclosureVersion)) {
        qDebug().noquote() << "Version '" + enclosureVersion +
                                  "' is ignored, too old or something like that.";
        reportInformation(tr("No updates were found."), false);
        return false;
    }

    // The previous proposal is freed only after every test has passed, so a refused feed keeps the
    // update that was offered before.
    delete m_proposedUpdate;
    m_proposedUpdate = new AvailableUpdate;
    m_proposedUpdate->setTitle(title);
    m_proposedUpdate->setReleaseNotesLink(releaseNotesLink);
    m_proposedUpdate->setPubDate(pubDate);
    m_proposedUpdate->setEnclosureUrl(enclosureUrl);
    m_proposedUpdate->setEnclosureVersion(enclosureVersion);
    m_proposedUpdate->setEnclosurePlatform(enclosurePlatform);
    m_proposedUpdate->setEnclosureLength(enclosureLength);
    m_proposedUpdate->setEnclosureType(enclosureType);

    // Replaces any open update window with one that shows the new proposal.
    showUpdateWindow();
    return true;
}
