#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class QSettings;

// A typed table of settings over the INI file "tessa_settings.ini" in the current folder.
// Entries are addressed by group + field; only the ids of the table exist.
class IniSettingsTable
{
public:
    IniSettingsTable();
    ~IniSettingsTable();

    QVariant value(int group, int field) const;
    bool setValue(int group, int field, const QVariant &value);
    bool setDefault(int group, int field, const QVariant &value);

private:
    struct Entry
    {
        QString key;
        QVariant defaultValue;
    };

    QSettings *m_settings;
    QHash<int, Entry> m_entries;

    IniSettingsTable(const IniSettingsTable &) = delete;
    IniSettingsTable &operator=(const IniSettingsTable &) = delete;
};
