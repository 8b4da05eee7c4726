#pragma once

#include "quelvar4global.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

// Static helper for the log database on Qt's default SQLite connection.
// Every value is bound as text (a null QString binds NULL). The connection
// may only be used on the thread that opened it.
//
// The helper also keeps the first failure of the database itself (full, I/O error, read-only,
// out of memory, a lost commit) since the connection was opened: a conversion asks Fault() to
// tell a database it can no longer trust from a log whose bytes were bad.
struct sqlite3;

class QUELVAR4_EXPORT DbQuery
{
public:
    // Opens (or creates) the database on the default connection and registers the functions below.
    // A statement of the connection ends (SQLITE_INTERRUPT) once its thread is asked to stop
    // (QThread::requestInterruption) or StopQueries was called.
    static bool OpenDatabase(const QString &path);
    // Registers the SQL functions the record filters use on an open SQLite connection:
    // num_to_bits(x), states_match(x, pattern) (the state digits against a pattern of digits and
    // free places, digit by digit) and shown_number(x, decimals) (a value as a table shows it).
    static bool AddCustomFunctions(QSqlDatabase db);
    // The SQLite handle under an open connection (the default one when none is given), or null.
    static sqlite3 *NativeHandle(const QSqlDatabase &db);
    static sqlite3 *NativeHandle();
    // Removes the default connection.
    static bool CloseDatabase();

    // Ends every statement under way on the connections OpenDatabase opened, and every later one,
    // for a process that is ending. Only sets a flag that SQLite's progress handler reads, so a
    // signal handler may call it.
    static void StopQueries();
    // Whether StopQueries was called: a conversion whose statements it may have cut short is
    // stopped, even before its thread is asked to stop.
    static bool QueriesStopped();

    // What CheckTables finds of the tables a reader is about to read.
    enum class TableState
    {
        Usable,     // each is a plain table SQLite can read, or missing
        NotPlain,   // a view, a virtual table or a table with a trigger
        Unreadable, // a table SQLite cannot read: a collation or a function it does not know
        Unchecked,  // the schema could not be read, so nothing is known of the tables
    };
    // Checks the tables before anything reads them: `table` gets the first that is not plain, else
    // the first that SQLite cannot read, and `reason` SQLite's words (where it gave them). A table
    // is virtual by its definition, whatever page the schema gives it; names compare as SQLite
    // compares them, without regard to ASCII case. Nothing of the tables is run.
    static TableState CheckTables(const QStringList &tables, QString *table, QString *reason);

    // A number as tables, lists and reports show it: `decimals` digits after the point, and no
    // minus sign on a value that rounds to zero ("0.00", never "-0.00").
    static QString ShownNumber(double value, int decimals, const QLocale &locale = QLocale::c());

    static bool TableExist(const QString &table);
    // Creates the table with an id column and the given untyped columns, unless it exists.
    static bool AddTable(const QString &table, const QStringList &columns);

    // An insert prepared once; bind and execute it per row with RowBindValues.
    static QSqlQuery RowPrepare(const QString &table, const QStringList &columns);
    static bool RowBindValues(const QStringList &values, QSqlQuery query);
    static bool AddRow(const QString &table, const QStringList &columns, const QStringList &values);
    // Writes the rows in one transaction through one prepared insert. False when a row
    // or the commit fails; a failed commit is rolled back, so no transaction stays open.
    static bool InsertRows(const QString &table, const QStringList &columns, const QList<QStringList> &rows);

    // The value and the id are bound, never written into the statement.
    static bool UpdateRow(const QString &table, int id, const QString &column, const QString &value);
    static bool UpdateRow(const QString &table, int id, const QStringList &columns,
                          const QStringList &values);
    static QSqlQuery UpdateRowPrepare(const QString &table, const QString &column);
    static bool UpdateRowBind(const QList<QPair<int, QString>> &rows, QSqlQuery query);

    static bool Transaction();
    // Commits; a failed commit lost rows and is noted as a fault.
    static bool Commit();
    // Runs one statement on the default connection.
    static bool Exec(const QString &sql);

    // The first fault of the database since OpenDatabase, in SQLite's words; empty while none.
    static QString Fault();
    // Notes a statement's error when the database itself failed (see IsFault); true when noted.
    // Errors that bad input can cause (a missing table, a constraint) are not faults.
    static bool NoteFault(const QSqlError &error);
    static bool NoteFault(int sqliteCode);
    // Notes a fault whatever its code: the statement was the library's own and had to succeed.
    static void NoteFault(const QString &reason);
    // Whether an SQLite result code (primary or extended) says the database itself failed.
    static bool IsFault(int sqliteCode);

    // The value column of the first row whose key column equals key; invalid when none.
    static QVariant GetParamValue(const QString &table, const QString &keyColumn, const QString &key,
                                  const QString &valueColumn);
    // The same over the "param" and "value" columns.
    static QVariant GetParamValue(const QString &table, const QString &name);

    // The text a date-time is stored as: its own wall-clock time to the second, "yyyy-MM-ddTHH:mm:ss",
    // without a zone whatever offset it carries (the recorder's clock has none), so that text
    // comparison orders by time. Outside the years 0 to 9999 its digits alike, the year as long as it
    // is; never through the local zone. An invalid date-time gives a null text.
    static QString DateText(const QDateTime &at);
    // A time of day as stored: "HH:mm:ss"; an invalid time gives a null text.
    static QString TimeText(const QTime &time);

    // The records of a time frame: RecordDate from `from` up to the whole last second of `to`, so
    // times stored with milliseconds are not dropped. The end is the wall-clock second after `to`,
    // whatever the clocks do then (23:59:59 ends before the next day's 00:00:00 also where that
    // midnight does not exist or 23:00 comes twice). The bounds are written as DateText writes the
    // stored dates, so a bound that carries an offset selects by its wall-clock time. With
    // useDateIndex false the condition keeps SQLite off the index on RecordDate (rows then come in
    // id order). The time-frame view, the records report and the XML report model all select with
    // it, so they never disagree about what a frame holds. `column` names the date column where a
    // join needs it qualified. The frame EveryRecord has no date condition; a frame with an
    // invalid end holds no record; a frame ending in the last second of 9999 holds the records of
    // that second too.
    static QString TimeFrameCondition(const QDateTime &from, const QDateTime &to, bool useDateIndex,
                                      const QString &column = QStringLiteral("RecordDate"));
    // The frame of every record, those whose date is NULL included ("All"): from the first
    // second of the year 1 to WallClock::latest(), which no date editor reaches.
    static QPair<QDateTime, QDateTime> EveryRecord();

    static bool ColumnExist(const QString &table, const QString &column);
    static bool ValueExist(const QString &table, const QString &column, const QString &value);
    static bool AddColumn(const QString &table, const QString &column);
    static bool GetTable();

    static int GetLongTermInfoTable(const QString &key);
    static int CreateLongTermInfoTable(const QString &key, const QString &name, const QString &view);
    static bool InsertOrUpdateInfoRecord(const QString &tableKey, const QString &key, const QString &name,
                                         const QString &value);

private:
    DbQuery() = delete;
};
