/*
 * Presents the tables of the default SQL connection as a read-only XML tree, encoding each node's
 * place in the two numbers of its index and decoding them in every accessor. The constructor lists
 * the tables, appends three description tables and takes each table's column names from a run of
 * its select; selectText builds that select, with columnList and rangeCondition adding rounded
 * columns and a time frame. Rows come from one query per table, made on first use by tableQuery
 * and kept, which typedValue and the record sibling steps seek on. Naming, ordering and navigation
 * all decode the same index layout.
 */
#include "qsqlxmlnodemodel.h"

#include "dbquery.h"
#include "wallclock.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUrl>

#include <climits>

// Node index layout (t table number, r record number, c column number):
//   database          data 0  additional 0
//   table t           data t  additional 1
//   name attribute    data t  additional 4
//   record r of t     data r  additional t * 16 + 2
//   value c of r, t   data c  additional r * 4096 + t * 16 + 3
//   text of a value   data c  additional r * 4096 + t * 16 + 7
// Values and texts keep 8 bits for the table, so only the first 256 tables reach their values.

namespace {

// Value and text indexes keep the table number in 8 bits, so the values of a record of table 300
// would decode as table 44; the first-child step of a record stops at this bound.
const int MaxValueTables = 256;

// Names read from the database go into SQL only as quoted identifiers.
QString quoted(const QString &identifier)
{
    QString text = identifier;
    // Each double quote inside the name is doubled, so a"b becomes "a""b" once wrapped.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool isTimeSeriesName(const QString &table)
{
    // Built once on first call; these are the tables whose select adds date and time columns and
    // takes a time range.
    static const QStringList names = QStringLiteral("tp;tpchr;events_log").split(QLatin1Char(';'));
    return names.contains(table);
}

const QString DescriptionsSuffix = QStringLiteral("_record_descriptions");

quint64 tableOfRecord(const QXmlNodeModelIndex &node)
{
    // Record index: the table number sits above the 4 type bits, unmasked. Example: a record of
    // table 2 has additional 34, and 34 >> 4 is 2.
    return quint64(node.additionalData()) >> 4;
}

quint64 tableOfValue(const QXmlNodeModelIndex &node)
{
    // Value and text index: bits 4 to 11. Example: column 3 of record 5 of table 2 has additional
    // 5*4096 + 2*16 + 3 = 20515, and (20515 >> 4) & 0xFF is 2.
    return (quint64(node.additionalData()) >> 4) & 0xFF;
}

quint64 recordOfValue(const QXmlNodeModelIndex &node)
{
    // The record number sits from bit 12 up: 20515 >> 12 is 5.
    return quint64(node.additionalData()) >> 12;
}

} // namespace

QSqlXmlNodeModel::QSqlXmlNodeModel(const QXmlNamePool &namePool, const TimeRanges &timeRanges)
    : QSimpleXmlNodeModel(namePool), timeRanges(timeRanges)
{
    QXmlNamePool pool = QSimpleXmlNodeModel::namePool();
    // The order matches the NodeType values 0 to 7, so name() can look up a node's element name by
    // its type.
    const char *const names[] = {"database", "table", "record", "value", "name", "id", "datetime", "text"};
    for (const char *n : names)
        nodeNames << QXmlName(pool, QLatin1String(n));

    QStringList tableNames = QSqlDatabase::database().tables(QSql::Tables);
    // Appended after the tables the connection lists, so they take the last table numbers.
    tableNames << QStringLiteral("tp_record_descriptions") << QStringLiteral("tpchr_record_descriptions")
               << QStringLiteral("events_log_record_descriptions");
    for (const QString &tableName : qAsConst(tableNames)) {
        Table entry;
        entry.name = tableName;
        QSqlQuery query(QSqlDatabase::database());
        // Run with bindRange false, so a ranged time-series select gets LIMIT 0: only the result's
        // field names are read here, and they name the value elements.
        prepareAndRun(query, tableName, false);
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            entry.columns << QXmlName(pool, record.fieldName(i));
        tables << entry;
    }
}

QSqlXmlNodeModel::~QSqlXmlNodeModel()
{
    // Frees the queries tableQuery made and kept; tables never read still hold null.
    for (Table &table : tables)
        delete table.query;
}

QSqlXmlNodeModel::NodeType QSqlXmlNodeModel::typeOf(const QXmlNodeModelIndex &node)
{
    // The low 4 bits of the additional data: 20515 & 0xF is 3, a value node.
    return NodeType(node.additionalData() & 0xF);
}

bool QSqlXmlNodeModel::columnList(const QString &table, const QString &qualifier, QString *list,
                                  QString *error) const
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT name, type, digits FROM record_descriptions JOIN selected_columns "
                                 "ON record_descriptions.id = selected_columns.red_id "
                                 "WHERE visible=1 AND selected_columns.table_name=?"));
    query.addBindValue(table);
    // On failure the error text is written and the list is left as it was.
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        const QString column = quoted(query.value(0).toString());
        const int type = query.value(1).toInt();
        *list += QStringLiteral(", ");
        // Types 0 and 1 are rounded to their stored digits and keep the column's name: name Temp,
        // digits 2, no qualifier gives , round("Temp",2) as "Temp". Other types are listed
        // unchanged.
        if (type == 0 || type == 1)
            *list += QStringLiteral("round(%1%2,%3) as %2")
                         .arg(qualifier, column, QString::number(query.value(2).toInt()));
        else
            *list += column;
    }
    return true;
}

