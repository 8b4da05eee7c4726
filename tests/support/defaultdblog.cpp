/*
 * The constructor converts and unpacks the container into the object's temporary folder and opens
 * its database; the destructor closes the default connection before DbQuery releases it.
 */
#include "defaultdblog.h"

#include "dbquery.h"
#include "logconversion.h"

#include <QSqlDatabase>

DefaultDbLog::DefaultDbLog(const QByteArray &container)
{
    const QString database = LogConversion::convertAndUnpack(container, m_dir.path(), &m_error);
    // An empty path means convertAndUnpack has already set m_error, and m_ok stays false.
    if (database.isEmpty())
        return;
    m_ok = DbQuery::OpenDatabase(database);
    if (!m_ok)
        m_error = QStringLiteral("cannot open the database");
}

DefaultDbLog::~DefaultDbLog()
{
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    DbQuery::CloseDatabase();
}
