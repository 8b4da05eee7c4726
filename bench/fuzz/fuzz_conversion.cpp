// Feeds arbitrary bytes as a container log through the format registry and the conversion
// steps: the container reader, every section's decoding and the database writes. A log whose
// version pair is not registered is converted with a format picked by its last byte, so that
// every registered format's sections see the fuzzer's records.
//
// Speed matters more than realism here: the input lives in a folder on a memory-backed file
// system when there is one, every database is kept in memory by SQLite itself, and nothing is
// packed into an archive (the packing does not depend on the input). Each input still gets a
// new, empty database in which the conversion creates its tables.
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
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <sqlite3.h>

namespace {
// SQLite's memory in this process. The system's SQLite is built without its small-block
// allocator (lookaside), so every parser node and every value is a malloc of its own; under
// ASan those allocations took more time than anything else per input. SQLite is not
// instrumented, and the library hands the values it reads from SQLite straight to Qt's copies
// (not instrumented either), so SQLite's small blocks come from free lists here, the most
// recently freed first; larger ones (the pages of a big database) still go through malloc, and
// the library's own allocations stay under ASan.
// Not thread-safe: SQLite runs single-threaded in this process.
namespace BlockPool {
constexpr std::size_t HeaderBytes = 16; // the size class and the size; keeps 16-byte alignment
constexpr int SmallestClass = 5;        // blocks of 2^5 = 32 bytes, header included
constexpr int LargestClass = 16;        // up to 64 KB
constexpr std::size_t ChunkBytes = std::size_t(1) << 20;

struct Header
{
    int sizeClass; // 0 for a block from malloc
    int bytes;     // the usable size
};

void *freeLists[LargestClass + 1] = {};
char *chunk = nullptr;
std::size_t chunkLeft = 0;

int classFor(std::size_t bytes)
{
    int sizeClass = SmallestClass;
    while (sizeClass <= LargestClass && (std::size_t(1) << sizeClass) < bytes + HeaderBytes)
        ++sizeClass;
    return sizeClass <= LargestClass ? sizeClass : 0;
}

std::size_t roundUp(std::size_t bytes)
{
    const int sizeClass = classFor(bytes);
    return sizeClass ? (std::size_t(1) << sizeClass) - HeaderBytes : (bytes + 7) & ~std::size_t(7);
}

void *payload(char *block, int sizeClass, std::size_t usable)
{
    auto *header = reinterpret_cast<Header *>(block);
    header->sizeClass = sizeClass;
    header->bytes = int(usable);
    return block + HeaderBytes;
}

Header *headerOf(void *p)
{
    return reinterpret_cast<Header *>(static_cast<char *>(p) - HeaderBytes);
}

void *allocate(int requested)
{
    const std::size_t usable = roundUp(std::size_t(requested > 0 ? requested : 1));
    const int sizeClass = classFor(usable);
    if (!sizeClass) {
        auto *block = static_cast<char *>(std::malloc(usable + HeaderBytes));
        return block ? payload(block, 0, usable) : nullptr;
    }
    if (void *block = freeLists[sizeClass]) {
        std::memcpy(&freeLists[sizeClass], static_cast<char *>(block) + HeaderBytes, sizeof(void *));
        return payload(static_cast<char *>(block), sizeClass, usable);
    }
    const std::size_t blockBytes = std::size_t(1) << sizeClass;
    if (chunkLeft < blockBytes) {
        // The rest of a chunk is left unused; chunks are never given back.
        chunk = static_cast<char *>(std::malloc(ChunkBytes));
        chunkLeft = chunk ? ChunkBytes : 0;
        if (!chunk)
            return nullptr;
    }
    char *block = chunk;
    chunk += blockBytes;
    chunkLeft -= blockBytes;
    return payload(block, sizeClass, usable);
}

void release(void *p)
{
    if (!p)
        return;
    Header *header = headerOf(p);
    if (!header->sizeClass) {
        std::free(header);
        return;
    }
    std::memcpy(p, &freeLists[header->sizeClass], sizeof(void *));
    freeLists[header->sizeClass] = header;
}

int usableSize(void *p)
{
    return headerOf(p)->bytes;
}

void *reallocate(void *p, int requested)
{
    if (requested <= usableSize(p))
        return p;
    void *moved = allocate(requested);
    if (moved) {
        std::memcpy(moved, p, std::size_t(usableSize(p)));
        release(p);
    }
    return moved;
}

int roundUpSize(int requested)
{
    return int(roundUp(std::size_t(requested > 0 ? requested : 1)));
}

int init(void *)
{
    return SQLITE_OK;
}

void shutdown(void *) {}

sqlite3_mem_methods methods = {allocate,    release, reallocate, usableSize,
                               roundUpSize, init,    shutdown,   nullptr};
} // namespace BlockPool

// Databases in memory: SQLite's memdb file system as the default one. memdb shares a file of a
// given name between connections, and the converter always opens the same path; here every file
// is opened unnamed instead, which makes it the connection's own, new and empty as a freshly
// created file is, and gone when the connection closes (also when a connection was left open).
sqlite3_vfs memoryFiles;
int (*openMemdbFile)(sqlite3_vfs *, const char *, sqlite3_file *, int, int *) = nullptr;

int openMemoryFile(sqlite3_vfs *vfs, const char *, sqlite3_file *file, int flags, int *outFlags)
{
    return openMemdbFile(vfs, nullptr, file, flags, outFlags);
}

// SQLite set up for this single-threaded process before its first use: no locks, no memory
// statistics, the pool above, databases in memory. Without the memdb file system (an SQLite
// built without it) the databases stay files in the scratch folder.
void configureSqlite()
{
    if (sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MALLOC, &BlockPool::methods) != SQLITE_OK) {
        std::fprintf(stderr, "fuzz_conversion: SQLite was in use before its set-up\n");
        return;
    }
    sqlite3_initialize();
    sqlite3_vfs *memdb = sqlite3_vfs_find("memdb");
    if (!memdb) {
        std::fprintf(stderr, "fuzz_conversion: no memdb in this SQLite; databases are files\n");
        return;
    }
    memoryFiles = *memdb;
    memoryFiles.zName = "fuzz_conversion_memory";
    openMemdbFile = memdb->xOpen;
    memoryFiles.xOpen = openMemoryFile;
    sqlite3_vfs_register(&memoryFiles, 1);
}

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
    configureSqlite();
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
