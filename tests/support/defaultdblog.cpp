#include "defaultdblog.h"

#include "dbquery.h"
#include "quelvar4.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTest>

#include <quazip/JlCompress.h>

DefaultDbLog::DefaultDbLog(const QByteArray &container)
{
    const QString input = m_dir.filePath(QStringLiteral("log.zkt"));
    const QString output = input + QStringLiteral(".tmv4");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(container) != container.size()) {
        m_error = QStringLiteral("cannot write the container");
        return;
    }
    file.close();
    {
        Quelvar4 facade(nullptr);
        if (!facade.startConversion(input, output)) {
            m_error = facade.errorString();
            return;
        }
        QElapsedTimer timer;
        timer.start();
        while (!facade.isFinished() && timer.elapsed() < 300000)
            QTest::qWait(5);
        if (!facade.isFinished() || !facade.isOk()) {
            m_error = facade.isFinished() ? facade.errorString() : QStringLiteral("conversion hangs");
            return;
        }
    }
    DbQuery::CloseDatabase();
    const QString unpacked = m_dir.filePath(QStringLiteral("unpacked"));
    if (JlCompress::extractDir(output, unpacked).isEmpty()) {
        m_error = QStringLiteral("cannot unpack the archive");
        return;
    }
    m_ok = DbQuery::OpenDatabase(unpacked + QStringLiteral("/records.sqlite3"));
    if (!m_ok)
        m_error = QStringLiteral("cannot open the database");
}

DefaultDbLog::~DefaultDbLog()
{
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    DbQuery::CloseDatabase();
}
