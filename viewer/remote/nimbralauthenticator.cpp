/*
 * Answers a network access manager's authentication requests. It first checks that the reply goes
 * to the telemetry service. It then takes the saved account when "SaveCredentials" is set, and
 * otherwise asks through a modal CredentialsDialog.
 */
#include "nimbralauthenticator.h"

#include "credentialsdialog.h"
#include "credentialstore.h"
#include "nimbralservice.h"

#include <QAuthenticator>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

NimbralAuthenticator::NimbralAuthenticator(QObject *parent) : QObject(parent)
{
    // With any other parent nothing is connected, and this object never answers.
    if (auto *manager = qobject_cast<QNetworkAccessManager *>(parent))
        connect(manager, &QNetworkAccessManager::authenticationRequired, this,
                &NimbralAuthenticator::slotAuthenticationRequired);
}

void NimbralAuthenticator::slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // A redirect or a plain-http URL must not carry the account anywhere else.
    if (!reply || !NimbralService::isServiceUrl(reply->url())) {
        qDebug("No credentials for a request outside the telemetry service");
        // Returning without filling in the authenticator lets the request fail with an
        // authentication error.
        return;
    }

    QSettings settings;
    settings.beginGroup(QStringLiteral("NimbralAuthentication"));
    QString user;
    QString password;
    if (settings.value(QStringLiteral("SaveCredentials"), false).toBool()) {
        user = settings.value(QStringLiteral("User")).toString();
        password = CredentialStore::readPassword(QStringLiteral("NimbralAuthentication"));
    } else {
        qDebug("Getting credentials because we've got none");
        // If its box is ticked, the dialog saves the account, so later requests take the saved
        // branch without asking.
        CredentialsDialog dialog(nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        user = dialog.login();
        password = dialog.password();
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
}
