#include "partialfile.h"

#include "fullwritefile.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<int(PartialFile::Step, const QString &)> s_stepFailure;

// Runs a step of publish or restoreOld, unless the tests' seam fails it with an error number.
bool step(PartialFile::Step which, const QString &target, const std::function<bool()> &run)
{
    if (s_stepFailure) {
        if (const int failure = s_stepFailure(which, target)) {
            errno = failure;
            return false;
        }
    }
    return run();
}

// What a partial name adds to the target's: "." and 8 random hex digits, ".part".
QString partialTail()
{
    return QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// The name in the folder, one '/' between them.
QByteArray inFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool cannotExchange(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}
} // namespace

PartialFile::PartialFile(const QString &target) : m_target(target) {}

PartialFile::PartialFile(const HeldFolder &folder, const QString &fileName)
    : m_target(folder.filePath(QFile::encodeName(fileName))), m_targetName(QFile::encodeName(fileName)),
      m_folder(folder.duplicate())
{
}

PartialFile::~PartialFile()
{
    if (!m_published)
        discard();
    closeFile();
}

bool PartialFile::claim()
{
    if (!m_folder.isOpen()) {
        // By the one walk, of the folder as given: another user's link on the way is not
        // followed, and ".." after a link leads where the system leads it.
        const QString folder = HeldFolder::FolderPart(m_target);
        HeldFolder::RefusedLink link;
        m_folder = HeldFolder::Walk(folder, &link);
        if (!m_folder.isOpen()) {
            m_error = TempConverterOutput::FolderError(
                HeldFolder::Shown(folder),
                link.path.isEmpty() ? qt_error_string(m_folder.openError()) : HeldFolder::LinkRefusal(link));
            return false;
        }
        // Named where it is from now on: in the folder the walk reached.
        m_targetName = QFile::encodeName(HeldFolder::NamePart(m_target));
        m_target = m_folder.filePath(m_targetName);
    }
    m_error = refusal();
    return m_error.isEmpty();
}

bool PartialFile::create(TempDirectory &note)
{
    if (m_file >= 0 || m_published) {
        m_error = tr("The partial file %1 is already made").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    if (!claim())
        return false;
    // Noted where the folder is now.
    m_target = m_folder.filePath(m_targetName);
    const QString folderPath = m_folder.path();
    // A sweep after a crash finds the file by nothing but the note: by an absolute path, as the
    // system's bytes. Where there is none, no file is made.
    m_folderName = m_folder.absoluteName();
    struct stat folder;
    if (m_folderName.isEmpty()) {
        // A folder removed meanwhile has no path at all.
        const bool removed = ::fstat(m_folder.handle(), &folder) == 0 && folder.st_nlink == 0;
        m_error = TempConverterOutput::FolderError(
            folderPath,
            removed ? qt_error_string(ENOENT)
                    : tr("no absolute path that leads to it can be noted, so a partial file written there "
                         "could not be removed after a crash (the system names no folder by a path of "
                         "4,096 bytes or more: give it by a path without \".\" or \"..\")"));
        return false;
    }
    m_note = &note;
    QList<QByteArray> noted = note.notedPartialFiles();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = freshName();
        const QByteArray path = inFolder(m_folderName, name);
        // Named in the note before it exists: a crash right after the creation leaves a file
        // that the next start finds.
        noted.removeAll(m_noted);
        noted << path;
        m_noted = path;
        m_path = QFile::decodeName(path);
        if (!note.notePartialFiles(noted)) {
            m_error = TempConverterOutput::FolderError(
                note.dir.absolutePath(),
                tr("The partial file %1 could not be noted").arg(QDir::toNativeSeparators(m_path)));
            m_path.clear();
            m_noted.clear();
            return false;
        }
        if (beforeCreation)
            beforeCreation(m_path);
        m_name = name;
        m_file = m_folder.create(m_name, O_WRONLY, m_mode);
        if (m_file >= 0)
            break;
        const int code = errno;
        if (code != EEXIST) {
            m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(code));
            m_path.clear();
            m_noted.clear();
            return false;
        }
    }
    if (m_file < 0) {
        m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(EEXIST));
        m_path.clear();
        m_noted.clear();
        return false;
    }
    m_device = new FullWriteFile(m_path);
    if (!m_device->open(m_file, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        m_error = TempConverterOutput::FolderError(folderPath, m_device->errorString());
        discard();
        return false;
    }
    m_error.clear();
    return true;
}

bool PartialFile::leadsToHeld() const
{
    return m_file >= 0 && m_folder.leadsTo(m_name, m_file);
}

QByteArray PartialFile::freshName() const
{
    const QString target = QFile::decodeName(m_targetName);
    QByteArray name;
    struct stat taken;
    do {
        name = QFile::encodeName(FittedPath(target, partialTail()));
    } while (m_folder.entry(name, &taken));
    return name;
}

