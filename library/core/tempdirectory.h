#pragma once

#include "quelvar4global.h"

#include "heldfolder.h"

#include <QCoreApplication>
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
// While the object lives, the folder is held open with an exclusive flock(2) on
// it (nothing is added inside it, so an archive packed from it stays as it was).
// The kernel lets go of the lock when the process ends, however it ends, so
// RemoveAbandoned can tell a folder left by a dead process from one in use,
// without a race on process ids. The folder is made and locked under a hidden
// name that RemoveAbandoned passes over, and only then given its name, so no
// sweep ever sees it unlocked.
//
// Everything is made and removed through the open base and folder (HeldFolder:
// mkdirat/openat/unlinkat, never following a link), never by its path: a name
// swapped meanwhile for a link or another folder is never what gets written or
// deleted. Only a trusted base is used or swept (BaseRefusal): one where nobody
// but this user and root can rename what is in it, since others could swap the
// folder's name there while it is written. The base is opened and judged once.
class QUELVAR4_EXPORT TempDirectory
{
    Q_DECLARE_TR_FUNCTIONS(TempDirectory)

public:
    explicit TempDirectory(const QString &name);
    ~TempDirectory();

    // The folder the temporary folders go in, as configured (TMPDIR as given, not where its
    // links lead, the working folder before a relative one; "/tmp" where it is unset or empty),
    // also when it does not exist. For messages: the folders are made where the walk of TMPDIR
    // leads.
    static QString BasePath();

    // The prefixes of the viewer's folders and of the library's conversions; the folders the
    // start-up sweep removes.
    static const char *const ViewerPrefix;
    static const char *const LibraryPrefix;
    static QStringList Prefixes();
    // The prefix and the current time to the second ("yyyy-MM-ddTHH-mm-ss"): the name a folder
    // is made under.
    static QString TimedName(const QString &prefix);

    // Why temporary folders cannot go in the open folder, or empty when they can: only a folder
    // of this user or root that nobody else can write to, or only with the sticky bit, is
    // trusted, and only on a way of such folders (the path it was opened by and TMPDIR as
    // configured, links on it this user's or root's, see OpenTrusted), and so is every folder it
    // really sits in, judged from its handle upward; elsewhere others could rename what is in
    // it or what its path leads to. The system's reason when it cannot be read.
    static QString BaseRefusal(const HeldFolder &base);
    // Opens a base by its path a part at a time, each through the handle of the folder before it,
    // and judges it: every folder a part is looked up in, every link on the way (this user's or
    // root's only, read through its own handle), the base itself and each folder it really sits
    // in (BaseRefusal). The refusal, naming the folder, is empty when it is trusted; a folder not
    // open with an empty refusal could not be reached (openError()).
    static HeldFolder OpenTrusted(const QString &path, QString *refusal);
    // The same for a path in the system's bytes (TMPDIR, one a note names); a relative one starts
    // in the working folder.
    static HeldFolder OpenTrustedEncoded(const QByteArray &path, QString *refusal);
    // For tests: called once the base is opened and judged, before the folder is made in it.
    static void setAfterBaseCheck(std::function<void()> hook);
    // For tests: called with a noted partial file's path once the sweep has opened and judged
    // its folder, before the file is removed.
    static void setAfterPartialFolderCheck(std::function<void(const QString &path)> hook);

    // Whether the folder's path still leads to the folder held (not moved, nor swapped for a
    // link or another folder).
    bool isInPlace() const;

    // The held folder's descriptor, to act inside it without its path (openat); -1 when none.
    int handle() const { return m_folder.handle(); }
    const HeldFolder &held() const { return m_folder; }

    // Removes the subfolders, with everything in them, through the held folder; false when
    // something stayed.
    bool removeSubfolders();

    // The note in a folder that names the partial files written elsewhere while the folder is
    // held (a conversion's archive, a report's two files), so that a sweep after a crash removes
    // them. Written through the held folder, absolute paths in the system's bytes
    // (HeldFolder::writeNote), in one step; false when it cannot be (the note is then as it was).
    bool notePartialFiles(const QList<QByteArray> &paths);
    // Takes a path off the note, so that no sweep removes that file; where the note cannot be
    // written, it is removed whole. False when the note on the disk still names the path.
    bool forgetPartialFile(const QByteArray &path);
    // The paths the note on the disk names now.
    QList<QByteArray> notedPartialFiles() const { return noted; }
    static const char *const PartialFilesNote;

    // Removes, with everything in them, the folders under BasePath() whose names start with
    // one of the prefixes, that belong to this user, have the mode the folders are made with
    // (0700) and that no living TempDirectory holds,
    // when the base is trusted (BaseRefusal; nothing is swept in one that is not):
    // those of a process that crashed or was killed, and the partial files their notes name (a
    // regular file of this user of the partial form only; a note is read only when it is a
    // regular file, without waiting, and only its first 64 KiB). Links are removed, never
    // followed. Each folder is shown to beforeRemoval first, while it is held. Returns the
    // paths of the folders and files removed; a folder that vanished meanwhile is not one.
    static QStringList RemoveAbandoned(const QStringList &prefixes,
                                       const std::function<void(const QDir &)> &beforeRemoval = nullptr);

    QDir dir;
    bool ok;
    // Why the folder could not be made, in the system's words; empty when ok.
    QString error;

private:
    Q_DISABLE_COPY(TempDirectory)

    // The open folder that carries the lock.
    HeldFolder m_folder;
    // The open temporary path the folder was made in, and the folder's name there.
    HeldFolder m_base;
    QByteArray entry;
    // The folder's path as dir has it, in the system's bytes.
    QByteArray m_encodedPath;
    QList<QByteArray> noted;
};
