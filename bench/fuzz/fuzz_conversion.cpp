// Feeds arbitrary bytes as a container log through the format registry and the conversion
// steps: the container reader, every section's decoding and the database writes. A log whose
// version pair is not registered is converted with a format picked by its last byte, so that
// every registered format's sections see the fuzzer's records.
//
// Speed matters more than realism here: the input is read from memory, every database is kept
// in memory by SQLite itself (the converter's empty records.sqlite3 goes to a folder on a
// memory-backed file system when there is one), and nothing is packed into an archive (the
// packing does not depend on the input). Each input still gets a new, empty database in which
// the conversion creates its tables.
#include "abstractconverteroutput.h"
#include "fuzzregistry.h"
#include "inputlogfile.h"
#include "logformatconverter.h"
#include "quelvarthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QResource>
#include <QtEndian>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <signal.h>
#include <sqlite3.h>

namespace {
// SQLite's memory in this process. The system's SQLite is built without its small-block
// allocator (lookaside), so every parser node and every value is a malloc of its own; under
// ASan those allocations took more time than anything else per input. SQLite is not
// instrumented, and the library hands the values it reads from SQLite straight to Qt's copies
// (not instrumented either), so SQLite's blocks of up to 1 MB come from free lists here, the
// most recently freed first; larger ones (the file image of a big database) still go through
// malloc, and the library's own allocations stay under ASan.
// Not thread-safe: SQLite runs single-threaded in this process. Built without sanitizer
// instrumentation: checks of the pool's own bookkeeping find nothing, and its branches are no
// coverage of the conversion for the fuzzer to chase.
#define FUZZ_POOL_FUNCTION __attribute__((no_sanitize("address", "coverage")))
namespace BlockPool {
constexpr std::size_t HeaderBytes = 16; // the size class and the size; keeps 16-byte alignment
constexpr int SmallestClass = 5;        // blocks of 2^5 = 32 bytes, header included
constexpr int LargestClass = 20;        // up to 1 MB, which holds a new connection's page cache
constexpr std::size_t ChunkBytes = std::size_t(4) << 20;

struct Header
{
    int sizeClass; // 0 for a block from malloc
    int bytes;     // the usable size
};

void *freeLists[LargestClass + 1] = {};
char *chunk = nullptr;
std::size_t chunkLeft = 0;

// The smallest class whose blocks hold the bytes and the header; 0 when none does.
FUZZ_POOL_FUNCTION int classFor(std::size_t bytes)
{
    const std::size_t block = bytes + HeaderBytes; // at least 17: the bit count below is defined
    if (block > (std::size_t(1) << LargestClass))
        return 0;
    const int bits = 64 - __builtin_clzll(static_cast<unsigned long long>(block - 1));
    return bits < SmallestClass ? SmallestClass : bits;
}

FUZZ_POOL_FUNCTION std::size_t roundUp(std::size_t bytes)
{
    const int sizeClass = classFor(bytes);
    return sizeClass ? (std::size_t(1) << sizeClass) - HeaderBytes : (bytes + 7) & ~std::size_t(7);
}

FUZZ_POOL_FUNCTION void *payload(char *block, int sizeClass, std::size_t usable)
{
    auto *header = reinterpret_cast<Header *>(block);
    header->sizeClass = sizeClass;
    header->bytes = int(usable);
    return block + HeaderBytes;
}

FUZZ_POOL_FUNCTION Header *headerOf(void *p)
{
    return reinterpret_cast<Header *>(static_cast<char *>(p) - HeaderBytes);
}

FUZZ_POOL_FUNCTION void *allocate(int requested)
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

FUZZ_POOL_FUNCTION void release(void *p)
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

FUZZ_POOL_FUNCTION int usableSize(void *p)
{
    return headerOf(p)->bytes;
}

FUZZ_POOL_FUNCTION void *reallocate(void *p, int requested)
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

FUZZ_POOL_FUNCTION int roundUpSize(int requested)
{
    return int(roundUp(std::size_t(requested > 0 ? requested : 1)));
}

FUZZ_POOL_FUNCTION int init(void *)
{
    return SQLITE_OK;
}

FUZZ_POOL_FUNCTION void shutdown(void *) {}

sqlite3_mem_methods methods = {allocate,    release, reallocate, usableSize,
                               roundUpSize, init,    shutdown,   nullptr};
} // namespace BlockPool
#undef FUZZ_POOL_FUNCTION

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

// The input as a file in memory: a Qt resource laid out here as the resource compiler lays out
// its binary form (version 1: header, names, a root folder holding one file, the file's data),
// which QFile reads without a system call, so the container reader's seeks and reads cost no
// more than a copy. The data is rewritten in place for each input; a larger one moves the
// resource to a larger buffer.
class MemoryInput
{
public:
    static QString path() { return QLatin1Char(':') + root() + QLatin1Char('/') + fileName(); }