QString PartialFile::refusal() const
{
    const QString name = QDir::toNativeSeparators(m_target);
    // A path that ends in the folder itself ("out/", "out/..") names no file in it.
    if (m_targetName.isEmpty() || m_targetName == "." || m_targetName == "..")
        return tr("The output file %1 is %2").arg(name, HeldFolder::KindName(S_IFDIR));
    struct stat entry;
    if (!m_folder.entry(m_targetName, &entry))
        return QString();
    // A link is judged by what it leads to; one that leads nowhere is a name like any other.
    if (S_ISLNK(entry.st_mode) && ::fstatat(m_folder.handle(), m_targetName.constData(), &entry, 0) != 0)
        return QString();
    if (S_ISREG(entry.st_mode))
        return QString();
    const QString kind = HeldFolder::KindName(entry.st_mode);
    return kind.isEmpty() ? tr("The output file %1 is not a plain file").arg(name)
                          : tr("The output file %1 is %2").arg(name, kind);
}

bool PartialFile::fail(HeldFolder::Published result)
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (result == HeldFolder::Moved) {
        m_error = tr("The partial file %1 was moved or replaced").arg(shown);
    } else if (result == HeldFolder::Replaced) {
        const QByteArray now = m_folder.nameOf(m_held);
        m_error = now.isEmpty() ? tr("The partial file %1 was replaced as it was moved onto %2; what was "
                                     "written has left the folder")
                                      .arg(shown, QDir::toNativeSeparators(m_target))
                                : tr("The partial file %1 was replaced as it was moved onto %2; what was "
                                     "written is now %3")
                                      .arg(shown, QDir::toNativeSeparators(m_target),
                                           QDir::toNativeSeparators(m_folder.filePath(now)));
    } else {
        m_error = TempConverterOutput::FolderError(m_folder.path(), qt_error_string(errno));
    }
    return false;
}

bool PartialFile::publish(bool keepOld)
{
    if (m_file < 0 || m_published) {
        m_error = tr("The partial file of %1 is not open").arg(QDir::toNativeSeparators(m_target));
        return false;
    }
    const QString folderPath = m_folder.path();
    // On the disk before it takes the target's name: else a power cut right after could leave
    // an empty file there.
    if (!m_device->flush() || ::fsync(m_file) != 0 || ::fstat(m_file, &m_held) != 0) {
        const QString failure = m_device->failure();
        m_error = TempConverterOutput::FolderError(folderPath,
                                                   failure.isEmpty() ? qt_error_string(errno) : failure);
        return false;
    }
    if (!leadsToHeld())
        return fail(HeldFolder::Moved);
    // What took the target's place meanwhile is not replaced.
    m_error = refusal();
    if (!m_error.isEmpty())
        return false;
    m_hasOld = m_folder.entry(m_targetName, &m_old);
    m_exchanged = false;
    m_oldName.clear();
    HeldFolder::Published result = HeldFolder::Failed;
    if (m_hasOld) {
        // Swapped with the old file in one step, so that it can come back; where the file system
        // cannot swap, the old file is linked under a second name first.
        if (step(ExchangeWithOld, m_target, [&] {
                result = m_folder.publish(m_name, m_file, m_targetName, HeldFolder::Exchange);
                return result != HeldFolder::Failed;
            })) {
            // Swapped back by someone meanwhile, the undoing may itself have put the file in place.
            if (result == HeldFolder::Replaced && m_folder.leadsTo(m_targetName, m_held))
                result = HeldFolder::Done;
            if (result != HeldFolder::Done)
                return fail(result);
            m_exchanged = true;
            m_oldName = m_folder.leadsTo(m_name, m_old) ? m_name : m_folder.nameOf(m_old);
        } else if (!cannotExchange(errno)) {
            return fail(HeldFolder::Failed);
        } else {
            const QByteArray keptName = freshName();
            const QByteArray kept = inFolder(m_folderName, keptName);
            if (!m_note || !m_note->notePartialFiles(m_note->notedPartialFiles() << kept) ||
                !step(KeepOld, m_target, [&] {
                    return ::linkat(m_folder.handle(), m_targetName.constData(), m_folder.handle(),
                                    keptName.constData(), 0) == 0;
                }))
                return fail(HeldFolder::Failed);
            if (!m_folder.leadsTo(keptName, m_old)) {
                ::unlinkat(m_folder.handle(), keptName.constData(), 0);
                return fail(HeldFolder::Moved);
            }
            m_oldName = keptName;
        }
    }
    if (!m_exchanged) {
        const HeldFolder::Move how = m_hasOld ? HeldFolder::Replace : HeldFolder::NoReplace;
        const bool ran = step(MoveOnto, m_target, [&] {
            result = m_folder.publish(m_name, m_file, m_targetName, how);
            return result != HeldFolder::Failed;
        });
        if (!ran || result != HeldFolder::Done) {
            const int code = errno;
            // A replace cannot be undone: the old file comes back from its second name.
            if (result == HeldFolder::Replaced && !m_oldName.isEmpty())
                m_folder.move(m_oldName, m_targetName, HeldFolder::Replace);
            else if (!m_oldName.isEmpty())
                m_folder.remove(m_oldName, m_old);
            m_oldName.clear();
            errno = code;
            return fail(ran ? result : HeldFolder::Failed);
        }
    }
    m_published = true;
    // The file is on the disk; its new name is too only once the folder is.
    if (::fsync(m_folder.handle()) != 0)
        qWarning("The folder of %s could not be flushed to the disk", qPrintable(m_target));
    closeFile();
    if (!keepOld)
        dropOld();
    m_error.clear();
    return true;
}

