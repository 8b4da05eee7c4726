#include "heldfolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <unistd.h>

namespace {
constexpr int NoteBytes = 64 * 1024;

HeldFolder::MoveHook s_beforePublish;
HeldFolder::MoveHook s_afterPublish;

bool isEntryName(const QByteArray &name)
{
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

bool writeAll(int file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}
} // namespace

HeldFolder::HeldFolder(const HeldFolder &parent, const QByteArray &name)
    : m_path(parent.encodedFilePath(name))
{
    if (parent.isOpen() && isEntryName(name))
        m_fd = ::openat(parent.m_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    else
        errno = EINVAL;
    m_error = m_fd < 0 ? errno : 0;
}

HeldFolder HeldFolder::Reopen(int handle, const QString &path, int error)
{
    HeldFolder folder;
    folder.m_path = QFile::encodeName(path);
    if (handle >= 0)
        folder.m_fd = ::openat(handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    else
        errno = error;
    folder.m_error = folder.m_fd < 0 ? errno : 0;
    return folder;
}

HeldFolder HeldFolder::duplicate() const
{
    HeldFolder copy;
    copy.m_path = m_path;
    copy.m_fd = m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1;
    copy.m_error = copy.m_fd < 0 ? (m_fd >= 0 ? errno : m_error) : 0;
    return copy;
}

HeldFolder::HeldFolder(HeldFolder &&other) noexcept
    : m_fd(other.m_fd), m_error(other.m_error), m_path(other.m_path)
{
    other.m_fd = -1;
}

HeldFolder &HeldFolder::operator=(HeldFolder &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_error = other.m_error;
        m_path = other.m_path;
        other.m_fd = -1;
    }
    return *this;
}

HeldFolder::~HeldFolder()
{
    close();
}

void HeldFolder::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

namespace {
// The name in the folder, one '/' between them.
QString inFolder(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QByteArray inFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}
} // namespace

QString HeldFolder::path() const
{
    return QFile::decodeName(encodedPath());
}

QByteArray HeldFolder::encodedPath() const
{
    const QByteArray now = ReachedName(m_fd);
    return now.isEmpty() ? m_path : now;
}

QString HeldFolder::filePath(const QByteArray &name) const
{
    return QFile::decodeName(encodedFilePath(name));
}

QByteArray HeldFolder::encodedFilePath(const QByteArray &name) const
{
    return inFolder(encodedPath(), name);
}

QByteArray HeldFolder::absoluteName() const
{
    if (m_fd < 0)
        return QByteArray();
    const QByteArray reached = ReachedName(m_fd);
    if (!reached.isEmpty())
        return reached;
    QByteArray given = m_path;
    if (!given.startsWith('/')) {
        const Descriptor working(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const QByteArray from = ReachedName(working.fd);
        if (from.isEmpty())
            return QByteArray();
        given = inFolder(from, given);
    }
    // Read later as a note's reader reads it: clean, by the one walk, to this very folder.
    if (!IsCleanAbsolute(given))
        return QByteArray();
    const HeldFolder walked = WalkEncoded(given, nullptr);
    struct stat there;
    struct stat held;
    if (!walked.isOpen() || ::fstat(walked.m_fd, &there) != 0 || ::fstat(m_fd, &held) != 0 ||
        !SameFile(there, held))
        return QByteArray();
    return given;
}

QString HeldFolder::FolderPart(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString HeldFolder::NamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString HeldFolder::Shown(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? path : inFolder(QDir::currentPath(), path);
}

QByteArray HeldFolder::ReachedName(int fd)
{
    if (fd < 0)
        return QByteArray();
    char target[4096];
    const ssize_t size = ::readlink(QFile::encodeName(HandlePath(fd)).constData(), target, sizeof target);
    // Anything but an absolute path the buffer holds whole is no name.
    if (size <= 0 || size_t(size) >= sizeof target || target[0] != '/')
        return QByteArray();
    const QByteArray path(target, int(size));
    // One removed meanwhile is named with " (deleted)" after its path, which may lead nowhere, to
    // another entry, or to one really named so: a name only while it leads to what is held.
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0 || !SameFile(held, named))
        return QByteArray();
    return path;
}

QString HeldFolder::ReachedPath(int fd)
{
    return QFile::decodeName(ReachedName(fd));
}

QString HeldFolder::heldPath(const QByteArray &name) const
{
    return HandlePath(m_fd) + QLatin1Char('/') + QFile::decodeName(name);
}

QList<QByteArray> HeldFolder::entries(bool *listed) const
{
    QList<QByteArray> names;
    if (listed)
        *listed = false;
    const int copy = m_fd >= 0 ? ::dup(m_fd) : -1;
    if (copy < 0)
        return names;
    DIR *stream = ::fdopendir(copy);
    if (!stream) {
        const int code = errno;
        ::close(copy);
        errno = code;
        return names;
    }
    // The duplicate shares the position of earlier listings.
    ::rewinddir(stream);
    while (const dirent *item = ::readdir(stream)) {
        const QByteArray name(item->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(stream);
    if (listed)
        *listed = true;
    return names;
}

bool HeldFolder::entry(const QByteArray &name, struct stat *info) const
{
    if (!isEntryName(name)) {
        errno = EINVAL;
        return false;
    }
    return ::fstatat(m_fd, name.constData(), info, AT_SYMLINK_NOFOLLOW) == 0;
}

int HeldFolder::open(const QByteArray &name, int flags, mode_t mode) const
{
    if (!isEntryName(name)) {
        errno = EINVAL;
        return -1;
    }
    return ::openat(m_fd, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
}

int HeldFolder::create(const QByteArray &name, int flags, mode_t mode) const
{
    return open(name, flags | O_CREAT | O_EXCL, mode);
}

bool HeldFolder::SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool HeldFolder::SameFile(int file, const QString &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(file, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           SameFile(opened, named);
}

bool HeldFolder::leadsTo(const QByteArray &name, const struct stat &file) const
{
    struct stat named;
    return entry(name, &named) && SameFile(named, file);
}

bool HeldFolder::leadsTo(const QByteArray &name, int file) const
{
    struct stat held;
    return file >= 0 && ::fstat(file, &held) == 0 && leadsTo(name, held);
}

QByteArray HeldFolder::nameOf(const struct stat &file) const
{
    for (const QByteArray &name : entries()) {
        if (leadsTo(name, file))
            return name;
    }
    return QByteArray();
}

bool HeldFolder::remove(const QByteArray &name, const struct stat &file) const
{
    return leadsTo(name, file) && ::unlinkat(m_fd, name.constData(), 0) == 0;
}

bool HeldFolder::move(const QByteArray &from, const QByteArray &to, Move how) const
{
    if (!isEntryName(from) || !isEntryName(to)) {
        errno = EINVAL;
        return false;
    }
    if (how == Replace)
        return ::renameat(m_fd, from.constData(), m_fd, to.constData()) == 0;
    if (::renameat2(m_fd, from.constData(), m_fd, to.constData(),
                    how == Exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0)
        return true;
    if (how == Exchange || errno != EINVAL)
        return false;
    struct stat taken;
    if (entry(to, &taken)) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(m_fd, from.constData(), m_fd, to.constData()) == 0;
}

HeldFolder::Published HeldFolder::publish(const QByteArray &from, int file, const QByteArray &to,
                                          Move how) const
{
    struct stat held;
    if (::fstat(file, &held) != 0)
        return Failed;
    if (!leadsTo(from, held))
        return Moved;
    if (s_beforePublish)
        s_beforePublish(*this, from, to);
    if (!move(from, to, how))
        return Failed;
    if (leadsTo(to, held)) {
        if (s_afterPublish)
            s_afterPublish(*this, from, to);
        return Done;
    }
    // Someone's entry took the old name in the moment between the check and the rename; what
    // the rename did is undone where it can be, so that it stays theirs under that name.
    if (how == Exchange)
        move(from, to, Exchange);
    else
        move(to, from, NoReplace);
    return Replaced;
}

bool HeldFolder::writeNote(const char *note, const QList<QByteArray> &paths) const
{
    QByteArray text;
    for (const QByteArray &path : paths)
        text += path + '\0';
    const QByteArray name(note);
    const QByteArray fresh = name + ".new";
    ::unlinkat(m_fd, fresh.constData(), 0);
    const int file = create(fresh, O_WRONLY, 0600);
    if (file < 0)
        return false;
    const bool written = writeAll(file, text);
    if (::close(file) == 0 && written && move(fresh, name, Replace))
        return true;
    ::unlinkat(m_fd, fresh.constData(), 0);
    return false;
}

bool HeldFolder::IsPartialFileName(const QByteArray &fileName)
{
    // At least one byte of the target's name, then "." and 8 hex digits, ".part".
    static const QByteArray suffix(".part");
    constexpr int digits = 8;
    const int tail = 1 + digits + suffix.size();
    if (fileName.size() <= tail || !fileName.endsWith(suffix))
        return false;
    const int dot = fileName.size() - tail;
    if (fileName.at(dot) != '.')
        return false;
    for (int i = dot + 1; i <= dot + digits; ++i) {
        const char c = fileName.at(i);
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f'))
            return false;
    }
    return true;
}

bool HeldFolder::IsCleanAbsolute(const QByteArray &path)
{
    if (!path.startsWith('/'))
        return false;
    if (path.size() == 1)
        return true;
    const QList<QByteArray> parts = path.mid(1).split('/');
    return std::none_of(parts.cbegin(), parts.cend(),
                        [](const QByteArray &part) { return part.isEmpty() || part == "." || part == ".."; });
}

QList<QByteArray> HeldFolder::readNote(const char *noteName) const
{
    const int note = open(QByteArray(noteName), O_RDONLY | O_NONBLOCK);
    if (note < 0)
        return QList<QByteArray>();
    QByteArray text;
    struct stat info;
    if (::fstat(note, &info) == 0 && S_ISREG(info.st_mode)) {
        text.resize(NoteBytes);
        qsizetype size = 0;
        while (size < text.size()) {
            const ssize_t got = ::read(note, text.data() + size, size_t(text.size() - size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            size += got;
        }
        text.truncate(int(size));
    }
    ::close(note);
    // A path a line in a note of a build before; ended by NUL bytes now, where what the reading
    // cut short has none.
    const bool ended = text.contains('\0');
    QList<QByteArray> paths = text.split(ended ? '\0' : '\n');
    if (ended)
        paths.removeLast();
    paths.removeAll(QByteArray());
    return paths;
}

int HeldFolder::KeepPlainFile(int file, mode_t *kind)
{
    *kind = 0;
    if (file < 0)
        return -1;
    const auto refuse = [file](int code) {
        ::close(file);
        errno = code;
        return -1;
    };
    struct stat info;
    if (::fstat(file, &info) != 0)
        return refuse(errno);
    if (!S_ISREG(info.st_mode)) {
        *kind = info.st_mode & S_IFMT;
        return refuse(EINVAL);
    }
    if (::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0)
        return refuse(errno);
    return file;
}

void HeldFolder::Descriptor::reset(int handle)
{
    if (fd >= 0)
        ::close(fd);
    fd = handle;
}

namespace {
using Descriptor = HeldFolder::Descriptor;

// A part still to walk, and the path as given that it stands for: a part of a link's target
// stands for the link's own name.
struct Part
{
    QByteArray name;
    QString shown;
    bool given;
};

// The parts of a path. A part given is shown as the path given up to it, after the prefix, as
// it was written ("link/.." stays: it is not the folder the text would clean to); a part of a
// link's target is shown as the link.
QList<Part> partsOf(const QByteArray &path, const QString &prefix, bool given)
{
    QList<Part> parts;
    int from = 0;
    while (from < path.size()) {
        int slash = path.indexOf('/', from);
        if (slash < 0)
            slash = path.size();
        const QByteArray name = path.mid(from, slash - from);
        if (!name.isEmpty()) {
            const QString upTo = QFile::decodeName(path.left(slash));
            const QString shown = !given ? prefix : prefix.isEmpty() ? upTo : inFolder(prefix, upTo);
            parts << Part{name, shown, given};
        }
        from = slash + 1;
    }
    return parts;
}

int openRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

struct Walked
{
    // The folder the last part lies in, and the last part itself (both O_PATH): no link unless
    // a last link was not to be followed.
    Descriptor folder;
    Descriptor entry;
    QString folderShown;
    QString entryShown;
};

// Walks the parts from the folder, each opened through the handle of the one before it. False
// with errno (EPERM and *refused for another user's link, *refusal from the judge).
bool walkParts(Walked &way, QList<Part> parts, HeldFolder::RefusedLink *refused, QString *refusal,
               const HeldFolder::FolderJudge &judge)
{
    int links = 0;
    while (!parts.isEmpty()) {
        const Part part = parts.takeFirst();
        if (judge) {
            const QString judged = judge(way.folder.fd, way.folderShown);
            if (!judged.isEmpty()) {
                if (refusal)
                    *refusal = judged;
                errno = EPERM;
                return false;
            }
        }
        way.entry.reset(::openat(way.folder.fd, part.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info;
        if (way.entry.fd < 0 || ::fstat(way.entry.fd, &info) != 0)
            return false;
        way.entryShown = part.shown;
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlinkat(way.entry.fd, "", target, sizeof target);
            if (size <= 0 || size_t(size) >= sizeof target) {
                if (size >= 0)
                    errno = ENAMETOOLONG;
                return false;
            }
            const QByteArray to(target, int(size));
            if (HeldFolder::OthersOwn(info)) {
                if (refused) {
                    const passwd *owner = ::getpwuid(info.st_uid);
                    // A link met inside another link's target is named where it really lies.
                    refused->path = part.given ? part.shown
                                               : inFolder(HeldFolder::ReachedPath(way.folder.fd),
                                                          QFile::decodeName(part.name));
                    refused->owner =
                        owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid);
                    refused->target = QFile::decodeName(to);
                }
                errno = EPERM;
                return false;
            }
            if (++links > 40) {
                errno = ELOOP;
                return false;
            }
            parts = partsOf(to, part.shown, false) + parts;
            if (to.startsWith('/'))
                way.folder.reset(openRoot());
            way.entry.reset();
            if (way.folder.fd < 0)
                return false;
            continue;
        }
        if (parts.isEmpty())
            break;
        if (!S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        way.folder.reset(way.entry.release());
        way.folderShown = part.shown;
    }
    return true;
}

// The folder the walk starts from: the root for an absolute path, else the working folder.
bool startWalk(Walked &way, const QByteArray &path)
{
    way.folder.reset(path.startsWith('/') ? openRoot() : ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    way.folderShown = path.startsWith('/') ? QStringLiteral("/") : QString();
    return way.folder.fd >= 0;
}
} // namespace

bool HeldFolder::OthersOwn(const struct stat &entry)
{
    return entry.st_uid != ::getuid() && entry.st_uid != 0;
}

QString HeldFolder::OpenToOthers(const struct stat &folder)
{
    // Its owner can rename anything in it, sticky bit or not.
    if (OthersOwn(folder))
        return tr("it belongs to another user");
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) && !(folder.st_mode & S_ISVTX))
        return tr("others can write to it and it has no sticky bit");
    return QString();
}

QString HeldFolder::HandlePath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString HeldFolder::LinkRefusal(const RefusedLink &link)
{
    return tr("%1 is a symbolic link of the user %2 that leads to %3; only links of your own or of root "
              "are followed")
        .arg(QDir::toNativeSeparators(link.path), link.owner, QDir::toNativeSeparators(link.target));
}

HeldFolder HeldFolder::Walk(const QString &path, RefusedLink *refused, QString *refusal,
                            const FolderJudge &judge)
{
    return WalkEncoded(QFile::encodeName(path), refused, refusal, judge);
}

HeldFolder HeldFolder::WalkEncoded(const QByteArray &encoded, RefusedLink *refused, QString *refusal,
                                   const FolderJudge &judge)
{
    // The words given, in bytes, where the system cannot name what the walk reached.
    const auto held = [&](int handle, int error) {
        HeldFolder folder = Reopen(handle, QString(), error);
        folder.m_path = encoded;
        return folder;
    };
    Walked way;
    if (encoded.isEmpty())
        return held(-1, ENOENT);
    if (!startWalk(way, encoded) ||
        !walkParts(way, partsOf(encoded, QString(), true), refused, refusal, judge))
        return held(-1, errno);
    // No part at all ("/"): the start itself.
    const int reached = way.entry.fd >= 0 ? way.entry.fd : way.folder.fd;
    struct stat info;
    if (::fstat(reached, &info) != 0)
        return held(-1, errno);
    if (!S_ISDIR(info.st_mode))
        return held(-1, ENOTDIR);
    // Named where the walk reached (path()), not by the words given: after a link, ".." is the
    // parent of where the link leads.
    return held(reached, 0);
}

int HeldFolder::openPlainFile(const QByteArray &name, mode_t *kind, RefusedLink *refused) const
{
    *kind = 0;
    Walked way;
    way.folder.reset(m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1);
    way.folderShown = path();
    if (name.isEmpty() || name.contains('/')) {
        errno = EINVAL;
        return -1;
    }
    if (way.folder.fd < 0 ||
        !walkParts(way, partsOf(name, way.folderShown, true), refused, nullptr, nullptr)) {
        if (errno == EPERM && refused && !refused->path.isEmpty())
            *kind = S_IFLNK;
        return -1;
    }
    // A link to "/" leaves no entry: what it reached is the folder.
    const int reached = way.entry.fd >= 0 ? way.entry.fd : way.folder.fd;
    struct stat info;
    if (::fstat(reached, &info) != 0)
        return -1;
    // Never opened when it is no plain file: a pipe or a device is not even touched.
    if (!S_ISREG(info.st_mode)) {
        *kind = info.st_mode & S_IFMT;
        errno = EINVAL;
        return -1;
    }
    // The very file the walk reached, opened anew through its own handle.
    const int file = ::open(QFile::encodeName(HandlePath(reached)).constData(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return KeepPlainFile(file, kind);
}

int HeldFolder::OpenPlainFile(const QString &path, mode_t *kind, Links links, RefusedLink *refused,
                              HeldFolder *folder)
{
    *kind = 0;
    constexpr int reading = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const QByteArray encoded = QFile::encodeName(path);
    if (links != OwnLinks) {
        const int file = ::open(encoded.constData(), links == AllLinks ? reading : reading | O_NOFOLLOW);
        if (file < 0 && errno == ELOOP && links == NoLinks)
            *kind = S_IFLNK;
        return KeepPlainFile(file, kind);
    }
    // The folder of the name given, by the one walk; the name is then looked up in it alone. A
    // path that ends in '/' names the folder itself.
    HeldFolder held = Walk(FolderPart(path), refused);
    if (!held.isOpen()) {
        if (refused && !refused->path.isEmpty())
            *kind = S_IFLNK;
        errno = held.openError();
        return -1;
    }
    const QByteArray name = QFile::encodeName(NamePart(path));
    const int file = held.openPlainFile(name.isEmpty() ? QByteArrayLiteral(".") : name, kind, refused);
    const int code = errno;
    if (file >= 0 && folder)
        *folder = std::move(held);
    errno = code;
    return file;
}

QString HeldFolder::KindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return tr("a folder");
    if (S_ISLNK(mode))
        return tr("a symbolic link");
    if (S_ISFIFO(mode))
        return tr("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("a device");
    if (S_ISSOCK(mode))
        return tr("a socket");
    return QString();
}

QString HeldFolder::KindReason(mode_t mode)
{
    const QString kind = KindName(mode);
    return kind.isEmpty() ? tr("it is not a plain file") : tr("it is %1").arg(kind);
}

void HeldFolder::setBeforePublish(MoveHook hook)
{
    s_beforePublish = std::move(hook);
}

void HeldFolder::setAfterPublish(MoveHook hook)
{
    s_afterPublish = std::move(hook);
}
