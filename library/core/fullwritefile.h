#pragma once

#include <QFile>
#include <QString>

// A file whose writes put down every byte or fail with the system's reason. A plain QFile hands
// back a short count without an error when the disk fills mid-write, so the caller (or the ZIP
// writer above it) can only say that something went wrong; here the rest is written at once and
// the failing write leaves errorString() as the system words it ("No space left on device").
class FullWriteFile : public QFile
{
public:
    explicit FullWriteFile(const QString &name) : QFile(name) {}

protected:
    qint64 writeData(const char *data, qint64 size) override;
};