void PartialFile::dropOld()
{
    if (!m_oldName.isEmpty())
        m_folder.remove(m_oldName, m_old);
    m_oldName.clear();
}

bool PartialFile::restoreOld()
{
    if (!m_published)
        return true;
    m_published = false;
    if (!m_hasOld) {
        // Whatever else has the name now is not ours to remove; the file published must go.
        if (!m_folder.leadsTo(m_targetName, m_held))
            return true;
        return step(DropNew, m_target, [&] { return m_folder.remove(m_targetName, m_held); }) ||
               !m_folder.leadsTo(m_targetName, m_held);
    }
    // Where others may rename entries of the folder, the old file may be elsewhere in it by now:
    // it is looked for by what it is, and a move that someone's rename spoilt is undone and tried
    // again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!m_folder.leadsTo(m_oldName, m_old))
            m_oldName = m_folder.nameOf(m_old);
        if (m_oldName.isEmpty())
            return false;
        bool exchanged = false;
        bool moved = false;
        if (m_exchanged && m_folder.leadsTo(m_targetName, m_held))
            moved = exchanged = step(ExchangeBack, m_target, [&] {
                return m_folder.move(m_oldName, m_targetName, HeldFolder::Exchange);
            });
        if (!moved)
            moved = step(RestoreOld, m_target,
                         [&] { return m_folder.move(m_oldName, m_targetName, HeldFolder::Replace); });
        if (!moved)
            return false;
        if (m_folder.leadsTo(m_targetName, m_old)) {
            if (exchanged)
                m_folder.remove(m_oldName, m_held);
            m_oldName.clear();
            return true;
        }
        // Something else went onto the name: it goes back where it was taken from.
        if (exchanged)
            m_folder.move(m_oldName, m_targetName, HeldFolder::Exchange);
        else
            m_folder.move(m_targetName, m_oldName, HeldFolder::NoReplace);
    }
    return false;
}

bool PartialFile::isPublishedInPlace() const
{
    return m_folder.leadsTo(m_targetName, m_held);
}

QString PartialFile::keptPath() const
{
    return m_oldName.isEmpty() ? QString() : m_folder.filePath(m_oldName);
}

QByteArray PartialFile::encodedKeptPath() const
{
    return m_oldName.isEmpty() ? QByteArray() : inFolder(m_folderName, m_oldName);
}

bool PartialFile::discard()
{
    bool removed = true;
    if (m_file >= 0 && !m_published) {
        struct stat held;
        removed = ::fstat(m_file, &held) == 0 && m_folder.remove(m_name, held);
        if (!removed && m_error.isEmpty())
            m_error = tr("The partial file %1 was moved or replaced").arg(QDir::toNativeSeparators(m_path));
    }
    closeFile();
    return removed;
}

void PartialFile::closeFile()
{
    delete m_device;
    m_device = nullptr;
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
}

QString PartialFile::FittedPath(const QString &path, const QString &tail)
{
    // What most file systems take for one name, in the bytes the system is given.
    const int nameMax = 255;
    const auto fits = [&](const QString &name) { return QFile::encodeName(name + tail).size() <= nameMax; };
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (fits(name))
        return path + tail;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot > 0 ? name.left(dot) : name;
    QString suffix = dot > 0 ? name.mid(dot) : QString();
    if (!fits(suffix)) {
        base = name;
        suffix.clear();
    }
    while (!base.isEmpty() && !fits(base + suffix)) {
        // Never half of a surrogate pair.
        const int cut = base.size() >= 2 && base.at(base.size() - 1).isLowSurrogate() &&
                                base.at(base.size() - 2).isHighSurrogate()
                            ? 2
                            : 1;
        base.chop(cut);
    }
    return folder + base + suffix + tail;
}

void PartialFile::setStepFailure(std::function<int(Step, const QString &)> failure)
{
    s_stepFailure = std::move(failure);
}
