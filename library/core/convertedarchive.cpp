/*
 * Keeps hold of an archive the conversion wrote through a duplicated folder handle and an open
 * descriptor, accepted only when its fstat matches the stat recorded at writing. isInPlace and
 * rename recheck that the name still leads to that descriptor, and lost() builds the message
 * saying where the file went. rename moves a plain earlier file of the target name to its _old
 * name, publishes the archive there and, on failure, tries to put the earlier file back.
 */
#include "convertedarchive.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Shared by every archive; when empty, a rename calls nothing.
std::function<void(const QString &)> s_afterRename;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

// Its own folder handle; the first path serves messages when that handle is not open.
ConvertedArchive::ConvertedArchive(const HeldFolder &folder, const QString &fileName,
                                   const struct stat &written)
    : m_folder(folder.duplicate()), m_name(QFile::encodeName(fileName)), m_firstPath(folder.filePath(m_name)),
      m_written(written)
{
    open();
}

void ConvertedArchive::open()
{
    if (!m_folder.isOpen()) {
        m_error = tr("Cannot read %1: %2").arg(native(m_firstPath), qt_error_string(m_folder.openError()));
        return;
    }
    // Only the file the conversion wrote: whatever took its name meanwhile is not opened.
    m_file = m_folder.open(m_name, O_RDONLY | O_NONBLOCK);
    struct stat opened;
    // A file that fails fstat or is not the written one is closed, so lost() reports it.
    if (m_file >= 0 && (::fstat(m_file, &opened) != 0 || !HeldFolder::SameFile(opened, m_written))) {
        ::close(m_file);
        m_file = -1;
    }
    if (m_file < 0)
        lost();
}

ConvertedArchive::~ConvertedArchive()
{
    if (m_file >= 0)
        ::close(m_file);
}

QString ConvertedArchive::heldPath() const
{
    return m_file >= 0 ? HeldFolder::HandlePath(m_file) : QString();
}

QString ConvertedArchive::path() const
{
    return m_folder.isOpen() ? m_folder.filePath(m_name) : m_firstPath;
}

bool ConvertedArchive::lost()
{
    // Always false, so callers can chain it after ||; an empty name means the file was not found.
    const QByteArray now = m_folder.isOpen() ? m_folder.nameOf(m_written) : QByteArray();
    m_error = tr("The archive %1 was moved or replaced").arg(native(path()));
    // Put back meanwhile, its name leads to it again: said so, not named twice as a move.
    if (now == m_name)
        m_error += QLatin1Char('\n') + tr("It is back under that name now; the converted log is there");
    else if (!now.isEmpty())
        m_error += QLatin1Char('\n') + tr("The converted log is now %1").arg(native(m_folder.filePath(now)));
    return false;
}

bool ConvertedArchive::isInPlace()
{
    m_error.clear();
    return (m_file >= 0 && m_folder.leadsTo(m_name, m_file)) || lost();
}

QString ConvertedArchive::OlderName(const QString &fileName)
{
    QString older = fileName;
    // Inserts _old before the last five characters, so log.tmv4 becomes log_old.tmv4; a name under
    // five characters gets it in front.
    return older.insert(qMax(0, older.size() - 5), QStringLiteral("_old"));
}

