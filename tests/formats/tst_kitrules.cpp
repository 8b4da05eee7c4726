// The kit rules that several formats share since they left their format sources (their values
// stand in tst_decoderkit's rule table): the bytes they state, the 48-bit word, runs of counters,
// the replace-field edit, a list section stated with Define, and the time-frame condition of the
// view and the report.
#include "containerwriter.h"
#include "contextmarkingtranslator.h"
#include "dbquery.h"
#include "decoderkit.h"
#include "filesection_list.h"
#include "outsidetool.h"
#include "recorditem.h"
#include "translatorscope.h"

#include <QProcess>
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
    void recordStampRows();
    void replaceItem();
    void editWithMissingKeyStops_data();
    void editWithMissingKeyStops();
    void missingKeyEdit();
    void listSectionDefine();
    void timeFrameCoversLastSecond_data();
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

// Every time series starts with the same two rows, built under the list's context from the packed
// stamp unless the list names its own rules.
void TestKitRules::recordStampRows()
{
    ContextMarkingTranslator marker({"TpchrTest"});
    const TranslatorScope installed(marker);
    QVERIFY(installed.installed());

    const QList<RecordItem> packed = recordStamp("TpchrTest");
    QCOMPARE(FileSection::GetItemsNames(packed), QStringList({"RecordDate", "RecordTime"}));
    QCOMPARE(packed.at(0).type, RecordItem::Date);
    QCOMPARE(packed.at(1).type, RecordItem::Time);
    QCOMPARE(packed.at(0).caption, QStringLiteral("[TpchrTest]Record Date"));
    QCOMPARE(packed.at(1).caption, QStringLiteral("[TpchrTest]Record Time"));
    for (const RecordItem &row : packed) {
        QCOMPARE(row.unit, QString());
        QCOMPARE(row.visibility, RecordItem::Shown);
        QCOMPARE(row.end, 4);
    }
    // 2016-05-12 10:20:30: b0 = 16 | 1 << 6, b1 = 30 | 1 << 6, b2 = 20 | 1 << 6, b3 = 10 | 4 << 5.
    const QByteArray stamp("\x50\x5E\x54\x8A", 4);
    QCOMPARE(packed.at(0).decoder(stamp.constData()).toDateTime(),
             QDateTime(QDate(2016, 5, 12), QTime(10, 20, 30), Qt::UTC));
    QCOMPARE(packed.at(1).decoder(stamp.constData()).toTime(), QTime(10, 20, 30));

    const QList<RecordItem> sixBytes = recordStamp("TpchrTest", dmy6Date<0>, dmy6Time<0>);
    QCOMPARE(sixBytes.at(0).caption, QStringLiteral("[TpchrTest]Record Date"));
    QCOMPARE(sixBytes.at(0).end, 6);
    QCOMPARE(sixBytes.at(1).end, 6);
}

void TestKitRules::replaceItem()
{
    QList<RecordItem> list;
    list << RecordItem(RecordItem::Integer, QStringLiteral("A"))
         << RecordItem(RecordItem::Integer, QStringLiteral("B"))
         << RecordItem(RecordItem::Integer, QStringLiteral("C"));
    const RecordItem retyped(RecordItem::Text, QStringLiteral("B"), QStringLiteral("Bee"), QString(),
                             text<0, 4>);

    QVERIFY(ReplaceItem(list, retyped));
    QCOMPARE(FileSection::GetItemsNames(list), QStringList({"A", "B", "C"}));
    QCOMPARE(list.at(1).type, RecordItem::Text);
    QCOMPARE(list.at(1).caption, QStringLiteral("Bee"));
    QCOMPARE(list.at(1).end, 4);
}

