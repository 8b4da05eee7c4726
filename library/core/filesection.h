#pragma once

#include <functional>

#include "quelvar4global.h"
#include "recorditem.h"
#include "reportparams.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class HtmlBuilder;
class QSqlQuery;
class QSqlQueryModel;

// The abstract section of a log format: its name in the container and in the
// database, its field list and kind bits, and the operations that fill its
// table (conversion) and show it (viewer, reports). Sections are built by the
// format constructors and live as long as the process.
class QUELVAR4_EXPORT FileSection
{
public:
    // Kind bits, used as a mask.
    enum SectionType
    {
        RecordSection = 0x1, // fixed-size records, processed one by one
        WholeSection = 0x2,  // the whole data at once
        BuildSection = 0x4,  // derived from tables already written
        ViewMask = 0x78,
        BarChartBit = 0x08,
        ParamListView = 0x10,
        BarChartView = 0x18,
        TimeTableView = 0x20,
        CustomTableView = 0x40,
        PlacementMask = 0x780,
        RecordsTab = 0x80,
        LongTermCentre = 0x100,
        LongTermLowerRight = 0x200,
        LongTermUpperRight = 0x400
    };

    explicit FileSection(bool show);
    virtual ~FileSection();

    // Writes the data (whole section, one record, or nothing for build sections) into the table.
    virtual bool Process(const QByteArray &data) = 0;
    // Whether a raw record is stored; the base takes every record.
    virtual bool DataValidation(const QByteArray &record);
    // The section's part of an HTML report, as lines.
    virtual QStringList GetReport(ReportParams params) = 0;
    // The same lines handed to piece in consecutive runs, so that a large report is never held
    // whole; piece returns false to stop. The base hands over GetReport as one run; a section
    // that writes its report in runs overrides both. False when stopped.
    virtual bool WriteReport(ReportParams params, const std::function<bool(const QStringList &lines)> &piece);
    // Every run WriteReport hands over, as one list: GetReport of a section that writes in runs.
    QStringList GatheredReport(ReportParams params);
    // A new model over the section's table, owned by the caller; null when the section has no view.
    virtual QSqlQueryModel *GetModel() = 0;

    QStringList GetItemsNames() const;
    static QStringList GetItemsNames(const QList<RecordItem> &items);
    QStringList GetItemsCaptions() const;
    static QStringList GetItemsCaptions(const QList<RecordItem> &items);

    // Decodes a record into one text per item (null for an item without decoder).
    // The buffer must be writable by the decoders and hold at least `reach` bytes
    // plus one; use the QByteArray form for bytes from outside.
    QStringList GetRecordValues(const void *record) const;
    // Decodes a copy of the record, zero-filled up to max(size, reach) plus a
    // terminating zero, so a short record is never read or written past its end.
    // The copy lives in one buffer per section, reused: one thread at a time.
    QStringList GetRecordValues(const QByteArray &record) const;

    // Retitles the first item of that name; false when there is none.
    bool SetItemCaption(const QString &name, const QString &caption);

    // One report table line per row of the executed query, whose values stand in the order of
    // columns: dates and times in display form, numbers with two decimals, anything else as
    // stored, escaped (it comes from the log). The lines are handed to piece with what
    // html holds before them whenever ReportBlockRows rows or ReportPieceChars characters of
    // cells have gathered, checked after every cell: however long a row's texts, the caller
    // hears of the report between them. False as soon as piece returns false; html keeps what
    // was not handed over yet.
    static bool WriteReportRows(HtmlBuilder &html, QSqlQuery &query, const QList<RecordItem> &columns,
                                const std::function<bool(const QStringList &lines)> &piece);
    static constexpr int ReportBlockRows = 1000;
    static constexpr int ReportPieceChars = 256 * 1024;
    // Per column: its cells stay on one line (the dates, whose words would wrap).
    static QVector<bool> OneLineCells(const QList<RecordItem> &columns);

    QString fileName;
    QString table;
    QString description;
    SectionType type;
    QList<RecordItem> items;
    bool show;
    // Bytes a record of this field list may touch (0: unknown). Records are
    // decoded from a buffer zero-filled up to this size.
    int reach;

private:
    mutable QByteArray recordBuffer;
};
