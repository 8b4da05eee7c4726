#include "dbquery.h"

#include "wallclock.h"

#include <QChar>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

#include <atomic>

namespace {

// Set by StopQueries, possibly from a signal handler.
std::atomic<int> queriesStopped{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler sets the flag");

// SQLite's progress handler of every connection: a non-zero result ends the statement
// (SQLITE_INTERRUPT) once the process is ending or the thread that runs it is asked to stop. A
// connection is used only on the thread that opened it, so that is the thread asked.
int stopWhenAsked(void *)
{
    return queriesStopped.load(std::memory_order_relaxed) ||
                   QThread::currentThread()->isInterruptionRequested()
               ? 1
               : 0;
}

// The first fault of the default connection; the GUI thread reads it only after the worker that
// wrote it has finished, the lock keeps a later reader honest all the same.
QMutex faultLock;
QString firstFault;

QSqlQuery freshQuery()
{
    return QSqlQuery(QString(),
                     QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
}

// num_to_bits(x): packs a string of state digits into an integer, the last
// character being bit 0. Computed unsigned: positions wrap every 32 digits.
void numToBits(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    quint32 result = 0;
    if (argc == 1) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        const QString digits = text ? QString::fromUtf8(text) : QString();
        const QVector<uint> codes = digits.toUcs4();
        const int length = codes.size();
        for (int p = 0; p < length; ++p) {
            const uint code = codes.at(length - 1 - p);
            const bool digit = (code >= '0' && code <= '9') ||
                               (code > 127 && QChar::category(code) == QChar::Number_DecimalDigit);
            if (!digit)
                break;
            result |= quint32(code - 48u) << (p % 32);
        }
    }
    sqlite3_result_int(context, qint32(result));
}

// The state digits of a stored text as num_to_bits reads them: from the last character towards
// the first, up to the first character that is not a decimal digit. digits[p] is the digit at
// position p from the right.
QVector<int> stateDigits(sqlite3_value *value)
{
    QVector<int> digits;
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    const QVector<uint> codes = text ? QString::fromUtf8(text).toUcs4() : QVector<uint>();
    for (int i = codes.size() - 1; i >= 0; --i) {
        const int digit = QChar::digitValue(codes.at(i));
        if (digit < 0 || QChar::category(codes.at(i)) != QChar::Number_DecimalDigit)
            break;
        digits.append(digit);
    }
    return digits;
}

// states_match(x, pattern): 1 when every digit of the pattern equals the stored state digit at
// the same position, counted from the right ends, else 0. Any other pattern character leaves its
// position free; a position the stored digits do not reach holds 0, as in num_to_bits.
void statesMatch(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    bool match = argc == 2;
    if (match) {
        const QVector<int> stored = stateDigits(argv[0]);
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
        const QVector<uint> pattern = text ? QString::fromUtf8(text).toUcs4() : QVector<uint>();
        const int n = pattern.size();
        for (int k = 0; k < n && match; ++k) {
            const uint c = pattern.at(k);
            if (c < '0' || c > '9')
                continue;
            const int p = n - 1 - k;
            match = int(c - '0') == (p < stored.size() ? stored.at(p) : 0);
        }
    }
    sqlite3_result_int(context, match ? 1 : 0);
}

// shown_number(x, decimals): the stored value as a table shows it, read back as a number: the
// text read as a C-locale number (0 when it is none, NULL included), written with that many
// decimals. A negative count keeps the number as read, and NULL, which such a table shows empty.
void shownNumber(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const int decimals = argc == 2 ? sqlite3_value_int(argv[1]) : -1;
    const auto *text = argc == 2 ? reinterpret_cast<const char *>(sqlite3_value_text(argv[0])) : nullptr;
    if (!text && decimals < 0) {
        sqlite3_result_null(context);
        return;
    }
    double value = text ? QString::fromUtf8(text).toDouble() : 0.0;
    if (decimals >= 0)
        value = DbQuery::ShownNumber(value, qMin(decimals, 99)).toDouble();
    sqlite3_result_double(context, value);
}

// Runs a prepared statement, noting a failure of the database itself.
bool execNoting(QSqlQuery &query)
{
    if (query.exec())
        return true;
    DbQuery::NoteFault(query.lastError());
    return false;
}

// A name as SQLite compares names: ASCII letters without regard to case.
QString asciiFolded(const QString &name)
{
    QString folded = name;
    for (QChar &c : folded) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

// Whether a table's definition makes a plain table: "CREATE" and "TABLE" as SQLite reads its
// words, across spaces and comments. "CREATE VIRTUAL TABLE" does not, whatever page the schema
// gives it, nor does anything else.
bool definesPlainTable(const QString &sql)
{
    QStringList words;
    int i = 0;
    while (words.size() < 2 && i < sql.size()) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'))) {
            ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("--")) {
            i = sql.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (sql.midRef(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
                   c.unicode() > 127) {
            const int start = i;
            while (i < sql.size() && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('_') ||
                                      sql.at(i) == QLatin1Char('$') || sql.at(i).unicode() > 127))
                ++i;
            words << asciiFolded(sql.mid(start, i - start));
        } else {
            break;
        }
    }
    return words == QStringList{QStringLiteral("create"), QStringLiteral("table")};
}

// Why SQLite cannot read every column of a table and order by each as its collation says (a
// collation or a function it does not know); null when it can. The statements are prepared,
// never run.
QString readFailure(sqlite3 *native, const QString &table)
{
    QByteArray sql = "SELECT * FROM \"" + table.toUtf8().replace('"', "\"\"") + '"';
    sqlite3_stmt *statement = nullptr;
    int code = sqlite3_prepare_v2(native, sql.constData(), sql.size(), &statement, nullptr);
    const int columns = statement ? sqlite3_column_count(statement) : 0;
    sqlite3_finalize(statement);
    if (code == SQLITE_OK && columns > 0) {
        sql += " ORDER BY 1";
        for (int column = 2; column <= columns; ++column)
            sql += ", " + QByteArray::number(column);
        statement = nullptr;
        code = sqlite3_prepare_v2(native, sql.constData(), sql.size(), &statement, nullptr);
        sqlite3_finalize(statement);
    }
    return code == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(native));
}

} // namespace

