// Developer tool: converts one container log into an archive with the library's worker thread.
//   convert_log IN.zkt OUT.tmv4
// Prints the error text and exits 1 when the conversion fails; exits 0 when it succeeds.
// SIGINT or SIGTERM stops the conversion: the partial archive and the temporary folder are
// removed, an existing OUT.tmv4 is left as it was, and the exit status is 128 plus the signal.
// A second signal ends the program at once.
#include "inputlogfile.h"
#include "logformatconverter.h"
#include "outputarchive.h"
#include "quelvarthread.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void requestStop(int signal)
{
    stopSignal = signal;
}

bool stopRequested()
{
    return stopSignal.load() != 0;
}

void installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A fresh name beside the target, where the archive is written until it is complete.
QString partialPath(const QString &target)
{
    QString path;
    do {
        path = QStringLiteral("%1.%2.part")
                   .arg(target)
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    } while (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    return path;
}

int stopped()
{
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
    const QString inputPath = args.at(1);
    const QString target = args.at(2);

    InputLogFile input;
    input.setFileName(inputPath);
    if (!input.QFile::open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Error opening input file %1").arg(input.errorString()));

    OutputArchive archive;
    archive.outPath = partialPath(target);
    if (!archive.prepare() || !archive.copyFile(inputPath, QStringLiteral("source.zkt"))) {
        QuelvarThread::DiscardOutput(&archive);
        return failed(
            QStringLiteral("Error preparing output file %1\n%2").arg(target, archive.errorString()));
    }
    if (stopRequested()) {
        QuelvarThread::DiscardOutput(&archive);
        return stopped();
    }

    LogFormatConverter converter;
    // No target: the worker leaves the archive under its partial name; it is moved below.
    QuelvarThread worker(&input, &archive, &converter);
    worker.start();
    std::printf("converting %s\n", qPrintable(inputPath));
    std::fflush(stdout);
    // A stop reaches the worker between records, inside a statement and between packed blocks.
    while (!worker.wait(20)) {
        if (stopRequested())
            worker.requestInterruption();
    }

    if (stopRequested()) {
        // A stop that came after the worker finished still leaves nothing.
        QFile::remove(archive.outPath);
        QuelvarThread::DiscardOutput(&archive);
        return stopped();
    }
    if (!worker.error.isNull()) {
        QFile::remove(archive.outPath);
        return failed(worker.error);
    }
    if (!OutputArchive::ReplaceFile(archive.outPath, target)) {
        QFile::remove(archive.outPath);
        return failed(QStringLiteral("Output archive creation fault"));
    }
    return 0;
}
