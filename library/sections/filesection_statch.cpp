/*
 * Decodes the "statch" records section. Each record gives a time, a parameter code and a raw
 * value, and the code is looked up in the spnDescriptions that AddParams fills, which supply the
 * name, scale, offset and unit. Process skips the base's decoding of fields and inserts its own
 * seven texts through the insert prepared by the base. StartProcess and EndProcess of
 * FileSection_Records still frame the run.
 */
#include "filesection_statch.h"

#include "customtablemodel.h"
#include "dbquery.h"
#include "wallclock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Bytes of a record that the section reads: time, code, raw value.
constexpr int kStatchRecordSize = 12;

QString tr(const char *text)
{
    return QCoreApplication::translate("FileSection_Statch", text);
}

// Units and descriptions are stored as text, never as NULL.
QString textOf(const QString &s)
{
    // A null string becomes an empty one, so the column receives text.
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

FileSection_Statch::FileSection_Statch(bool show) : FileSection_Records(show)
{
    fileName = QStringLiteral("statch");
    table = QStringLiteral("statch");
    description = tr("Settings");
    // Without TimeTableView, the base WriteReport prints every row with the Shown fields instead
    // of a chosen time range.
    type = SectionType(RecordSection | CustomTableView | LongTermCentre);
    number = 16;
    // reach is set by hand because the fields have no decoders from which it could be worked out.
    reach = kStatchRecordSize;

    const auto V = RecordItem::Shown;
    items.append(
        RecordItem(RecordItem::Date, QStringLiteral("RecordDate"), tr("Record Date"), QString(), nullptr, V));
    items.append(
        RecordItem(RecordItem::Time, QStringLiteral("RecordTime"), tr("Record Time"), QString(), nullptr, V));
    items.append(RecordItem(RecordItem::Text, QStringLiteral("SPN"), nullptr, V));
    items.append(RecordItem(RecordItem::Text, QStringLiteral("PrmName"), tr("Param"), QString(), nullptr, V));
    items.append(RecordItem(RecordItem::Number, QStringLiteral("Value"), tr("Value"), QString(), nullptr, V));
    items.append(RecordItem(RecordItem::Text, QStringLiteral("Units"), tr("Units"), QString(), nullptr, V));
    items.append(
        RecordItem(RecordItem::Text, QStringLiteral("Desc"), tr("Description"), QString(), nullptr, V));
}

FileSection_Statch::~FileSection_Statch() = default;

bool FileSection_Statch::Process(const QByteArray &record)
{
    // As in every records section, a block that does not commit ends the section
    // and fails the run.
    if (record.isEmpty() || !CountRecord())
        return false;

    // A short record is read as if padded with zero bytes up to its 12 bytes.
    uchar bytes[kStatchRecordSize] = {};
    // At most 12 bytes are copied. For example, an 8-byte record gives a raw value of 0.
    std::memcpy(bytes, record.constData(), size_t(qMin(record.size(), kStatchRecordSize)));

    const quint32 seconds = qFromLittleEndian<quint32>(bytes);
    // An all-ones time marks an erased record, which is counted but not stored.
    if (seconds == 0xFFFFFFFFu)
        return true;
    const quint32 code = qFromLittleEndian<quint32>(bytes + 4);
    const quint32 raw = qFromLittleEndian<quint32>(bytes + 8);

    const SpnDescription *entry = nullptr;
    // The first matching code wins. A code without an entry keeps its raw value and is named
    // Undefined.
    for (const SpnDescription &d : spnDescriptions) {
        if (d.code == code) {
            entry = &d;
            break;
        }
    }

    const float rawValue = float(double(raw));
    float value = rawValue;
    // For example, raw 250 with scale 0.1 and offset 40 gives 250 × 0.1 − 40 = −15.
    if (entry)
        value = float(double(rawValue) * double(entry->scale) - double(entry->offset));

    // What the local clock showed at that moment, its offset from the zone database.
    const QDateTime moment = WallClock::localReading(qint64(quint64(seconds) * 1000u));

    QStringList values;
    // The texts follow the order of items. The code is written as eight hex digits (1234 becomes
    // 0x000004d2), and the value is written with at most 6 significant digits.
    values << DbQuery::DateText(moment) << DbQuery::TimeText(moment.time())
           << QStringLiteral("0x%1").arg(code, 8, 16, QLatin1Char('0'))
           << (entry ? entry->name : tr("Undefined")) << QString::number(double(value), 'g', 6)
           << (entry ? textOf(entry->units) : QStringLiteral(""))
           << (entry ? textOf(entry->description) : QStringLiteral(""));
    return InsertRow(values);
}

void FileSection_Statch::AddParams(std::initializer_list<Param> rows)
{
    for (const Param &row : rows)
        spnDescriptions.append(SpnDescription(QString::fromLatin1(row.name), row.code, row.scale, row.offset,
                                              row.units, QStringLiteral("")));
}

CustomTableModel *FileSection_Statch::GetModel()
{
    return new CustomTableModel(table, &items, nullptr);
}

QSqlQuery FileSection_Statch::GetQuery(QString table)
{
    QStringList columns(QStringLiteral("id"));
    for (const RecordItem &item : items) {
        // Every field whose visibility is nonzero is selected, after id.
        if (item.visibility != RecordItem::FieldVisibility(0))
            columns << item.name;
    }
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table));
    return query;
}