bool DbQuery::OpenDatabase(const QString &path)
{
    {
        QMutexLocker locker(&faultLock);
        firstFault.clear();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        if (!db.open()) {
            qWarning("SQL Error: %s", db.lastError().text().toLocal8Bit().constData());
            NoteFault(db.lastError().databaseText());
            return false;
        }
        // However long a statement of the database runs, a stop ends it: the only progress handler.
        if (sqlite3 *native = NativeHandle(db))
            sqlite3_progress_handler(native, 1000, stopWhenAsked, nullptr);
        return AddCustomFunctions(db);
    }
}

void DbQuery::StopQueries()
{
    queriesStopped.store(1, std::memory_order_relaxed);
}

bool DbQuery::QueriesStopped()
{
    return queriesStopped.load(std::memory_order_relaxed) != 0;
}

DbQuery::TableState DbQuery::CheckTables(const QStringList &tables, QString *table, QString *reason)
{
    table->clear();
    reason->clear();
    // A view or a trigger is known by its type (SQLite refuses a schema whose types and definitions
    // disagree), a virtual table only by its definition.
    QSet<QString> present;
    QSet<QString> unplain;
    QSqlQuery query = freshQuery();
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"))) {
        while (query.next()) {
            const QString type = query.value(0).toString();
            if (type == QLatin1String("trigger")) {
                unplain << asciiFolded(query.value(2).toString());
            } else if (type != QLatin1String("index")) {
                const QString name = asciiFolded(query.value(1).toString());
                present << name;
                if (type != QLatin1String("table") || !definesPlainTable(query.value(3).toString()))
                    unplain << name;
            }
        }
    }
    sqlite3 *native = NativeHandle();
    if (query.lastError().isValid() || !native) {
        const QSqlError error = query.lastError();
        *reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        return TableState::Unchecked;
    }
    for (const QString &name : tables) {
        if (unplain.contains(asciiFolded(name))) {
            *table = name;
            return TableState::NotPlain;
        }
    }
    for (const QString &name : tables) {
        if (!present.contains(asciiFolded(name)))
            continue;
        *reason = readFailure(native, name);
        if (!reason->isNull()) {
            *table = name;
            return TableState::Unreadable;
        }
    }
    return TableState::Usable;
}

