/*
 * Reads a binary log file that begins with seven fixed bytes and then holds named sections, each a
 * one-byte name length, the name, a four-byte little-endian size and that many data bytes.
 * findSection walks these heads from offset 7 and leaves the read position at the found section's
 * data, which readSection, readSectionHead and openRecordSection then read, so each lookup must
 * come right before its read. A record section starts with a record size and count;
 * openRecordSection stores them and readNextRecord hands out one record per call. open goes
 * through HeldFolder, so only a plain file is opened, another user's link is refused, and the
 * folder it lay in is kept.
 */
#include "inputlogfile.h"

#include "heldfolder.h"

#include <QDebug>
#include <QDir>
#include <QStringList>

#include <limits>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The seven bytes a valid file begins with, the last one zero; isValid compares all seven.
const char Magic[7] = {'Q', 'O', 'R', 'Z', 'K', 'T', '\0'};

// Called with the file name just before OpenRegularFile opens it; empty unless SetOpenHook set
// one, and shared by all instances.
std::function<void(const QString &)> openHook;

quint32 readLe32(const char *p)
{
    // Read through uchar so a byte above 0x7F is not sign-extended; bytes 01 00 00 00 give 1 on
    // any host.
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

} // namespace

InputLogFile::InputLogFile() : recordSize(0), recordsLeft(0) {}

InputLogFile::~InputLogFile() = default;

bool InputLogFile::isValid()
{
    // Leaves the position after the seven bytes; findSection seeks to 7 itself, so later lookups
    // do not rely on it.
    if (!seek(0))
        return false;
    const QByteArray head = read(7);
    return head.size() == 7 && head == QByteArray(Magic, 7);
}

QByteArray InputLogFile::readSection(const QByteArray &name)
{
    unsigned int size = 0;
    // The size found here sizes the array; the inner readSection looks the section up again to
    // place the position at its data.
    if (!findSection(name, &size))
        return QByteArray();
    QByteArray data(int(size), Qt::Uninitialized);
    if (!readSection(name, data.data(), int(size)))
        return QByteArray();
    return data;
}

bool InputLogFile::readSection(const QByteArray &name, char *buffer, int size)
{
    unsigned int sectionSize = 0;
    if (!findSection(name, &sectionSize))
        return false;
    // The caller's size must equal the stored one exactly, so a section of another layout is
    // refused rather than read in part.
    if (size < 0 || sectionSize != unsigned(size)) {
        qDebug("Section %s corrupted: %lu size instead of %lu", name.constData(),
               static_cast<unsigned long>(sectionSize), static_cast<unsigned long>(size < 0 ? 0 : size));
        return false;
    }
    return read(buffer, size) == size;
}

bool InputLogFile::openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                                     unsigned int *recordCount)
{
    Q_UNUSED(onlyNew);
    char head[8];
    unsigned int rest = 0;
    // head holds the record size and then the count; rest is what the section holds after those
    // eight bytes.
    if (!readSectionHead(name, head, sizeof head, &rest))
        return false;
    const quint32 size = readLe32(head);
    // A zero size is refused, which also keeps the division below from dividing by zero.
    if (size == 0)
        return false;
    quint32 count = readLe32(head + 4);
    // Multiplied in 64 bits so a large size and count cannot wrap; when they claim more than the
    // section holds, the count is cut to the whole records that fit: size 16, count 10, rest 100
    // give 6.
    if (quint64(size) * quint64(count) > quint64(rest)) {
        qWarning("File data corruption");
        count = rest / size;
    }
    // The parameters shadow the members, so this-> names the member here, and recordSize below is
    // the out pointer.
    this->recordSize = size;
    recordsLeft = count;
    if (recordSize)
        *recordSize = size;
    if (recordCount)
        *recordCount = count;
    return true;
}

QByteArray InputLogFile::readNextRecord()
{
    // An empty array means no record: size 0 was refused, so a record read in full is never empty.
    if (recordsLeft == 0)
        return QByteArray();
    // Counted down before the read, so a failed read still uses up that record.
    --recordsLeft;
    // The size was checked against the section, which fits in the file.
    if (recordSize > unsigned(std::numeric_limits<int>::max()))
        return QByteArray();
    const QByteArray record = read(qint64(recordSize));
    if (record.size() != int(recordSize))
        return QByteArray();
    return record;
}

bool InputLogFile::hasMoreRecords()
{
    return recordsLeft != 0;
}

void InputLogFile::close()
{
    QFile::close();
    m_folder.close();
}

bool InputLogFile::open()
{
    // Opened on its handle, the file forgets its name: kept for the messages and a later open.
    openedName = fileName();
    // m_folder is filled only on success; on failure the reason becomes the error string.
    QString reason;
    if (OpenRegularFile(*this, &reason, &m_folder))
        return true;
    setErrorString(reason);
    return false;
}

