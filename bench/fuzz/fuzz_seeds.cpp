// Writes the fuzzer's seed logs: one small valid container log per registered format, laid out
// by the tests' container writer from the format's own section list. A whole section gets a
// payload of the bytes its fields reach, a record section three records of that size; build
// sections read nothing from the log and get nothing.
//   fuzz_seeds FOLDER
#include "containerwriter.h"
#include "filesection.h"
#include "fuzzregistry.h"
#include "logformat.h"
#include "logformatconverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <cstdio>

namespace {
// Sections whose fields reach no known size still get a few bytes to decode.
const int kUnknownReach = 64;
const int kRecords = 3;

// Varied bytes rather than zeros, so that the decoders take more than one branch.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + seed * 11 + 5) & 0xFF);
    return bytes;
}

ContainerWriter seedLog(const LogFormat &format)
{
    ContainerWriter writer;
    writer.formatSection("FUZZ", quint16(format.major), quint16(format.minor));
    QSet<QString> written{QStringLiteral("format")};
    int seed = 0;
    for (const FileSection *section : format.sections) {
        if (!section || section->fileName.isEmpty() || written.contains(section->fileName))
            continue;
        const int type = int(section->type);
        const int reach = section->reach > 0 ? section->reach : kUnknownReach;
        const QByteArray name = section->fileName.toLocal8Bit();
        if (type & 0x4)
            continue;
        if (type & 0x1) {
            QList<QByteArray> records;
            for (int i = 0; i < kRecords; ++i)
                records << pattern(reach, ++seed);
            writer.recordSection(name, quint32(reach), records);
        } else if (type & 0x2) {
            writer.section(name, pattern(reach, ++seed));
        } else {
            continue;
        }
        written.insert(section->fileName);
    }
    return writer;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    LogFormatConverter converter;
    const QList<FuzzRegistry::Version> versions = FuzzRegistry::versions(converter);
    int written = 0;
    for (const FuzzRegistry::Version &v : versions) {
        if (!converter.SelectFormat(v.major, v.minor) || !converter.CurrentFormat())
            continue;
        const QString path = folder.filePath(QStringLiteral("seed-%1-%2.zkt").arg(v.major).arg(v.minor));
        if (!seedLog(*converter.CurrentFormat()).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("%d seed logs in %s\n", written, qPrintable(folder.absolutePath()));
    return written > 0 ? 0 : 1;
}