QString DbQuery::ShownNumber(double value, int decimals, const QLocale &locale)
{
    const QString text = locale.toString(value, 'f', decimals);
    // "-0.00" is a value that rounds to zero: shown as zero. "-inf" and "-0.01" keep their sign.
    const QString minus = locale.negativeSign();
    if (!text.startsWith(minus))
        return text;
    for (int i = minus.size(); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLetter() || (c.isDigit() && c.digitValue() != 0))
            return text;
    }
    return text.mid(minus.size());
}

sqlite3 *DbQuery::NativeHandle(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    // The handle's type is checked before the cast: another driver hands out another type.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

sqlite3 *DbQuery::NativeHandle()
{
    return NativeHandle(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
}

bool DbQuery::AddCustomFunctions(QSqlDatabase db)
{
    sqlite3 *native = NativeHandle(db);
    if (!native || sqlite3_initialize() != SQLITE_OK)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function(native, "num_to_bits", 1, flags, nullptr, numToBits, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(native, "states_match", 2, flags, nullptr, statesMatch, nullptr,
                                   nullptr) == SQLITE_OK &&
           sqlite3_create_function(native, "shown_number", 2, flags, nullptr, shownNumber, nullptr,
                                   nullptr) == SQLITE_OK;
}

bool DbQuery::CloseDatabase()
{
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return true;
}

bool DbQuery::TableExist(const QString &table)
{
    // The names QSqlDatabase::tables(QSql::Tables) lists, asked for the one name instead of all.
    QSqlQuery query = freshQuery();
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT 1 FROM (SELECT name FROM sqlite_master WHERE type = 'table' UNION ALL "
                       "SELECT name FROM sqlite_temp_master WHERE type = 'table') WHERE name = ?"));
    query.addBindValue(table);
    return execNoting(query) && query.next();
}

bool DbQuery::AddTable(const QString &table, const QStringList &columns)
{
    if (TableExist(table))
        return true;
    const QString sql = QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, %2)")
                            .arg(table, columns.join(QStringLiteral(", ")));
    qDebug().noquote() << sql;
    return Exec(sql);
}

bool DbQuery::Exec(const QString &sql)
{
    QSqlQuery query = freshQuery();
    if (query.exec(sql))
        return true;
    NoteFault(query.lastError());
    return false;
}

bool DbQuery::IsFault(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_INTERNAL:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

QString DbQuery::Fault()
{
    QMutexLocker locker(&faultLock);
    return firstFault;
}

bool DbQuery::NoteFault(const QSqlError &error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber || !IsFault(code))
        return false;
    NoteFault(error.databaseText().isEmpty() ? QString::fromUtf8(sqlite3_errstr(code))
                                             : error.databaseText());
    return true;
}

bool DbQuery::NoteFault(int sqliteCode)
{
    if (!IsFault(sqliteCode))
        return false;
    NoteFault(QString::fromUtf8(sqlite3_errstr(sqliteCode)));
    return true;
}

void DbQuery::NoteFault(const QString &reason)
{
    qWarning().noquote() << QStringLiteral("SQL ERROR %1").arg(reason);
    QMutexLocker locker(&faultLock);
    if (firstFault.isEmpty())
        firstFault = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

QSqlQuery DbQuery::RowPrepare(const QString &table, const QStringList &columns)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query = freshQuery();
    // The insert is built from the section's own names for a table it has made: a statement that
    // does not prepare is a database that lost the table or its memory.
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        NoteFault(query.lastError().databaseText());
    return query;
}

bool DbQuery::RowBindValues(const QStringList &values, QSqlQuery query)
{
    for (const QString &value : values)
        query.addBindValue(value.isNull() ? QVariant(QVariant::String) : QVariant(value));
    const bool ok = query.exec();
    if (!ok && !NoteFault(query.lastError()))
        qDebug().noquote() << QStringLiteral("SQL ERROR %1").arg(query.lastError().nativeErrorCode());
    return ok;
}

bool DbQuery::AddRow(const QString &table, const QStringList &columns, const QStringList &values)
{
    return RowBindValues(values, RowPrepare(table, columns));
}

bool DbQuery::UpdateRow(const QString &table, int id, const QString &column, const QString &value)
{
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column)))
        return false;
    query.addBindValue(value.isNull() ? QVariant(QVariant::String) : QVariant(value));
    query.addBindValue(id);
    return execNoting(query);
}