    bool load(const uint8_t *data, std::size_t size)
    {
        if (size > std::numeric_limits<quint32>::max())
            return false;
        if (m_buffer.size() < DataOffset + 4 + size && !allocate(size))
            return false;
        qToBigEndian(quint32(size), m_buffer.data() + DataOffset);
        if (size)
            std::memcpy(m_buffer.data() + DataOffset + 4, data, size);
        return true;
    }

private:
    static constexpr std::size_t NamesOffset = 20;
    static constexpr std::size_t NameBytes = 2 + 4 + 2 * 9; // length, hash, the file name in UTF-16
    static constexpr std::size_t TreeOffset = NamesOffset + NameBytes;
    static constexpr std::size_t NodeBytes = 14;
    static constexpr std::size_t DataOffset = TreeOffset + 2 * NodeBytes;

    static QString root() { return QStringLiteral("/fuzz_conversion"); }
    static QString fileName() { return QStringLiteral("input.zkt"); } // 9 characters

    bool allocate(std::size_t size)
    {
        if (!m_buffer.empty())
            QResource::unregisterResource(m_buffer.data(), root());
        m_buffer.assign(DataOffset + 4 + qMax(size, std::size_t(1) << 16), 0);
        uchar *b = m_buffer.data();
        std::memcpy(b, "qres", 4);
        qToBigEndian(quint32(1), b + 4); // version
        qToBigEndian(quint32(TreeOffset), b + 8);
        qToBigEndian(quint32(DataOffset), b + 12);
        qToBigEndian(quint32(NamesOffset), b + 16);

        const QString name = fileName();
        uchar *names = b + NamesOffset;
        qToBigEndian(quint16(name.size()), names);
        qToBigEndian(quint32(qt_hash(name)), names + 2);
        for (int i = 0; i < name.size(); ++i)
            qToBigEndian(name.at(i).unicode(), names + 6 + 2 * i);

        uchar *tree = b + TreeOffset;
        // Node 0, the root folder: name, flags (folder), one child, the child's node number.
        qToBigEndian(quint32(0), tree);
        qToBigEndian(quint16(0x02), tree + 4);
        qToBigEndian(quint32(1), tree + 6);
        qToBigEndian(quint32(1), tree + 10);
        // Node 1, the file: name, flags (none, not compressed), any country, the C language, data.
        uchar *file = tree + NodeBytes;
        qToBigEndian(quint32(0), file);
        qToBigEndian(quint16(0), file + 4);
        qToBigEndian(quint16(QLocale::AnyCountry), file + 6);
        qToBigEndian(quint16(QLocale::C), file + 8);
        qToBigEndian(quint32(0), file + 10);

        if (QResource::registerResource(b, root()))
            return true;
        m_buffer.clear();
        return false;
    }

    std::vector<uchar> m_buffer;
};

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
MemoryInput *memoryInput = nullptr;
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
    memoryInput = new MemoryInput;
    if (!memoryInput->load(nullptr, 0))
        std::fprintf(stderr, "fuzz_conversion: the input cannot be served from memory; no input is run\n");
    input = new InputLogFile;
    reader = new QuelvarThread(input, nullptr, registry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (versions.isEmpty() || scratch.isEmpty())
        return 0;
    if (!memoryInput->load(data, size))
        return 0;
    // A new name makes a new file engine, which takes the size of this input.
    input->setFileName(MemoryInput::path());
    // Reads from memory need no buffer of their own.
    if (!input->QFile::open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;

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
