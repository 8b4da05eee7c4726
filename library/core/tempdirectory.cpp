#include "tempdirectory.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char *const TempDirectory::PartialFilesNote = "partial-files";
const char *const TempDirectory::ViewerPrefix = "tessaron_temp_";
const char *const TempDirectory::LibraryPrefix = "quelvar_temp_";

namespace {

// A folder made but not yet named: what a sweep passes over until it is this old.
constexpr time_t UnnamedFolderSeconds = 10 * 60;
// The note of a build before notes named several files.
const char *const OlderNote = "partial-archive";
// The mode the folders are made with; a sweep takes no folder of another.
constexpr mode_t FolderMode = 0700;

std::function<void()> s_afterBaseCheck;
std::function<void(const QString &)> s_afterPartialFolderCheck;

// What clearFolder removes of a folder's entries.
enum class Clear
{
    Files,
    Subfolders,
    Everything
};

// Removes entries of the open folder by their names in it, subfolders with everything in them: a
// link goes, its target stays. False when something of the kind asked for, or a subfolder left
// by Files, stayed.
bool clearFolder(const HeldFolder &folder, Clear what)
{
    bool cleared = true;
    for (const QByteArray &name : folder.entries()) {
        struct stat info;
        if (!folder.entry(name, &info))
            continue;
        if (!S_ISDIR(info.st_mode)) {
            if (what != Clear::Subfolders && ::unlinkat(folder.handle(), name.constData(), 0) != 0 &&
                errno != ENOENT)
                cleared = false;
            continue;
        }
        if (what == Clear::Files) {
            cleared = false;
            continue;
        }
        const HeldFolder sub(folder, name);
        if (sub.isOpen())
            clearFolder(sub, Clear::Everything);
        if (::unlinkat(folder.handle(), name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            cleared = false;
    }
    return cleared;
}

// Removes the open folder's name from its parent, only while that name still leads to it.
bool removeFolderName(const HeldFolder &parent, const QByteArray &name, const HeldFolder &folder)
{
    return parent.leadsTo(name, folder.handle()) &&
           ::unlinkat(parent.handle(), name.constData(), AT_REMOVEDIR) == 0;
}

// Removes a partial file a note names: an absolute, clean path of the partial form, a regular
// file of this user (never a link). The path is the system's bytes, never read as text.
bool removePartialFile(const QByteArray &path)
{
    if (!HeldFolder::IsCleanAbsolute(path))
        return false;
    const int slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (!HeldFolder::IsPartialFileName(name))
        return false;
    // Only in a folder whose way nobody else can swap: else the name could lead elsewhere.
    QString refusal;
    const HeldFolder parent =
        TempDirectory::OpenTrustedEncoded(slash == 0 ? QByteArray("/") : path.left(slash), &refusal);
    if (!refusal.isEmpty())
        qWarning("The partial file %s is not removed: %s", qPrintable(QFile::decodeName(path)),
                 qPrintable(refusal));
    if (!parent.isOpen() || !refusal.isEmpty())
        return false;
    if (s_afterPartialFolderCheck)
        s_afterPartialFolderCheck(QFile::decodeName(path));
    struct stat file;
    return parent.isOpen() && parent.entry(name, &file) && S_ISREG(file.st_mode) &&
           file.st_uid == ::getuid() && ::unlinkat(parent.handle(), name.constData(), 0) == 0;
}

// The temporary path as the system's programs read it: TMPDIR itself, its bytes as they are,
// relative to the working folder or absolute, walked as the kernel reads it (".." after a link is the parent
// of where the link leads), never cleaned as text; the system's default only where it is unset or empty.
QByteArray configuredBase()
{
    const QByteArray configured = qgetenv("TMPDIR");
    return configured.isEmpty() ? QByteArrayLiteral("/tmp") : configured;
}

// A name nobody can guess: the prefix and six random letters or digits.
QByteArray randomName(const QByteArray &prefix)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = prefix;
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return name;
}

} // namespace

TempDirectory::TempDirectory(const QString &name) : ok(false)
{
    // The name is predictable (a prefix and the time), so the folder gets a random suffix and is
    // made exclusively and owner-only. An existing folder is never taken over.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String("..") || name == QLatin1String("."))
        return;
    // Opened and judged once; everything after goes through this handle, whatever the path
    // leads to meanwhile.
    m_base = OpenTrustedEncoded(configuredBase(), &error);
    if (!m_base.isOpen() && error.isEmpty())
        error = qt_error_string(m_base.openError());
    if (!error.isEmpty())
        return;
    // Where the base was judged, as the walk reached it: links and ".." in TMPDIR read as the
    // system reads them, never cleaned away as text.
    const QString judgedPath = m_base.path();
    const QByteArray judgedName = m_base.encodedPath();
    if (s_afterBaseCheck)
        s_afterBaseCheck();
    const QByteArray encoded = QFile::encodeName(name);
    for (int attempt = 0; attempt < 100 && !m_folder.isOpen(); ++attempt) {
        // Made and locked under a hidden name, then named: a sweep never sees it unlocked.
        const QByteArray hidden = randomName("." + encoded + "_");
        if (::mkdirat(m_base.handle(), hidden.constData(), FolderMode) != 0) {
            if (errno == EEXIST)
                continue;
            error = qt_error_string(errno);
            return;
        }
        HeldFolder folder(m_base, hidden);
        // Exactly the mode a sweep looks for, whatever the umask.
        if (!folder.isOpen() || ::fchmod(folder.handle(), FolderMode) != 0 ||
            ::flock(folder.handle(), LOCK_EX | LOCK_NB) != 0) {
            error = qt_error_string(folder.isOpen() ? errno : folder.openError());
            // Not left for a sweep ten minutes later: the folder just made goes now.
            if (folder.isOpen())
                removeFolderName(m_base, hidden, folder);
            else
                ::unlinkat(m_base.handle(), hidden.constData(), AT_REMOVEDIR);
            return;
        }
        // Never over an existing entry: a name taken is tried again with another suffix.
        const QByteArray named = encoded + hidden.right(7);
        if (!m_base.move(hidden, named, HeldFolder::NoReplace)) {
            const int reason = errno;
            removeFolderName(m_base, hidden, folder);
            if (reason != EEXIST && reason != ENOTEMPTY) {
                error = qt_error_string(reason);
                return;
            }
            continue;
        }
        m_folder = std::move(folder);
        entry = named;
    }
    if (!m_folder.isOpen()) {
        error = qt_error_string(EEXIST);
        return;
    }
    dir = QDir(judgedPath + (judgedPath.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
               QFile::decodeName(entry));
    m_encodedPath = judgedName + (judgedName.endsWith('/') ? QByteArray() : QByteArray("/")) + entry;
    error.clear();
    ok = true;
}

QStringList TempDirectory::Prefixes()
{
    return {QLatin1String(ViewerPrefix), QLatin1String(LibraryPrefix)};
}

QString TempDirectory::TimedName(const QString &prefix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
}

namespace {

// The path a descriptor's folder has now, for messages.
QString shownPath(int fd)
{
    const QString path = QFile::symLinkTarget(HeldFolder::HandlePath(fd));
    return QDir::toNativeSeparators(path);
}

// Why nobody but this user and root can be trusted with the open folder, on its way to a base.
QString wayRefusal(int folder, const QString &shown)
{
    struct stat info;
    if (::fstat(folder, &info) != 0)
        return qt_error_string(errno);
    const QString open = HeldFolder::OpenToOthers(info);
    if (open.isEmpty())
        return QString();
    // Named as the path given has it, and where it really is when a link led elsewhere.
    const QString real = shownPath(folder);
    const QString named =
        real.isEmpty() || real == shown ? shown : TempDirectory::tr("%1 (at %2)").arg(shown, real);
    return TempDirectory::tr("the folder %1 on its way: %2").arg(named, open);
}

using Descriptor = HeldFolder::Descriptor;

} // namespace

HeldFolder TempDirectory::OpenTrustedEncoded(const QByteArray &path, QString *refusal)
{
    refusal->clear();
    // The one walk, with every folder a part is looked up in judged on top: nothing swapped on
    // the way between a check and a use leads elsewhere. A relative path starts in the working
    // folder, judged as any other, and named where it is.
    HeldFolder::RefusedLink link;
    HeldFolder base = HeldFolder::WalkEncoded(path, &link, refusal, [](int folder, const QString &shown) {
        return wayRefusal(folder, shown.isEmpty() ? shownPath(folder) : QDir::toNativeSeparators(shown));
    });
    if (!link.path.isEmpty())
        *refusal = HeldFolder::LinkRefusal(link);
    if (!refusal->isEmpty())
        return HeldFolder();
    if (base.isOpen())
        *refusal = TempDirectory::BaseRefusal(base);
    return base;
}

HeldFolder TempDirectory::OpenTrusted(const QString &path, QString *refusal)
{
    return OpenTrustedEncoded(QFile::encodeName(path), refusal);
}

QString TempDirectory::BaseRefusal(const HeldFolder &base)
{
    struct stat info;
    if (::fstat(base.handle(), &info) != 0)
        return qt_error_string(errno);
    const QString open = HeldFolder::OpenToOthers(info);
    if (!open.isEmpty())
        return open;
    // Nor may anyone else rename the folders it really sits in, whatever way led to it: each
    // parent is judged by its handle, up to the root.
    Descriptor child(::fcntl(base.handle(), F_DUPFD_CLOEXEC, 0));
    struct stat childInfo = info;
    while (child.fd >= 0) {
        Descriptor parent(::openat(child.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat parentInfo;
        if (parent.fd < 0 || ::fstat(parent.fd, &parentInfo) != 0)
            return qt_error_string(errno);
        if (HeldFolder::SameFile(parentInfo, childInfo))
            break;
        const QString refusal = wayRefusal(parent.fd, shownPath(parent.fd));
        if (!refusal.isEmpty())
            return refusal;
        child.reset(parent.fd);
        parent.fd = -1;
        childInfo = parentInfo;
    }
    return QString();
}

void TempDirectory::setAfterBaseCheck(std::function<void()> hook)
{
    s_afterBaseCheck = std::move(hook);
}

void TempDirectory::setAfterPartialFolderCheck(std::function<void(const QString &)> hook)
{
    s_afterPartialFolderCheck = std::move(hook);
}

QString TempDirectory::BasePath()
{
    // As given: where a link on the way led, or what ".." after it leads to, is not what the
    // user configured.
    return HeldFolder::Shown(QFile::decodeName(configuredBase()));
}

TempDirectory::~TempDirectory()
{
    // Through the held folder: its links go, their targets stay; subfolders cannot go this way,
    // so a folder holding one stays too. The lock goes with the handle, only now: the folder is
    // gone, or stays for its owner's next start to remove.
    if (ok && m_folder.isOpen() && clearFolder(m_folder, Clear::Files))
        removeFolderName(m_base, entry, m_folder);
}

bool TempDirectory::isInPlace() const
{
    if (!ok)
        return false;
    struct stat held;
    struct stat named;
    return ::fstat(m_folder.handle(), &held) == 0 && m_base.leadsTo(entry, held) &&
           ::stat(m_encodedPath.constData(), &named) == 0 && HeldFolder::SameFile(held, named);
}

bool TempDirectory::removeSubfolders()
{
    return ok && clearFolder(m_folder, Clear::Subfolders);
}

bool TempDirectory::notePartialFiles(const QList<QByteArray> &paths)
{
    if (!ok || !m_folder.writeNote(PartialFilesNote, paths))
        return false;
    noted = paths;
    return true;
}

bool TempDirectory::forgetPartialFile(const QByteArray &path)
{
    QList<QByteArray> rest = noted;
    rest.removeAll(path);
    if (notePartialFiles(rest))
        return true;
    // No note at all names nothing.
    if (!ok || ::unlinkat(m_folder.handle(), PartialFilesNote, 0) != 0)
        return !noted.contains(path);
    noted.clear();
    return true;
}

QStringList TempDirectory::RemoveAbandoned(const QStringList &prefixes,
                                           const std::function<void(const QDir &)> &beforeRemoval)
{
    QStringList removed;
    const QString basePath = BasePath();
    if (basePath.isEmpty() || prefixes.isEmpty())
        return removed;
    // Where others can rename what is in the base, a folder of ours by name may be theirs.
    QString refusal;
    const HeldFolder base = OpenTrustedEncoded(configuredBase(), &refusal);
    if (!refusal.isEmpty()) {
        qWarning("Nothing is swept in %s: %s", qPrintable(basePath), qPrintable(refusal));
        return removed;
    }
    if (!base.isOpen())
        return removed;
    QList<QByteArray> encoded;
    for (const QString &prefix : prefixes)
        encoded << QFile::encodeName(prefix);
    const time_t now = ::time(nullptr);
    for (const QByteArray &name : base.entries()) {
        // Folders of the prefixes, and those a process died in before it named them.
        const bool unnamed = name.startsWith('.');
        const QByteArray plain = unnamed ? name.mid(1) : name;
        if (!std::any_of(encoded.cbegin(), encoded.cend(),
                         [&](const QByteArray &prefix) { return plain.startsWith(prefix); }))
            continue;
        const HeldFolder folder(base, name);
        if (!folder.isOpen())
            continue;
        // Only an unheld folder of this user made as ours are, still in place: others' are
        // theirs to clean, and everything is judged and removed through the folder just opened,
        // so a folder swapped in meanwhile is not the one touched.
        struct stat info;
        if (::flock(folder.handle(), LOCK_EX | LOCK_NB) != 0 || ::fstat(folder.handle(), &info) != 0 ||
            info.st_uid != ::getuid() || (info.st_mode & 07777) != FolderMode || info.st_nlink == 0 ||
            (unnamed && now - info.st_mtime < UnnamedFolderSeconds))
            continue;
        const QString path = base.filePath(name);
        if (beforeRemoval)
            beforeRemoval(QDir(path));
        for (const char *note : {PartialFilesNote, OlderNote}) {
            for (const QByteArray &partial : folder.readNote(note)) {
                if (removePartialFile(partial))
                    removed << QFile::decodeName(partial);
            }
        }
        clearFolder(folder, Clear::Everything);
        if (removeFolderName(base, name, folder))
            removed << path;
    }
    return removed;
}