bool DbQuery::UpdateRow(const QString &table, int id, const QStringList &columns, const QStringList &values)
{
    if (columns.isEmpty() || columns.size() != values.size())
        return false;
    QStringList assignments;
    for (const QString &column : columns)
        assignments << QStringLiteral("%1 = ?").arg(column);
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                           .arg(table, assignments.join(QStringLiteral(", ")))))
        return false;
    for (const QString &value : values)
        query.addBindValue(value.isNull() ? QVariant(QVariant::String) : QVariant(value));
    query.addBindValue(id);
    return execNoting(query);
}

QSqlQuery DbQuery::UpdateRowPrepare(const QString &table, const QString &column)
{
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column)) &&
        !NoteFault(query.lastError()))
        qDebug().noquote() << QStringLiteral("SQL ERROR %1").arg(query.lastError().nativeErrorCode());
    return query;
}

bool DbQuery::UpdateRowBind(const QList<QPair<int, QString>> &rows, QSqlQuery query)
{
    QVariantList texts;
    QVariantList ids;
    for (const auto &row : rows) {
        texts << (row.second.isNull() ? QVariant(QVariant::String) : QVariant(row.second));
        ids << row.first;
    }
    query.addBindValue(texts);
    query.addBindValue(ids);
    const bool ok = query.execBatch(QSqlQuery::ValuesAsRows);
    if (!ok && !NoteFault(query.lastError()))
        qDebug().noquote() << QStringLiteral("SQL ERROR %1").arg(query.lastError().nativeErrorCode());
    return ok;
}

bool DbQuery::Transaction()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (db.transaction())
        return true;
    NoteFault(db.lastError());
    return false;
}

bool DbQuery::Commit()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (db.commit())
        return true;
    // The rows since the last commit did not reach the file: whatever SQLite's code, data was lost.
    NoteFault(db.lastError().databaseText());
    return false;
}

bool DbQuery::InsertRows(const QString &table, const QStringList &columns, const QList<QStringList> &rows)
{
    QSqlQuery insert = RowPrepare(table, columns);
    Transaction();
    bool result = true;
    for (const QStringList &row : rows)
        result = RowBindValues(row, insert) && result;
    insert.finish();
    if (!Commit()) {
        // Rows were lost: fail and leave no transaction open.
        qWarning("Error committing section %s", qPrintable(table));
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).rollback();
        return false;
    }
    return result;
}

QVariant DbQuery::GetParamValue(const QString &table, const QString &keyColumn, const QString &key,
                                const QString &valueColumn)
{
    // The key is bound, so a key that reads like a column name stays a text.
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, keyColumn)))
        return QVariant();
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(valueColumn);
}

QVariant DbQuery::GetParamValue(const QString &table, const QString &name)
{
    return GetParamValue(table, QStringLiteral("param"), name, QStringLiteral("value"));
}

namespace {

void putDigits(QChar *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = QLatin1Char(char('0' + value % 10));
}

// "HH:mm:ss", as QTime::toString(Qt::ISODate) writes a valid time.
void putTime(QChar *out, const QTime &time)
{
    putDigits(out, time.hour(), 2);
    out[2] = QLatin1Char(':');
    putDigits(out + 3, time.minute(), 2);
    out[5] = QLatin1Char(':');
    putDigits(out + 6, time.second(), 2);
}

} // namespace

