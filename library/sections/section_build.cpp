/*
 * Gathers fields from other sections into one list, keeping items and tables index-aligned.
 * GetQuery reads the values back in a single UNION ALL query over the source tables. Process
 * writes nothing, so the values are whatever the source sections committed. GetReport runs that
 * query and pairs each returned param with its gathered caption, while GetModel hands both lists
 * to ListModelBuild by pointer.
 */
#include "section_build.h"

#include "htmlbuilder.h"
#include "listmodelbuild.h"

Section_Build::Section_Build(bool show) : FileSection(show)
{
    table = QStringLiteral("build");
    type = BuildSection;
}

void Section_Build::AppendRecords(FileSection *section)
{
    if (!section)
        return;
    // Each append pushes to items and tables together. If the two fell out of step, GetQuery would
    // read a field from another section's table.
    for (const RecordItem &item : qAsConst(section->items)) {
        items << item;
        tables << section->table;
    }
}

void Section_Build::AppendRecords(FileSection *section, QStringList names)
{
    if (!section)
        return;
    // The outer loop over names sets the order. A name matching several fields adds each of them,
    // and an unknown name adds nothing.
    for (const QString &name : qAsConst(names)) {
        for (const RecordItem &item : qAsConst(section->items)) {
            if (item.name == name) {
                items << item;
                tables << section->table;
            }
        }
    }
}

void Section_Build::AppendRecords(FileSection *section, int first, int last)
{
    if (!section)
        return;
    const int count = section->items.size();
    // For example, with 5 fields, first 2 and last 4 add three fields. A last of 5 rejects the
    // whole range, and nothing is clipped.
    if (first < 0 || last < 0 || first >= count || last >= count || first > last)
        return;
    for (int i = first; i <= last; ++i) {
        items << section->items.at(i);
        tables << section->table;
    }
}

bool Section_Build::Process(const QByteArray &data)
{
    Q_UNUSED(data)
    return true;
}

QSqlQuery Section_Build::GetQuery()
{
    QStringList parts;
    for (int i = 0; i < items.size(); ++i) {
        parts << QStringLiteral("SELECT param, value FROM %1 WHERE param = \"%2\"")
                     .arg(tables.value(i), items.at(i).name);
    }
    QSqlQuery query;
    // With no gathered fields, the joined text is empty and exec does not run a statement, so the
    // report keeps only its header.
    query.exec(parts.join(QStringLiteral(" union all ")));
    return query;
}

QSqlQueryModel *Section_Build::GetModel()
{
    return new ListModelBuild(&items, &tables, nullptr);
}

QStringList Section_Build::GetReport(ReportParams params)
{
    Q_UNUSED(params)
    HtmlBuilder html;
    html.AddHeader(description, 2);
    QSqlQuery query = GetQuery();
    for (bool valid = query.first(); valid; valid = query.next()) {
        const int index = FindItemIndex(items, query.value(0).toString());
        // Rows whose param matches no gathered field name are skipped.
        if (index < 0)
            continue;
        // The stored value comes from the log: never let it become markup.
        html.AddParamPair(60, items.at(index).caption, query.value(1).toString().toHtmlEscaped(), 4);
    }
    return html.Release();
}
