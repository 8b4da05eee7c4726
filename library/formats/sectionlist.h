#pragma once

#include "quelvar4global.h"
#include "recorditem.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class EventCondGroup;
class FileSection;
class FileSection_Records;
class LogFormat;

// The ordered sections of a format, edited by table name before the format
// takes them, so a constructor reads like its description: "the crane list
// with basic_info as FileSection_BasicInfo, no blocks". Owns the sections it
// holds; a replaced or removed section is deleted. Built on the thread that
// builds the registry; never shared.
class QUELVAR4_EXPORT SectionList
{
public:
    SectionList();
    SectionList(SectionList &&other) noexcept;
    SectionList &operator=(SectionList &&other) noexcept;
    ~SectionList();

    // The typical crane list: format, basic_info (the given section), max_val,
    // kran_optime, cycles, blocks, tpchr, tp and field_desc over `records`.
    // Each section copies the record list; the caller keeps it.
    static SectionList Crane(FileSection *basicInfo, QList<RecordItem> *records);

    // The time series under their fixed titles, sharing `group` when given.
    static FileSection_Records *Tpchr(QList<RecordItem> *records, EventCondGroup *group = nullptr);
    static FileSection_Records *Tp(QList<RecordItem> *records, EventCondGroup *group = nullptr);

    // Edits by table name. A name that is not in the list is a fault of the
    // format's definition: it asserts in debug builds and changes nothing.
    SectionList &replace(const QString &table, FileSection *section);
    SectionList &remove(const QString &table);
    SectionList &insertAfter(const QString &table, FileSection *section);
    SectionList &append(FileSection *section);
    // The section converts as before but gets no tab.
    SectionList &hide(const QString &table);

    // The section of that table, or null.
    FileSection *section(const QString &table) const;
    QStringList tables() const;

    // Sets the format's version pair and hands it the sections in list order.
    void install(LogFormat *format, unsigned int major, unsigned int minor);

private:
    int indexOf(const QString &table) const;

    std::vector<std::unique_ptr<FileSection>> list;
};
