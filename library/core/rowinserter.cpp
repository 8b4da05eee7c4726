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
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (sqlite3_prepare16_v2(native, sql.utf16(), -1, &statement, nullptr) != SQLITE_OK) {
        qDebug().noquote() << QStringLiteral("SQL ERROR %1").arg(sqlite3_extended_errcode(native));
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
    bool ok = true;
    for (int i = 0; i < columns && ok; ++i) {
        // The list holds the texts until the step; the bindings are cleared after it.
        const QString &value = i < values.size() ? values.at(i) : none;
        ok = (value.isNull() ? sqlite3_bind_null(statement, i + 1)
                             : sqlite3_bind_text16(statement, i + 1, value.utf16(), int(value.size()) * 2,
                                                   SQLITE_STATIC)) == SQLITE_OK;
    }
    const int result = ok ? sqlite3_step(statement) : SQLITE_MISUSE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_DONE) {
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