QString QSqlXmlNodeModel::selectText(const QString &table) const
{
    const bool ranged = timeRanges.contains(table);
    // Columns 0 to 2 are id, the record date and the record date again, which typedValue shows as
    // day and time; the list follows with its own leading comma.
    if (table == QLatin1String("tp") || table == QLatin1String("tpchr")) {
        QString list;
        QString error;
        // A failed column query gives empty select text.
        if (!columnList(table, QString(), &list, &error)) {
            qDebug("RED Query fault %s", qPrintable(error));
            return QString();
        }
        QString text =
            QStringLiteral("SELECT id, recorddate, recorddate %1 FROM %2").arg(list, quoted(table));
        if (ranged)
            text += QStringLiteral(" WHERE ") + rangeCondition(table, QStringLiteral("RecordDate"));
        return text;
    }
    if (table == QLatin1String("events_log")) {
        QString list;
        QString error;
        // The columns come from the tpchr row joined to each log entry by its new state id, so
        // they are qualified by tpchr.
        if (!columnList(table, QStringLiteral("tpchr."), &list, &error))
            return QString();
        QString text =
            QStringLiteral("SELECT events_log.id, tpchr.recorddate, tpchr.recorddate, events_log.text %1 "
                           "FROM tpchr JOIN events_log ON tpchr.id = events_log.new_state_id")
                .arg(list);
        // The range applies to the joined tpchr record date.
        if (ranged)
            text += QStringLiteral(" WHERE ") + rangeCondition(table, QStringLiteral("tpchr.RecordDate"));
        return text;
    }
    // The ? is bound in prepareAndRun to the table name without the suffix.
    if (table.endsWith(DescriptionsSuffix)) {
        return QStringLiteral("SELECT record_descriptions.* FROM record_descriptions JOIN selected_columns "
                              "ON record_descriptions.id = selected_columns.red_id "
                              "WHERE selected_columns.table_name=? AND record_descriptions.visible = 1");
    }
    // Any other table: all columns and rows, the name quoted.
    return QStringLiteral("SELECT * from %1").arg(quoted(table));
}

// The frame the time-frame view and the records report select, so a report over the same range
// holds the same records.
QString QSqlXmlNodeModel::rangeCondition(const QString &table, const QString &column) const
{
    // Callers ask only for tables held in timeRanges; for any other, value() would give two null
    // date-times.
    const QPair<QDateTime, QDateTime> range = timeRanges.value(table);
    return DbQuery::TimeFrameCondition(range.first, range.second, true, column);
}

