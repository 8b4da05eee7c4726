/*
 * Serves a time-series table to Qt views. Each query rebuild reads, once, the sorted ids of every
 * row in the time frame and filters. Values are then fetched on demand in 256-row pages by id
 * range, and up to 32 pages are kept. Columns map to fields through a snapshot of the shown fields
 * taken at rebuild, so data, headers and sections agree with the query's columns even when the
 * shared field list changes later. The model's own statements get filter values as bound
 * parameters from PrepareBound, and queries set by derived models skip paging through queryChange.
 */
#include "tablemodel.h"

#include "dbquery.h"

#include "htmlbuilder.h"
#include "storedvalue.h"
#include "wallclock.h"

#include <QBrush>
#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Captions of 16 characters or more are broken at blanks into lines of the
// longest word's width, at least 16.
QString wrapCaption(const QString &caption)
{
    // Example: "Temperature of the inlet" (24 characters) gives pieces of 12, 3, 4 and 5
    // characters and a width of 16. 12 + 3 fits, but adding 4 would make 19, so the result is
    // "Temperature " plus "of " on one line and "the inlet" on the next.
    const int minWidth = 16;
    if (caption.size() < minWidth)
        return caption;
    const QStringList words = caption.split(QLatin1Char(' '));
    QStringList pieces;
    int width = minWidth;
    for (int i = 0; i < words.size(); ++i) {
        QString piece = words.at(i);
        if (i + 1 < words.size())
            piece += QLatin1Char(' ');
        // A word longer than 16 widens every line, so it is never split.
        width = qMax(width, piece.size());
        pieces << piece;
    }
    QString out;
    int line = 0;
    for (const QString &piece : pieces) {
        if (line > 0 && line + piece.size() > width) {
            out += QLatin1Char('\n');
            line = 0;
        }
        out += piece;
        line += piece.size();
    }
    return out;
}

// Columns of a tool-tip table: the largest k whose cells all fit in 100 / k - 2 characters.
int tableColumns(const QStringList &texts)
{
    int columns = 1;
    // The limit shrinks as k grows, so the last k that fits is the largest. For example, three
    // 40-character texts fit two columns (limit 48) but not three (limit 31). An empty list gives
    // one column.
    for (int k = 1; k <= texts.size(); ++k) {
        const int limit = 100 / k - 2;
        bool fits = true;
        for (const QString &t : texts) {
            if (t.size() >= limit) {
                fits = false;
                break;
            }
        }
        if (fits)
            columns = k;
    }
    return columns;
}

void addTable(HtmlBuilder &html, const QString &title, const QStringList &cells, const QStringList &measured)
{
    // Widths are judged on the measured texts, which can differ from the cells: the bit table
    // measures unescaped text but shows escaped HTML. Cells fill rows left to right, a full row at
    // a time.
    const int columns = tableColumns(measured);
    html.AddCustom(title);
    html.StartTable(QString(), true, HtmlBuilder::AlignLeft, 5, 0);
    QStringList row;
    for (const QString &cell : cells) {
        row << cell;
        if (row.size() == columns) {
            html.AddLineToTable(HtmlBuilder::AlignLeft, row, 0, 0);
            row.clear();
        }
    }
    if (!row.isEmpty())
        html.AddLineToTable(HtmlBuilder::AlignLeft, row, columns, 0);
    html.EndTable();
}

// A value of a row as Qt's SQLite driver gives it.
QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        // A NULL becomes a null QString variant, not an invalid QVariant.
        return QVariant(QVariant::String);
    case SQLITE_BLOB: {
        // A blob of no byte is a blob still, never a NULL.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return bytes ? QByteArray(bytes, sqlite3_column_bytes(statement, column)) : QByteArray("");
    }
    default: {
        // text16 is called before bytes16 so that the byte count is that of the UTF-16 form;
        // halving it gives the QChar count.
        const auto *text = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
        return QString(text, sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
    }
    }
}

bool isNumeric(RecordItem::RecordType t)
{
    return t == RecordItem::Number || t == RecordItem::Integer;
}

} // namespace

TableModel::TableModel(const QString &table, QList<RecordItem> *items, QObject *parent)
    : QSqlQueryModel(parent), table(table), items(items)
{
}

