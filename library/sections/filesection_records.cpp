#include "filesection_records.h"

#include "dbquery.h"
#include "eventcondgroup.h"
#include "htmlbuilder.h"
#include "rowinserter.h"
#include "tablemodel.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QtEndian>

#include <sqlite3.h>

#include <limits>

namespace {
const int kCommitBlock = 500;

QVariant nullText(const void *)
{
    return QVariant(QString());
}

// A value as text, as the Qt driver's value would convert: whole numbers in decimal, reals in
// their shortest form, NULL as a null text.
QString columnText(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(statement, column), 'g', QLocale::FloatingPointShortest);
    case SQLITE_BLOB: {
        const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                               sqlite3_column_bytes(statement, column));
        return QString::fromUtf8(bytes.constData());
    }
    default:
        return QString(static_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                       sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
    }
}

bool isErased(const QByteArray &record)
{
    return record.size() >= 4 && qFromLittleEndian<quint32>(record.constData()) == 0xFFFFFFFFu;
}
} // namespace

FileSection_Records::FileSection_Records(bool show)
    : FileSection(show), eventGroup(nullptr), number(0), recordCounter(0), ownGroup(new EventCondGroup()),
      inserter(new RowInserter)
{
    eventGroup = ownGroup.get();
    type = SectionType(RecordSection | TimeTableView | RecordsTab);
}

FileSection_Records::FileSection_Records(QString name, QString description, QList<RecordItem> *items,
                                         bool show)
    : FileSection_Records(show)
{
    init(name, description, items);
}

FileSection_Records::FileSection_Records(QString name, QString description, QList<RecordItem> *items,
                                         unsigned long number, bool show)
    : FileSection_Records(show)
{
    this->number = number;
    init(name, description, items);
}

FileSection_Records::FileSection_Records(QString name, QString description, QList<RecordItem> *items,
                                         EventCondGroup *group, bool show)
    : FileSection_Records(show)
{
    if (group) {
        ownGroup.reset();
        eventGroup = group;
    }
    init(name, description, items);
}

FileSection_Records::~FileSection_Records() = default;

void FileSection_Records::init(QString name, QString description, QList<RecordItem> *items)
{
    fileName = name;
    table = name;
    this->description = description;
    if (items)
        this->items = *items;
    AddRemarkRecordItem();
    reach = ListReach(this->items);
}

void FileSection_Records::AddRemarkRecordItem()
{
    if (FindItemIndex(items, QStringLiteral("Remark")) >= 0)
        return;
    items << RecordItem(RecordItem::Text, QStringLiteral("Remark"), QStringLiteral("Remark"), QString(),
                        FieldDecoding(nullText, 0), RecordItem::Shown);
}

bool FileSection_Records::StartProcess()
{
    recordCounter = 0;
    commitFailed = false;
    const QStringList columns = GetItemsNames();
    const bool tableOk = DbQuery::TableExist(table) || DbQuery::AddTable(table, columns);
    const bool insertOk = inserter->prepare(table, columns);
    const bool transactionOk = DbQuery::Transaction();
    return transactionOk && tableOk && insertOk;
}

bool FileSection_Records::Process(const QByteArray &record)
{
    if (record.isEmpty() || !CountRecord())
        return false;

    if (isErased(record))
        return true;
    if (!DataValidation(record))
        return true;

    return InsertRow(GetRecordValues(record));
}

bool FileSection_Records::InsertRow(const QStringList &values)
{
    return inserter->insert(values);
}

bool FileSection_Records::CountRecord()
{
    if (recordCounter > 0 && recordCounter % kCommitBlock == 0) {
        // A lost block is not bad data: stop the section and fail the run.
        if (!DbQuery::Commit() || !DbQuery::Transaction()) {
            qWarning("Error committing section %s", qPrintable(table));
            commitFailed = true;
            return false;
        }
    }
    ++recordCounter;
    return true;
}

bool FileSection_Records::EndProcess()
{
    recordCounter = 0;
    // The statement goes before the connection can close.
    inserter->finish();
    bool result = DbQuery::Commit();
    if (!result) {
        qWarning("Error committing section %s", qPrintable(table));
        // Leave no transaction open for the sections that follow.
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).rollback();
    }
    result = result && !commitFailed;
    commitFailed = false;
    if (result)
        CreateDateIndex();
    return result;
}

void FileSection_Records::CreateDateIndex()
{
    // The first and last date and the time frames are looked up through it; built once the rows
    // are in, which is quicker than keeping it up to date row by row.
    if (FindItemIndex(items, QStringLiteral("RecordDate")) < 0)
        return;
    if (!DbQuery::Exec(
            QStringLiteral("CREATE INDEX IF NOT EXISTS %1_RecordDate ON %1 (RecordDate)").arg(table)))
        qWarning("Error indexing section %s", qPrintable(table));
}