bool QSqlXmlNodeModel::prepareAndRun(QSqlQuery &query, const QString &table, bool bindRange) const
{
    QString text = selectText(table);
    // Without the range (when only the column names are wanted) a ranged query has no rows.
    if (!bindRange && isTimeSeriesName(table) && timeRanges.contains(table) && !text.isEmpty())
        text += QStringLiteral(" LIMIT 0");
    // A false return leaves the reason in the query's lastError, which tableQuery logs.
    if (!query.prepare(text))
        return false;
    if (table.endsWith(DescriptionsSuffix))
        query.addBindValue(table.left(table.size() - DescriptionsSuffix.size()));
    return query.exec();
}

QString QSqlXmlNodeModel::tableName(quint64 table) const
{
    // Out of range gives an empty name and a debug line.
    if (table >= quint64(tables.size())) {
        qDebug("index %llu but table count is %d", static_cast<unsigned long long>(table), tables.size());
        return QString();
    }
    return tables.at(int(table)).name;
}

bool QSqlXmlNodeModel::isTimeSeries(quint64 table) const
{
    // Decided by name, so the description tables, whose names only begin like these, are not time
    // series.
    return table < quint64(tables.size()) && isTimeSeriesName(tables.at(int(table)).name);
}

QSqlQuery *QSqlXmlNodeModel::tableQuery(quint64 table) const
{
    if (table >= quint64(tables.size())) {
        qDebug("index %llu but table count is %d", static_cast<unsigned long long>(table), tables.size());
        return nullptr;
    }
    Table &entry = tables[int(table)];
    // First use: the query is made, run with its range and kept, so later calls reuse it and move
    // its row by seek. A failed run is logged and still kept; the active check below then gives
    // null now and on every later call.
    if (!entry.query) {
        entry.query = new QSqlQuery(QSqlDatabase::database());
        if (!prepareAndRun(*entry.query, entry.name, true))
            qDebug("Query execution %s fault %s", qPrintable(entry.query->lastQuery()),
                   qPrintable(entry.query->lastError().text()));
        // first() only tests for rows; the seek after puts the position back before the first row.
        if (!entry.query->first())
            qDebug("Query %s empty", qPrintable(entry.query->lastQuery()));
        entry.query->seek(QSql::BeforeFirstRow);
    }
    if (!entry.query->isActive()) {
        qDebug("Query for %s inactive?", qPrintable(entry.name));
        return nullptr;
    }
    return entry.query;
}

QSqlQuery QSqlXmlNodeModel::queryByName(const QString &table) const
{
    // A fresh query on each call, not the kept one; a name not among the tables gives a
    // default-constructed query.
    for (const Table &entry : tables) {
        if (entry.name == table) {
            QSqlQuery query(QSqlDatabase::database());
            prepareAndRun(query, table, true);
            return query;
        }
    }
    return QSqlQuery();
}

int QSqlXmlNodeModel::columnCount(quint64 table) const
{
    QSqlQuery *query = tableQuery(table);
    // -1 with no query, so the value sibling steps, which compare against it, find no sibling.
    return query ? query->record().count() : -1;
}

QUrl QSqlXmlNodeModel::documentUri(const QXmlNodeModelIndex &) const
{
    qDebug("%s call", "virtual QUrl QSqlXmlNodeModel::documentUri(const QXmlNodeModelIndex&) const");
    return QUrl(QStringLiteral("sql:///"));
}

QXmlNodeModelIndex::NodeKind QSqlXmlNodeModel::kind(const QXmlNodeModelIndex &node) const
{
    // Types 4 to 6, and any other low nibble, are attributes.
    switch (typeOf(node)) {
    case DatabaseNode:
    case TableNode:
    case RecordNode:
    case ValueNode:
        return QXmlNodeModelIndex::Element;
    case TextNode:
        return QXmlNodeModelIndex::Text;
    default:
        return QXmlNodeModelIndex::Attribute;
    }
}

