/*
 * Runs the start-up steps that main() calls. It loads translation catalogues for the current
 * locale and installs them into the application. It sets the organisation from fixed constants and
 * the application's name and version from the updater's constants, reads the update feed address
 * from QSettings with a built-in fallback, and clears leftovers through TempDirectory.
 * setApplicationIdentity has to run before feedUrl, because a QSettings made without arguments
 * picks its storage from the organisation and application names.
 */
#include "startup.h"

#include "appcastupdater.h"
#include "tempdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

const char *const Startup::OrganisationName = "Quorell";
const char *const Startup::OrganisationDomain = "quorell.com";
const char *const Startup::DefaultFeedUrl = "http://localhost/appcast.xml";

void Startup::installTranslation(const QByteArray &prefix)
{
    // With an empty filter list, a failed load logs every entry of the resource folder.
    install(prefix, QStringLiteral(":/tr"), QStringList());
}

void Startup::installTranslations()
{
    installTranslation("tessaron4_");
    installTranslation("quelvar_");
    // Qt's own catalogue is the system's, where Qt keeps its translations: "qt_ru" names the
    // catalogues of Qt's modules beside it (qtbase_ru, ...), which come with it.
    install("qt_", QLibraryInfo::location(QLibraryInfo::TranslationsPath),
            QStringList(QStringLiteral("qt_*")));
}

void Startup::install(const QByteArray &prefix, const QString &folder, const QStringList &listed)
{
    // Parented to the application object, so an installed translator lives as long as the
    // application does; a failed one is deleted at once below.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // QLocale() is the default locale. With the locale name ru_RU, "quelvar_" becomes
    // "quelvar_ru_RU", and QTranslator::load also tries shorter forms such as "quelvar_ru".
    const QString fileName = QString::fromLatin1(prefix) + QLocale().name();
    // A catalogue of no text (Qt's English one) serves nothing: it is as good as missing.
    if (!translator->load(fileName, folder) || translator->isEmpty()) {
        const QString available = QDir(folder).entryList(listed).join(QLatin1Char('\n'));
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
    // A value stored under the key is used even when it is empty; only an absent key gives
    // DefaultFeedUrl.
    return settings.value(QStringLiteral("Update/FeedURL"), QLatin1String(DefaultFeedUrl)).toString();
}

QStringList Startup::removeAbandonedFiles()
{
    // Hands TempDirectory every prefix it knows and returns its list of removed paths.
    return TempDirectory::RemoveAbandoned(TempDirectory::Prefixes());
}
