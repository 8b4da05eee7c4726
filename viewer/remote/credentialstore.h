#pragma once

#include <QString>

// Saved passwords of the remote feature in the platform's credential store (QtKeychain over the
// Secret Service): one entry per settings group, service = application name, key = group name.
// Calls block on a local event loop until the store answers. The insecure fallback (passwords in
// the settings file) stays off. GUI thread only.
class CredentialStore
{
public:
    // The saved password of the group; empty when there is none or the store cannot be read.
    static QString readPassword(const QString &group);
    // Saves the password; an empty password removes the entry. Whether the store took it.
    static bool writePassword(const QString &group, const QString &password);
    // Removes the group's entry; true also when there was none.
    static bool clearPassword(const QString &group);

private:
    static QString serviceName();
};
