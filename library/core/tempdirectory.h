#pragma once

#include "quelvar4global.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

// A private folder under the system's temporary path, named after the given
// prefix (and time) plus a random suffix. It is created exclusively, owner
// only (0700), and never an existing folder. When destroyed it removes its
// plain files and links (without following them), then itself; a non-empty
// subfolder keeps it in place. A folder it failed to create is never touched.
//
// While the object lives, the folder is held with an exclusive flock(2) on the
// folder itself (nothing is added inside it, so an archive packed from it stays
// as it was). The kernel lets go of the lock when the process ends, however it
// ends, so RemoveAbandoned can tell a folder left by a dead process from one in
// use, without a race on process ids.
class QUELVAR4_EXPORT TempDirectory
{
public:
    explicit TempDirectory(const QString &name);
    ~TempDirectory();

    // The folder the temporary folders go in, as configured, also when it does not exist
    // (where QDir::tempPath() is empty).
    static QString BasePath();

    // Removes, with everything in them, the folders under BasePath() whose names start with
    // one of the prefixes, that belong to this user and that no living TempDirectory holds:
    // those of a process that crashed or was killed. Links are removed, never followed. Each
    // folder is shown to beforeRemoval first, while it is held. Returns the paths of the folders
    // removed.
    static QStringList RemoveAbandoned(const QStringList &prefixes,
                                       const std::function<void(const QDir &)> &beforeRemoval = nullptr);

    QDir dir;
    bool ok;
    // Why the folder could not be made, in the system's words; empty when ok.
    QString error;

private:
    Q_DISABLE_COPY(TempDirectory)

    // The open folder that carries the lock; -1 when none.
    int lock = -1;
};
