/*
 * Checks the three small list sections (maximum values, operating times and the certificate text)
 * by building each one from its table name. It compares each section's fixed settings, feeds it
 * payloads, and checks the rows it stores, the payload sizes it rejects, its HTML report and its
 * list model. The payload tests wrap the bytes in a container with ContainerWriter and pull the
 * section back out through CommonSectionDb before calling Process. The other tests call Process on
 * raw bytes. Each database test holds a CommonSectionDb for its whole body and reads results
 * through its static helpers.
 */
#include "commonsectiondb.h"
#include "containerwriter.h"

#include "filesection_craneoptime.h"
#include "filesection_maxval.h"
#include "filesection_sing.h"
#include "listmodel.h"

#include <QGuiApplication>
#include <QtTest>

#include <memory>

// Maximum values, operating times and the certificate text.

namespace {

using Rows = QList<QPair<QString, QVariant>>;

// Maps a table name to a new section built with the constructor flag set to true. Any name other
// than the two tested falls through to the certificate section, so a mistyped table in a data row
// yields a Sing section. The caller owns the result, which the tests keep in a unique_ptr.
FileSection_List *makeSection(const QString &table)
{
    if (table == "max_val")
        return new FileSection_MaxVal(true);
    if (table == "kran_optime")
        return new FileSection_CraneOptime(true);
    return new FileSection_Sing(true);
}

// An operating-time section of another format: only the hours, same 12-byte payload.
class HoursOnly : public FileSection_CraneOptime
{
public:
    // Keeps only the first item, Mch, while still inheriting the base payload handling;
    // subclassKeepsPayload shows the section still demands the full 12 bytes and stores just the
    // first value.
    HoursOnly() : FileSection_CraneOptime(true)
    {
        description = "Hours";
        // Each call removes the item that is last at that moment, so the two calls drop Np and
        // then q_sum.
        RemoveItemAt(items, items.size() - 1);
        RemoveItemAt(items, items.size() - 1);
    }
};

} // namespace

