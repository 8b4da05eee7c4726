#pragma once

#include "abstractconverterinput.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A converter input over the remote table "tessaron" on the connection "velmora": whole sections
// and records of one device, stored as Base64 rows. Read only; every value is bound, never pasted
// into a query. Records of any length are handed on: the section framework decodes each from a
// zero-filled copy. GUI thread only (the connection belongs to it).
class NimbConverterInput : public QObject, public AbstractConverterInput
{
    Q_OBJECT

public:
    explicit NimbConverterInput(QObject *parent = nullptr);

    // The rec_id of the last record read from the section, -1 when none was read.
    int lastRecordId(const QByteArray &name) const;

    bool isValid() override;
    QByteArray readSection(const QByteArray &name) override;
    bool readSection(const QByteArray &name, char *buffer, int size) override;
    bool openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                           unsigned int *recordCount) override;
    QByteArray readNextRecord() override;
    bool hasMoreRecords() override;
    void close() override;
    bool open() override;
    bool hasNewData() override;
    QString errorString() const override;
    void reserved() override;

private:
    int recordsLeft = 0;
    QMap<QByteArray, int> lastRecordIds;
    QByteArray currentSection;
    QSqlDatabase database;

public:
    // dev_id of the device to read; set before the conversion runs.
    QString deviceId;

private:
    QSqlQuery recordQuery;
};
