/*
 * Serves the converter's reads for deviceId from "tessaron" on the "velmora" connection. A whole
 * section comes from one Base64 row. A record section is a query kept open from openRecordSection
 * through the readNextRecord calls. Each record read notes its rec_id per section, so a later
 * onlyNew open starts after it.
 */
#include "nimbconverterinput.h"

#include <QSqlError>
#include <QVariant>

NimbConverterInput::NimbConverterInput(QObject *parent)
    : QObject(parent), database(QSqlDatabase::database(QStringLiteral("velmora"), true))
{
}

int NimbConverterInput::lastRecordId(const QByteArray &name) const
{
    return lastRecordIds.value(name, -1);
}

bool NimbConverterInput::isValid()
{
    return database.isOpen();
}

QByteArray NimbConverterInput::readSection(const QByteArray &name)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT rec_data from tessaron WHERE dev_id = ? AND rec_type = ?"));
    query.addBindValue(deviceId);
    query.addBindValue(QString::fromLocal8Bit(name));
    if (!query.exec()) {
        qDebug("Error reading section %s: %s", name.constData(),
               query.lastError().databaseText().toLocal8Bit().constData());
        return QByteArray();
    }
    if (!query.next())
        return QByteArray();
    return QByteArray::fromBase64(query.value(0).toByteArray());
}

bool NimbConverterInput::readSection(const QByteArray &name, char *buffer, int size)
{
    const QByteArray data = readSection(name);
    // Succeeds only on an exact size match: for size 16, a 12-byte section returns false and
    // leaves the buffer untouched.
    if (size < 0 || data.size() != size)
        return false;
    memcpy(buffer, data.constData(), size_t(size));
    return true;
}

bool NimbConverterInput::openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                                           unsigned int *recordCount)
{
    // Example: if rec_id 41 was read last, startId is 42; if none was read, -1 + 1 gives 0.
    const int startId = onlyNew ? lastRecordId(name) + 1 : 0;
    recordQuery = QSqlQuery(database);
    recordQuery.prepare(QStringLiteral(
        "SELECT rec_data, rec_id from tessaron WHERE dev_id = ? AND rec_type = ? AND rec_id >= ?"));
    recordQuery.addBindValue(deviceId);
    recordQuery.addBindValue(QString::fromLocal8Bit(name));
    recordQuery.addBindValue(startId);
    if (!recordQuery.exec())
        return false;

    currentSection = name;
    // size() is -1 when the driver cannot count rows; that case is counted as 0.
    const int rows = recordQuery.size() > 0 ? recordQuery.size() : 0;
    recordsLeft = rows;
    if (recordCount)
        *recordCount = unsigned(rows);
    if (recordSize)
        *recordSize = 0;
    if (!recordQuery.next())
        return true;
    if (recordSize)
        *recordSize = unsigned(QByteArray::fromBase64(recordQuery.value(0).toByteArray()).size());
    // The first row was read only to measure its decoded length; stepping back lets the first
    // readNextRecord return it.
    recordQuery.seek(QSql::BeforeFirstRow);
    return true;
}

QByteArray NimbConverterInput::readNextRecord()
{
    if (!recordQuery.isActive() || !recordQuery.next())
        return QByteArray();
    --recordsLeft;
    lastRecordIds[currentSection] = recordQuery.value(1).toInt();
    return QByteArray::fromBase64(recordQuery.value(0).toByteArray());
}

bool NimbConverterInput::hasMoreRecords()
{
    return recordsLeft != 0;
}

void NimbConverterInput::close()
{
    // The query is released before the connection closes, so it holds no result set of a closed
    // database.
    recordQuery = QSqlQuery();
    database.close();
}

bool NimbConverterInput::open()
{
    return database.open();
}

bool NimbConverterInput::hasNewData()
{
    return true;
}

QString NimbConverterInput::errorString() const
{
    return QString();
}

void NimbConverterInput::reserved() {}
