#include "stopsignals.h"

#include "dbquery.h"
#include "stopsignalhandlers.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is read by the object, [1] written by the handlers.
int s_pair[2] = {-1, -1};

extern "C" void writeSignal(int signal)
{
    // Only async-signal-safe calls here; errno belongs to the code that was interrupted.
    const int saved = errno;
    // The GUI thread may be inside a query and not reading the pair: the query ends first.
    DbQuery::StopQueries();
    const unsigned char number = static_cast<unsigned char>(signal);
    const ssize_t written = ::write(s_pair[1], &number, 1);
    (void)written;
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    if (s_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pair) != 0)
        return;
    // A full pair must never block a handler: one byte waiting is enough to stop.
    ::fcntl(s_pair[1], F_SETFL, ::fcntl(s_pair[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(s_pair[0], F_SETFL, ::fcntl(s_pair[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(s_pair[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readSignal);

    // A signal ignored from the start (nohup) stays ignored.
    m_installed = StopSignalHandlers::Install(StopSignalHandlers::SessionSignals(), writeSignal,
                                              SA_RESETHAND | SA_RESTART);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    for (const int signal : qAsConst(m_installed))
        ::signal(signal, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_pair[0]);
    ::close(s_pair[1]);
    s_pair[0] = s_pair[1] = -1;
}

void StopSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(s_pair[0], &number, 1) == 1) {
        if (m_first == 0)
            m_first = int(number);
        emit received(int(number));
    }
}
