// Feeds arbitrary bytes as a container log through the format registry and the conversion
// steps: the container reader, every section's decoding and the database writes. A log whose
// version pair is not registered is converted with a format picked by its last byte, so that
// every registered format's sections see the fuzzer's records.
//
// Speed matters more than realism here: the input and the database live in a folder on a
// memory-backed file system when there is one, and nothing is packed into an archive (the
// packing does not depend on the input).
#include "abstractconverteroutput.h"
#include "fuzzregistry.h"
#include "inputlogfile.h"
#include "logformatconverter.h"
#include "quelvarthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <signal.h>

namespace {
// The converter's output: one fixed folder, reused by every input.
class ScratchOutput : public AbstractConverterOutput
{
public:
    explicit ScratchOutput(const QString &folder) : m_dir(folder) {}

    QFile *createFile(const QString &name) override
    {
        auto *file = new QFile(getAbsoluteFileName(name));
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            delete file;
            return nullptr;
        }
        return file;
    }
    QString getAbsoluteFileName(const QString &name) override { return m_dir.absoluteFilePath(name); }
    bool prepare() override { return true; }
    bool finalize() override { return true; }

private:
    QDir m_dir;
};

QCoreApplication *application = nullptr;
LogFormatConverter *registry = nullptr;
QList<FuzzRegistry::Version> versions;
QString scratch;
ScratchOutput *output = nullptr;
InputLogFile *input = nullptr;
QuelvarThread *reader = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// libFuzzer ends with _Exit, so a run cannot remove its folder; the next run removes the
// folders of runs whose process is gone.
void removeStaleScratch(const QString &parent)
{
    const QStringList names =
        QDir(parent).entryList({QStringLiteral("fuzz_conversion_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.mid(int(qstrlen("fuzz_conversion_"))).toLongLong(&ok);
        if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(parent + QLatin1Char('/') + name).removeRecursively();
    }
}

// A folder in memory when the system has one (/dev/shm on Linux), else the temporary folder.
QString makeScratch()
{
    QString parent = QStringLiteral("/dev/shm");
    if (!QFileInfo(parent).isDir() || !QFileInfo(parent).isWritable())
        parent = QDir::tempPath();
    removeStaleScratch(parent);
    const QString path =
        parent + QStringLiteral("/fuzz_conversion_%1").arg(QCoreApplication::applicationPid());
    return QDir().mkpath(path) ? path : QString();
}
} // namespace

// Every input opens, fills and drops a database, which allocates a lot: a smaller quarantine
// keeps the freed memory warm, and no fill of new blocks or deep allocation stacks are needed
// to find faults. The format registry lives to the end, so leaks are not looked for.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=5";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    application = new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    registry = new LogFormatConverter;
    versions = FuzzRegistry::versions(*registry);
    scratch = makeScratch();
    output = new ScratchOutput(scratch);
    input = new InputLogFile;
    input->setFileName(scratch + QStringLiteral("/input.zkt"));
    reader = new QuelvarThread(input, nullptr, registry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (versions.isEmpty() || scratch.isEmpty())
        return 0;
    if (!input->QFile::open(QIODevice::ReadWrite | QIODevice::Truncate))
        return 0;
    const bool written =
        input->write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size) && input->flush();
    if (!written) {
        input->close();
        return 0;
    }

    unsigned int major = 0;
    unsigned int minor = 0;
    if (!reader->ReadFormatSection(&major, &minor) || !registry->SelectFormat(major, minor)) {
        const FuzzRegistry::Version &picked =
            versions.at(size ? int(data[size - 1] % unsigned(versions.size())) : 0);
        registry->SelectFormat(picked.major, picked.minor);
    }

    registry->input = input;
    registry->output = output;
    while (registry->ConversionStep()) {
    }
    registry->input = nullptr;
    registry->output = nullptr;
    input->close();
    return 0;
}
