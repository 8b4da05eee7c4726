/*
 * Polls the remote table for new rows of one device. The constructor starts a repeating 5000 ms
 * timer and logs the format ids and versions the table holds. Each tick queries every tracked
 * section for rows with rec_id above its stored id, logs them and moves the stored id forward.
 */
#include "nimbralprocessor.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

NimbralProcessor::NimbralProcessor(const QString &deviceId, QObject *parent)
    : QObject(parent), deviceId(deviceId), m_timer(new QTimer(this))
{
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &NimbralProcessor::slotUpdateDataTimerTimeout);
    m_timer->start();

    // Passing true opens the "velmora" connection if it is closed.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("velmora"), true));
    if (query.exec(QStringLiteral("SELECT DISTINCT format_id, format_ver FROM tessaron"))) {
        while (query.next())
            qDebug("Format %s-%s", query.value(0).toString().toLocal8Bit().constData(),
                   query.value(1).toString().toLocal8Bit().constData());
    }
}

void NimbralProcessor::trackSection(const QString &section, const QVariant &lastId)
{
    lastIdsBySection.insert(section, lastId);
}

void NimbralProcessor::slotUpdateDataTimerTimeout()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("velmora"), true);
    for (auto it = lastIdsBySection.begin(); it != lastIdsBySection.end(); ++it) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT rec_id, rec_date, rec_data from tessaron WHERE dev_id = ? AND "
                           "format_id = ? AND format_ver = ? AND rec_type = ? AND rec_id > ? LIMIT 100"));
        query.addBindValue(deviceId);
        query.addBindValue(QStringLiteral("test"));
        query.addBindValue(QStringLiteral("1.0"));
        query.addBindValue(it.key());
        query.addBindValue(it.value());
        if (!query.exec()) {
            qDebug("Unable to exec query %s", query.lastError().databaseText().toLocal8Bit().constData());
            // A failed query ends this tick; the remaining sections wait for the next one.
            return;
        }
        const int columns = query.record().count();
        while (query.next()) {
            // The stored id follows each row read. With lastId 10 and rows 11 then 12, it ends at
            // 12, and the next tick asks only for rows above 12.
            it.value() = query.value(0);
            QString line;
            // Each row becomes "|rec_id|rec_date|rec_data".
            for (int column = 0; column < columns; ++column)
                line += QLatin1Char('|') + query.value(column).toString();
            qDebug("%s", line.toLocal8Bit().constData());
        }
    }
}
