#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QList>
#include <QString>
#include <QStringList>

// One registered log format version: its version pair and its sections in
// processing order. Format classes derive from it and fill both in their
// constructors; the sections are never deleted.
class QUELVAR4_EXPORT LogFormat
{
public:
    LogFormat();
    virtual ~LogFormat();

    // First section whose table equals the text (case-sensitive), or null.
    static FileSection *FindSection(const QList<FileSection *> &sections, const QString &table);
    FileSection *FindSection(const QString &table) const;
    // First section whose type holds every bit of the mask, or null.
    static FileSection *FindSection(const QList<FileSection *> &sections, FileSection::SectionType mask);

    QStringList GetSectionsNames() const;
    QStringList GetSectionsDescs() const;

    // File name (without extension) for a freshly converted log, from the stored basic information.
    QString GetNewFileName();
    // The name with every non-printable character and each of \ / ? * : < > " | replaced by '_',
    // so a name made of device texts never acts as a path or is refused by a file system.
    static QString SafeFileName(QString name);

    unsigned int major;
    unsigned int minor;
    QList<FileSection *> sections;
};
