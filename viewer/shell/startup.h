#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

// The steps of the program's start-up that main() runs in order: translators, the application's
// identity, and the update feed address from the settings. GUI thread, before any window exists.
class Startup
{
public:
    static const char *const OrganisationName;
    // Configured for this build; the settings and the update checker need a non-empty one.
    static const char *const OrganisationDomain;
    // The feed asked when the settings name none: a feed on this machine.
    static const char *const DefaultFeedUrl;

    // Loads prefix + the locale's name from ":/tr" and installs it into the application.
    static void installTranslation(const QByteArray &prefix);
    // The program's catalogues ("tessaron4_", "quelvar_") from ":/tr", then Qt's own ("qt_", its
    // dialogs' and buttons' texts) from the folder where the system keeps Qt's translations.
    static void installTranslations();
    // Organisation domain and name, application name and version.
    static void setApplicationIdentity();
    // "Update/FeedURL" from the settings, or the default.
    static QString feedUrl();

    // Removes what a viewer that crashed or was killed left: its own temporary folders
    // ("tessaron_temp_"), the library's folders of its conversions ("quelvar_temp_") and the
    // partial files their notes name (TempDirectory::notePartialFiles). Never anything a running process
    // holds. Returns the paths removed.
    static QStringList removeAbandonedFiles();

private:
    // A catalogue missing in the folder is logged with the folder's entries of those name filters.
    static void install(const QByteArray &prefix, const QString &folder, const QStringList &listed);
};
