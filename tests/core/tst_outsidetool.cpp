#include "outsidetool.h"

#include <QtTest>

// The waits on outside programs of the tests: a tool that ends is waited for, one still running
// near the test program's limit is ended and named, one that fails says how.
class TestOutsideTool : public QObject
{
    Q_OBJECT

    QByteArray limit;

private slots:
    void initTestCase() { limit = qgetenv("QUELVAR_TEST_LIMIT"); }
    void cleanup()
    {
        if (limit.isNull())
            qunsetenv("QUELVAR_TEST_LIMIT");
        else
            qputenv("QUELVAR_TEST_LIMIT", limit);
    }

    // A limit of one second leaves no time past the margin kept before it: a tool that would run
    // for 30 seconds is ended at once and named, its arguments with it.
    void limitEndsATool()
    {
        qputenv("QUELVAR_TEST_LIMIT", "1");
        QVERIFY(OutsideTool::nearLimit());
        OutsideTool tool("sleep", {"30"});
        QVERIFY(!tool.run());
        QVERIFY2(tool.failure().startsWith("sleep 30: still running after"), qPrintable(tool.failure()));
        QVERIFY2(tool.failure().endsWith("near the test program's limit"), qPrintable(tool.failure()));
        QCOMPARE(tool.process.state(), QProcess::NotRunning);
        QCOMPARE(tool.process.exitStatus(), QProcess::CrashExit);
    }

    // Without a limit (a run by hand) or with time left, the tool is waited for to its end.
    void toolWaitedFor_data()
    {
        QTest::addColumn<QByteArray>("limit");
        QTest::newRow("no limit") << QByteArray();
        QTest::newRow("600 s") << QByteArray("600");
    }
    void toolWaitedFor()
    {
        QFETCH(QByteArray, limit);
        if (limit.isNull())
            qunsetenv("QUELVAR_TEST_LIMIT");
        else
            qputenv("QUELVAR_TEST_LIMIT", limit);
        QVERIFY(!OutsideTool::nearLimit());
        OutsideTool tool("sh", {"-c", "sleep 1; echo ended"});
        QVERIFY2(tool.run(), qPrintable(tool.failure()));
        QCOMPARE(tool.output(), QByteArray("ended\n"));
        QVERIFY(tool.failure().isEmpty());
    }

    // A tool that fails is named with its arguments and how it failed.
    void failuresNamed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        QTest::newRow("status") << "sh" << QStringList{"-c", "echo bad >&2; exit 3"}
                                << "sh -c echo bad >&2; exit 3: ended with the status 3: bad\n";
        QTest::newRow("crash") << "sh" << QStringList{"-c", "kill -9 $$"} << "sh -c kill -9 $$: crashed";
        QTest::newRow("no such program")
            << "/nonexistent/tool" << QStringList{"-x"} << "/nonexistent/tool -x: did not start";
    }
    void failuresNamed()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
        OutsideTool tool(program, arguments);
        QVERIFY(!tool.run());
        QVERIFY2(tool.failure().startsWith(failure), qPrintable(tool.failure()));
    }
};

QTEST_GUILESS_MAIN(TestOutsideTool)
#include "tst_outsidetool.moc"
