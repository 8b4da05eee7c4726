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

    // File name (without extension) for a freshly converted log, from the stored basic information:
    // model, serial number and reading time, made safe by SafeFileName. At most NewFileNameBytes
    // bytes in UTF-8: overlong device texts are cut, the time is kept.
    QString GetNewFileName();
    // Room for "_old" and ".tmv4" within the 255 bytes that file systems allow for one name.
    static const int NewFileNameBytes = 246;
    // The name with every non-printable character, each of \ / ? * : < > " | and each '.' or '-'
    // it starts with replaced by '_'; an empty name becomes "_". A name made of device texts thus
    // never acts as a path, hides, reads as a command-line option or is refused by a file system.
    static QString SafeFileName(QString name);

    unsigned int major;
    unsigned int minor;
    QList<FileSection *> sections;
};
