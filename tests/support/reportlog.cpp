/*
 * Lays out the report-test log of format 1-1 and a custom table section for it: record builds each
 * 26-byte time-series record, container assembles every section with ContainerWriter, and
 * formatWithLoadChart adds LoadChart to a stock 1-1 converter so the payload from loadChartPayload
 * has a section to decode it.
 */
#include "reportlog.h"

#include "containerwriter.h"
#include "filesection_customtable.h"
#include "logformat01.h"
#include "packedstampwriter.h"

#include <QtEndian>

namespace {

Bytes record(int day, int hour, int minute, quint16 loadRaw)
{
    Bytes r(26);
    r.put(0, packedStampBytes(2015, 3, day, hour, minute, 0));
    r.u16(4, 0x1900).u16(6, 0x0A00).u16(14, loadRaw);
    return r;
}

class LoadChart : public FileSection_CustomTable
{
public:
    LoadChart() : FileSection_CustomTable(true)
    {
        fileName = QStringLiteral("load_chart");
        table = QStringLiteral("load_chart");
        description = QStringLiteral("Load chart");
        items << RecordItem(RecordItem::Number, QStringLiteral("R"), QStringLiteral("Radius"),
                            QStringLiteral("m"), 1, nullptr)
              << RecordItem(RecordItem::Text, QStringLiteral("Name"), QStringLiteral("Point"), QString(),
                            nullptr);
    }
    // One row per uint16 (radius in hundredths of a metre).
    QStringList GetRowValues(const QByteArray &data, int row) override
    {
        // Each row needs two bytes: with the six-byte payload, row 2 ends at byte 6 and is read,
        // while row 3 would end at byte 8 and yields an empty row.
        if (row < 0 || (row + 1) * 2 > data.size())
            return {};
        const quint16 radius = qFromLittleEndian<quint16>(data.constData() + row * 2);
        // Row 1 of the payload reads 400, shown as "4" with the name "P1".
        return {QString::number(radius / 100.0), QStringLiteral("P%1").arg(row)};
    }
};

} // namespace

namespace ReportLog {

QDateTime at(int day, int hour, int minute)
{
    // UTC so the date-time carries no local offset that would shift it from the stamped clock
    // reading.
    return QDateTime(QDate(2015, 3, day), QTime(hour, minute, 0), Qt::UTC);
}

QByteArray container()
{
    Bytes info(82);
    info.cp1251(0, "KS-3577").cp1251(32, "77").cp1251(48, "SYS-1");
    info.put(64, dateGroup(2014, 5, 6, 0, 0, 0)).put(70, dateGroup(2014, 5, 7, 0, 0, 0));
    info.put(76, dateGroup(2014, 6, 9, 8, 7, 6));
    Bytes maxVal(16);
    maxVal.f32(0, 20.0f);
    Bytes optime(16);
    optime.f32(0, 1000.0f);
    Bytes cycles(52);
    cycles.u32(0, 7).u32(4, 3).u32(48, 11);

    Bytes first = record(5, 10, 0, 0x0300);
    // Byte 24 of the first record holds its action flags.
    first.u8(24, 0x01);
    const QList<QByteArray> tpchr{first, record(5, 11, 0, 0x0280), record(6, 12, 0, 0x0500)};
    const QList<QByteArray> tp{record(1, 8, 0, 0x0A00), record(5, 10, 30, 0x0100)};

    ContainerWriter w;
    w.formatSection("VORN", 1, 1).section("basic_info", info).section("max_val", maxVal);
    w.section("kran_optime", optime).section("cycles", cycles);
    w.recordSection("tpchr", 26, tpchr).recordSection("tp", 26, tp);
    return w.bytes();
}

QByteArray loadChartPayload()
{
    Bytes b(6);
    b.u16(0, 250).u16(2, 400).u16(4, 725);
    return b;
}

LogFormat *formatWithLoadChart()
{
    LogFormat *format = new LogFormat01_01Converter();
    // Index 5 makes the table the sixth section.
    format->sections.insert(5, new LoadChart());
    return format;
}

} // namespace ReportLog
