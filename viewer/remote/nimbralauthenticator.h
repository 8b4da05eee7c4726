#pragma once

#include <QObject>

class QAuthenticator;
class QNetworkReply;

// Answers the authentication requests of its parent network access manager with the saved
// telemetry account, or with one typed into a CredentialsDialog. Credentials go only to the
// configured telemetry service over https (NimbralService); any other request gets none.
class NimbralAuthenticator : public QObject
{
    Q_OBJECT

public:
    // parent: the network access manager whose requests this answers.
    explicit NimbralAuthenticator(QObject *parent);

public slots:
    void slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
};
