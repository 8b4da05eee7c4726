#pragma once

#include <QByteArray>
#include <QFile>

// The process's peak resident memory so far, in KiB (VmHWM of /proc/self/status); -1 where the
// system does not say.
class PeakMemory
{
public:
    static long kib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }
};
