#include "heldfolder.h"

#include <QFile>
#include <QFileInfo>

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

HeldFolder::HeldFolder(const QString &path) : m_path(path)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_error = m_fd < 0 ? errno : 0;
}

HeldFolder::HeldFolder(const HeldFolder &parent, const QByteArray &name) : m_path(parent.filePath(name))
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
    folder.m_path = path;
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

QString HeldFolder::filePath(const QByteArray &name) const
{
    return m_path + QLatin1Char('/') + QFile::decodeName(name);
}

QString HeldFolder::heldPath(const QByteArray &name) const
{
    return QStringLiteral("/proc/self/fd/%1/").arg(m_fd) + QFile::decodeName(name);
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

bool HeldFolder::writeNote(const char *note, const QStringList &paths) const
{
    QByteArray text;
    for (const QString &path : paths)
        text += QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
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

QStringList HeldFolder::readNote(const char *noteName) const
{
    const int note = open(QByteArray(noteName), O_RDONLY | O_NONBLOCK);
    if (note < 0)
        return QStringList();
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
    QStringList paths;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            paths << QFile::decodeName(line);
    }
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

int HeldFolder::OpenPlainFile(const QString &path, mode_t *kind, Links links, RefusedLink *refused)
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
    // Each link on the way is judged by its own handle and read through it, then followed from
    // the folder it sits in: none swapped meanwhile is followed unjudged.
    const int slash = encoded.lastIndexOf('/');
    int folder = ::open(slash < 0    ? "."
                        : slash == 0 ? "/"
                                     : encoded.left(slash).constData(),
                        O_PATH | O_DIRECTORY | O_CLOEXEC);
    QByteArray name = encoded.mid(slash + 1);
    QString shown = path;
    int file = -1;
    for (int hop = 0; folder >= 0 && hop < 40; ++hop) {
        file = ::openat(folder, name.constData(), reading | O_NOFOLLOW);
        if (file >= 0 || errno != ELOOP)
            break;
        const int link = ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat info;
        char target[4096];
        const bool isLink = link >= 0 && ::fstat(link, &info) == 0 && S_ISLNK(info.st_mode);
        const ssize_t size = isLink ? ::readlinkat(link, "", target, sizeof target) : -1;
        const int code = errno;
        if (link >= 0)
            ::close(link);
        // Gone or no longer a link meanwhile: opened again as it is now.
        if ((link < 0 && code == ENOENT) || (link >= 0 && !isLink))
            continue;
        if (size <= 0 || size_t(size) >= sizeof target) {
            errno = size < 0 ? code : ENAMETOOLONG;
            break;
        }
        const QByteArray to(target, int(size));
        if (info.st_uid != ::getuid() && info.st_uid != 0) {
            *kind = S_IFLNK;
            if (refused) {
                const passwd *owner = ::getpwuid(info.st_uid);
                refused->path = shown;
                refused->owner =
                    owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid);
                refused->target = QFile::decodeName(to);
            }
            ::close(folder);
            errno = EPERM;
            return -1;
        }
        shown = QFile::decodeName(to);
        const int cut = to.lastIndexOf('/');
        name = to.mid(cut + 1);
        if (cut >= 0) {
            const int next =
                ::openat(folder, cut == 0 ? "/" : to.left(cut).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(folder);
            folder = next;
        }
        errno = ELOOP;
    }
    const int code = errno;
    if (folder >= 0)
        ::close(folder);
    errno = code;
    return KeepPlainFile(file, kind);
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
