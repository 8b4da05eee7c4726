#pragma once

#include "quelvar4global.h"

#include <QString>
#include <QStringList>

struct sqlite3_stmt;

// One INSERT of text values into a table, prepared once through the SQLite C interface on the
// handle of Qt's default connection and run per row without Qt's bind-value bookkeeping. The
// stored values are those of a bound QString: its text, or NULL for a null QString.
//
// The statement must be finished (finish or destruction) before the connection closes. Used on
// the thread that holds the default connection.
class QUELVAR4_EXPORT RowInserter
{
public:
    RowInserter() = default;
    ~RowInserter();

    RowInserter(const RowInserter &) = delete;
    RowInserter &operator=(const RowInserter &) = delete;

    // Prepares "INSERT INTO table (columns) VALUES (?, ...)"; false when it does not prepare.
    bool prepare(const QString &table, const QStringList &columns);
    // Inserts one row; values beyond the columns are ignored, missing ones are NULL.
    bool insert(const QStringList &values);
    // Releases the statement.
    void finish();
    bool isPrepared() const { return statement != nullptr; }

private:
    sqlite3_stmt *statement = nullptr;
    int columns = 0;
};
