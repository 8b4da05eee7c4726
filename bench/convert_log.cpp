// Developer tool: converts one container log into an archive with the library's facade.
//   convert_log IN.zkt OUT.tmv4
// Prints the error text and exits 1 when the conversion fails or is refused (an input that is
// no plain file, an output that is the input itself, a path that is no text in the system's
// encoding); exits 0 when it succeeds.
// SIGTERM, SIGINT, SIGHUP (a closed terminal) or SIGPIPE (a closed output) stops the conversion,
// also while the input is copied: the partial archive and the temporary folder are removed, an
// existing OUT.tmv4 is left as it was. After any of them the exit status is 128 plus the first
// signal, also when the archive was already complete and published (it stays, and the error
// output says so and where it is). A signal ignored at the start
// (nohup) stays ignored. A second SIGTERM, SIGINT or SIGHUP ends the program at once; SIGPIPE
// comes again with every write to the closed output and only stops it.
// It removes what a killed viewer or convert_log left, as the viewer does at its start. The
// library notes the partial archive in the conversion's folder before it makes it, so that a
// start after kill -9 removes it.
#include "outputarchive.h"
#include "quelvar4.h"
#include "quelvarthread.h"
#include "stopsignalhandlers.h"
#include "tempdirectory.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void requestStop(int signal)
{
    // The first signal gives the status.
    int none = 0;
    stopSignal.compare_exchange_strong(none, signal);
}

bool stopRequested()
{
    return stopSignal.load() != 0;
}

void installHandlers()
{
    StopSignalHandlers::Install(StopSignalHandlers::SessionSignals(), requestStop, SA_RESETHAND);
    StopSignalHandlers::Install({SIGPIPE}, requestStop, 0);
}

int stopped(const QString &published)
{
    if (!published.isEmpty())
        std::fprintf(stderr, "signal %d came once the archive was complete; it is published as %s\n",
                     stopSignal.load(), qPrintable(published));
    else
        std::fprintf(stderr, "conversion stopped by signal %d\n", stopSignal.load());
    return 128 + stopSignal.load();
}

int failed(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    installHandlers();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: convert_log IN.zkt OUT.tmv4\n");
        return 2;
    }
    // The library takes paths as text: one whose bytes are no text would be read as another path.
    for (int i = 1; i < 3; ++i) {
        if (QFile::encodeName(args.at(i)) != QByteArray(argv[i]))
            return failed(QStringLiteral("The path %1 holds bytes that are no text in the system's encoding")
                              .arg(args.at(i)));
    }
    const QString inputPath = args.at(1);
    const QString target = args.at(2);

    TempDirectory::RemoveAbandoned(TempDirectory::Prefixes());
    Quelvar4 facade;
    if (!facade.startConversion(inputPath, target))
        return failed(facade.errorString());
    std::printf("converting %s\n", qPrintable(inputPath));
    std::fflush(stdout);
    // A stop reaches the worker between copied blocks, between records, inside a statement and
    // between packed blocks.
    while (!facade.thread->wait(20)) {
        if (stopRequested())
            facade.thread->requestInterruption();
    }
    if (stopRequested())
        return stopped(facade.isOk() ? facade.archive->publishedPath() : QString());
    if (facade.isOk())
        return 0;
    return failed(facade.errorString());
}
