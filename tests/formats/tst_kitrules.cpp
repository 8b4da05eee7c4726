// The kit rules that several formats share since they left their format sources (their values
// stand in tst_decoderkit's rule table): the bytes they state, the 48-bit word, runs of counters,
// the replace-field edit, a list section stated with Define, and the time-frame condition of the
// view and the report.
#include "containerwriter.h"
#include "dbquery.h"
#include "decoderkit.h"
#include "filesection_list.h"
#include "recorditem.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace DecoderKit;

typedef FieldDecoding Dec;

namespace {

QByteArray record(const Bytes &b, int size = 48)
{
    QByteArray r = b.data();
    if (r.size() < size)
        r.append(QByteArray(size - r.size(), '\0'));
    return r;
}

// A list section of two fields over a 6-byte payload.
class SixByteList : public FileSection_List
{
public:
    SixByteList() : FileSection_List(true)
    {
        Define(QStringLiteral("six"), QStringLiteral("Six bytes"), LongTermLowerRight, 6);
        items << RecordItem(RecordItem::Integer, QStringLiteral("A"), asUInt<U16<0>>)
              << RecordItem(RecordItem::Integer, QStringLiteral("B"), asUInt<U32<2>>);
    }
};

} // namespace

class TestKitRules : public QObject
{
    Q_OBJECT

private slots:
    void statedEnds();
    void word48();
    void counterRuns();
    void replaceItem();
    void listSectionDefine();
    void timeFrameCoversLastSecond();
};

// The bytes each rule states: what tst_allformats holds the formats' rows to.
void TestKitRules::statedEnds()
{
    QCOMPARE(Dec(signedFixed88<I32<36>, 64000>).end, 40);
    QCOMPARE(Dec(signedFixed88<I32<32>>).end, 36);
    QCOMPARE(Dec(frequency<31>).end, 32);
    QCOMPARE(Dec(frequency<36>).end, 37);
    QCOMPARE(Dec(counterSum<68, 15>).end, 128);
}

void TestKitRules::word48()
{
    const QByteArray bytes =
        record(Bytes().u8(2, 0x01).u8(3, 0x02).u8(4, 0x03).u8(5, 0x04).u8(6, 0x05).u8(7, 0x86));
    QCOMPARE(readU48(bytes.data(), 2), Q_UINT64_C(0x860504030201));
    // The byte after the six stays out.
    const QByteArray next = record(Bytes().u8(6, 0xFF));
    QCOMPARE(readU48(next.data(), 0), Q_UINT64_C(0));
}

// Each counter reads its own word and states its four bytes.
void TestKitRules::counterRuns()
{
    const auto &run = counters<24, 3>;
    QCOMPARE(int(run.size()), 3);
    const QByteArray bytes = record(Bytes().u32(24, 7).u32(28, 0x80000000).u32(32, 0xFFFFFFFF));
    QCOMPARE(run[0](bytes.data()), QVariant(7u));
    QCOMPARE(run[1](bytes.data()), QVariant(0x80000000u));
    QCOMPARE(run[2](bytes.data()), QVariant(0xFFFFFFFFu));
    QCOMPARE(run[0].end, 28);
    QCOMPARE(run[2].end, 36);
}

void TestKitRules::replaceItem()
{
    QList<RecordItem> list;
    list << RecordItem(RecordItem::Integer, QStringLiteral("A"))
         << RecordItem(RecordItem::Integer, QStringLiteral("B"))
         << RecordItem(RecordItem::Integer, QStringLiteral("C"));
    const RecordItem retyped(RecordItem::Text, QStringLiteral("B"), QStringLiteral("Bee"), QString(),
                             text<0, 4>);

    QVERIFY(ReplaceItem(list, QStringLiteral("B"), retyped));
    QCOMPARE(FileSection::GetItemsNames(list), QStringList({"A", "B", "C"}));
    QCOMPARE(list.at(1).type, RecordItem::Text);
    QCOMPARE(list.at(1).caption, QStringLiteral("Bee"));
    QCOMPARE(list.at(1).end, 4);

    // An unknown name changes nothing.
    QVERIFY(!ReplaceItem(&list, QStringLiteral("D"), retyped));
    QCOMPARE(FileSection::GetItemsNames(list), QStringList({"A", "B", "C"}));
}

// Names, kind bits and reach from one statement; Process takes exactly the stated payload.
void TestKitRules::listSectionDefine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("list.sqlite3"))));

    SixByteList section;
    QCOMPARE(section.fileName, QStringLiteral("six"));
    QCOMPARE(section.table, QStringLiteral("six"));
    QCOMPARE(section.description, QStringLiteral("Six bytes"));
    QCOMPARE(int(section.type), 0x212);
    QCOMPARE(section.reach, 6);

    QVERIFY(!section.Process(QByteArray(5, '\0')));
    QVERIFY(!section.Process(QByteArray(7, '\0')));
    QVERIFY(!DbQuery::TableExist(QStringLiteral("six")));
    QVERIFY(section.Process(Bytes().u16(0, 0x0102).u32(2, 0x01000000).data()));

    QSqlQuery query(QStringLiteral("SELECT param, value FROM six ORDER BY id"));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("258"));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toString(), QStringLiteral("16777216"));
    QVERIFY(!query.next());
    query.clear();
    QVERIFY(DbQuery::CloseDatabase());

    // A list section that states no payload stores nothing.
    FileSection_List plain(true);
    QVERIFY(!plain.Process(QByteArray()));
}

// A frame ending at 10:20:30 holds a record stored at 10:20:30.500, not one at 10:20:31; both
// forms of the condition (with and without the date index) agree.
void TestKitRules::timeFrameCoversLastSecond()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("frame.sqlite3"))));
    QVERIFY(DbQuery::AddTable(QStringLiteral("t"), {QStringLiteral("RecordDate")}));
    for (const char *stamp :
         {"2016-05-12T10:20:29", "2016-05-12T10:20:30.500", "2016-05-12T10:20:31", "2016-05-12T10:19:59"})
        QVERIFY(DbQuery::AddRow(QStringLiteral("t"), {QStringLiteral("RecordDate")},
                                {QString::fromLatin1(stamp)}));

    const QDateTime from(QDate(2016, 5, 12), QTime(10, 20, 0));
    const QDateTime to(QDate(2016, 5, 12), QTime(10, 20, 30, 250));
    for (bool useIndex : {true, false}) {
        QSqlQuery query(QStringLiteral("SELECT id FROM t WHERE %1 ORDER BY id")
                            .arg(DbQuery::TimeFrameCondition(from, to, useIndex)));
        QList<int> ids;
        while (query.next())
            ids << query.value(0).toInt();
        QCOMPARE(ids, QList<int>({1, 2}));
    }
    QVERIFY(DbQuery::CloseDatabase());
}

QTEST_GUILESS_MAIN(TestKitRules)
#include "tst_kitrules.moc"
