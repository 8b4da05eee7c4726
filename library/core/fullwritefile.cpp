/*
 * Repeats QFile::writeData until every byte is written. The first failure's reason is kept, taken
 * from QFile's own error or else from errno.
 */
#include "fullwritefile.h"

#include <cerrno>

qint64 FullWriteFile::writeData(const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        // Cleared so that an errno left over from before this write is not reported as its reason.
        errno = 0;
        const qint64 step = QFile::writeData(data + written, size - written);
        if (step <= 0) {
            if (m_writeFailure.isEmpty()) {
                const int code = errno;
                m_writeFailure = error() != QFileDevice::NoError ? errorString() : qt_error_string(code);
            }
            return -1;
        }
        written += step;
    }
    return written;
}
