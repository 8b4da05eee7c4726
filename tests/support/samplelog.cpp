#include "samplelog.h"

#include "containerwriter.h"
#include "filesection.h"
#include "logformat.h"
#include "packedstampwriter.h"

QByteArray SampleLog::of(const LogFormat &format, int records)
{
    ContainerWriter log;
    log.formatSection("SAMPLE", quint16(format.major), quint16(format.minor));
    for (const FileSection *section : format.sections) {
        if (section->fileName == QLatin1String("format") || (section->type & FileSection::BuildSection))
            continue;
        const QByteArray name = section->fileName.toLatin1();
        if (section->type & FileSection::RecordSection) {
            QList<QByteArray> rows;
            for (int i = 0; i < records; ++i) {
                // A valid stamp a minute apart, then a pattern that changes from record to record.
                Bytes row(section->reach, char(0x11 * (i + 1)));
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