// Fixed-width texts are written directly: every record of a conversion goes through here.
QString DbQuery::DateText(const QDateTime &at)
{
    const QDate date = at.date();
    if (!at.isValid())
        return QString();
    // Its own digits, never through the local zone; the years outside the four digits only
    // sort apart from the others.
    if (date.year() < 0 || date.year() > 9999)
        return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    QString text(19, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, date.year(), 4);
    out[4] = QLatin1Char('-');
    putDigits(out + 5, date.month(), 2);
    out[7] = QLatin1Char('-');
    putDigits(out + 8, date.day(), 2);
    out[10] = QLatin1Char('T');
    putTime(out + 11, at.time());
    return text;
}

QString DbQuery::TimeText(const QTime &time)
{
    if (!time.isValid())
        return QString();
    QString text(8, Qt::Uninitialized);
    putTime(text.data(), time);
    return text;
}

QString DbQuery::TimeFrameCondition(const QDateTime &from, const QDateTime &to, bool useDateIndex,
                                    const QString &column)
{
    if (qMakePair(from, to) == EveryRecord())
        return QStringLiteral("1");
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("0");
    // Counted on the wall clock: no zone moves the second after it. After the last second of
    // 9999 comes no year of four digits: the bound is that second's own text with the digit after
    // its last, which every text within the second sorts below.
    const QTime t = to.time();
    const QDateTime second = WallClock::at(to.date(), QTime(t.hour(), t.minute(), t.second()));
    const QDateTime last = WallClock::latest();
    const QString end =
        second.secsTo(last) >= 1 ? DateText(second.addSecs(1)) : DateText(last).left(18) + QLatin1Char(':');
    const QString date = useDateIndex ? column : QLatin1Char('+') + column;
    return QStringLiteral("%1 >= \"%2\" AND %1 < \"%3\"").arg(date, DateText(from), end);
}

QPair<QDateTime, QDateTime> DbQuery::EveryRecord()
{
    return qMakePair(WallClock::at(QDate(1, 1, 1), QTime(0, 0)), WallClock::latest());
}

bool DbQuery::ColumnExist(const QString &table, const QString &column)
{
    QSqlQuery query = freshQuery();
    return query.exec(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
}

bool DbQuery::ValueExist(const QString &table, const QString &column, const QString &value)
{
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, column)))
        return false;
    query.addBindValue(value);
    return query.exec() && query.next();
}

bool DbQuery::AddColumn(const QString &table, const QString &column)
{
    return Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column));
}

bool DbQuery::GetTable()
{
    return true;
}

int DbQuery::GetLongTermInfoTable(const QString &key)
{
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("SELECT id FROM long_term_tables WHERE key = ?")))
        return -1;
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return -1;
    return int(query.value(0).toUInt());
}

int DbQuery::CreateLongTermInfoTable(const QString &key, const QString &name, const QString &view)
{
    const int existing = GetLongTermInfoTable(key);
    if (existing >= 0)
        return existing;
    QSqlQuery query = freshQuery();
    if (!query.prepare(QStringLiteral("INSERT INTO long_term_tables (key, name, view) VALUES (?, ?, ?)")))
        return existing;
    query.addBindValue(key);
    query.addBindValue(name);
    query.addBindValue(view);
    if (!execNoting(query))
        return existing;
    return query.lastInsertId().toInt();
}

bool DbQuery::InsertOrUpdateInfoRecord(const QString &tableKey, const QString &key, const QString &name,
                                       const QString &value)
{
    const int tableId = GetLongTermInfoTable(tableKey);
    if (tableId < 0)
        return false;
    QSqlQuery query = freshQuery();
    if (!query.prepare(
            QStringLiteral("INSERT INTO long_term_data (key, name, value, table_id) VALUES(?, ?, ?, ?)")))
        return false;
    query.addBindValue(key);
    query.addBindValue(name);
    query.addBindValue(value);
    query.addBindValue(tableId);
    return execNoting(query);
}
