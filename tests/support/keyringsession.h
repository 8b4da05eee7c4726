#pragma once

// Header only. A test that needs the Secret Service calls KeyringSession::enter first thing in
// main(): the process runs itself again under dbus-run-session with gnome-keyring unlocked (see
// run-with-keyring.sh). When that cannot be done the test goes on outside and
// KeyringSession::available() is false.

#include "outsidetool.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <unistd.h>

#include <vector>

namespace KeyringSession {

inline const char *marker()
{
    return "TESSARON_TEST_KEYRING_SESSION";
}

inline void enter(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(marker()))
        return;
    QString dir = qEnvironmentVariable("QUELVAR_TEST_SOURCE_DIR");
    QString script =
        dir.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() : dir + QStringLiteral("/support");
    script += QStringLiteral("/run-with-keyring.sh");
    if (!QFileInfo::exists(script))
        return;
    qputenv(marker(), "1");
    const QByteArray scriptPath = script.toLocal8Bit();
    std::vector<char *> args;
    args.push_back(const_cast<char *>("dbus-run-session"));
    args.push_back(const_cast<char *>("--"));
    args.push_back(const_cast<char *>("sh"));
    args.push_back(const_cast<char *>(scriptPath.constData()));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("dbus-run-session", args.data());
    qunsetenv(marker()); // exec failed: stay outside
}

inline bool available()
{
    return qEnvironmentVariableIsSet(marker()) && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

// Stores the secret under the application's server name and the group, as the viewer looks it up.
inline bool store(const QString &group, const QString &secret)
{
    OutsideTool tool(QStringLiteral("secret-tool"),
                     {QStringLiteral("store"), QStringLiteral("--label=test"), QStringLiteral("server"),
                      QStringLiteral("Tessaron4"), QStringLiteral("user"), group, QStringLiteral("type"),
                      QStringLiteral("plaintext")});
    if (tool.run(secret.toUtf8()))
        return true;
    qWarning("%s", qPrintable(tool.failure()));
    return false;
}

} // namespace KeyringSession
