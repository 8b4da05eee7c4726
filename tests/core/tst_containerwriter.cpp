/*
 * Pins the exact bytes that ContainerWriter produces, which other tests rely on.
 */
#include "containerwriter.h"

#include <QtTest>

// The test writer itself: other tests rely on its byte layout.
class TestContainerWriter : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        ContainerWriter w;
        w.recordSection("rs", 2, {QByteArray("\x01\x02", 2)});
        // The length of 24 must be given explicitly because the bytes hold NULs. The 10 counts the
        // 4 + 4 + 2 bytes after it, and the 2 is recordSection's second argument.
        const QByteArray expected("QORZKT\0"
                                  "\x02rs"
                                  "\x0a\0\0\0"
                                  "\x02\0\0\0"
                                  "\x01\0\0\0"
                                  "\x01\x02",
                                  7 + 3 + 4 + 10);
        QCOMPARE(w.bytes(), expected);
    }
    void formatSection()
    {
        // The format data is 36 bytes long: the name sits at the start, 22 is at byte 32 and 3 is
        // at byte 34.
        const QByteArray d = ContainerWriter::formatData("OHM", 22, 3);
        QCOMPARE(d.size(), 36);
        QCOMPARE(d.left(3), QByteArray("OHM"));
        QCOMPARE(quint8(d[32]), quint8(22));
        QCOMPARE(quint8(d[34]), quint8(3));
    }
};

QTEST_GUILESS_MAIN(TestContainerWriter)
#include "tst_containerwriter.moc"
