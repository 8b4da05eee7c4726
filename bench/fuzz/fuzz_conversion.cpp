// Feeds arbitrary bytes as a container log through the format registry and the conversion
// steps: the container reader, every section's decoding and the database writes. A log whose
// version pair is not registered is converted with a format picked by its last byte, so that
// every registered format's sections see the fuzzer's records.
#include "inputlogfile.h"
#include "logformatconverter.h"
#include "quelvarthread.h"
#include "tempconverteroutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QCoreApplication *application = nullptr;
LogFormatConverter *registry = nullptr;
QTemporaryDir *scratch = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    application = new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    registry = new LogFormatConverter;
    scratch = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratch->filePath(QStringLiteral("input.zkt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    InputLogFile input;
    input.setFileName(path);
    if (!input.QFile::open(QIODevice::ReadOnly))
        return 0;

    unsigned int major = 0;
    unsigned int minor = 0;
    QuelvarThread reader(&input, nullptr, registry);
    if (!reader.ReadFormatSection(&major, &minor) || !registry->SelectFormat(major, minor))
        registry->current = size ? int(data[size - 1] % unsigned(registry->formats.size())) : 0;

    TempConverterOutput output;
    if (!output.prepare())
        return 0;
    registry->input = &input;
    registry->output = &output;
    while (registry->ConversionStep()) {
    }
    registry->input = nullptr;
    registry->output = nullptr;
    output.finalize();
    return 0;
}