class TestSmallLists : public QObject
{
    Q_OBJECT

private slots:
    // One row per section: the table name, the description, the section type, the record-item type
    // shared by every item, and the item keys and captions in order.
    void settings_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("recordType");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("max_val") << "max_val"
                                 << "Crane maximum params" << 0x212 << 0
                                 << QStringList{"Qmax", "RadMax", "HeightMax", "BoomLenMax"}
                                 << QStringList{"Max load weight", "Max radius", "Max height",
                                                "Max boom length"};
        QTest::newRow("kran_optime") << "kran_optime"
                                     << "Crane oper. times" << 0x212 << 0 << QStringList{"Mch", "q_sum", "Np"}
                                     << QStringList{"Operating hours", "Total lifted weights normalized",
                                                    "Characteristic number"};
        QTest::newRow("sing") << "sing"
                              << "Sing info" << 0x412 << 2 << QStringList{"LMCert"}
                              << QStringList{"LM Certificate"};
    }

    void settings()
    {
        QFETCH(QString, table);
        QFETCH(QString, description);
        QFETCH(int, type);
        QFETCH(int, recordType);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, captions);
        std::unique_ptr<FileSection_List> s(makeSection(table));
        // fileName and table must both equal the table name that makeSection was given.
        QCOMPARE(s->fileName, table);
        QCOMPARE(s->table, table);
        QCOMPARE(s->description, description);
        QCOMPARE(int(s->type), type);
        QCOMPARE(s->GetItemsNames(), keys);
        QCOMPARE(s->GetItemsCaptions(), captions);
        // Every item of these sections has no unit, precision 0 and visibility 0.
        for (const RecordItem &item : s->items) {
            QCOMPARE(int(item.type), recordType);
            QVERIFY(item.unit.isEmpty());
            QCOMPARE(item.precision, 0u);
            QCOMPARE(int(item.visibility), 0);
        }
        // The constructor flag becomes show; makeSection passes true, so only this direct
        // construction checks the false case.
        QCOMPARE(FileSection_Sing(false).show, false);
    }

    // max_val takes 16 bytes and yields four values, kran_optime takes 12 bytes and yields three,
    // and sing takes a 16-byte text field read up to its first zero byte. All values are stored as
    // strings.
    void payloads_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("max_val 25") << "max_val" << QByteArray::fromHex("0000C8410000484100000000000000C0")
                                    << QStringList{"25", "12.5", "0", "-2"};
        QTest::newRow("max_val one and a half")
            << "max_val" << QByteArray::fromHex("0000C03F0000803F0000004000004040")
            << QStringList{"1.5", "1", "2", "3"};
        QTest::newRow("kran_optime zeros")
            << "kran_optime" << QByteArray(12, '\0') << QStringList{"0", "0", "0"};
        QTest::newRow("kran_optime values")
            << "kran_optime" << QByteArray::fromHex("00409C4500007A440000C842")
            << QStringList{"5000", "1000", "100"};
        QTest::newRow("sing 7 characters")
            << "sing" << QByteArray("CERT-07\0\0\0\0\0\0\0\0\0", 16) << QStringList{"CERT-07"};
        // With no zero byte in the field, only the first 15 of the 16 characters are kept.
        QTest::newRow("sing 16 characters")
            << "sing" << QByteArray("0123456789ABCDEF") << QStringList{"0123456789ABCDE"};
        QTest::newRow("sing first byte 0")
            << "sing" << QByteArray("\0BCDEFGHIJKLMNOP", 16) << QStringList{""};
        // The text bytes are read as Windows-1251, so the stored string is the Cyrillic text given
        // as UTF-8 here.
        QTest::newRow("sing Windows-1251")
            << "sing" << QByteArray("\xD1\xE5\xF0\xF2-1\0\0\0\0\0\0\0\0\0\0", 16)
            << QStringList{QString::fromUtf8("Серт-1")};
    }

    void payloads()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, values);
        CommonSectionDb db;
        std::unique_ptr<FileSection_List> s(makeSection(table));
        // Wraps the payload in a container with a TEST format section (9, 2) and a section named
        // after the table, then reads that section back. Process therefore receives the payload as
        // a container reader yields it.
        const QByteArray zkt =
            ContainerWriter().formatSection("TEST", 9, 2).section(table.toLatin1(), payload).bytes();
        QVERIFY(s->Process(CommonSectionDb::readContainerSection(zkt, table.toLatin1())));
        // The expected rows pair each item name, in item order, with its value string; paramRows
        // must match in both order and count.
        Rows expected;
        for (int i = 0; i < values.size(); ++i)
            expected << qMakePair(s->items.at(i).name, QVariant(values.at(i)));
        QCOMPARE(CommonSectionDb::paramRows(table), expected);
    }

    // For each section: one byte short, one byte over, and the other list's size. For sing, an
    // empty payload is included too.
    void wrongSizes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("size");
        QTest::newRow("max_val 15") << "max_val" << 15;
        QTest::newRow("max_val 17") << "max_val" << 17;
        QTest::newRow("max_val 12") << "max_val" << 12;
        QTest::newRow("kran_optime 11") << "kran_optime" << 11;
        QTest::newRow("kran_optime 13") << "kran_optime" << 13;
        QTest::newRow("kran_optime 16") << "kran_optime" << 16;
        QTest::newRow("sing 15") << "sing" << 15;
        QTest::newRow("sing 17") << "sing" << 17;
        QTest::newRow("sing 0") << "sing" << 0;
    }

    void wrongSizes()
    {
        QFETCH(QString, table);
        QFETCH(int, size);
        CommonSectionDb db;
        std::unique_ptr<FileSection_List> s(makeSection(table));
        QVERIFY(!s->Process(QByteArray(size, 'A')));
        // A rejected payload stores nothing; the table is not even created.
        QVERIFY(!CommonSectionDb::tableExists(table));
    }

    void subclassKeepsPayload()
    {
        CommonSectionDb db;
        HoursOnly s;
        // Four bytes are refused even though one item is left: the accepted size stays that of the
        // base section, not the item count.
        QVERIFY(!s.Process(QByteArray(4, '\0')));
        QVERIFY(s.Process(QByteArray::fromHex("00409C4500007A440000C842")));
        QCOMPARE(CommonSectionDb::paramRows("kran_optime"), (Rows{{"Mch", QVariant("5000")}}));
    }

    void reports()
    {
        CommonSectionDb db;
        FileSection_Sing sing(true);
        QVERIFY(sing.Process(QByteArray("CERT-07\0\0\0\0\0\0\0\0\0", 16)));
        // The report starts with a centred H2 heading built from the description, and each value
        // sits in its own cell, hence the search for >CERT-07<.
        const QStringList report = sing.GetReport(ReportParams());
        QCOMPARE(report.value(0), QString("<H2 ALIGN=CENTER>Sing info</H2>"));
        QVERIFY(report.join('\n').contains("LM Certificate"));
        QVERIFY(report.join('\n').contains(">CERT-07<"));

        FileSection_MaxVal maxVal(true);
        QVERIFY(maxVal.Process(QByteArray::fromHex("0000C8410000484100000000000000C0")));
        const QString text = maxVal.GetReport(ReportParams()).join('\n');
        QVERIFY(text.startsWith("<H2 ALIGN=CENTER>Crane maximum params</H2>"));
        // Precision 0: the stored 12.5 is printed without decimals.
        QVERIFY(text.contains("Max radius"));
        QVERIFY(!text.contains("12.5"));
    }

    void models()
    {
        CommonSectionDb db;
        FileSection_CraneOptime s(true);
        // The first value differs from the kran_optime payload row, but only the captions and the
        // last two values are checked.
        QVERIFY(s.Process(QByteArray::fromHex("0000C03F00007A440000C842")));
        // GetModel returns a new model owned by the caller; for a list section it is a ListModel
        // with one row per item, the caption in column 0 and the value in column 1.
        std::unique_ptr<QSqlQueryModel> model(s.GetModel());
        QVERIFY(qobject_cast<ListModel *>(model.get()));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 0).data().toString(), QString("Operating hours"));
        QCOMPARE(model->index(1, 0).data().toString(), QString("Total lifted weights normalized"));
        QCOMPARE(model->index(1, 1).data().toString(), QString("1000"));
        QCOMPARE(model->index(2, 1).data().toString(), QString("100"));
    }
};

int main(int argc, char **argv)
{
    // A GUI application object exists before any test runs; qExec gets the arguments, so single
    // test functions or data rows can be chosen from the command line.
    QGuiApplication app(argc, argv);
    TestSmallLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesection_smalllists.moc"
