#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QTimer;

// Watches the remote table "tessaron" for one device on the connection "velmora": every 5000 ms
// it reads, per tracked section, up to 100 rows newer than the last one seen and writes each to
// the debug log. GUI thread only.
class NimbralProcessor : public QObject
{
    Q_OBJECT

public:
    NimbralProcessor(const QString &deviceId, QObject *parent = nullptr);

    // Starts watching a section (rec_type) for rows whose rec_id is greater than lastId.
    void trackSection(const QString &section, const QVariant &lastId);
    // The rec_id of the last row seen per tracked section.
    QMap<QString, QVariant> trackedSections() const { return lastIdsBySection; }
    QTimer *timer() const { return m_timer; }

public slots:
    void slotUpdateDataTimerTimeout();

private:
    QString deviceId;
    QMap<QString, QVariant> lastIdsBySection;
    QTimer *m_timer;
};
