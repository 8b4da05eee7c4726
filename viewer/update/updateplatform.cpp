#include "updateplatform.h"

#ifndef TESSARON_PLATFORM_NAME
#error "TESSARON_PLATFORM_NAME must name the platform of this build"
#endif

UpdatePlatform::UpdatePlatform(QObject *parent) : QObject(parent) {}

bool UpdatePlatform::matchesPlatform(QString platform)
{
    platform = platform.toUpper().trimmed();
    if (platform.isEmpty())
        return false;
    return platform == QString::fromLatin1(TESSARON_PLATFORM_NAME).toUpper();
}
