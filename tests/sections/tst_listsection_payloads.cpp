/*
 * Checks that the decoders of whole-payload sections never read outside the payload. For each
 * section, acceptedSize offers zero-filled payloads of growing size until Process accepts one.
 * check then runs every item decoder on a heap block of exactly that size, and feeds Process three
 * fill patterns of the same size. commonSections pins the accepted sizes of eight known sections,
 * while registry probes each qualifying section of every registered format once. init opens a
 * fresh CommonSectionDb before every test function, and cleanup drops it.
 */
#include "commonsectiondb.h"

#include "filesection_basicinfo.h"
#include "filesection_basicinfo2.h"
#include "filesection_basicinfo3.h"
#include "filesection_blocks.h"
#include "filesection_craneoptime.h"
#include "filesection_cycles13.h"
#include "filesection_maxval.h"
#include "filesection_sing.h"
#include "logformat.h"
#include "logformatconverter.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <memory>

// Every whole section reads its payload only within the payload's fixed size. The
// size is found by offering payloads until Process accepts one; every decoder of the
// section then runs on a heap block of exactly that size, so the sanitizer build
// stops on any byte read past it.

namespace {

// Sizes above this are never tried; a section needing more is reported as accepting none.
constexpr int kLargestPayload = 1024;

struct Probe
{
    QString name;
    FileSection *section;
};

// Returns the smallest accepted size, so a section that also accepts larger payloads is probed at
// its smallest; returns -1 when nothing up to kLargestPayload passes.
int acceptedSize(FileSection *section)
{
    for (int size = 1; size <= kLargestPayload; ++size) {
        if (section->Process(QByteArray(size, '\0')))
            return size;
    }
    return -1;
}

void decodeExactly(const FileSection *section, int size, char fill)
{
    for (const RecordItem &item : section->items) {
        if (!item.decoder)
            continue;
        // A fresh allocation for each decoder puts any read past size just beyond the end of the
        // block, where the sanitizer sees it.
        std::unique_ptr<char[]> block(new char[size_t(size)]);
        std::memset(block.get(), fill, size_t(size));
        // toString forces the decoded value to be formatted as well.
        item.decoder(block.get()).toString();
    }
}

} // namespace

class TestListSectionPayloads : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CommonSectionDb> db;

    void check(const QList<Probe> &probes)
    {
        for (const Probe &probe : probes) {
            const int size = acceptedSize(probe.section);
            // A section that accepts no size is logged and skipped, not failed.
            if (size < 0) {
                qInfo("%s: no payload size accepted", qPrintable(probe.name));
                continue;
            }
            // Each of the three fill bytes goes through every decoder and must also be accepted by
            // Process at the same size.
            for (char fill : {'\0', '\xFF', '\x5A'}) {
                decodeExactly(probe.section, size, fill);
                QVERIFY2(probe.section->Process(QByteArray(size, fill)), qPrintable(probe.name));
            }
        }
    }

private slots:
    void init()
    {
        db.reset(new CommonSectionDb);
        QVERIFY(db->isOpen());
        // Hundreds of one-row inserts: no need to wait for the disk here.
        QVERIFY(QSqlQuery().exec("PRAGMA synchronous = OFF"));
    }

    void cleanup() { db.reset(); }

    void commonSections()
    {
        std::unique_ptr<FileSection> sections[] = {
            std::make_unique<FileSection_BasicInfo>(true),   std::make_unique<FileSection_BasicInfo2>(true),
            std::make_unique<FileSection_BasicInfo3>(true),  std::make_unique<FileSection_Cycles13>(true),
            std::make_unique<FileSection_Blocks>(true),      std::make_unique<FileSection_MaxVal>(true),
            std::make_unique<FileSection_CraneOptime>(true), std::make_unique<FileSection_Sing>(true)};
        // Expected sizes, in the order of the array above.
        const int sizes[] = {82, 114, 114, 52, 12, 16, 12, 16};
        QList<Probe> probes;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(acceptedSize(sections[i].get()), sizes[i]);
            probes << Probe{sections[i]->table, sections[i].get()};
        }
        check(probes);
    }

    void registry()
    {
        LogFormatConverter converter;
        if (converter.formats.isEmpty())
            QSKIP("no format is registered");
        QList<Probe> probes;
        QSet<FileSection *> seen;
        for (LogFormat *format : converter.formats) {
            for (FileSection *section : format->sections) {
                // Only sections whose type has 2 in its lowest three bits are probed, and a
                // section object shared by several formats is probed only once.
                if ((section->type & 0x7) != 0x2 || seen.contains(section))
                    continue;
                seen.insert(section);
                probes << Probe{QString("%1-%2 %3").arg(format->major).arg(format->minor).arg(section->table),
                                section};
            }
        }
        // Once any format is registered, at least one of its sections must qualify.
        QVERIFY(!probes.isEmpty());
        check(probes);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestListSectionPayloads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listsection_payloads.moc"