// An edit whose key is not in the list stops the build of the list (a renamed field never drops an
// edit unseen): each edit runs in a child process of this test, which must not finish normally.
void TestKitRules::editWithMissingKeyStops_data()
{
    QTest::addColumn<QString>("edit");
    for (const char *edit : {"ReplaceItem", "SetItemDecoder", "InsertItemsAfter", "DropItem"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

void TestKitRules::editWithMissingKeyStops()
{
#ifdef QT_NO_DEBUG
    QSKIP("the edits assert in debug builds only");
#endif
    QFETCH(QString, edit);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUELVAR_MISSING_KEY_EDIT"), edit);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("missingKeyEdit")});
    QVERIFY(OutsideTool::waitInTest(child));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    // Qt Test reports the assertion on the child's standard output.
    const QByteArray said = child.readAllStandardOutput() + child.readAllStandardError();
    QVERIFY2(said.contains("no field Zz"), "the child did not stop at the edit");
}

// The child of editWithMissingKeyStops; skipped when the test runs as a whole.
void TestKitRules::missingKeyEdit()
{
    const QString edit = qEnvironmentVariable("QUELVAR_MISSING_KEY_EDIT");
    if (edit.isEmpty())
        QSKIP("runs as the child of editWithMissingKeyStops");
    QList<RecordItem> list;
    list << RecordItem(RecordItem::Integer, QStringLiteral("A"));
    const QString missing = QStringLiteral("Zz");
    if (edit == QLatin1String("ReplaceItem"))
        ReplaceItem(list, RecordItem(RecordItem::Text, missing));
    else if (edit == QLatin1String("SetItemDecoder"))
        SetItemDecoder(list, missing, text<0, 4>);
    else if (edit == QLatin1String("InsertItemsAfter"))
        InsertItemsAfter(list, missing, {RecordItem(RecordItem::Text, QStringLiteral("B"))});
    else if (edit == QLatin1String("DropItem"))
        DropItem(list, missing);
    QCOMPARE(list.size(), 1);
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
// forms of the condition (with and without the date index) agree. The stored texts are wall-clock
// times without a zone, so a bound that carries an offset (as the kit's decoded stamps may) selects
// by its own wall-clock time, the same as a local one.
void TestKitRules::timeFrameCoversLastSecond_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QList<int>>("ids");

    const QDate day(2016, 5, 12);
    QTest::newRow("local bounds") << QDateTime(day, QTime(10, 20, 0))
                                  << QDateTime(day, QTime(10, 20, 30, 250)) << QList<int>({1, 2});
    QTest::newRow("bounds three hours east of UTC")
        << QDateTime(day, QTime(10, 20, 0), Qt::OffsetFromUTC, 3 * 3600)
        << QDateTime(day, QTime(10, 20, 30, 250), Qt::OffsetFromUTC, 3 * 3600) << QList<int>({1, 2});
    QTest::newRow("bounds in UTC") << QDateTime(day, QTime(10, 19, 0), Qt::UTC)
                                   << QDateTime(day, QTime(10, 20, 29), Qt::UTC) << QList<int>({1, 4});
}

void TestKitRules::timeFrameCoversLastSecond()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QList<int>, ids);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(DbQuery::OpenDatabase(dir.filePath(QStringLiteral("frame.sqlite3"))));
    QVERIFY(DbQuery::AddTable(QStringLiteral("t"), {QStringLiteral("RecordDate")}));
    for (const char *stamp :
         {"2016-05-12T10:20:29", "2016-05-12T10:20:30.500", "2016-05-12T10:20:31", "2016-05-12T10:19:59"})
        QVERIFY(DbQuery::AddRow(QStringLiteral("t"), {QStringLiteral("RecordDate")},
                                {QString::fromLatin1(stamp)}));

    for (bool useIndex : {true, false}) {
        QSqlQuery query(QStringLiteral("SELECT id FROM t WHERE %1 ORDER BY id")
                            .arg(DbQuery::TimeFrameCondition(from, to, useIndex)));
        QList<int> found;
        while (query.next())
            found << query.value(0).toInt();
        QCOMPARE(found, ids);
    }
    QVERIFY(DbQuery::CloseDatabase());
}

QTEST_GUILESS_MAIN(TestKitRules)
#include "tst_kitrules.moc"
