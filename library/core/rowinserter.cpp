/*
 * Prepares one parameterised INSERT on the native SQLite handle and steps it once per row. Insert
 * does nothing until prepare succeeds. Finish, which the destructor and each new prepare also run,
 * releases the statement.
 */
#include "rowinserter.h"

#include "dbquery.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

RowInserter::~RowInserter()
{
    finish();
}

bool RowInserter::prepare(const QString &table, const QStringList &names)
{
    finish();
    sqlite3 *native = DbQuery::NativeHandle();
    if (!native)
        return false;
    QStringList marks;
    // One placeholder per column: table t with names [a, b] gives INSERT INTO t (a, b) VALUES (?,
    // ?).
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (sqlite3_prepare16_v2(native, sql.utf16(), -1, &statement, nullptr) != SQLITE_OK) {
        // Built from the section's own names for a table it has made: the database failed.
        DbQuery::NoteFault(QString::fromUtf8(sqlite3_errmsg(native)));
        // After a failure, columns stays 0 and statement null, so insert returns false until a
        // later prepare succeeds.
        sqlite3_finalize(statement);
        statement = nullptr;
        return false;
    }
    columns = names.size();
    return true;
}

bool RowInserter::insert(const QStringList &values)
{
    if (!statement)
        return false;
    static const QString none;
    int result = SQLITE_OK;
    for (int i = 0; i < columns && result == SQLITE_OK; ++i) {
        // The list holds the texts until the step; the bindings are cleared after it.
        const QString &value = i < values.size() ? values.at(i) : none;
        // Parameters count from 1, and the byte length is twice the UTF-16 unit count. A null or
        // missing value binds NULL; an empty but non-null text binds an empty text.
        result = value.isNull() ? sqlite3_bind_null(statement, i + 1)
                                : sqlite3_bind_text16(statement, i + 1, value.utf16(), int(value.size()) * 2,
                                                      SQLITE_STATIC);
    }
    if (result == SQLITE_OK)
        result = sqlite3_step(statement);
    // Reset and cleared whatever the outcome, so the statement is ready for the next row and keeps
    // no pointer to this call's texts.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_DONE) {
        if (!DbQuery::NoteFault(result))
            qDebug().noquote() << QStringLiteral("SQL ERROR %1").arg(result);
        return false;
    }
    return true;
}

void RowInserter::finish()
{
    sqlite3_finalize(statement);
    statement = nullptr;
    columns = 0;
}
