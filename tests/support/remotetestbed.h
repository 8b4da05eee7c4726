#pragma once

// Header only. The remote side for the remote-data tests, all on 127.0.0.1: a private MariaDB
// with the database "telemetry", the user "viewer" and the table "tessaron"; rows are added
// with their data given as raw bytes and stored as Base64.

#include "privatemariadb.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtSql/QSqlQuery>

class RemoteTestbed
{
public:
    static QString databaseName() { return QStringLiteral("telemetry"); }
    static QString userName() { return QStringLiteral("viewer"); }
    static QString password() { return QStringLiteral("db-secret-7Q"); }

    bool start(QString *error)
    {
        if (!server.start(QDir::tempPath() + QStringLiteral("/mariadb"), error))
            return false;
        const QStringList setup{
            QStringLiteral("CREATE DATABASE telemetry"),
            QStringLiteral("CREATE USER 'viewer'@'127.0.0.1' IDENTIFIED BY '") + password() +
                QStringLiteral("'"),
            QStringLiteral("GRANT SELECT ON telemetry.* TO 'viewer'@'127.0.0.1'"),
            QStringLiteral("CREATE TABLE telemetry.tessaron (row_no INT AUTO_INCREMENT PRIMARY KEY,"
                           " dev_id VARCHAR(20), format_id VARCHAR(16), format_ver VARCHAR(16),"
                           " rec_type VARCHAR(64), rec_id INT, rec_date DATETIME, rec_data LONGTEXT)")};
        for (const QString &sql : setup) {
            if (!server.rootQuery(sql, error))
                return false;
        }
        return true;
    }

    // Adds one row; rows come back in the order they were added.
    bool addRow(const QString &devId, const QString &formatId, const QString &formatVer,
                const QString &recType, int recId, const QByteArray &data,
                const QDateTime &date = QDateTime())
    {
        QSqlQuery query(server.rootConnection());
        query.prepare(
            QStringLiteral("INSERT INTO telemetry.tessaron (dev_id, format_id, format_ver, rec_type,"
                           " rec_id, rec_date, rec_data) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(devId);
        query.addBindValue(formatId);
        query.addBindValue(formatVer);
        query.addBindValue(recType);
        query.addBindValue(recId);
        query.addBindValue(date.isValid() ? QVariant(date)
                                          : QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))));
        query.addBindValue(QString::fromLatin1(data.toBase64()));
        return query.exec();
    }

    bool clearRows() { return server.rootQuery(QStringLiteral("DELETE FROM telemetry.tessaron")); }

    PrivateMariaDb server;
};
