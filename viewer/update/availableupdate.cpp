#include "availableupdate.h"

AvailableUpdate::AvailableUpdate(QObject *parent) : QObject(parent) {}

QString AvailableUpdate::title() const
{
    return m_title;
}
void AvailableUpdate::setTitle(const QString &title)
{
    m_title = title;
}

QUrl AvailableUpdate::releaseNotesLink() const
{
    return m_releaseNotesLink;
}
void AvailableUpdate::setReleaseNotesLink(const QUrl &url)
{
    m_releaseNotesLink = url;
}
void AvailableUpdate::setReleaseNotesLink(const QString &url)
{
    m_releaseNotesLink = QUrl(url, QUrl::TolerantMode);
}

QString AvailableUpdate::pubDate() const
{
    return m_pubDate;
}
void AvailableUpdate::setPubDate(const QString &date)
{
    m_pubDate = date;
}

QUrl AvailableUpdate::enclosureUrl() const
{
    return m_enclosureUrl;
}
void AvailableUpdate::setEnclosureUrl(const QUrl &url)
{
    m_enclosureUrl = url;
}
void AvailableUpdate::setEnclosureUrl(const QString &url)
{
    m_enclosureUrl = QUrl(url, QUrl::TolerantMode);
}

QString AvailableUpdate::enclosureVersion() const
{
    return m_enclosureVersion;
}
void AvailableUpdate::setEnclosureVersion(const QString &version)
{
    m_enclosureVersion = version;
}

QString AvailableUpdate::enclosurePlatform() const
{
    return m_enclosurePlatform;
}
void AvailableUpdate::setEnclosurePlatform(const QString &platform)
{
    m_enclosurePlatform = platform;
}

long AvailableUpdate::enclosureLength() const
{
    return m_enclosureLength;
}
void AvailableUpdate::setEnclosureLength(long length)
{
    m_enclosureLength = length;
}

QString AvailableUpdate::enclosureType() const
{
    return m_enclosureType;
}
void AvailableUpdate::setEnclosureType(const QString &type)
{
    m_enclosureType = type;
}
