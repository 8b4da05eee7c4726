#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// An outside program a test runs (pdftotext reading a report back, openssl making a certificate,
// the program under test as a process of its own), waited on until it ends. No wait of its own
// bounds it, only the test program's limit (QUELVAR_TEST_LIMIT, in seconds from the program's
// start, as ctest holds it): a tool still running shortly before that limit is killed and named,
// so that a slow machine never reads as a fault and a stuck tool says which one it was.
// Used from the test's thread only.
class OutsideTool
{
public:
    OutsideTool(const QString &program, const QStringList &arguments);

    // Set its environment, working folder or channels before run().
    QProcess process;

    // Starts the tool with `input` on its standard input and waits for its end; true when it
    // ended by itself with the status 0.
    bool run(const QByteArray &input = QByteArray());
    // The same in two steps, so that the test does other work (another tool) while this one
    // runs: start() returns once the tool has started, finish() waits for its end.
    bool start(const QByteArray &input = QByteArray());
    bool finish();
    // What went wrong, naming the tool and its arguments; empty after a run that succeeded.
    QString failure() const { return m_failure; }
    // Its standard output (with the error output when the channels are merged).
    QByteArray output() const { return m_output; }

    // Runs the tool in a test function: its standard output, or nothing with the current test
    // failed by a message that names the tool and its arguments.
    static QByteArray outputInTest(const QString &program, const QStringList &arguments);

    // Waits for the end of a process already started, however long it takes up to the program's
    // limit; false with `failure` set (naming the program and its arguments) when it was still
    // running near the limit (it is then killed). How it ended is left to the caller, and so is
    // its output.
    static bool waitForEnd(QProcess &process, QString *failure);
    // The same in a test function: false with the current test failed by that message.
    static bool waitInTest(QProcess &process);

    // Whether the program's limit is near (never when none is set): a wait for something else
    // the test started (a server's answer) ends then, with the test failed by its own message.
    static bool nearLimit();

private:
    QString m_failure;
    QByteArray m_output;
};