bool InputLogFile::OpenRegularFile(QFile &file, QString *reason, HeldFolder *folder)
{
    const QString name = QDir::toNativeSeparators(file.fileName());
    // Opened once, following no link and never waiting (a pipe without a writer would hold a
    // plain open), then judged by what was opened: a name exchanged meanwhile changes nothing.
    if (openHook)
        openHook(file.fileName());
    // A link on the way, to a folder or to the file, is followed when it is this user's or
    // root's: another user's could lead anywhere they chose. The archive goes beside the name
    // given, into the folder this walk held.
    mode_t kind = 0;
    HeldFolder::RefusedLink link;
    HeldFolder held;
    // With OwnLinks each part of the path is walked; held gets the folder holding the entry and is
    // handed on only after QFile also opened.
    const int fd = HeldFolder::OpenPlainFile(file.fileName(), &kind, HeldFolder::OwnLinks, &link, &held);
    if (fd < 0) {
        // errno is saved at once, before KindName or tr could change it.
        const int code = errno;
        const QString named = HeldFolder::KindName(kind);
        // A refused link is named first, then a known kind ("a pipe" gives "x is a pipe, not a log
        // file"), then any other non-plain kind, then the system's error.
        if (!link.path.isEmpty())
            *reason = HeldFolder::LinkRefusal(link);
        else if (!named.isEmpty())
            *reason = tr("%1 is %2, not a log file").arg(name, named);
        else if (kind != 0)
            *reason = tr("%1 is not a plain file").arg(name);
        else
            *reason = QStringLiteral("%1: %2").arg(name, qt_error_string(code));
        return false;
    }
    // On failure the descriptor is closed here so it does not stay open.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *reason = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        ::close(fd);
        return false;
    }
    if (folder)
        *folder = std::move(held);
    return true;
}

void InputLogFile::SetOpenHook(std::function<void(const QString &)> hook)
{
    openHook = std::move(hook);
}

QString InputLogFile::fileName() const
{
    // An empty name from QFile falls back to the one kept by open.
    const QString own = QFile::fileName();
    return own.isEmpty() ? openedName : own;
}

QString InputLogFile::errorString() const
{
    return QFile::errorString();
}

void InputLogFile::reserved() {}

bool InputLogFile::findSection(const QByteArray &name, unsigned int *size)
{
    // Names passed over, logged when the section is not found.
    QStringList seen;
    if (!seek(7))
        return false;
    while (bytesAvailable() > 0) {
        char lengthByte = 0;
        // A zero length byte is taken as corruption and ends the search.
        if (!getChar(&lengthByte) || lengthByte == 0) {
            qDebug("Section name lenght = 0!");
            return false;
        }
        const int nameLength = uchar(lengthByte);
        QByteArray itemName = read(nameLength);
        if (itemName.size() != nameLength)
            return false;
        char sizeBytes[4];
        if (read(sizeBytes, 4) != 4)
            return false;
        const quint32 dataSize = readLe32(sizeBytes);
        const qint64 available = bytesAvailable();
        // A zero byte inside a stored name ends it.
        const int zero = itemName.indexOf('\0');
        if (zero >= 0)
            itemName.truncate(zero);
        qDebug().noquote()
            << QStringLiteral("item_name = %1; name_len = %2; offset = %3, tail size = %4; bytes_aval = %5")
                   .arg(QString::fromLocal8Bit(itemName))
                   .arg(nameLength)
                   .arg(pos())
                   .arg(dataSize)
                   .arg(available);
        // A size past the end of the file means a damaged head; the search stops rather than seek
        // beyond it.
        if (qint64(dataSize) > available)
            return false;
        seen.append(QString::fromLocal8Bit(itemName));
        // Compared after the cut at a zero byte, so a stored name padded with zeros matches the
        // plain name.
        if (itemName == name) {
            // A section too large for one byte array cannot be handed out.
            if (dataSize > unsigned(std::numeric_limits<int>::max()))
                return false;
            if (size)
                *size = dataSize;
            return true;
        }
        // Skips the data to the next section head.
        if (!seek(pos() + qint64(dataSize)))
            return false;
    }
    qDebug("%s not found, file sections are %s", name.constData(),
           seen.join(QStringLiteral(", ")).toLocal8Bit().constData());
    return false;
}

bool InputLogFile::readSectionHead(const QByteArray &name, char *buffer, unsigned int length,
                                   unsigned int *rest)
{
    if (rest)
        *rest = 0;
    unsigned int size = 0;
    // A section shorter than the head asked for is refused.
    if (!findSection(name, &size) || size < length)
        return false;
    if (read(buffer, qint64(length)) != qint64(length))
        return false;
    // A 108-byte section read with an 8-byte head leaves 100.
    if (rest)
        *rest = size - length;
    return true;
}
