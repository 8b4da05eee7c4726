/*
 * Wraps a converted log for tests: the constructor hands container bytes to LogConversion, which
 * unpacks into a temporary folder the object owns, then opens the resulting SQLite file on a
 * connection named after a fresh UUID. Every query goes through that connection, and the
 * destructor closes and unregisters it, so several instances can live side by side without
 * touching the default connection.
 */
#include "convertedlog.h"

#include "logconversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

ConvertedLog::ConvertedLog(const QByteArray &container)
    : m_connection(QStringLiteral("converted_") + QUuid::createUuid().toString(QUuid::Id128))
{
    const QString database = LogConversion::convertAndUnpack(container, m_dir.path(), &m_error);
    // An empty database path means conversion failed; m_error keeps what convertAndUnpack wrote
    // and no connection is added.
    if (database.isEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(database);
    m_ok = db.open();
    if (!m_ok)
        m_error = QStringLiteral("cannot open the database");
}

ConvertedLog::~ConvertedLog()
{
    if (QSqlDatabase::contains(m_connection)) {
        // The temporary handle is gone before removeDatabase runs, so no copy of the connection is
        // still held when it is unregistered.
        QSqlDatabase::database(m_connection).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QStringList ConvertedLog::tables() const
{
    QStringList names;
    for (const QVariantList &row : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "AND name NOT LIKE 'sqlite_%' ORDER BY rowid")))
        names << row.value(0).toString();
    return names;
}

QStringList ConvertedLog::columns(const QString &table) const
{
    QStringList names;
    const QSqlRecord record = QSqlDatabase::database(m_connection).record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QList<QVariantList> ConvertedLog::rows(const QString &sql) const
{
    QList<QVariantList> result;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << (query.value(i).isNull() ? QVariant() : query.value(i));
        result << row;
    }
    return result;
}

QList<QVariantList> ConvertedLog::tableRows(const QString &table) const
{
    QList<QVariantList> result = rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
    for (QVariantList &row : result)
        row.removeFirst();
    return result;
}

QList<QPair<QString, QVariant>> ConvertedLog::paramRows(const QString &table) const
{
    QList<QPair<QString, QVariant>> result;
    for (const QVariantList &row : rows(QStringLiteral("SELECT param, value FROM %1 ORDER BY id").arg(table)))
        result << qMakePair(row.value(0).toString(), row.value(1));
    return result;
}
