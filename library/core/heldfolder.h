#pragma once

#include "quelvar4global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <cerrno>

#include <sys/stat.h>

// A folder opened once and then acted in only through its descriptor: entries are listed,
// opened, made, moved and removed relative to it (openat, renameat2, unlinkat), and no link is
// ever followed. Whoever renames the folder itself or swaps an entry for a link meanwhile never
// leads a write, a read or a removal elsewhere. Entry names are single path parts (no '/').
// Owns its descriptor; movable, not copyable.
class QUELVAR4_EXPORT HeldFolder
{
    Q_DECLARE_TR_FUNCTIONS(HeldFolder)

public:
    // A descriptor closed when it goes, for walks that hold a few at a time.
    struct Descriptor
    {
        int fd = -1;
        explicit Descriptor(int handle = -1) : fd(handle) {}
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        ~Descriptor() { reset(); }
        void reset(int handle = -1);
        int release()
        {
            const int handle = fd;
            fd = -1;
            return handle;
        }
    };

    HeldFolder() = default;
    // Opens the subfolder of that name in the open folder, no link followed.
    HeldFolder(const HeldFolder &parent, const QByteArray &name);
    HeldFolder(HeldFolder &&other) noexcept;
    // The folder a descriptor (also an O_PATH one) stands for, opened anew for reading; the
    // descriptor stays the caller's. With a negative one, a folder not open with that error.
    static HeldFolder Reopen(int handle, const QString &path, int error = EBADF);
    // The same folder on a descriptor of its own.
    HeldFolder duplicate() const;
    HeldFolder &operator=(HeldFolder &&other) noexcept;
    ~HeldFolder();

    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }
    // Where the folder is now: the path the system gives its handle (for one a walk opened, where
    // the walk reached, links and ".." read as the system reads them, and where it went should it
    // be moved since); where the system cannot tell, or for one not open, the path it was asked
    // for. Shown in messages, never walked again.
    QString path() const;
    // The same path in the system's bytes. What is handed on, written in a note or compared is
    // built from these: a name need not be text, and path() shows a byte that is no text as
    // U+FFFD, which is another name.
    QByteArray encodedPath() const;
    // The entry's path in the folder: path() and the name; encodedPath() and the name.
    QString filePath(const QByteArray &name) const;
    QByteArray encodedFilePath(const QByteArray &name) const;
    // An absolute path that leads to the folder now, in bytes, for what looks it up later by name
    // (a note read after a crash): the system's name, or else (the system names no path of 4,096
    // bytes or more) the path it was asked for, made absolute from the working folder, when that
    // has no "." or ".." and walks to this very folder. Empty when there is none.
    QByteArray absoluteName() const;
    // A path that leads to the entry through the held folder ("/proc/self/fd/N/name"), for what
    // only takes a path (SQLite, a printer).
    QString heldPath(const QByteArray &name) const;
    // The system's error number of a failed open; 0 when open.
    int openError() const { return m_error; }
    void close();

    // The entries' names, without "." and ".."; listed set false (errno kept) when the folder
    // could not be read.
    QList<QByteArray> entries(bool *listed = nullptr) const;
    // The entry itself (a link as a link); false with errno when there is none.
    bool entry(const QByteArray &name, struct stat *info) const;
    // Opens an entry, never through a link (O_NOFOLLOW, O_CLOEXEC, O_NOCTTY added); -1 with errno.
    int open(const QByteArray &name, int flags, mode_t mode = 0666) const;
    // Makes a new file, never over an existing entry (O_CREAT|O_EXCL added to open's).
    int create(const QByteArray &name, int flags, mode_t mode = 0666) const;
    // Whether the name leads to that file itself, not to a link or another file put there.
    bool leadsTo(const QByteArray &name, int file) const;
    bool leadsTo(const QByteArray &name, const struct stat &file) const;
    // The name under which the file lies in this folder now; empty when it is in none.
    QByteArray nameOf(const struct stat &file) const;
    // Removes the name while it leads to that file; a link there goes, its target stays.
    bool remove(const QByteArray &name, const struct stat &file) const;

    enum Move
    {
        Replace,   // whatever has the new name is replaced
        NoReplace, // fails with EEXIST when the new name is taken
        Exchange   // the two entries swap names at once
    };
    // Renames within the folder; false with errno. Where the file system cannot refuse to
    // replace, a name seen taken is not replaced.
    bool move(const QByteArray &from, const QByteArray &to, Move how) const;

    enum Published
    {
        Done,     // the new name leads to the file
        Moved,    // the old name no longer led to it: nothing was renamed
        Replaced, // something else took the old name just before the rename; it was put back
        Failed    // the rename failed (errno)
    };
    // Moves the file held open from its name onto the new one, and then checks that the new name
    // leads to it. What took the old name in the moment between is moved back there (an exchange
    // is undone); what a replace took the place of is gone, unless the caller kept it elsewhere.
    Published publish(const QByteArray &from, int file, const QByteArray &to, Move how) const;

    // Whether a file name is of the form of a partial file (PartialFile): the
    // target's name (any bytes, a newline too), "." and 8 hex digits, ".part". A note names only
    // such files.
    static bool IsPartialFileName(const QByteArray &fileName);
    // Whether a path is absolute and clean: no empty part, no "." or "..", no '/' at its end.
    static bool IsCleanAbsolute(const QByteArray &path);

    // Writes the note: the absolute paths as their bytes, each ended by a NUL byte (a name can
    // hold any other, a newline too), into a new file that then takes the note's name in one
    // step, so the note on the disk is the old one or the new one, never cut. False when it could
    // not be written; the old note is then as it was.
    bool writeNote(const char *note, const QList<QByteArray> &paths) const;
    // The paths a note names; none when it is no regular file. Reads only its first 64 KiB and
    // never waits. A note of a build before, one path a line, is read too.
    QList<QByteArray> readNote(const char *note) const;

    static bool SameFile(const struct stat &a, const struct stat &b);
    // Whether the path leads to the open file itself, by another path or a link too.
    static bool SameFile(int file, const QString &path);
    // The one owner rule: whose entries are trusted (their links followed, their folders used) is
    // this user's and root's; this tells whether the entry is another user's.
    static bool OthersOwn(const struct stat &entry);
    // Why a folder is open to others: another user's, or others can write to it without the
    // sticky bit (and could rename what is in it); empty when it is neither.
    static QString OpenToOthers(const struct stat &folder);
    // The path that leads to an open descriptor's file itself, whatever its names lead to now
    // ("/proc/self/fd/N").
    static QString HandlePath(int fd);
    // Which links OpenPlainFile follows: none, only this user's or root's (each link on the way
    // judged, as Walk does), or any.
    enum Links
    {
        NoLinks,
        OwnLinks,
        AllLinks
    };
    // A link of another user that a walk refused: its path, its owner, where it leads.
    struct RefusedLink
    {
        QString path;
        QString owner;
        QString target;
    };
    // What a refused link is, as the user is told.
    static QString LinkRefusal(const RefusedLink &link);
    // Judges a folder a walk looks a part up in (an O_PATH handle, the path given up to it); a
    // refusal ends the walk.
    using FolderJudge = std::function<QString(int folder, const QString &shown)>;
    // The one walk for a path a user gives: each part opened through the handle of the folder
    // before it (O_PATH|O_NOFOLLOW), every link on the way, to a folder or to a file, judged by
    // its own handle and read through it: this user's or root's followed, another user's
    // refused (*refused gets it, errno EPERM). Each folder a part is looked up in is shown to the
    // judge, when given; its refusal ends the walk (*refusal). Opens the folder the path leads
    // to, once, named where the walk reached it (path()); a folder not open (openError())
    // otherwise. Refusals name the path as given, up to the part refused.
    static HeldFolder Walk(const QString &path, RefusedLink *refused, QString *refusal = nullptr,
                           const FolderJudge &judge = nullptr);
    // The same walk of a path given in the system's bytes (TMPDIR, a path read from a note), which no
    // decoding changes.
    static HeldFolder WalkEncoded(const QByteArray &path, RefusedLink *refused, QString *refusal = nullptr,
                                  const FolderJudge &judge = nullptr);
    // Opens a file by its path once for reading: no wait on a pipe, links followed as asked, and
    // only a plain file kept (blocking again). With OwnLinks the way is walked (Walk) and the
    // folder of the name given, where the walk held it, goes to *folder when asked. -1 with errno
    // otherwise; *kind gets the entry's type when it is no plain file (S_IFLNK for a link not
    // followed, and refused gets that link when it was another user's), else 0.
    static int OpenPlainFile(const QString &path, mode_t *kind, Links links = NoLinks,
                             RefusedLink *refused = nullptr, HeldFolder *folder = nullptr);
    // Opens the entry of that name as OpenPlainFile does with OwnLinks, from this folder ("." and
    // ".." are folders, as what a link leads to may be).
    int openPlainFile(const QByteArray &name, mode_t *kind, RefusedLink *refused = nullptr) const;
    // Keeps a file opened with O_NONBLOCK only when fstat says it is a plain file, and makes it
    // blocking again; else closes it (-1, errno, and *kind its type). -1 stays -1.
    static int KeepPlainFile(int file, mode_t *kind);
    // The folder part of a path as given, before its last '/' ("/" for one in the root, "." for
    // a bare name), and the name after it; never cleaned as text, so that "link/.." keeps its
    // meaning for the walk.
    static QString FolderPart(const QString &path);
    static QString NamePart(const QString &path);
    // A path as given made absolute for messages: the working folder put before a relative one,
    // nothing cleaned.
    static QString Shown(const QString &path);
    // The path the system gives an open descriptor's file or folder now ("/proc/self/fd/N" read),
    // in its bytes, while that path leads to it; empty when the system cannot tell (a path of
    // 4,096 bytes or more) or when the path leads elsewhere (one removed is named with
    // " (deleted)" after its path, which may name nothing or another entry).
    static QByteArray ReachedName(int fd);
    // The same as text, for messages.
    static QString ReachedPath(int fd);
    // What the entry is when it is no plain file: "it is a folder", "it is a symbolic link", ...
    static QString KindReason(mode_t mode);
    // The kind of an entry that is no plain file, as "a folder", "a pipe", "a device", "a
    // socket", "a symbolic link"; empty for any other.
    static QString KindName(mode_t mode);

    // For tests: called right before publish renames, after its last check.
    using MoveHook =
        std::function<void(const HeldFolder &folder, const QByteArray &from, const QByteArray &to)>;
    static void setBeforePublish(MoveHook hook);
    // For tests: called right after publish put the file under its new name and found it there.
    static void setAfterPublish(MoveHook hook);

private:
    Q_DISABLE_COPY(HeldFolder)

    int m_fd = -1;
    int m_error = 0;
    // The path it was asked for, in bytes.
    QByteArray m_path;
};
