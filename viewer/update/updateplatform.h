#pragma once

#include <QObject>
#include <QString>

// Tells whether a platform name from the update feed names the platform of this build
// (fixed at build time, compared without regard to case or surrounding spaces). Static only.
class UpdatePlatform : public QObject
{
    Q_OBJECT

public:
    explicit UpdatePlatform(QObject *parent = nullptr);

    static bool matchesPlatform(QString platform);
};
