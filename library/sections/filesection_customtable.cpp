/*
 * Turns one payload into many rows of a table and then shows or prints that table. Process asks
 * the derived GetRowValues for row 0, 1 and so on until a row has the wrong number of texts, then
 * inserts every row it gathered in one call. The report selects the Shown fields and passes them
 * through WriteReportRows, while the model and GetQuery read the same table.
 */
#include "filesection_customtable.h"

#include "customtablemodel.h"
#include "dbquery.h"
#include "htmlbuilder.h"

FileSection_CustomTable::FileSection_CustomTable(bool show) : FileSection(show)
{
    type = SectionType(WholeSection | CustomTableView | LongTermCentre);
}

FileSection_CustomTable::FileSection_CustomTable(QString table, QString description, QList<RecordItem> *items,
                                                 bool show)
    : FileSection_CustomTable(show)
{
    this->table = table;
    this->description = description;
    if (items)
        this->items = *items;
}

bool FileSection_CustomTable::Process(const QByteArray &data)
{
    const QStringList columns = GetItemsNames();
    // The table is created only when it is missing, and an existing table keeps its columns.
    if (!DbQuery::TableExist(table) && !DbQuery::AddTable(table, columns))
        return false;

    QList<QStringList> rows;
    for (int row = 0;; ++row) {
        QStringList values = GetRowValues(data, row);
        // Only the size of the list stops the loop. If row 0 already comes back with a different
        // number of texts than there are columns, no row is gathered.
        if (values.size() != columns.size())
            break;
        rows.append(std::move(values));
    }
    return DbQuery::InsertRows(table, columns, rows);
}

QSqlQuery FileSection_CustomTable::GetQuery(QString table)
{
    QStringList hidden;
    for (const RecordItem &item : qAsConst(items)) {
        // Here any visibility other than Shown counts as hidden.
        if (item.visibility != RecordItem::Shown)
            hidden << item.name;
    }
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT %1 FROM %2").arg(hidden.join(QStringLiteral(", ")), table));
    return query;
}

QSqlQueryModel *FileSection_CustomTable::GetModel()
{
    return new CustomTableModel(table, &items, nullptr);
}

QStringList FileSection_CustomTable::GetReport(ReportParams params)
{
    return GatheredReport(params);
}

bool FileSection_CustomTable::WriteReport(ReportParams params,
                                          const std::function<bool(const QStringList &lines)> &piece)
{
    Q_UNUSED(params)
    HtmlBuilder html;
    html.AddHeader(description, 2);
    html.StartTable(QString(), false, HtmlBuilder::AlignCenter, 2, 0);

    QList<RecordItem> columns;
    QStringList names;
    QStringList header;
    for (const RecordItem &item : qAsConst(items)) {
        if (item.visibility != RecordItem::Shown)
            continue;
        columns << item;
        names << item.name;
        header << item.caption;
    }
    // The captions are gathered in the same order as the names, so header column i matches data
    // column i.
    html.AddLineToTable(HtmlBuilder::AlignCenter, header, 0, 0);

    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), table));
    if (!WriteReportRows(html, query, columns, piece))
        return false;

    html.EndTable();
    return piece(html.lines);
}
