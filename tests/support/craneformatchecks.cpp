/*
 * Shared assertions for crane log tests, written with QtTest macros so a mismatch fails the
 * calling test and returns from the helper. sections checks the parsed format's nine sections;
 * fixedTables and records check the database a ConvertedLog produced; shortRecord converts one
 * record of a chosen length and checks the stored row. Expected values are fixed in code apart
 * from the item keys and record texts the caller passes.
 */
#include "craneformatchecks.h"

#include "convertedlog.h"
#include "formatrecords.h"
#include "logformat.h"

#include <QtTest>

void CraneFormatChecks::sections(const LogFormat &format, const QStringList &keys)
{
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "max_val", "kran_optime",
                                                     "cycles", "blocks", "tpchr", "tp", "field_desc"}));
    // Types and titles are matched by position, so both lists follow the section order asserted
    // just above.
    const QList<int> types = {0x412, 0x412, 0x212, 0x212, 0x11A, 0x11A, 0xA1, 0xA1, 0x04};
    const QStringList titles = {"Device info",
                                "Crane info",
                                "Crane maximum params",
                                "Crane oper. times",
                                "Load cycles",
                                "Overload cycles",
                                QString::fromUtf8("Последние часы работы"),
                                QString::fromUtf8("Таблица перегрузок"),
                                "Field descriptions"};
    // The name comparison above has already fixed the count at nine, so at(i) stays inside types
    // and titles.
    for (int i = 0; i < format.sections.size(); ++i) {
        QCOMPARE(int(format.sections.at(i)->type), types.at(i));
        QCOMPARE(format.sections.at(i)->description, titles.at(i));
        QVERIFY(format.sections.at(i)->show);
    }
    // The two record sections carry a Remark item after the keys; field_desc has the keys alone.
    QCOMPARE(format.sections.at(6)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format.sections.at(7)->GetItemsNames(), keys + QStringList{"Remark"});
    QCOMPARE(format.sections.at(8)->GetItemsNames(), keys);
}

void CraneFormatChecks::fixedTables(const ConvertedLog &log, int firstCycle, int cycleStep)
{
    // Eight tables: field_desc is among the sections but gets no table.
    QCOMPARE(log.tables(), (QStringList{"format", "basic_info", "max_val", "kran_optime", "cycles", "blocks",
                                        "tpchr", "tp"}));
    const auto maxVal = log.paramRows("max_val");
    QCOMPARE(maxVal.size(), 4);
    const double maxima[] = {25.0, 18.5, 40.0, 33.75};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(maxVal.at(i).second.toDouble(), maxima[i]);
    const auto optime = log.paramRows("kran_optime");
    QCOMPARE(optime.size(), 3);
    const double times[] = {1500.25, 3.5, 2.0};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(optime.at(i).second.toDouble(), times[i]);
    const auto cycles = log.paramRows("cycles");
    QCOMPARE(cycles.size(), 13);
    for (int i = 0; i < 13; ++i)
        QCOMPARE(cycles.at(i).second.toString(), QString::number(firstCycle + cycleStep * i));
    // The three counters and their sum.
    const auto blocks = log.paramRows("blocks");
    QCOMPARE(blocks.size(), 4);
    // The fourth value, 18, is 5 + 6 + 7.
    const QStringList counts = {"5", "6", "7", "18"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(blocks.at(i).second.toString(), counts.at(i));
}

void CraneFormatChecks::records(const ConvertedLog &log, const QStringList &keys,
                                const QList<QStringList> &tpchr, const QList<QStringList> &tp)
{
    // id is the first column; tableRows drops it again before the rows are compared.
    const QStringList columns = QStringList{"id"} + keys + QStringList{"Remark"};
    QCOMPARE(log.columns("tpchr"), columns);
    QCOMPARE(log.columns("tp"), columns);
    const QList<QVariantList> storedTpchr = log.tableRows("tpchr");
    QCOMPARE(storedTpchr.size(), tpchr.size());
    for (int i = 0; i < tpchr.size(); ++i)
        QCOMPARE(cellTexts(storedTpchr.at(i)), tpchr.at(i));
    const QList<QVariantList> storedTp = log.tableRows("tp");
    QCOMPARE(storedTp.size(), tp.size());
    for (int i = 0; i < tp.size(); ++i)
        QCOMPARE(cellTexts(storedTp.at(i)), tp.at(i));
}

void CraneFormatChecks::shortRecord(CraneLog log, const QByteArray &record, const QStringList &expected)
{
    const quint32 size = quint32(record.size());
    // The record size is the record's own length, and the same record goes into both tpchr and tp,
    // so both tables should store the same row.
    ConvertedLog converted(log.records("tpchr", size, {record}).records("tp", size, {record}).bytes());
    QVERIFY2(converted.ok(), qPrintable(converted.error()));
    // value(0) gives an empty list when no row was stored, so a missing row fails the comparison
    // instead of reading out of range.
    QCOMPARE(cellTexts(converted.tableRows("tpchr").value(0)), expected);
    QCOMPARE(cellTexts(converted.tableRows("tp").value(0)), expected);
}
