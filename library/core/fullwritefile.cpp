#include "fullwritefile.h"

qint64 FullWriteFile::writeData(const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const qint64 step = QFile::writeData(data + written, size - written);
        if (step <= 0)
            return -1;
        written += step;
    }
    return written;
}