// The list made here is owned through ownItems, which is initialised from items and so relies on
// items being declared before it. The other constructor leaves ownItems null, and the caller keeps
// its list.
TableModel::TableModel(QObject *parent)
    : QSqlQueryModel(parent), items(new QList<RecordItem>), ownItems(items)
{
}

TableModel::~TableModel()
{
    delete ownItems;
}

void TableModel::SetTimeFrame(const QDateTime &from, const QDateTime &to)
{
    this->from = from;
    this->to = to;
}

QPair<QDateTime, QDateTime> TableModel::GetTimeFrame()
{
    return qMakePair(from, to);
}

QPair<QDateTime, QDateTime> TableModel::GetFullTimeInterval()
{
    // The first and the last text that reads as a date, walked through the date index from each
    // end: only texts that begin with a digit can (numbers sort below every text, blobs above),
    // and a text such as '2024-02-30T10:00:00' among them is passed over, a few rows at a time.
    QDateTime bounds[2];
    for (int i = 0; i < 2; ++i) {
        const bool last = i == 1;
        QString passed;
        bool any = false;
        // Each pass reads up to rows texts, doubling from 16 to at most 4096, and stops at the
        // first text that parses. A pass that returns fewer rows than asked has exhausted the
        // range, which leaves that end invalid.
        for (int rows = 16; !bounds[i].isValid(); rows = qMin(rows * 2, 4096)) {
            // The range '0' to ':' keeps texts whose first character is a digit, since ':' is the
            // character after '9'.
            QString sql =
                QStringLiteral("SELECT RecordDate FROM %1 WHERE RecordDate >= '0' AND RecordDate < ':'")
                    .arg(table);
            // Later passes resume after the last text read. The strict comparison also skips texts
            // equal to it, which parse the same and so were already rejected.
            if (any)
                sql += last ? QStringLiteral(" AND RecordDate < ?") : QStringLiteral(" AND RecordDate > ?");
            sql += QStringLiteral(" ORDER BY RecordDate %1 LIMIT %2")
                       .arg(last ? QStringLiteral("DESC") : QStringLiteral("ASC"))
                       .arg(rows);
            QSqlQuery query;
            query.setForwardOnly(true);
            bool ran = query.prepare(sql);
            if (ran && any)
                query.addBindValue(passed);
            ran = ran && query.exec();
            if (!ran) {
                qDebug().noquote() << QStringLiteral("Error executing query: %1").arg(sql);
                const QDateTime now = WallClock::now();
                // A failing query on either end returns the current clock reading for both ends,
                // dropping an end already found.
                return qMakePair(now, now);
            }
            int read = 0;
            while (query.next() && !bounds[i].isValid()) {
                passed = query.value(0).toString();
                bounds[i] = WallClock::fromText(passed);
                ++read;
            }
            any = true;
            if (read < rows)
                break;
        }
    }
    return qMakePair(bounds[0], bounds[1]);
}

void TableModel::MapShownFields()
{
    shown.clear();
    if (items) {
        for (int i = 0; i < items->size(); ++i) {
            if (items->at(i).visibility == RecordItem::Shown)
                shown << i;
        }
    }
    mapped = true;
}

QVector<int> TableModel::ShownFields() const
{
    if (mapped)
        return shown;
    // No query yet: the list as it stands now.
    QVector<int> live;
    if (items) {
        for (int i = 0; i < items->size(); ++i) {
            if (items->at(i).visibility == RecordItem::Shown)
                live << i;
        }
    }
    return live;
}

const RecordItem *TableModel::ShownField(int column) const
{
    if (column < 1 || !items)
        return nullptr;
    if (!mapped) {
        const QVector<int> live = ShownFields();
        return column <= live.size() ? &items->at(live.at(column - 1)) : nullptr;
    }
    if (column > shown.size())
        return nullptr;
    const int pos = shown.at(column - 1);
    // The snapshot can outlive entries removed from the shared list, so a position past its end
    // gives null.
    return pos < items->size() ? &items->at(pos) : nullptr;
}

