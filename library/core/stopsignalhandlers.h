#pragma once

#include "quelvar4global.h"

#include <QList>

// The signals that end a session (SIGTERM at logout or shutdown, SIGINT, SIGHUP for a closed
// terminal) and the installing of their handlers, for the viewer and convert_log alike.
class QUELVAR4_EXPORT StopSignalHandlers
{
public:
    static QList<int> SessionSignals();

    // Installs the handler, with the sigaction flags, for each of the signals that is not
    // ignored now: one ignored from the start (nohup) stays ignored. Returns those installed.
    static QList<int> Install(const QList<int> &which, void (*handler)(int), int flags);
};
