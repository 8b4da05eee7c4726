#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

// Turns the signals that end a session (SIGTERM at logout or shutdown, SIGINT, SIGHUP) into the
// signal received() on the thread that made the object, so the program can stop and clean up
// there as its Exit command does. The handlers only write the signal's number into a socket
// pair; the object reads it in the event loop. Each handler acts once: a second signal of the
// same kind ends the process at once, as it would without the object. A program stopped by one
// ends with that signal's status (exitStatus). One object per process; made on the GUI thread
// once the application object exists.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    // Puts the default actions back.
    ~StopSignals() override;

    // Whether the handlers are in place.
    bool isActive() const { return m_notifier != nullptr; }
    // The status the process ends with: 128 plus the first signal received, as a shell reports a
    // process the signal ended; the given status when none came.
    int exitStatus(int status) const { return m_first ? 128 + m_first : status; }

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_installed;
    int m_first = 0;
};