QXmlNodeModelIndex::DocumentOrder QSqlXmlNodeModel::compareOrder(const QXmlNodeModelIndex &first,
                                                                 const QXmlNodeModelIndex &second) const
{
    // Each node's place as the path of positions from the root: an ancestor precedes its
    // descendants, the name attribute precedes the records. Different nodes never compare equal.
    auto path = [](const QXmlNodeModelIndex &node) {
        QVector<qint64> p;
        const qint64 data = node.data();
        switch (typeOf(node)) {
        case DatabaseNode:
            break;
        case TableNode:
            p << data;
            break;
        case NameAttributeNode:
            p << data << -1;
            break;
        case RecordNode:
            p << qint64(tableOfRecord(node)) << data;
            break;
        case ValueNode:
            p << qint64(tableOfValue(node)) << qint64(recordOfValue(node)) << data;
            break;
        case TextNode:
            p << qint64(tableOfValue(node)) << qint64(recordOfValue(node)) << data << 0;
            break;
        default:
            // Id, datetime and any other types sort after every other node, by LLONG_MAX.
            p << LLONG_MAX << data << node.additionalData();
            break;
        }
        return p;
    };
    const QVector<qint64> a = path(first);
    const QVector<qint64> b = path(second);
    // Example: the name attribute of table 2 has path [2, -1] and record 0 of that table [2, 0],
    // so the attribute precedes; a value [2, 5, 3] is a prefix of its text [2, 5, 3, 0], so the
    // shorter path, the parent, precedes.
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) < b.at(i) ? QXmlNodeModelIndex::Precedes : QXmlNodeModelIndex::Follows;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? QXmlNodeModelIndex::Precedes : QXmlNodeModelIndex::Follows;
    // Reached only when the paths are equal; data and then additional still separate nodes of
    // other types.
    if (first.data() != second.data())
        return first.data() < second.data() ? QXmlNodeModelIndex::Precedes : QXmlNodeModelIndex::Follows;
    if (first.additionalData() != second.additionalData())
        return first.additionalData() < second.additionalData() ? QXmlNodeModelIndex::Precedes
                                                                : QXmlNodeModelIndex::Follows;
    return QXmlNodeModelIndex::Is;
}

QXmlNodeModelIndex QSqlXmlNodeModel::root(const QXmlNodeModelIndex &) const
{
    // The argument is ignored: every node has the one database root.
    return createIndex(qint64(0), qint64(DatabaseNode));
}

QXmlName QSqlXmlNodeModel::name(const QXmlNodeModelIndex &node) const
{
    const NodeType type = typeOf(node);
    if (type == ValueNode) {
        const quint64 table = tableOfValue(node);
        if (table < quint64(tables.size())) {
            const QVector<QXmlName> &columns = tables.at(int(table)).columns;
            // A column number out of range falls through to the generic name.
            if (node.data() >= 0 && node.data() < columns.size())
                return columns.at(int(node.data()));
        }
    }
    // Types 0 to 7 index nodeNames directly; a type of 8 to 15 gets the name "name".
    return nodeNames.value(int(type), nodeNames.at(NameAttributeNode));
}

QString QSqlXmlNodeModel::stringValue(const QXmlNodeModelIndex &node) const
{
    return typedValue(node).toString();
}

QVariant QSqlXmlNodeModel::typedValue(const QXmlNodeModelIndex &node) const
{
    const NodeType type = typeOf(node);
    // The name attribute's data is the table number, its value the table's name.
    if (type == NameAttributeNode)
        return tableName(quint64(node.data()));
    if (type != ValueNode && type != TextNode)
        return QVariant();

    const quint64 table = tableOfValue(node);
    const quint64 record = recordOfValue(node);
    const qint64 column = node.data();
    // The kept query is moved to the record, so each value read changes the position it shares
    // with the sibling steps.
    QSqlQuery *query = tableQuery(table);
    // seek takes an int, hence the bound on the record number.
    if (!query || record > quint64(INT_MAX) || !query->seek(int(record)))
        return QVariant();
    if (column < 0 || column >= query->record().count())
        return QVariant();
    const QVariant value = query->value(int(column));
    // Columns 1 and 2 of tp, tpchr and events_log both hold the record date; one is shown as the
    // day, the other as HH:mm:ss.
    if (isTimeSeries(table)) {
        if (column == 1)
            return WallClock::shownDay(value.toString());
        if (column == 2)
            return WallClock::fromText(value.toString()).toString(QStringLiteral("HH:mm:ss"));
        return value;
    }
    // In other tables any value WallClock reads as a date-time is reformatted as dd MMM yyyy
    // HH:mm:ss; the rest pass unchanged.
    const QDateTime stamp = WallClock::fromText(value.toString());
    if (!stamp.isNull())
        return stamp.toString(QStringLiteral("dd MMM yyyy HH:mm:ss"));
    return value;
}

