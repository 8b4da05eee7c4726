#include "outsidetool.h"

#include <QElapsedTimer>
#include <QtTest>

#include <climits>

namespace {

// Counts from the program's start: the static is set up before main().
const QElapsedTimer sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
}();

// A tool still running this long before the program's limit is ended, so that the test fails
// with its name before ctest or Qt Test's watchdog ends the whole program.
constexpr qint64 MarginMs = 30000;

// How long a tool may still run, in milliseconds (0 when the time is up); -1 when no limit is
// set, as in a run by hand.
qint64 remainingMs()
{
    bool ok = false;
    const qint64 limit = qEnvironmentVariableIntValue("QUELVAR_TEST_LIMIT", &ok);
    if (!ok || limit <= 0)
        return -1;
    return qMax(qint64(0), limit * 1000 - MarginMs - sinceStart.elapsed());
}

QString named(const QProcess &process)
{
    return (QStringList{process.program()} + process.arguments()).join(' ');
}

} // namespace

OutsideTool::OutsideTool(const QString &program, const QStringList &arguments)
{
    process.setProgram(program);
    process.setArguments(arguments);
}

bool OutsideTool::run(const QByteArray &input)
{
    return start(input) && finish();
}

bool OutsideTool::start(const QByteArray &input)
{
    m_output.clear();
    process.start();
    if (!process.waitForStarted(-1)) {
        m_failure = QString("%1: did not start (%2)").arg(named(process), process.errorString());
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    return true;
}

bool OutsideTool::finish()
{
    const bool ended = waitForEnd(process, &m_failure);
    m_output = process.readAllStandardOutput();
    if (!ended)
        return false;
    if (process.exitStatus() != QProcess::NormalExit) {
        m_failure = QString("%1: crashed (%2)").arg(named(process), process.errorString());
        return false;
    }
    if (process.exitCode() != 0) {
        m_failure = QString("%1: ended with the status %2: %3")
                        .arg(named(process))
                        .arg(process.exitCode())
                        .arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000)));
        return false;
    }
    return true;
}

QByteArray OutsideTool::outputInTest(const QString &program, const QStringList &arguments)
{
    OutsideTool tool(program, arguments);
    if (!tool.run()) {
        QTest::qFail(qPrintable(tool.failure()), __FILE__, __LINE__);
        return QByteArray();
    }
    return tool.output();
}

bool OutsideTool::waitForEnd(QProcess &process, QString *failure)
{
    QElapsedTimer waited;
    waited.start();
    // In steps, so that the limit is looked at again; QProcess keeps reading the output meanwhile.
    while (process.state() != QProcess::NotRunning) {
        const qint64 remaining = remainingMs();
        if (remaining == 0) {
            process.kill();
            process.waitForFinished(-1);
            *failure = QString("%1: still running after %2 s, near the test program's limit")
                           .arg(named(process))
                           .arg(waited.elapsed() / 1000);
            return false;
        }
        process.waitForFinished(remaining < 0 ? 1000 : int(qMin(remaining, qint64(1000))));
    }
    failure->clear();
    return true;
}

bool OutsideTool::nearLimit()
{
    return remainingMs() == 0;
}

bool OutsideTool::waitInTest(QProcess &process)
{
    QString failure;
    if (waitForEnd(process, &failure))
        return true;
    QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    return false;
}
