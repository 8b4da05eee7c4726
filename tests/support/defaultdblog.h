#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Converts a container log end to end through the facade Quelvar4 (worker thread,
// archive), unpacks the archive and opens its database on the default connection,
// as the viewer does, so that the library's models and the views can run over it.
// The connection is removed again when the object goes; models over it must go first.
class DefaultDbLog
{
public:
    explicit DefaultDbLog(const QByteArray &container);
    ~DefaultDbLog();

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    // The scratch folder of this log (the archive and the unpacked database).
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QString m_error;
};
