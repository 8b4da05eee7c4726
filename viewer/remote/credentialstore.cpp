/*
 * Wraps QtKeychain read, write and delete jobs in blocking calls. Each call builds a job for the
 * application-name service with the group as key, and runJob spins a local event loop until the
 * job finishes, then reports whether it ended without error. A missing entry reads as empty and
 * counts as success on delete.
 */
#include "credentialstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>

#include <qt5keychain/keychain.h>

namespace {

// Runs the job to its end; the job deletes itself later.
bool runJob(QKeychain::Job *job)
{
    // With auto-delete off the job outlives its finished signal, so callers can still read error()
    // and textData(). deleteLater frees it once control is back in an event loop.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    // User input events are held back while waiting, so no window reacts to the user in the middle
    // of a keychain call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    job->deleteLater();
    return job->error() == QKeychain::NoError;
}

} // namespace

QString CredentialStore::serviceName()
{
    return QCoreApplication::applicationName();
}

QString CredentialStore::readPassword(const QString &group)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(group);
    if (!runJob(job)) {
        if (job->error() != QKeychain::EntryNotFound)
            qWarning("Could not read the saved password of %s: %s", qPrintable(group),
                     qPrintable(job->errorString()));
        return QString();
    }
    return job->textData();
}

bool CredentialStore::writePassword(const QString &group, const QString &password)
{
    if (password.isEmpty())
        return clearPassword(group);
    auto *job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(group);
    job->setTextData(password);
    if (!runJob(job)) {
        qWarning("Could not save the password of %s: %s", qPrintable(group), qPrintable(job->errorString()));
        return false;
    }
    return true;
}

bool CredentialStore::clearPassword(const QString &group)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(group);
    if (!runJob(job) && job->error() != QKeychain::EntryNotFound) {
        qWarning("Could not remove the saved password of %s: %s", qPrintable(group),
                 qPrintable(job->errorString()));
        return false;
    }
    return true;
}
