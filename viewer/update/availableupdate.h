#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The values of the feed item that the update checker accepted: what the update windows show
// and what the checker opens or skips. Owned by AppcastUpdater; GUI thread.
class AvailableUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QUrl releaseNotesLink READ releaseNotesLink WRITE setReleaseNotesLink)
    Q_PROPERTY(QString pubDate READ pubDate WRITE setPubDate)
    Q_PROPERTY(QUrl enclosureUrl READ enclosureUrl WRITE setEnclosureUrl)
    Q_PROPERTY(QString enclosureVersion READ enclosureVersion WRITE setEnclosureVersion)
    Q_PROPERTY(QString enclosurePlatform READ enclosurePlatform WRITE setEnclosurePlatform)
    Q_PROPERTY(long enclosureLength READ enclosureLength WRITE setEnclosureLength)
    Q_PROPERTY(QString enclosureType READ enclosureType WRITE setEnclosureType)

public:
    explicit AvailableUpdate(QObject *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    QUrl releaseNotesLink() const;
    void setReleaseNotesLink(const QUrl &url);
    // Parsed in tolerant mode.
    void setReleaseNotesLink(const QString &url);

    QString pubDate() const;
    void setPubDate(const QString &date);

    QUrl enclosureUrl() const;
    void setEnclosureUrl(const QUrl &url);
    // Parsed in tolerant mode.
    void setEnclosureUrl(const QString &url);

    QString enclosureVersion() const;
    void setEnclosureVersion(const QString &version);

    QString enclosurePlatform() const;
    void setEnclosurePlatform(const QString &platform);

    long enclosureLength() const;
    void setEnclosureLength(long length);

    QString enclosureType() const;
    void setEnclosureType(const QString &type);

private:
    QString m_title;
    QUrl m_releaseNotesLink;
    QString m_pubDate;
    QUrl m_enclosureUrl;
    QString m_enclosureVersion;
    QString m_enclosurePlatform;
    long m_enclosureLength = 0;
    QString m_enclosureType;
};
