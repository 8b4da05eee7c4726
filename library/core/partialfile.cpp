#include "partialfile.h"

#include "fullwritefile.h"
#include "outputarchive.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

PartialFile::PartialFile(const QString &target) : m_target(QFileInfo(target).absoluteFilePath()) {}

PartialFile::~PartialFile()
{
    if (!m_published)
        discard();
    close();
}

bool PartialFile::create(TempDirectory &note)
{
    if (m_file >= 0 || m_published) {
        m_error = tr("The partial file %1 is already made").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    const QFileInfo target(m_target);
    const QString folderPath = target.absolutePath();
#ifdef Q_OS_UNIX
    if (m_folder < 0)
        m_folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(errno));
        return false;
    }
    m_targetName = QFile::encodeName(target.fileName());
    QStringList noted = note.notedPartialFiles();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = OutputArchive::PartialPath(m_target);
        // Named in the note before it exists: a crash right after the creation leaves a file
        // that the next start finds.
        noted.removeAll(m_path);
        noted << path;
        m_path = path;
        if (!note.notePartialFiles(noted)) {
            m_error = TempConverterOutput::FolderError(
                note.dir.absolutePath(),
                tr("The partial file %1 could not be noted").arg(QDir::toNativeSeparators(path)));
            m_path.clear();
            return false;
        }
        if (beforeCreation)
            beforeCreation(path);
        m_name = QFile::encodeName(QFileInfo(path).fileName());
        m_file = ::openat(m_folder, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
        if (m_file >= 0)
            break;
        const int code = errno;
        if (code != EEXIST) {
            m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(code));
            m_path.clear();
            return false;
        }
    }
    if (m_file < 0) {
        m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(EEXIST));
        m_path.clear();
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
#else
    Q_UNUSED(note)
    m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(ENOSYS));
    return false;
#endif
}

bool PartialFile::leadsToHeld() const
{
#ifdef Q_OS_UNIX
    struct stat held;
    struct stat named;
    return m_file >= 0 && ::fstat(m_file, &held) == 0 &&
           ::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
#else
    return false;
#endif
}

bool PartialFile::publish()
{
    if (m_file < 0) {
        m_error = tr("The partial file of %1 is not open").arg(QDir::toNativeSeparators(m_target));
        return false;
    }
#ifdef Q_OS_UNIX
    const QString folderPath = QFileInfo(m_target).absolutePath();
    // On the disk before it takes the target's name: else a power cut right after could leave
    // an empty file there.
    if (!m_device->flush() || ::fsync(m_file) != 0) {
        const QString failure = m_device->failure();
        m_error = TempConverterOutput::FolderError(folderPath,
                                                   failure.isEmpty() ? qt_error_string(errno) : failure);
        return false;
    }
    if (!leadsToHeld()) {
        m_error = tr("The partial file %1 was moved or replaced").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    // What took the target's place meanwhile is not replaced.
    const QString refusal = OutputArchive::TargetRefusal(m_target);
    if (!refusal.isEmpty()) {
        m_error = refusal;
        return false;
    }
    if (::renameat(m_folder, m_name.constData(), m_folder, m_targetName.constData()) != 0) {
        m_error = TempConverterOutput::FolderError(folderPath, qt_error_string(errno));
        return false;
    }
    m_published = true;
    // The file is on the disk; its new name is too only once the folder is.
    if (::fsync(m_folder) != 0)
        qWarning("The folder of %s could not be flushed to the disk", qPrintable(m_target));
    close();
    m_error.clear();
    return true;
#else
    return false;
#endif
}

bool PartialFile::discard()
{
    bool removed = true;
#ifdef Q_OS_UNIX
    if (m_file >= 0 && !m_published) {
        removed = leadsToHeld() && ::unlinkat(m_folder, m_name.constData(), 0) == 0;
        if (!removed && m_error.isEmpty())
            m_error = tr("The partial file %1 was moved or replaced").arg(QDir::toNativeSeparators(m_path));
    }
#endif
    close();
    return removed;
}

void PartialFile::close()
{
    delete m_device;
    m_device = nullptr;
#ifdef Q_OS_UNIX
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
#endif
}
