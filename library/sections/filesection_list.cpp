/*
 * Keeps one fixed-size parameter record as a two-column table, one (param, value) row per field.
 * Define sets the container name, the table name, the title and the payload size that Process
 * later checks. FillTableParamValue decodes the payload into texts and binds one row per field.
 * CopyTableParamValue moves chosen rows between such tables, and GetReport formats each stored
 * value according to its field type.
 */
#include "filesection_list.h"

#include "dbquery.h"
#include "htmlbuilder.h"
#include "listmodel.h"
#include "storedvalue.h"

#include <QSqlQuery>

namespace {
const QStringList &paramColumns()
{
    // This column list is built on first use and shared by every parameter table that is created,
    // filled or copied into.
    static const QStringList columns{QStringLiteral("param"), QStringLiteral("value")};
    return columns;
}
} // namespace

FileSection_List::FileSection_List(bool show) : FileSection(show)
{
    type = SectionType(WholeSection | ParamListView);
}

FileSection_List::FileSection_List(QString table, QString description, QList<RecordItem> *items, bool show)
    : FileSection_List(show)
{
    this->table = table;
    this->description = description;
    if (items)
        this->items = *items;
}

bool FileSection_List::Process(const QByteArray &data)
{
    // A section that never stated a size (payloadSize 0) stores nothing, whatever data arrives.
    return payloadSize != 0 && FillTableParamValue(data, payloadSize);
}

void FileSection_List::Define(const QString &name, const QString &description, SectionType bits,
                              unsigned int payloadSize)
{
    fileName = name;
    table = name;
    this->description = description;
    type = SectionType(type | bits);
    SetPayloadSize(payloadSize);
}

void FileSection_List::SetPayloadSize(unsigned int payloadSize)
{
    this->payloadSize = payloadSize;
    // The fields of a list section may read anywhere in the payload, so their reach equals the
    // payload size, for example 16 for max_val.
    reach = int(payloadSize);
}

bool FileSection_List::FillTableParamValue(const QByteArray &data, unsigned int size)
{
    // A payload of 11 or 13 bytes against a stated 12 is refused before the table is touched.
    if (quint64(data.size()) != quint64(size))
        return false;

    // Decoded from a private zero-padded copy, so no decoder reads past the payload.
    const QStringList values = GetRecordValues(data);

    bool result = DbQuery::AddTable(table, paramColumns());
    QSqlQuery insert = DbQuery::RowPrepare(table, paramColumns());
    for (int i = 0; i < items.size(); ++i)
        result = DbQuery::RowBindValues({items.at(i).name, values.value(i)}, insert) && result;
    return result;
}

bool FileSection_List::CopyTableParamValue(QString from, QString to, QStringList params)
{
    if (!DbQuery::TableExist(from))
        return false;
    if (!DbQuery::TableExist(to))
        DbQuery::AddTable(to, paramColumns());

    QString sql = QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(to, from);
    if (!params.isEmpty()) {
        sql += QStringLiteral(" WHERE ");
        for (const QString &name : qAsConst(params))
            sql += QStringLiteral("param = \"%1\" OR ").arg(name);
        // This drops the trailing " OR ". For example, params {A, B} give WHERE param = "A" OR
        // param = "B".
        sql.chop(4);
    }
    return DbQuery::Exec(sql);
}

QStringList FileSection_List::GetReport(ReportParams params)
{
    Q_UNUSED(params)
    HtmlBuilder html;
    html.AddHeader(description, 2);
    for (const RecordItem &item : qAsConst(items)) {
        // Only Hidden fields are left out, and any other visibility is printed.
        if (item.visibility == RecordItem::Hidden)
            continue;
        const QVariant stored = DbQuery::GetParamValue(table, item.name);
        // A number as every view reads it, through a 32-bit float; a text trimmed.
        const bool number = item.type == RecordItem::Number || item.type == RecordItem::Integer;
        const QString text = number ? StoredValue::Text(stored, item.type, int(item.precision), nullptr, true)
                                    : StoredValue::AsStored(stored, item.type).trimmed();
        // Stored values come from the log: never let them become markup.
        html.AddParamPair(60, item.caption, text.toHtmlEscaped(), 4);
    }
    return html.Release();
}

QSqlQueryModel *FileSection_List::GetModel()
{
    return new ListModel(table, &items, nullptr);
}
