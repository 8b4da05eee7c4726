/*
 * Builds and edits an ordered list of owned sections before a format takes them. Crane, Tpchr and
 * Tp produce ready lists and sections. The editors find their target through indexOf by table name
 * and return the list, so calls chain. install then moves every section into the format.
 */
#include "sectionlist.h"

#include "buildsection_fielddesc.h"
#include "filesection_bboxformat.h"
#include "filesection_blocks.h"
#include "filesection_craneoptime.h"
#include "filesection_cycles13.h"
#include "filesection_maxval.h"
#include "filesection_records.h"
#include "logformat.h"

#include <QStringList>

SectionList::SectionList() = default;
SectionList::SectionList(SectionList &&other) noexcept = default;
SectionList &SectionList::operator=(SectionList &&other) noexcept = default;
SectionList::~SectionList() = default;

// tpchr, tp and field_desc all receive the same records pointer, and the list takes ownership of
// basicInfo.
SectionList SectionList::Crane(FileSection *basicInfo, QList<RecordItem> *records)
{
    SectionList sections;
    sections.append(new FileSection_BBoxFormat(true))
        .append(basicInfo)
        .append(new FileSection_MaxVal(true))
        .append(new FileSection_CraneOptime(true))
        .append(new FileSection_Cycles13(true))
        .append(new FileSection_Blocks(true))
        .append(Tpchr(records))
        .append(Tp(records))
        .append(new BuildSection_FieldDesc(records, true));
    return sections;
}

FileSection_Records *SectionList::Tpchr(QList<RecordItem> *records, EventCondGroup *group)
{
    // The fixed Russian titles are never translated.
    return new FileSection_Records(QStringLiteral("tpchr"), QStringLiteral("Последние часы работы"), records,
                                   group, true);
}

FileSection_Records *SectionList::Tp(QList<RecordItem> *records, EventCondGroup *group)
{
    return new FileSection_Records(QStringLiteral("tp"), QStringLiteral("Таблица перегрузок"), records, group,
                                   true);
}

int SectionList::indexOf(const QString &table) const
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->table == table)
            return int(i);
    }
    // Reached only when no section matches. In release builds the assert does nothing, and -1
    // turns each editor into a no-op. With duplicate names the first match wins.
    Q_ASSERT_X(false, "SectionList", qPrintable(QStringLiteral("no section %1").arg(table)));
    return -1;
}

SectionList &SectionList::replace(const QString &table, FileSection *section)
{
    // reset deletes the old section. On an unknown name the new one is deleted instead, so the
    // list always disposes of what it is given.
    const int i = indexOf(table);
    if (i >= 0)
        list[std::size_t(i)].reset(section);
    else
        delete section;
    return *this;
}

SectionList &SectionList::remove(const QString &table)
{
    const int i = indexOf(table);
    if (i >= 0)
        list.erase(list.begin() + i);
    return *this;
}

SectionList &SectionList::insertAfter(const QString &table, FileSection *section)
{
    // Example: in the crane list basic_info sits at index 1, so a section inserted after it lands
    // at index 2, ahead of max_val.
    const int i = indexOf(table);
    if (i >= 0)
        list.emplace(list.begin() + i + 1, section);
    else
        delete section;
    return *this;
}

SectionList &SectionList::append(FileSection *section)
{
    list.emplace_back(section);
    return *this;
}

SectionList &SectionList::hide(const QString &table)
{
    const int i = indexOf(table);
    if (i >= 0)
        list[std::size_t(i)]->show = false;
    return *this;
}

FileSection *SectionList::section(const QString &table) const
{
    // Unlike indexOf it does not assert, so it can look up a table that may be absent.
    for (const auto &s : list) {
        if (s->table == table)
            return s.get();
    }
    return nullptr;
}

QStringList SectionList::tables() const
{
    QStringList names;
    for (const auto &s : list)
        names << s->table;
    return names;
}

void SectionList::install(LogFormat *format, unsigned int major, unsigned int minor)
{
    format->major = major;
    format->minor = minor;
    // release hands raw pointers over without deleting them. clear then drops the emptied slots,
    // so a second install moves nothing.
    for (auto &s : list)
        format->sections << s.release();
    list.clear();
}
