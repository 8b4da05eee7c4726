#include "startup.h"

#include "appcastupdater.h"
#include "tempdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

const char *const Startup::OrganisationName = "Quorell";
const char *const Startup::OrganisationDomain = "quorell.com";
const char *const Startup::DefaultFeedUrl = "http://localhost/appcast.xml";

void Startup::installTranslation(const QByteArray &prefix)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString fileName = QString::fromLatin1(prefix) + QLocale().name();
    if (!translator->load(fileName, QStringLiteral(":/tr"))) {
        const QString available = QDir(QStringLiteral(":/tr")).entryList().join(QLatin1Char('\n'));
        qDebug("Translator %s unavailable\navailable translations: %s", qPrintable(fileName),
               qPrintable(available));
        delete translator;
        return;
    }
    if (!QCoreApplication::installTranslator(translator))
        qDebug("Unable to install translator %s", qPrintable(fileName));
}

void Startup::setApplicationIdentity()
{
    QCoreApplication::setOrganizationDomain(QLatin1String(OrganisationDomain));
    QCoreApplication::setOrganizationName(QLatin1String(OrganisationName));
    QCoreApplication::setApplicationName(QLatin1String(AppcastUpdater::ApplicationName));
    QCoreApplication::setApplicationVersion(QLatin1String(AppcastUpdater::ApplicationVersion));
}

QString Startup::feedUrl()
{
    QSettings settings;
    return settings.value(QStringLiteral("Update/FeedURL"), QLatin1String(DefaultFeedUrl)).toString();
}

QStringList Startup::removeAbandonedFiles()
{
    return TempDirectory::RemoveAbandoned(TempDirectory::Prefixes());
}
