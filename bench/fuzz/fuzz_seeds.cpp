// Writes the fuzzer's seed logs: one small valid container log per registered format, laid out
// by the tests' sample log writer from the format's own section list (a whole section gets a
// payload of the bytes its fields reach, a record section three records of that size).
//   fuzz_seeds FOLDER
#include "fuzzregistry.h"
#include "logformatconverter.h"
#include "samplelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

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
        const QByteArray log = SampleLog::of(*converter.CurrentFormat());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("%d seed logs in %s\n", written, qPrintable(folder.absolutePath()));
    return written > 0 ? 0 : 1;
}
