/*
 * Sends every Qt message into one list, shared by all captures and guarded by a mutex; the
 * constructor empties it and installs the handler, and the destructor restores the handler it
 * replaced.
 */
#include "messagecapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex captureMutex;
QStringList captured;

void captureHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&captureMutex);
    captured.append(message);
}
} // namespace

MessageCapture::MessageCapture()
{
    clear();
    m_previous = qInstallMessageHandler(captureHandler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageCapture::messages() const
{
    QMutexLocker lock(&captureMutex);
    return captured;
}

bool MessageCapture::contains(const QString &text) const
{
    // Searches a copy taken under the lock, so the handler can keep appending during the search.
    const QStringList all = messages();
    for (const QString &message : all) {
        if (message.contains(text))
            return true;
    }
    return false;
}

void MessageCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    captured.clear();
}
