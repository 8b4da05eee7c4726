/*
 * Finds a format's sections by table name or by type bits, lists their table names and
 * descriptions in section order, and turns free text into a name a file system takes.
 */
#include "logformat.h"

LogFormat::LogFormat() : major(0), minor(0) {}

LogFormat::~LogFormat() = default;

FileSection *LogFormat::FindSection(const QList<FileSection *> &sections, const QString &table)
{
    for (FileSection *section : sections) {
        if (section->table == table)
            return section;
    }
    return nullptr;
}

FileSection *LogFormat::FindSection(const QString &table) const
{
    return FindSection(sections, table);
}

FileSection *LogFormat::FindSection(const QList<FileSection *> &sections, FileSection::SectionType mask)
{
    for (FileSection *section : sections) {
        // A mask of zero is held by every type, so it returns the first section, or null for an
        // empty list.
        if ((section->type & mask) == mask)
            return section;
    }
    return nullptr;
}

QStringList LogFormat::GetSectionsNames() const
{
    QStringList names;
    for (const FileSection *section : sections)
        names.append(section->table);
    return names;
}

QStringList LogFormat::GetSectionsDescs() const
{
    QStringList descs;
    for (const FileSection *section : sections)
        descs.append(section->description);
    return descs;
}

QString LogFormat::SafeFileName(QString name)
{
    static const QString forbidden = QStringLiteral("\\/?*:<>\"|");
    for (QChar &c : name) {
        if (!c.isPrint() || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    // Only the leading run of '.' and '-' is replaced: "-.a.b" becomes "__a.b", and the later dot
    // stays.
    for (QChar &c : name) {
        if (c != QLatin1Char('.') && c != QLatin1Char('-'))
            break;
        c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}
