#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// Converts a container log end to end through the facade Quelvar4 (worker
// thread, archive) and opens the database of the resulting archive on a
// connection of its own, for reading back with plain SQL.
class ConvertedLog
{
public:
    explicit ConvertedLog(const QByteArray &container);
    ~ConvertedLog();

    // The worker finished, the facade reports success and the archive's database is open.
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    // Tables in the order they were created.
    QStringList tables() const;
    QStringList columns(const QString &table) const;
    // All rows of a query, each as its column values (NULL as an invalid QVariant).
    QList<QVariantList> rows(const QString &sql) const;
    // Rows of a table in id order, without the id column.
    QList<QVariantList> tableRows(const QString &table) const;
    // (param, value) rows of a parameter table in id order.
    QList<QPair<QString, QVariant>> paramRows(const QString &table) const;

private:
    QTemporaryDir m_dir;
    QString m_connection;
    bool m_ok = false;
    QString m_error;
};
