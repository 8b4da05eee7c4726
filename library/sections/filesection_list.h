#pragma once

#include "filesection.h"
#include "quelvar4global.h"

#include <QStringList>

// A section that holds one fixed-size record of parameters and keeps it as a
// two-column table (param, value), one row per field. A concrete list section
// states its names, title, placement and payload size once, with Define(), and
// adds its fields; Process then stores a payload of exactly that size.
// Built with its format on the GUI thread; Process runs on the conversion
// thread, GetReport/GetModel on the GUI thread, all on the default connection.
class QUELVAR4_EXPORT FileSection_List : public FileSection
{
public:
    explicit FileSection_List(bool show);
    FileSection_List(QString table, QString description, QList<RecordItem> *items, bool show);

    // Stores a payload of exactly the stated size; fails when no size is stated.
    bool Process(const QByteArray &data) override;
    QStringList GetReport(ReportParams params) override;
    // A new ListModel over the table; the caller owns it.
    QSqlQueryModel *GetModel() override;

    // For the constructors of list sections: the name in the container and of the table (the
    // same text), the title, the view and placement bits added to the list's kind bits, and the
    // payload size, which is also the reach of the fields.
    void Define(const QString &name, const QString &description, SectionType bits, unsigned int payloadSize);
    // A section whose payload grows keeps everything else.
    void SetPayloadSize(unsigned int payloadSize);

    // Decodes the payload (exactly size bytes) and writes one row per field.
    bool FillTableParamValue(const QByteArray &data, unsigned int size);
    // Copies the rows of the named parameters (all rows for an empty list),
    // ids included, from one parameter table into another.
    static bool CopyTableParamValue(QString from, QString to, QStringList params);

private:
    unsigned int payloadSize = 0;
};
