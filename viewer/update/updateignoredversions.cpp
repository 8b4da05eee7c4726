#include "updateignoredversions.h"

#include "appcastupdater.h"
#include "versioncompare.h"

#include <QSettings>

namespace {
const char SkippedVersionKey[] = "UpdateLatestSkippedVersion";
}

UpdateIgnoredVersions::UpdateIgnoredVersions(QObject *parent) : QObject(parent) {}

bool UpdateIgnoredVersions::isIgnored(const QString &version)
{
    const QString own = QString::fromLatin1(AppcastUpdater::ApplicationVersion);
    if (version == own)
        return true;

    QSettings settings;
    if (settings.contains(QLatin1String(SkippedVersionKey)) &&
        settings.value(QLatin1String(SkippedVersionKey)).toString() == version)
        return true;

    return VersionCompare::compare(own.toUtf8(), version.toUtf8()) != -1;
}

void UpdateIgnoredVersions::ignore(const QString &version)
{
    if (version.isEmpty() || version == QLatin1String(AppcastUpdater::ApplicationVersion))
        return;
    QSettings settings;
    settings.setValue(QLatin1String(SkippedVersionKey), version);
}
