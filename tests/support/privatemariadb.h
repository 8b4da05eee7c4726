/*
 * Runs a throwaway MariaDB server for tests: start wipes the data folder, installs a fresh system
 * database, launches mariadbd on a probed local port and its own socket, then polls until root
 * logs in over that socket. The root connection is registered once with QSqlDatabase under a fixed
 * name and reused by rootQuery and rootConnection, so start must succeed first. stop, also run by
 * the destructor, drops that connection and then shuts the daemon down.
 */
#pragma once

// Header only. A private MariaDB server for tests: a fresh data folder, mariadbd on 127.0.0.1
// and a free port, a socket in the folder. The root account (no password) is reached through
// the socket; tests create their database and users through rootQuery. The server stops with
// the object.

#include "outsidetool.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <unistd.h>

class PrivateMariaDb
{
public:
    ~PrivateMariaDb() { stop(); }

    // Installs and starts the server under folder; the reason of a failure in *error.
    bool start(const QString &folder, QString *error)
    {
        m_folder = QDir(folder).absolutePath();
        QDir().mkpath(m_folder);
        const QString data = m_folder + QStringLiteral("/data");
        // Each start installs into an empty data folder, so an earlier run's files are removed
        // first.
        QDir(data).removeRecursively();
        const QString installer = program(QStringLiteral("mariadb-install-db"));
        const QString daemon = program(QStringLiteral("mariadbd"));
        if (installer.isEmpty() || daemon.isEmpty())
            return fail(error, QStringLiteral("mariadb-install-db or mariadbd not found"));
        // mariadbd will not run as the root user unless told to with --user=root, so both tools
        // get that option only when the test runs as root.
        const bool root = ::geteuid() == 0;

        // --no-defaults keeps any option files on the machine out, and the normal root
        // authentication lets root log in with an empty password instead of only as the matching
        // operating-system user.
        QStringList installArgs{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                QStringLiteral("--auth-root-authentication-method=normal"),
                                QStringLiteral("--skip-test-db")};
        if (root)
            installArgs << QStringLiteral("--user=root");
        OutsideTool install(installer, installArgs);
        install.process.setProcessChannelMode(QProcess::MergedChannels);
        if (!install.run())
            return fail(error,
                        install.failure() + QStringLiteral("\n") + QString::fromLocal8Bit(install.output()));

        m_port = freePort();
        m_socket = m_folder + QStringLiteral("/mysqld.sock");
        QStringList args{QStringLiteral("--no-defaults"),
                         QStringLiteral("--datadir=") + data,
                         QStringLiteral("--socket=") + m_socket,
                         QStringLiteral("--port=") + QString::number(m_port),
                         QStringLiteral("--bind-address=127.0.0.1"),
                         QStringLiteral("--pid-file=") + m_folder + QStringLiteral("/mysqld.pid"),
                         QStringLiteral("--log-error=") + m_folder + QStringLiteral("/error.log"),
                         QStringLiteral("--skip-name-resolve"),
                         QStringLiteral("--innodb-buffer-pool-size=16M")};
        if (root)
            args << QStringLiteral("--user=root");
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(daemon, args);
        if (!m_server.waitForStarted(-1))
            return fail(error, QStringLiteral("mariadbd did not start"));

        // Wait until the root account answers on the socket, however long a busy machine takes.
        while (!OutsideTool::nearLimit()) {
            if (m_server.state() != QProcess::Running)
                return fail(error, QStringLiteral("mariadbd stopped: ") + errorLog());
            {
                QSqlDatabase db = rootConnection();
                if (db.open())
                    return true;
            }
            QThread::msleep(100);
        }
        return fail(error, QStringLiteral("mariadbd did not answer: ") + errorLog());
    }

    void stop()
    {
        if (QSqlDatabase::contains(rootName()))
            QSqlDatabase::removeDatabase(rootName());
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            // terminate asks for a clean shutdown; after 30 seconds without exit the daemon is
            // killed and given 5 more seconds.
            if (!m_server.waitForFinished(30000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
    }

    int port() const { return m_port; }

    // Runs a statement as root; the error text in *error.
    bool rootQuery(const QString &sql, QString *error = nullptr)
    {
        QSqlDatabase db = rootConnection();
        if (!db.isOpen() && !db.open())
            return fail(error, db.lastError().text());
        QSqlQuery query(db);
        if (!query.exec(sql))
            return fail(error, query.lastError().text() + QStringLiteral(" in ") + sql);
        return true;
    }

    QSqlDatabase rootConnection()
    {
        // rootName is the same for every instance, so all instances in one process share one
        // registered connection, set up with the socket of the instance that registered it first.
        if (QSqlDatabase::contains(rootName()))
            return QSqlDatabase::database(rootName(), false);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), rootName());
        db.setUserName(QStringLiteral("root"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_socket);
        return db;
    }

private:
    static QString rootName() { return QStringLiteral("private-mariadb-root"); }

    // PATH is searched first, then /usr/sbin and /usr/bin, system folders that an ordinary user's
    // PATH may leave out.
    static QString program(const QString &name)
    {
        QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(name,
                                                  {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        return path;
    }

    static int freePort()
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port, which the probe frees on going out of scope; a
        // failed listen yields 0.
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    QString errorLog() const
    {
        QFile log(m_folder + QStringLiteral("/error.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)) : QString();
    }

    static bool fail(QString *error, const QString &text)
    {
        if (error)
            *error = text;
        return false;
    }

    QString m_folder;
    QString m_socket;
    int m_port = 0;
    QProcess m_server;
};
