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
const char *const Startup::PartialArchiveNote = "partial-archive";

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

bool Startup::notePartialArchive(const QDir &folder, const QString &partialPath)
{
    QFile note(folder.absoluteFilePath(QLatin1String(PartialArchiveNote)));
    const QByteArray path = QFile::encodeName(QFileInfo(partialPath).absoluteFilePath());
    return note.open(QIODevice::WriteOnly) && note.write(path) == path.size() && note.flush();
}

QStringList Startup::removeAbandonedFiles()
{
    QStringList removed;
    const auto removePartial = [&removed](const QDir &folder) {
        QFile note(folder.absoluteFilePath(QLatin1String(PartialArchiveNote)));
        if (!note.open(QIODevice::ReadOnly))
            return;
        const QFileInfo partial(QFile::decodeName(note.read(64 * 1024)));
        // Only what the note can have named: a plain file of a partial archive, never a link.
        if (partial.isAbsolute() && partial.fileName().endsWith(QLatin1String(".part")) &&
            !partial.isSymLink() && partial.isFile() && QFile::remove(partial.absoluteFilePath()))
            removed << partial.absoluteFilePath();
    };
    removed << TempDirectory::RemoveAbandoned(
        {QStringLiteral("tessaron_temp_"), QStringLiteral("quelvar_temp_")}, removePartial);
    return removed;
}
