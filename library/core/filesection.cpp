/*
 * Gives a log format's sections their shared behaviour: the names and captions of their items, the
 * decoding of a raw record into one text per item, and the writing of report lines. The QByteArray
 * form of GetRecordValues copies the record into the section's one reused buffer, which it sizes
 * from `reach`, and then decodes it through the pointer form. WriteReportRows turns an executed
 * query into HTML table rows and hands them out in pieces, with OneLineCells choosing which cells
 * stay on one line.
 */
#include "filesection.h"

#include "dbquery.h"
#include "htmlbuilder.h"
#include "storedvalue.h"
#include "wallclock.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>

namespace {

// Date-times and times are stored as the texts DbQuery writes, the form the time bounds of the
// models and reports compare with.
QString valueText(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::DateTime:
        return DbQuery::DateText(value.toDateTime());
    case QVariant::Time:
        return DbQuery::TimeText(value.toTime());
    default:
        return value.toString();
    }
}

QString reportCell(const RecordItem &item, const QVariant &value)
{
    // Numbers with two decimals; the printer bounds a long text.
    const int decimals = 2;
    const QString text = StoredValue::Text(value, item.type, decimals);
    if (item.type == RecordItem::Date || item.type == RecordItem::Time || item.type == RecordItem::Number)
        return text.toHtmlEscaped();
    return HtmlBuilder::KeptWhole(text.toHtmlEscaped());
}

} // namespace

// The type is zero, so no kind or view bits are set, and a reach of 0 means unknown, so records
// are decoded from their own size plus one.
FileSection::FileSection(bool show)
    : table(QStringLiteral("EmptySection")), type(SectionType(0)), show(show), reach(0)
{
    fileName = table;
}

FileSection::~FileSection() = default;

bool FileSection::DataValidation(const QByteArray &record)
{
    Q_UNUSED(record);
    return true;
}

QStringList FileSection::GetItemsNames() const
{
    return GetItemsNames(items);
}

QStringList FileSection::GetItemsNames(const QList<RecordItem> &items)
{
    QStringList names;
    names.reserve(items.size());
    for (const RecordItem &item : items)
        names.append(item.name);
    return names;
}

QStringList FileSection::GetItemsCaptions() const
{
    return GetItemsCaptions(items);
}

QStringList FileSection::GetItemsCaptions(const QList<RecordItem> &items)
{
    QStringList captions;
    captions.reserve(items.size());
    for (const RecordItem &item : items)
        captions.append(item.caption);
    return captions;
}

QStringList FileSection::GetRecordValues(const void *record) const
{
    QStringList values;
    values.reserve(items.size());
    for (const RecordItem &item : items)
        values.append(item.decoder ? valueText(item.decoder(record)) : QString());
    return values;
}

QStringList FileSection::GetRecordValues(const QByteArray &record) const
{
    // One buffer per section, reused: record bytes, zero fill up to the
    // reach, and one more zero for a text field that ends the record.
    const int size = std::max(record.size(), std::max(reach, 0)) + 1;
    // The buffer only grows. The fill below zeroes everything past the record up to the buffer's
    // full size, which also clears bytes an earlier, longer record left behind.
    if (recordBuffer.size() < size)
        recordBuffer.resize(size);
    char *buffer = recordBuffer.data(); // detaches: the bytes are private
    std::copy(record.constBegin(), record.constEnd(), buffer);
    std::fill(buffer + record.size(), buffer + recordBuffer.size(), '\0');
    return GetRecordValues(static_cast<const void *>(buffer));
}

bool FileSection::WriteReport(ReportParams params, const std::function<bool(const QStringList &lines)> &piece)
{
    // The base hands the whole of GetReport over in a single call and returns what piece returns.
    return piece(GetReport(params));
}

bool FileSection::SetItemCaption(const QString &name, const QString &caption)
{
    const int index = FindItemIndex(items, name);
    if (index < 0)
        return false;
    items[index].caption = caption;
    return true;
}

QStringList FileSection::GatheredReport(ReportParams params)
{
    QStringList lines;
    // The collector never refuses, so every run is gathered and the result of WriteReport is not
    // needed.
    WriteReport(params, [&lines](const QStringList &piece) {
        lines << piece;
        return true;
    });
    return lines;
}

bool FileSection::WriteReportRows(HtmlBuilder &html, QSqlQuery &query, const QList<RecordItem> &columns,
                                  const std::function<bool(const QStringList &lines)> &piece)
{
    const QVector<bool> oneLine = OneLineCells(columns);
    const int count = columns.size();
    qint64 chars = 0;
    int rows = 0;
    // The counters restart even when piece refuses. html is cleared only after piece accepts.
    const auto handOver = [&] {
        chars = 0;
        rows = 0;
        if (!piece(html.lines))
            return false;
        html.lines.clear();
        return true;
    };
    while (query.next()) {
        html.StartRow();
        for (int i = 0; i < count; ++i) {
            const QString cell = reportCell(columns.at(i), query.value(i));
            chars += cell.size();
            html.AddCell(cell, oneLine.at(i));
            // With cells of 200000 and 100000 characters, the second cell crosses 262144, so a
            // piece is handed over before EndRow and ends inside the row.
            if (chars >= ReportPieceChars && !handOver())
                return false;
        }
        html.EndRow();
        // Rows past the last handover, fewer than 1000 and under the character bound, stay in html
        // when this returns true.
        if (++rows >= ReportBlockRows && !handOver())
            return false;
    }
    return true;
}

QVector<bool> FileSection::OneLineCells(const QList<RecordItem> &columns)
{
    QVector<bool> oneLine;
    oneLine.reserve(columns.size());
    // Only Date columns are flagged; Time and Number columns may wrap.
    for (const RecordItem &column : columns)
        oneLine << (column.type == RecordItem::Date);
    return oneLine;
}
