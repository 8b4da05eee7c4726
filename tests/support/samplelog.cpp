/*
 * Builds a plausible log for any format by walking its section list in order: the format section
 * first, then a payload for each whole section and a few rows for each record section, each sized
 * from the section's reach.
 */
#include "samplelog.h"

#include "containerwriter.h"
#include "filesection.h"
#include "formatregistry.h"
#include "logformat.h"
#include "packedstampwriter.h"

QByteArray SampleLog::of(const LogFormat &format, int records)
{
    ContainerWriter log;
    log.formatSection("SAMPLE", quint16(format.major), quint16(format.minor));
    for (const FileSection *section : format.sections) {
        // The format section is already written by formatSection, and build sections get no
        // payload.
        if (section->fileName == QLatin1String("format") || (section->type & FileSection::BuildSection))
            continue;
        const QByteArray name = section->fileName.toLatin1();
        if (section->type & FileSection::RecordSection) {
            // The record's stamp: packed in four bytes, or six bytes day first.
            const int index = FindItemIndex(section->items, QStringLiteral("RecordDate"));
            // A RecordDate item ending at byte 6 selects the six-byte stamp; any other end, or no
            // such item, selects the packed one.
            const int stampEnd = index >= 0 ? section->items.at(index).end : 0;
            QList<QByteArray> rows;
            for (int i = 0; i < records; ++i) {
                // A valid stamp a minute apart, then a pattern that changes from record to record.
                Bytes row(section->reach, char(0x11 * (i + 1)));
                if (stampEnd == 6)
                    row.u8(0, 12).u8(1, 5).u8(2, 16).u8(3, 30).u8(4, quint8(20 + i)).u8(5, 10);
                else
                    row.put(0, packedStampBytes(2016, 5, 12, 10, 20 + i, 30));
                rows << row.data();
            }
            log.recordSection(name, quint32(section->reach), rows);
        } else if (section->type & FileSection::WholeSection) {
            log.section(name, QByteArray(section->reach, char(0x31)));
        }
    }
    return log.bytes();
}

QByteArray SampleLog::ofVersion(unsigned major, unsigned minor, int records)
{
    const QList<LogFormat *> formats = FormatRegistry::Build();
    QByteArray log;
    for (const LogFormat *format : formats) {
        if (format->major == major && format->minor == minor)
            log = of(*format, records);
    }
    // The formats from Build are deleted here; the log bytes were already copied out.
    qDeleteAll(formats);
    return log;
}