RecordItem TableModel::IdSection() const
{
    return RecordItem(RecordItem::Integer, QStringLiteral("Id"), tr("Id"), QString(), nullptr,
                      RecordItem::Shown);
}

RecordItem TableModel::EmptySection()
{
    return RecordItem(RecordItem::Unused, QString(), QString(), QString(), nullptr, RecordItem::Shown);
}

QString TableModel::ColumnList() const
{
    QStringList columns{QStringLiteral("id")};
    // Only the snapshot counts: with shown positions {0, 2} over fields a, b, c, the list is "id,
    // a, c".
    for (int pos : shown) {
        if (items && pos < items->size())
            columns << items->at(pos).name;
    }
    return columns.join(QLatin1String(", "));
}

int TableModel::VisibleColumnCount() const
{
    return 1 + ShownFields().size();
}

int TableModel::VisibleIndex(int column)
{
    if (column < 1)
        return -1;
    const QVector<int> fields = ShownFields();
    return column <= fields.size() ? fields.at(column - 1) : -1;
}

bool TableModel::IsFieldDrawable(int column) const
{
    if (column < 1 || column >= VisibleColumnCount())
        return false;
    return isNumeric(GetSection(column).type);
}

QStringList TableModel::GetStringValues(const QString &column)
{
    QStringList values;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table)))
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

RecordItem TableModel::GetSection(int column) const
{
    if (column == 0)
        return IdSection();
    if (const RecordItem *field = ShownField(column)) {
        RecordItem copy(*field);
        // The copy is always marked Shown, even when the field has been hidden in the shared list
        // since this query ran.
        copy.visibility = RecordItem::Shown;
        return copy;
    }
    return EmptySection();
}

QStringList TableModel::GetItemsDescs()
{
    QStringList captions;
    if (items) {
        for (const RecordItem &item : *items)
            captions << item.caption;
    }
    return captions;
}

QString TableModel::Condition(bool useDateIndex) const
{
    QString sql = DbQuery::TimeFrameCondition(from, to, useDateIndex);
    // Filter conditions are appended in list order, which matches the order in which
    // ConditionValues binds their placeholders.
    for (const RecordsFilter &filter : qAsConst(filters))
        sql += QLatin1String(" AND ") + filter.GetQuery();
    return sql;
}

QVariantList TableModel::ConditionValues() const
{
    QVariantList values;
    for (const RecordsFilter &filter : qAsConst(filters))
        values << filter.GetValues();
    return values;
}