ConvertedArchive::Outcome ConvertedArchive::rename(const QString &fileName)
{
    m_error.clear();
    m_warning.clear();
    const QByteArray target = QFile::encodeName(fileName);
    // An unchanged name returns Renamed before any check of the disk.
    if (target == m_name)
        return Renamed;
    if (!isInPlace())
        return Lost;
    const QByteArray older = QFile::encodeName(OlderName(fileName));
    const QString targetPath = m_folder.filePath(target);
    const QString olderPath = m_folder.filePath(older);
    const auto keepName = [&](const QString &why) {
        m_warning = why;
        return KeptName;
    };

    // Only plain files are moved aside or replaced: a link, a pipe, a device or a folder under
    // either name stays as it is.
    struct stat taken;
    struct stat backup;
    const bool hasTarget = m_folder.entry(target, &taken);
    const bool hasBackup = m_folder.entry(older, &backup);
    // Checked before anything moves, so refusing needs no undoing.
    if (hasTarget && !S_ISREG(taken.st_mode))
        return keepName(native(targetPath) + QStringLiteral(": ") + HeldFolder::KindReason(taken.st_mode));
    if (hasBackup && !S_ISREG(backup.st_mode))
        return keepName(native(olderPath) + QStringLiteral(": ") + HeldFolder::KindReason(backup.st_mode));
    if (hasTarget) {
        // The backup goes first because the move below does not replace an existing name.
        if (hasBackup && !m_folder.remove(older, backup))
            return keepName(qt_error_string(errno));
        if (!m_folder.move(target, older, HeldFolder::NoReplace))
            return keepName(qt_error_string(errno));
        keepPrivate(older, taken);
    }
    // Publishing does not replace, so a file that took the target name meanwhile is not
    // overwritten.
    const HeldFolder::Published moved = m_folder.publish(m_name, m_file, target, HeldFolder::NoReplace);
    if (moved == HeldFolder::Done) {
        m_name = target;
        if (s_afterRename)
            s_afterRename(path());
        return Renamed;
    }
    // Saved before the undo calls below can change errno.
    const int code = errno;
    // The earlier archive takes its name back; where it cannot, the user is told where it is.
    QString earlier;
    // Moved back only while the _old name leads to it, and checked again after the move.
    if (hasTarget &&
        !(m_folder.leadsTo(older, taken) && m_folder.move(older, target, HeldFolder::NoReplace) &&
          m_folder.leadsTo(target, taken))) {
        const QByteArray now = m_folder.nameOf(taken);
        earlier = now.isEmpty() ? tr("The earlier archive %1 has left the folder").arg(native(targetPath))
                                : tr("The earlier archive %1 is now %2")
                                      .arg(native(targetPath), native(m_folder.filePath(now)));
    }
    // Still under its own name, the archive keeps it; an earlier file that could not return adds
    // an error.
    if (moved == HeldFolder::Failed && m_folder.leadsTo(m_name, m_file)) {
        if (earlier.isEmpty())
            return keepName(qt_error_string(code));
        m_warning = qt_error_string(code);
        m_error = tr("The archive %1 could not be renamed to %2: %3")
                      .arg(native(path()), native(targetPath), qt_error_string(code)) +
                  QLatin1Char('\n') + earlier;
        return KeptName;
    }
    // Any other outcome reports the archive lost, plus where the earlier file is.
    lost();
    if (!earlier.isEmpty())
        m_error += QLatin1Char('\n') + earlier;
    return Lost;
}

void ConvertedArchive::keepPrivate(const QByteArray &name, const struct stat &earlier) const
{
    // The earlier archive is of the same device, often of the same log: none of its readers is
    // one the new archive's mode shuts out.
    struct stat own;
    // The earlier file's mode becomes the bitwise AND with the archive's: 0644 with 0600 gives
    // 0600; a failure only warns.
    const int file = m_folder.open(name, O_RDONLY | O_NONBLOCK);
    struct stat opened;
    if (file < 0 || ::fstat(m_file, &own) != 0 || ::fstat(file, &opened) != 0 ||
        !HeldFolder::SameFile(opened, earlier) || ::fchmod(file, opened.st_mode & own.st_mode & 07777) != 0)
        qWarning("The mode of %s could not be narrowed to the archive's",
                 qPrintable(m_folder.filePath(name)));
    if (file >= 0)
        ::close(file);
}

void ConvertedArchive::setAfterRename(std::function<void(const QString &)> hook)
{
    // Replaces the hook for all archives; it gets the new path after each successful rename.
    s_afterRename = std::move(hook);
}
