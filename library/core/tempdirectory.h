#pragma once

#include "quelvar4global.h"

#include <QDir>
#include <QString>

// A private folder under the system's temporary path, named after the given
// prefix (and time) plus a random suffix. It is created exclusively, owner
// only (0700), and never an existing folder. When destroyed it removes its
// plain files and links (without following them), then itself; a non-empty
// subfolder keeps it in place. A folder it failed to create is never touched.
class QUELVAR4_EXPORT TempDirectory
{
public:
    explicit TempDirectory(const QString &name);
    ~TempDirectory();

    // The folder the temporary folders go in, as configured, also when it does not exist
    // (where QDir::tempPath() is empty).
    static QString BasePath();

    QDir dir;
    bool ok;
    // Why the folder could not be made, in the system's words; empty when ok.
    QString error;

private:
    Q_DISABLE_COPY(TempDirectory)
};
