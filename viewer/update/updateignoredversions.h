#pragma once

#include <QObject>
#include <QString>

// Decides whether an offered version is worth showing: the program's own version, anything
// older and the one version the user chose to skip are ignored. The skipped version lives in
// the application's settings ("UpdateLatestSkippedVersion"). Static only; GUI thread.
class UpdateIgnoredVersions : public QObject
{
    Q_OBJECT

public:
    explicit UpdateIgnoredVersions(QObject *parent = nullptr);

    static bool isIgnored(const QString &version);
    // Remembers the version as skipped, replacing an earlier one.
    static void ignore(const QString &version);
};
