/*
 * Maps integer ids to QSettings keys with default values, all over one INI file. An id is group
 * plus field, and only the ids inserted in the constructor resolve.
 */
#include "inisettingstable.h"

#include <QSettings>

IniSettingsTable::IniSettingsTable()
    : m_settings(new QSettings(QStringLiteral("tessa_settings.ini"), QSettings::IniFormat))
{
    // The only entry is id 100, so any group and field summing to 100 reads Main/TestField, with
    // default 10.
    m_entries.insert(100, Entry{QStringLiteral("Main/TestField"), QVariant(10)});
}

IniSettingsTable::~IniSettingsTable()
{
    delete m_settings;
}

QVariant IniSettingsTable::value(int group, int field) const
{
    const auto it = m_entries.constFind(group + field);
    if (it == m_entries.constEnd())
        return QVariant();
    // An id with no stored value gives the entry's default, which setDefault() may have changed.
    return m_settings->value(it->key, it->defaultValue);
}

bool IniSettingsTable::setValue(int group, int field, const QVariant &value)
{
    const auto it = m_entries.constFind(group + field);
    if (it == m_entries.constEnd() || !value.isValid())
        return false;
    m_settings->setValue(it->key, value);
    // Synced at once, so each accepted write reaches the file before the method returns.
    m_settings->sync();
    return true;
}

bool IniSettingsTable::setDefault(int group, int field, const QVariant &value)
{
    auto it = m_entries.find(group + field);
    if (it == m_entries.end() || !value.isValid())
        return false;
    it->defaultValue = value;
    return true;
}
