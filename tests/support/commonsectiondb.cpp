/*
 * Gives section tests a throwaway SQLite log database and feeds container bytes through the
 * library's own input reader by way of temporary files. The object's lifetime brackets the
 * database: the constructor opens a uniquely named file in the system temp folder, and the
 * destructor closes it and deletes the file. The static helpers read results back with QSqlQuery
 * on the default connection.
 */
#include "commonsectiondb.h"

#include "dbquery.h"
#include "filesection_records.h"
#include "inputlogfile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString scratchFile(const QString &suffix)
{
    // A fresh UUID on each call keeps the files of repeated or concurrent calls apart.
    return QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
}

QVariant columnValue(const QSqlQuery &query, int i)
{
    const QVariant v = query.value(i);
    // Null columns become a default QVariant, which is invalid, so tests can compare a NULL with
    // QVariant().
    return v.isNull() ? QVariant() : v;
}

} // namespace

CommonSectionDb::CommonSectionDb() : m_path(scratchFile(QStringLiteral(".sqlite3")))
{
    m_open = DbQuery::OpenDatabase(m_path);
}

CommonSectionDb::~CommonSectionDb()
{
    DbQuery::CloseDatabase();
    QFile::remove(m_path);
}

QByteArray CommonSectionDb::readContainerSection(const QByteArray &container, const QByteArray &name)
{
    const QString file = scratchFile(QStringLiteral(".zkt"));
    QFile out(file);
    // A failed open or short write returns an empty array, the same result as a missing section.
    if (!out.open(QIODevice::WriteOnly) || out.write(container) != container.size())
        return QByteArray();
    out.close();

    InputLogFile input;
    input.setFileName(file);
    QByteArray data;
    if (input.open())
        data = input.readSection(name);
    input.close();
    QFile::remove(file);
    return data;
}

QList<bool> CommonSectionDb::runRecords(FileSection_Records *section, const QByteArray &container)
{
    QList<bool> results;
    const QString file = scratchFile(QStringLiteral(".zkt"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(container) != container.size())
        return results;
    out.close();

    InputLogFile input;
    input.setFileName(file);
    unsigned int size = 0;
    unsigned int count = 0;
    // The record size and count the reader reports go into locals and are not checked here; a
    // failed open or missing section gives an empty list.
    if (input.open() && input.openRecordSection(section->fileName.toLocal8Bit(), false, &size, &count)) {
        section->StartProcess();
        while (input.hasMoreRecords()) {
            const QByteArray record = input.readNextRecord();
            // An empty record counts as a failure even when Process accepts it, and stops the loop
            // like a false result.
            const bool ok = section->Process(record) && !record.isEmpty();
            results << ok;
            if (!ok)
                break;
        }
        // EndProcess runs after a failure too, as long as the section was opened.
        section->EndProcess();
    }
    input.close();
    QFile::remove(file);
    return results;
}

QList<QPair<QString, QVariant>> CommonSectionDb::paramRows(const QString &table)
{
    QList<QPair<QString, QVariant>> result;
    QSqlQuery query;
    // The table name goes into the SQL unquoted, so it must be a plain identifier; a failing query
    // gives an empty list.
    if (!query.exec(QStringLiteral("SELECT param, value FROM %1 ORDER BY id").arg(table)))
        return result;
    while (query.next())
        result << qMakePair(query.value(0).toString(), columnValue(query, 1));
    return result;
}

QList<QVariantList> CommonSectionDb::rows(const QString &sql)
{
    QList<QVariantList> result;
    QSqlQuery query;
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << columnValue(query, i);
        result << row;
    }
    return result;
}

QStringList CommonSectionDb::columns(const QString &table)
{
    QStringList names;
    const QSqlRecord record = QSqlDatabase::database().record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

bool CommonSectionDb::tableExists(const QString &table)
{
    return QSqlDatabase::database().tables().contains(table);
}