sqlite3_stmt *TableModel::PrepareBound(const QString &sql) const
{
    sqlite3 *native = DbQuery::NativeHandle();
    sqlite3_stmt *statement = nullptr;
    // A length of -1 makes SQLite read up to the terminating NUL, which utf16() provides.
    // Finalizing a null statement is a no-op, so the failure path can always call it.
    if (!native || sqlite3_prepare16_v2(native, sql.utf16(), -1, &statement, nullptr) != SQLITE_OK) {
        if (native)
            qDebug().noquote() << QString::fromUtf8(sqlite3_errmsg(native));
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Numbers as numbers, everything else as its text.
    const QVariantList values = ConditionValues();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int bound;
        if (value.type() == QVariant::Double) {
            bound = sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else {
            const QString text = value.toString();
            // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text, because
            // the QString is destroyed at the end of each iteration. The length is given in bytes,
            // two per UTF-16 unit.
            bound = sqlite3_bind_text16(statement, i + 1, text.utf16(), text.size() * int(sizeof(ushort)),
                                        SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

bool TableModel::RebuildQuery()
{
    MapShownFields();
    // Cached pages belong to the old id list, so they are dropped before the list is reread.
    pages.clear();
    pageOrder.clear();
    ids.clear();
    // The ids of the frame come through the date index in date order; the rows keep id order.
    sqlite3_stmt *rows =
        PrepareBound(QStringLiteral("SELECT id FROM %1 WHERE %2").arg(table, Condition(true)));
    int result = SQLITE_ERROR;
    if (rows) {
        while ((result = sqlite3_step(rows)) == SQLITE_ROW)
            ids.append(sqlite3_column_int64(rows, 0));
        if (result != SQLITE_DONE)
            qDebug().noquote() << QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(rows)));
    }
    sqlite3_finalize(rows);
    // Anything but SQLITE_DONE, including a failed prepare where result stays SQLITE_ERROR, turns
    // paging off and empties the ids.
    paged = result == SQLITE_DONE;
    if (!paged)
        ids.clear();
    // The date index yields ids in date order, e.g. 7, 3, 9. Sorted to 3, 7, 9, they give row 0 to
    // id 3, which page and FindId depend on.
    std::sort(ids.begin(), ids.end());

    // The query gives QSqlQueryModel the columns; the rows come a page at a time, and none when
    // the frame could not be read.
    settingPagedQuery = paged;
    setQuery(QStringLiteral("SELECT %1 FROM %2 WHERE 0").arg(ColumnList(), table));
    settingPagedQuery = false;
    if (lastError().type() != QSqlError::NoError)
        qDebug().noquote() << lastError().text();
    return true;
}

QString TableModel::RowsQuery(const QStringList &columns, QVariantList *values) const
{
    if (!paged)
        return QString();
    // With no ids, the SELECT has no placeholders, so no values are handed out.
    if (values)
        *values = ids.isEmpty() ? QVariantList() : ConditionValues();
    if (ids.isEmpty())
        return QStringLiteral("SELECT %1 FROM %2 WHERE 0").arg(columns.join(QLatin1String(", ")), table);
    // The id range is a superset of the frame, so the condition is applied again. For example, ids
    // 3, 7, 9 give "id >= 3 AND id <= 9" plus the condition.
    return QStringLiteral("SELECT %1 FROM %2 WHERE id >= %3 AND id <= %4 AND %5 ORDER BY id")
        .arg(columns.join(QLatin1String(", ")), table)
        .arg(ids.first())
        .arg(ids.last())
        .arg(Condition(false));
}

bool TableModel::ReadRows(const QStringList &columns,
                          const std::function<bool(const QByteArray *texts)> &row) const
{
    if (!paged)
        return false;
    if (ids.isEmpty())
        return true;
    sqlite3_stmt *statement = PrepareBound(RowsQuery(columns));
    if (!statement)
        return false;
    // One set of texts, pointed at each row's values in turn.
    const int count = columns.size();
    QVector<QByteArray> texts(count);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i) {
            // A blob holds no text, whatever its bytes read as.
            const auto *text = sqlite3_column_type(statement, i) == SQLITE_BLOB
                                   ? nullptr
                                   : reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            // setRawData points at SQLite's buffer without copying. The next step or finalize
            // invalidates that buffer, so the texts live only during the callback. column_bytes is
            // read after column_text so that it counts the converted text.
            if (text)
                texts[i].setRawData(text, uint(sqlite3_column_bytes(statement, i)));
            else
                texts[i] = QByteArray();
        }
        if (!row(texts.constData())) {
            // A stop asked for by the callback counts as a full read, so the result is true.
            result = SQLITE_DONE;
            break;
        }
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

void TableModel::queryChange()
{
    // A query set by a derived model is served as it is.
    if (!settingPagedQuery) {
        // Any other query is served by QSqlQueryModel, so the id list and pages no longer describe
        // its rows.
        paged = false;
        ids.clear();
        pages.clear();
        pageOrder.clear();
    }
}

void TableModel::clear()
{
    paged = false;
    ids.clear();
    pages.clear();
    pageOrder.clear();
    QSqlQueryModel::clear();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    if (!paged)
        return QSqlQueryModel::rowCount(parent);
    // All rows are counted up front. The table is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : ids.size();
}

bool TableModel::canFetchMore(const QModelIndex &parent) const
{
    // Paged rows are never fetched incrementally, because every id is already counted.
    return paged ? false : QSqlQueryModel::canFetchMore(parent);
}

const QVector<QVariant> *TableModel::page(int number) const
{
    auto found = pages.constFind(number);
    if (found != pages.constEnd())
        return &found.value();
    // With 600 ids, page 2 starts at row 512 and holds 88 rows, so the SELECT spans ids.at(512) to
    // ids.at(599).
    const int first = number * PageRows;
    const int count = qMin(PageRows, ids.size() - first);
    const int columns = columnCount();
    QVector<QVariant> values(count * columns);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE id >= %3 AND id <= %4 AND %5 ORDER BY id")
                            .arg(ColumnList(), table)
                            .arg(ids.at(first))
                            .arg(ids.at(first + count - 1))
                            .arg(Condition(false));
    if (sqlite3_stmt *statement = PrepareBound(sql)) {
        // The rows are those of the ids; each is placed at its id's row.
        const int read = qMin(columns, sqlite3_column_count(statement));
        int row = 0;
        while (row < count && sqlite3_step(statement) == SQLITE_ROW) {
            const qint64 id = sqlite3_column_int64(statement, 0);
            // Both sides are in id order. Ids the query does not return, such as rows deleted
            // since, are stepped over and stay null. Returned ids that are not in the list are
            // skipped without advancing.
            while (row < count && ids.at(first + row) < id)
                ++row;
            if (row < count && ids.at(first + row) == id) {
                for (int c = 0; c < read; ++c)
                    values[row * columns + c] = columnValue(statement, c);
                ++row;
            }
        }
        sqlite3_finalize(statement);
    }
    // At most 32 pages are kept; eviction removes the page loaded first, not the one used least
    // recently.
    if (pageOrder.size() >= KeptPages)
        pages.remove(pageOrder.takeFirst());
    pageOrder.append(number);
    return &pages.insert(number, values).value();
}

QVariant TableModel::storedValue(const QModelIndex &index) const
{
    if (!paged)
        return QSqlQueryModel::data(index, Qt::DisplayRole);
    const int row = index.row();
    const int columns = columnCount();
    if (row < 0 || row >= ids.size() || index.column() < 0 || index.column() >= columns)
        return QVariant();
    const QVector<QVariant> *values = page(row / PageRows);
    // Row 600 of a 4-column model at column 2 reads page 2, at offset 88 * 4 + 2 = 354.
    const int at = (row % PageRows) * columns + index.column();
    return at < values->size() ? values->at(at) : QVariant();
}

bool TableModel::AddFilter(RecordsFilter filter)
{
    for (int i = 0; i < filters.size(); ++i) {
        const RecordsFilter &existing = filters.at(i);
        // Entries are checked in order. An equal filter refuses the new one; for a bit pattern,
        // the first entry on the same column is overwritten in place, whatever its type. The query
        // is not rebuilt here.
        if (RecordsFilter::Compare(existing, filter))
            return false;
        if (filter.type == RecordsFilter::BitPattern && existing.column == filter.column) {
            filters[i] = filter;
            return true;
        }
    }
    filters << filter;
    return true;
}

void TableModel::ClearFilters()
{
    filters.clear();
}

QStringList TableModel::GetFiltersDesc()
{
    QStringList lines;
    for (const RecordsFilter &filter : qAsConst(filters))
        lines << filter.ToString();
    return lines;
}

bool TableModel::HideColumn(int column)
{
    // The column is mapped through the snapshot of the current query. An unmapped column hides
    // nothing, but the query is still rebuilt.
    const int pos = VisibleIndex(column);
    if (pos >= 0 && items && pos < items->size())
        (*items)[pos].visibility = RecordItem::Hidden;
    return RebuildQuery();
}

void TableModel::UnhideAll()
{
    if (!items)
        return;
    // Only the flags change; the query is not rebuilt.
    for (RecordItem &item : *items)
        item.visibility = RecordItem::Shown;
}

bool TableModel::HideColumns(QStringList names)
{
    if (items) {
        for (RecordItem &item : *items)
            item.visibility = names.contains(item.name) ? RecordItem::Shown : RecordItem::Hidden;
    }
    return RebuildQuery();
}

QModelIndex TableModel::FindId(unsigned int id) const
{
    if (paged) {
        // ids is sorted, so a binary search finds the row, whose number is the id's position in
        // the list.
        const auto found = std::lower_bound(ids.constBegin(), ids.constEnd(), qint64(id));
        if (found == ids.constEnd() || *found != qint64(id))
            return QModelIndex();
        return index(int(found - ids.constBegin()), 0);
    }
    // Without paging, only the rows QSqlQueryModel has fetched so far are searched.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        bool ok = false;
        const uint value = QSqlQueryModel::data(index(row, 0)).toUInt(&ok);
        if (ok && value == id)
            return index(row, 0);
    }
    return QModelIndex();
}

QString TableModel::stateExplanation(const RecordItem &item, const QString &value) const
{
    QString text;
    if (!item.valueTexts.isEmpty()) {
        HtmlBuilder general;
        addTable(general, tr("General desctiptions:"), item.valueTexts, item.valueTexts);
        text += general.Release().join(QString());
    }
    QStringList cells;
    QStringList measured;
    // Each bit name is paired with the character at the same index of the shown value: names Pump
    // and Fan over "10" give "Pump = 1" and "Fan = 0". A value shorter than the list leaves the
    // remaining states empty.
    for (int i = 0; i < item.bitNames.size(); ++i) {
        const QString state = i < value.size() ? QString(value.at(i)) : QString();
        const QString pair = QStringLiteral("%1 = %2");
        measured << pair.arg(item.bitNames.at(i), state);
        cells << pair.arg(item.bitNames.at(i), state.toHtmlEscaped());
    }
    HtmlBuilder bits;
    addTable(bits, tr("Bit descriptions:"), cells, measured);
    text += bits.Release().join(QString());
    return text;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    const int column = index.column();
    // Columns past the snapshot get QSqlQueryModel's own data.
    if (!index.isValid() || column < 0 || column >= VisibleColumnCount())
        return QSqlQueryModel::data(index, role);

    const RecordItem d = GetSection(column);
    const QVariant v = storedValue(index);

    switch (role) {
    case Qt::DisplayRole:
        return StoredValue::Shown(v, d.type, int(d.precision));
    case Qt::ForegroundRole:
        return StoredValue::Marked(v, d.type) ? QVariant(QBrush(Qt::red)) : QSqlQueryModel::data(index, role);
    case Qt::BackgroundRole: {
        // Only a number is held against the limits; what is no number is marked instead.
        double x = 0;
        // Equal min and max turn the limits off. With min 0, max 100 and warn 80, 85 is yellow
        // while 100 and -1 are red. Values are compared as float.
        if (isNumeric(d.type) && d.min != d.max && StoredValue::ReadNumber(v, &x)) {
            if (float(x) < d.min || float(x) >= d.max)
                return QBrush(Qt::red);
            if (float(x) >= d.warn)
                return QBrush(Qt::yellow);
        }
        return QSqlQueryModel::data(index, role);
    }
    case Qt::UserRole:
        if (isNumeric(d.type)) {
            if (d.min == d.max)
                return QSqlQueryModel::data(index, role);
            const int p = int(d.precision);
            return tr("min: %1\tmax:%2\twarn: %3")
                .arg(DbQuery::ShownNumber(d.min, p), DbQuery::ShownNumber(d.max, p),
                     DbQuery::ShownNumber(d.warn, p));
        }
        // The tool tip of a text lists its comma-separated parts one per line, after a leading
        // space.
        if (d.type == RecordItem::Text)
            return QString(QLatin1Char(' ') +
                           StoredValue::Shown(v, d.type, 0).replace(QLatin1Char(','), QLatin1Char('\n')));
        if (d.type == RecordItem::StateDigits)
            return stateExplanation(d, data(index, Qt::DisplayRole).toString());
        return QString();
    case Qt::UserRole + 1: {
        const QString shownText = data(index, Qt::DisplayRole).toString();
        if (isNumeric(d.type))
            return QStringLiteral("%1 = %2 %3").arg(d.caption, shownText, d.unit);
        if (d.type == RecordItem::Date || d.type == RecordItem::Time || d.type == RecordItem::StateDigits)
            return QStringLiteral("%1 = %2").arg(d.caption, shownText);
        return d.caption.isEmpty() ? d.name : d.caption;
    }
    case Qt::UserRole + 2:
    case Qt::EditRole:
        return v;
    default:
        return QSqlQueryModel::data(index, role);
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column 0 gets the Id caption, and long captions wrap through wrapCaption.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section <= VisibleColumnCount())
        return wrapCaption(GetSection(section).caption);
    return QSqlQueryModel::headerData(section, orientation, role);
}
