/*
 * Lists the signals that end a session and installs one handler for several signals, returning
 * those that took it.
 */
#include "stopsignalhandlers.h"

#include <csignal>

QList<int> StopSignalHandlers::SessionSignals()
{
    return {SIGTERM, SIGINT, SIGHUP};
}

QList<int> StopSignalHandlers::Install(const QList<int> &which, void (*handler)(int), int flags)
{
    QList<int> installed;
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (const int signal : which) {
        struct sigaction previous = {};
        // The current disposition is read first, so a signal ignored now, as under nohup, stays
        // ignored.
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            installed << signal;
    }
#else
    // Here the flags have no effect, and every listed signal is set, ignored ones included.
    for (const int signal : which) {
        if (std::signal(signal, handler) != SIG_ERR)
            installed << signal;
    }
    Q_UNUSED(flags)
#endif
    return installed;
}