QXmlNodeModelIndex QSqlXmlNodeModel::nextFromSimpleAxis(SimpleAxis axis,
                                                        const QXmlNodeModelIndex &origin) const
{
    const qint64 data = origin.data();
    const qint64 additional = origin.additionalData();
    switch (typeOf(origin)) {
    case DatabaseNode:
        // The first table only when there is one; the database has no parent or siblings here.
        if (axis == FirstChild && !tables.isEmpty())
            return createIndex(qint64(0), qint64(TableNode));
        break;
    case TableNode:
        switch (axis) {
        case Parent:
            return root(origin);
        case FirstChild:
            // Record 0 of table t has additional t*16 + 2, e.g. 34 for table 2.
            return createIndex(qint64(0), data * 16 + RecordNode);
        case PreviousSibling:
            if (data >= 1)
                return createIndex(data - 1, qint64(TableNode));
            break;
        case NextSibling:
            if (data + 1 < tables.size())
                return createIndex(data + 1, qint64(TableNode));
            break;
        }
        break;
    case RecordNode: {
        const qint64 table = qint64(tableOfRecord(origin));
        switch (axis) {
        case Parent:
            return createIndex(table, qint64(TableNode));
        case FirstChild:
            // Beyond 255 tables or an int-sized record number the record has no children. Record 5
            // of table 2 gives column 0 at additional 20515.
            if (table < MaxValueTables && data <= INT_MAX)
                return createIndex(qint64(0), data * 4096 + table * 16 + ValueNode);
            break;
        case PreviousSibling:
            // A sibling record exists only when the table's query can seek to its row; it keeps
            // the same additional data.
            if (data >= 1 && data - 1 <= INT_MAX) {
                QSqlQuery *query = tableQuery(quint64(table));
                if (query && query->seek(int(data - 1)))
                    return createIndex(data - 1, additional);
            }
            break;
        case NextSibling:
            if (data + 1 <= INT_MAX) {
                QSqlQuery *query = tableQuery(quint64(table));
                if (query && query->seek(int(data + 1)))
                    return createIndex(data + 1, additional);
            }
            break;
        }
        break;
    }
    case ValueNode: {
        switch (axis) {
        case Parent:
            // Back from value to record: record 5 of table 2 gives data 5 and additional 34.
            return createIndex(qint64(recordOfValue(origin)), qint64(tableOfValue(origin)) * 16 + RecordNode);
        case FirstChild:
            // Swaps the low nibble from 3 to 7: 20515 becomes 20519, the text of the same column.
            return createIndex(data, additional - ValueNode + TextNode);
        case PreviousSibling:
            // Bounded by the table's column count; -1 from a missing query leaves no siblings.
            if (data >= 1 && data - 1 < columnCount(tableOfValue(origin)))
                return createIndex(data - 1, additional);
            break;
        case NextSibling:
            if (data + 1 < columnCount(tableOfValue(origin)))
                return createIndex(data + 1, additional);
            break;
        }
        break;
    }
    case TextNode:
        if (axis == Parent)
            return createIndex(data, additional - TextNode + ValueNode);
        break;
    default:
        break;
    }
    return QXmlNodeModelIndex();
}

QVector<QXmlNodeModelIndex> QSqlXmlNodeModel::attributes(const QXmlNodeModelIndex &element) const
{
    QVector<QXmlNodeModelIndex> list;
    // Only tables carry an attribute, their name, with the table number as data.
    if (typeOf(element) == TableNode)
        list << createIndex(element.data(), qint64(NameAttributeNode));
    return list;
}