bool FileSection_Records::ProcessEvents()
{
    if (eventGroup->rules.isEmpty())
        return true;

    // The remarks are worked out and written a block of rows at a time, in id order: a long
    // log's remarks are never held at once, and no row is written while the rows are read.
    static constexpr int Block = 10000;
    const QStringList columns = QStringList(QStringLiteral("id")) + GetItemsNames();
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE id > ? ORDER BY id LIMIT %3")
                            .arg(columns.join(QStringLiteral(", ")), table)
                            .arg(Block);
    sqlite3 *native = DbQuery::NativeHandle();
    sqlite3_stmt *select = nullptr;
    if (!native)
        return false;
    const int prepared = sqlite3_prepare16_v2(native, sql.utf16(), -1, &select, nullptr);
    if (prepared != SQLITE_OK) {
        DbQuery::NoteFault(prepared);
        sqlite3_finalize(select);
        return false;
    }

    eventGroup->SetItems(&items);

    bool result = true;
    bool writing = false;
    QSqlQuery update;
    QStringList previous;
    bool anyRow = false;
    const int count = columns.size();
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    int step = SQLITE_DONE;
    for (int read = Block; read == Block && step == SQLITE_DONE;) {
        QList<QPair<int, QString>> remarks;
        read = 0;
        sqlite3_bind_int64(select, 1, last);
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            ++read;
            last = sqlite3_column_int64(select, 0);
            QStringList row;
            row.reserve(count);
            for (int i = 0; i < count; ++i)
                row << columnText(select, i);
            if (!anyRow) {
                previous = row;
                anyRow = true;
            }
            const QString text = eventGroup->Evaluate(row, previous);
            if (!text.isEmpty())
                remarks << qMakePair(row.first().toInt(nullptr, 10), text);
            previous = std::move(row);
        }
        sqlite3_reset(select);
        if (step != SQLITE_DONE || remarks.isEmpty())
            continue;
        if (!writing) {
            DbQuery::Transaction();
            update = DbQuery::UpdateRowPrepare(table, QStringLiteral("Remark"));
            writing = true;
        }
        for (const auto &remark : qAsConst(remarks))
            result = DbQuery::UpdateRowBind({remark}, update) && result;
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE)
        DbQuery::NoteFault(step);
    result = result && step == SQLITE_DONE && anyRow;
    if (writing) {
        update.finish();
        result = DbQuery::Commit() && result;
    }
    return result;
}

namespace {
// The rows of the given fields whose RecordDate lies in range, in id order (the date index is
// not used for them, since it would give them in date order).
QString rangeSql(const QString &table, const QList<RecordItem> &items, QPair<QDateTime, QDateTime> range)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
        .arg(FileSection::GetItemsNames(items).join(QStringLiteral(", ")), table,
             DbQuery::TimeFrameCondition(range.first, range.second, false));
}
} // namespace

QSqlQuery FileSection_Records::GetQuery(QString table, QList<RecordItem> *items,
                                        QPair<QDateTime, QDateTime> range)
{
    QSqlQuery query;
    query.exec(rangeSql(table, *items, range));
    return query;
}

QSqlQueryModel *FileSection_Records::GetModel()
{
    return new TableModel(table, &items, nullptr);
}

QStringList FileSection_Records::GetReport(ReportParams params)
{
    return GatheredReport(params);
}

bool FileSection_Records::WriteReport(ReportParams params,
                                      const std::function<bool(const QStringList &lines)> &piece)
{
    HtmlBuilder html;
    html.AddHeader(description, 2);
    html.StartTable(QString(), false, HtmlBuilder::AlignCenter, 2, 0);

    // A section not shown as a time table is chosen without a range or columns: it prints every
    // row with the fields its tab shows, as the other tables without a time do.
    if (!(type & TimeTableView)) {
        const QPair<QDateTime, QDateTime> every = DbQuery::EveryRecord();
        params.from = every.first;
        params.to = every.second;
        params.fields.clear();
        for (const RecordItem &item : qAsConst(items)) {
            if (item.visibility == RecordItem::Shown)
                params.fields << item.name;
        }
    }

    QList<RecordItem> columns;
    columns << RecordItem(RecordItem::Integer, QStringLiteral("id"), nullptr, RecordItem::Shown);
    QStringList header(QStringLiteral("id"));
    for (const QString &name : qAsConst(params.fields)) {
        const int index = FindItemIndex(items, name);
        if (index < 0)
            continue;
        columns << items.at(index);
        header << items.at(index).caption;
    }
    html.AddLineToTable(HtmlBuilder::AlignCenter, header, 0, 0);

    // Read once, forward, and handed over in bounded pieces.
    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(rangeSql(table, columns, qMakePair(params.from, params.to)));
    if (!WriteReportRows(html, query, columns, piece))
        return false;
    html.EndTable();
    return piece(html.lines);
}
