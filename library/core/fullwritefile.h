#pragma once

#include "quelvar4global.h"

#include <QFile>
#include <QString>

// A file whose writes put down every byte or fail with the system's reason. A plain QFile hands
// back a short count without an error when the disk fills mid-write, so the caller (or the ZIP
// writer above it) can only say that something went wrong; here the rest is written at once and
// the failing write leaves errorString() as the system words it ("No space left on device").
// The first failing write's reason also stays in writeFailure(): a later flush or close that
// succeeds clears errorString(), and the ZIP writer goes on writing after a failure.
class QUELVAR4_EXPORT FullWriteFile : public QFile
{
public:
    explicit FullWriteFile(const QString &name) : QFile(name) {}

    QString writeFailure() const { return m_writeFailure; }
    // Why writing the file failed: the first failing write's reason, else the file's own error;
    // empty when neither failed.
    QString failure() const
    {
        if (!m_writeFailure.isEmpty())
            return m_writeFailure;
        return error() != QFileDevice::NoError ? errorString() : QString();
    }

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    QString m_writeFailure;
};
