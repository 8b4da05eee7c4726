// Conversion benchmark: generates container logs of 10,000, 100,000 and 1,000,000 records,
// converts each through the facade and prints the time split and peak memory, against a
// reference measured in the same run: the same rows, decoded beforehand, inserted into a fresh
// SQLite file through the C interface (one prepared statement, one transaction, the same date
// index) and packed with the same compression as the archive (zip -6).
//
//   bench_conversion [--format bench|MAJOR-MINOR] [--sizes 10000,100000,1000000] [--durable]
//
// "bench" is a format of the benchmark's own built from the framework sections (38 fields of
// the kinds the formats use); MAJOR-MINOR picks a registered format (for example 99-0), whose
// first record section gets generated records of its own size. Each size runs in a child
// process so that its peak memory stands alone. --durable (bench format only) puts the scratch
// database back to SQLite's defaults (a sync per commit, journal on disk) to measure the
// conversion's own settings.
#include "decoderkit.h"
#include "eventcondgroup.h"
#include "filesection_bboxformat.h"
#include "filesection_records.h"
#include "inputlogfile.h"
#include "logformat.h"
#include "logformatconverter.h"
#include "peakmemory.h"
#include "quelvar4.h"
#include "section_events.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <JlCompress.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace DecoderKit;

namespace {

// Together with BenchMinor this pair marks the benchmark's own format: writeContainer and runOne
// compare a format's major and minor against it to choose between the structured bench records and
// random bytes.
const unsigned BenchMajor = 98;
const unsigned BenchMinor = 0;
// Each bench record is 96 bytes because the last field, Delta2, is a 16-bit value at offset 94 and
// so ends at byte 96.
const int BenchRecordSize = 96;

// fillRecord writes (i / (3 + k)) % 7 into the mode bytes, so the values run from 0 to 6. Code 6
// has no entry in this list.
const EnumText modeTexts[] = {{0, "Idle"}, {1, "Lift"},      {2, "Lower"},
                              {3, "Slew"}, {4, "Telescope"}, {5, "Stop"}};
const EnumTable modeTable = {nullptr, "Unknown", modeTexts, 6};

// All timestamps share this one timeline in nanoseconds: the message times,
// TimedRecords::lastRecordEnd and runOne's start and finish marks. That is why runOne can subtract
// any one of them from another. runOne starts the clock before any of them is read.
QElapsedTimer clock_;
// The conversion may log from a thread other than the one that polls isFinished and later searches
// the list. The lock serialises the appends against those reads.
QMutex messagesLock;
QList<QPair<qint64, QString>> messages;

// Installed only while the conversion runs. The time is read before the lock is taken, so time
// spent waiting for the lock does not shift the stamp.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    const qint64 at = clock_.nsecsElapsed();
    QMutexLocker lock(&messagesLock);
    messages.append({at, text});
}

// Returns the time of the first message that equals text exactly and was logged at or after
// `after`, or -1 if there is none. `after` lets a caller skip an earlier message with the same
// text, such as a table name that also appears before the section starts.
qint64 messageTime(const QString &text, qint64 after = 0)
{
    QMutexLocker lock(&messagesLock);
    for (const auto &m : qAsConst(messages))
        if (m.first >= after && m.second == text)
            return m.first;
    return -1;
}

// Matches by prefix, because the message that ends the fill phase carries a variable tail after
// its fixed opening. Returns -1 if no message matches.
qint64 messageTimeStartingWith(const QString &prefix)
{
    QMutexLocker lock(&messagesLock);
    for (const auto &m : qAsConst(messages))
        if (m.second.startsWith(prefix))
            return m.first;
    return -1;
}

// Records section that notes when its last record was stored.
class TimedRecords : public FileSection_Records
{
public:
    TimedRecords(QList<RecordItem> *items, EventCondGroup *group)
        : FileSection_Records(QStringLiteral("tpchr"), QStringLiteral("Records"), items, group, true)
    {
    }
    // The stamp is overwritten after every record. Once the section finishes, it holds the moment
    // the last record was stored, and runOne splits the records phase from the event pass at that
    // moment.
    bool Process(const QByteArray &record) override
    {
        const bool ok = FileSection_Records::Process(record);
        lastRecordEnd = clock_.nsecsElapsed();
        return ok;
    }
    // Stays at -1 if no record was processed.
    qint64 lastRecordEnd = -1;
};

// Set only when a BenchFormat is built, and read by runOne for the bench format alone. The
// format's section list holds the same object.
TimedRecords *timedRecords = nullptr;

// These are the 38 fields of the bench format, at the byte offsets fillRecord writes: a 4-byte
// stamp at 0, sixteen 16-bit values at 4 to 34, counters at 36 to 46, bit bytes at 48 to 51, mode
// bytes at 52 to 57, two 16-byte texts at 60 and 76, and two signed values at 92 and 94.
QList<RecordItem> benchFields()
{
    const auto n = RecordItem::FieldVisibility(0);
    QList<RecordItem> f;
    f << RecordItem(RecordItem::RecordType(4), "RecordDate", "Date", "", stampDate, n)
      << RecordItem(RecordItem::RecordType(5), "RecordTime", "Time", "", stampTime, n);
    // The sixteen 16-bit fields sit at even offsets 4 to 34 and are filled by fillRecord's first
    // loop. Load at offset 4 is the field the Overload rule tests. fillRecord sets some raw values
    // to 0xFFFF, which is above the 64000 passed here.
    f << RecordItem(RecordItem::RecordType(0), "Load", "Load", "%", 1, 0, 90, 100, fixed88<U16<4>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Mass", "Mass", "t", 2, fixed88<U16<6>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "MaxMass", "Max mass", "t", 2, fixed88<U16<8>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Radius", "Radius", "m", 2, fixed88<U16<10>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Length", "Boom length", "m", 2, fixed88<U16<12>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Angle", "Boom angle", "deg", 1, fixed88<U16<14>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Height", "Height", "m", 2, fixed88<U16<16>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Wind", "Wind", "m/s", 1, fixed88<U16<18>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Slew", "Slew angle", "deg", 1, fixed88<U16<20>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Tilt", "Tilt", "deg", 2, fixed88<U16<22>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "P1", "Pressure 1", "MPa", 2, fixed88<U16<24>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "P2", "Pressure 2", "MPa", 2, fixed88<U16<26>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Voltage", "Voltage", "V", 1, fixed88<U16<28>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Temp", "Temperature", "C", 1, fixed88<U16<30>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Speed", "Speed", "km/h", 1, fixed88<U16<32>, 64000>, n)
      << RecordItem(RecordItem::RecordType(0), "Outrig", "Outriggers", "m", 2, fixed88<U16<34>, 64000>, n);
    // fillRecord writes 16-bit values at 36, 38, 40, 42 and 44, then overwrites byte 46 with i &
    // 0x0F. Byte 46 is read both as LoadTable and as part of the 32-bit Counter at 44.
    f << RecordItem(RecordItem::RecordType(1), "Cycles", "Cycles", "", asUInt<U16<36>>, n)
      << RecordItem(RecordItem::RecordType(1), "Hours", "Engine hours", "h", asUInt<U16<38>>, n)
      << RecordItem(RecordItem::RecordType(1), "Code1", "Code 1", "", asUInt<U16<40>, 60000>, n)
      << RecordItem(RecordItem::RecordType(1), "Code2", "Code 2", "", asUInt<U16<42>, 60000>, n)
      << RecordItem(RecordItem::RecordType(1), "Counter", "Counter", "", asUInt<U32<44>>, n)
      << RecordItem(RecordItem::RecordType(1), "LoadTable", "Load table", "", asUInt<U8<46>>, n);
    const QStringList onOff{"0 = Off", "1 = On"};
    const QStringList bits{"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7"};
    // Each bit field lists its bits from 7 down to 0 of a single byte (48, 49 or 50). Blocks
    // splits byte 51 into four 2-bit groups, with values 0 to 3.
    f << RecordItem(RecordItem::RecordType(6), "Flags", "Flags", onOff, bits,
                    digits<Bit<48, 7>, Bit<48, 6>, Bit<48, 5>, Bit<48, 4>, Bit<48, 3>, Bit<48, 2>, Bit<48, 1>,
                           Bit<48, 0>>,
                    n)
      << RecordItem(RecordItem::RecordType(6), "Outs", "Outputs", onOff, bits,
                    digits<Bit<49, 7>, Bit<49, 6>, Bit<49, 5>, Bit<49, 4>, Bit<49, 3>, Bit<49, 2>, Bit<49, 1>,
                           Bit<49, 0>>,
                    n)
      << RecordItem(RecordItem::RecordType(6), "Ins", "Inputs", onOff, bits,
                    digits<Bit<50, 7>, Bit<50, 6>, Bit<50, 5>, Bit<50, 4>, Bit<50, 3>, Bit<50, 2>, Bit<50, 1>,
                           Bit<50, 0>>,
                    n)
      << RecordItem(RecordItem::RecordType(6), "Blocks", "Blocks", QStringList{"0", "1", "2", "3"},
                    QStringList{"B1", "B2", "B3", "B4"},
                    digits<Bits<51, 6, 2>, Bits<51, 4, 2>, Bits<51, 2, 2>, Bits<51, 0, 2>>, n);
    // The six mode bytes at 52 to 57 all use modeTable.
    f << RecordItem(RecordItem::RecordType(2), "Mode", "Mode", "", enumText<U8<52>, modeTable>, n)
      << RecordItem(RecordItem::RecordType(2), "Mode2", "Aux mode", "", enumText<U8<53>, modeTable>, n)
      << RecordItem(RecordItem::RecordType(2), "Mode3", "Winch mode", "", enumText<U8<54>, modeTable>, n)
      << RecordItem(RecordItem::RecordType(2), "Mode4", "Slew mode", "", enumText<U8<55>, modeTable>, n)
      << RecordItem(RecordItem::RecordType(2), "Mode5", "Boom mode", "", enumText<U8<56>, modeTable>, n)
      << RecordItem(RecordItem::RecordType(2), "Mode6", "Jib mode", "", enumText<U8<57>, modeTable>, n);
    // Both texts are 16 bytes wide. fillRecord writes 11 and 15 bytes into them, and the rest
    // stays zero from its memset.
    f << RecordItem(RecordItem::RecordType(2), "Operator", "Operator", "", text<60, 16>, n)
      << RecordItem(RecordItem::RecordType(2), "Site", "Site", "", text<76, 16>, n);
    // Signed 16-bit values at 92 and 94. fillRecord writes negative values into them in two's
    // complement.
    f << RecordItem(RecordItem::RecordType(1), "Delta1", "Delta 1", "", asInt<I16<92>>, n)
      << RecordItem(RecordItem::RecordType(1), "Delta2", "Delta 2", "", asInt<I16<94>>, n);
    return f;
}

// Puts the scratch database back to SQLite's durable defaults (a sync per commit, journal on
// disk), to measure what the conversion's own settings save.
class DurableSection : public FileSection
{
public:
    DurableSection() : FileSection(false)
    {
        table = QStringLiteral("durable");
        type = FileSection::SectionType(0x4);
    }
    bool Process(const QByteArray &) override
    {
        QSqlQuery pragma;
        return pragma.exec("PRAGMA synchronous = FULL") && pragma.exec("PRAGMA journal_mode = DELETE");
    }
    QStringList GetReport(ReportParams) override { return {}; }
    QSqlQueryModel *GetModel() override { return nullptr; }
};

class BenchFormat : public LogFormat
{
public:
    // The list of items and the event group are shared by the records section and the events
    // section. Both get the same pointers, so the events section evaluates the same fields.
    explicit BenchFormat(bool durable)
    {
        major = BenchMajor;
        minor = BenchMinor;
        QList<RecordItem> items = benchFields();
        auto *group = new EventCondGroup;
        // Load above 120 raises "Overload". fillRecord writes the raw value 130 * 256 into Load
        // for every record whose index modulo 500 is 250.
        group->rules.append(EventRule(EventCondition("Load", 0, 120.0f), "Overload", 0));
        // The Flags condition is tested against byte 48, whose bit 0 fillRecord toggles every 300
        // records.
        group->rules.append(EventRule(EventCondition("Flags", 0, 1u, 0u), "Brake ON", 0));
        timedRecords = new TimedRecords(&items, group);
        // reach is set to the full 96-byte record size.
        timedRecords->reach = BenchRecordSize;
        if (durable)
            sections << new DurableSection;
        sections << new FileSection_BBoxFormat(true) << timedRecords
                 << new Section_Events(&items, group, true);
    }
};

// A fixed, nonzero seed gives every child process the same sequence, so each run generates the
// same logs.
quint32 rngState = 2463534242u;
// Xorshift with shifts 13, 17 and 5. A nonzero state never becomes zero, so the sequence does not
// stall.
quint32 rnd()
{
    rngState ^= rngState << 13;
    rngState ^= rngState >> 17;
    rngState ^= rngState << 5;
    return rngState;
}

// Writes little-endian and keeps only the low 16 bits of v. For example, 0x1234 becomes the bytes
// 0x34 then 0x12.
void putU16(char *p, quint32 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char((v >> 8) & 0xFF);
}

// Packs a date and time into 4 bytes. Byte 0 holds year - 2000 in its low 6 bits and month bits 2
// to 3 on top. Byte 1 holds the second and month bits 0 to 1. Byte 2 holds the minute and day bits
// 3 to 4. Byte 3 holds the hour and day bits 0 to 2 in its top three bits. For 2016-03-01 06:00:00
// the bytes are 16, 192, 0 and 38.
void putStamp(char *p, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    p[0] = char((d.year() - 2000) | (d.month() >> 2) << 6);
    p[1] = char(h.second() | (d.month() & 3) << 6);
    p[2] = char(h.minute() | (d.day() >> 3) << 6);
    p[3] = char(h.hour() | (d.day() & 7) << 5);
}

// One realistic record: values drift slowly, guards and events are rare.
void fillRecord(char *r, int size, qint64 i, const QDateTime &start, bool bench)
{
    // A registered format's layout is not known here, so every byte after the 4-byte stamp is
    // random. Only the stamp is meaningful.
    if (!bench) {
        for (int k = 4; k < size; ++k)
            r[k] = char(rnd());
        putStamp(r, start.addSecs(i));
        return;
    }
    // The memset keeps the unused bytes (58, 59) and the text tails at zero in every record.
    memset(r, 0, size_t(size));
    putStamp(r, start.addSecs(i));
    for (int k = 0; k < 16; ++k) {
        // The high byte runs from 40 to 99 and changes every 7 records, with a random low byte.
        // For example, i = 0 and k = 1 give (40 + 13) * 256 = 13568 plus up to 255.
        quint32 raw = quint32((40 + (i / 7 + k * 13) % 60) * 256 + (rnd() & 0xFF));
        // About one value in a thousand is set to 0xFFFF.
        if (rnd() % 1000 == 0)
            raw = 0xFFFF; // above the guard
        putU16(r + 4 + 2 * k, raw);
    }
    // Records 250, 750, 1250 and so on get Load = 130 * 256 = 33280, which trips the Overload
    // rule.
    if (i % 500 == 250)
        putU16(r + 4, 130 * 256); // an overload now and then
    // Counters step once every 60 records and keep only 16 bits.
    for (int k = 0; k < 5; ++k)
        putU16(r + 36 + 2 * k, quint32((i / 60 + k) & 0xFFFF));
    r[46] = char(i & 0x0F);
    // Flag bit 0 alternates every 300 records. The other bits of byte 48 stay zero.
    r[48] = char((i / 300) % 2);
    r[49] = char(rnd() & 0x0F);
    r[50] = char((i / 17) & 0xFF);
    r[51] = char((i / 1000) & 0xFF);
    // Each mode byte cycles through 0 to 6 at its own rate, one step every 3 + k records.
    for (int k = 0; k < 6; ++k)
        r[52 + k] = char((i / (3 + k)) % 7);
    // Fixed texts, the same in every record. Their lengths, 11 and 15, leave zero padding in the
    // 16-byte fields.
    memcpy(r + 60, "Ivanov I.I.", 11);
    memcpy(r + 76, "\xCA\xD1-55713 site 4", 15);
    // Delta1 runs from -100 to 99. The value is cast to qint16 and then widened, and putU16 keeps
    // its low 16 bits, so -100 is stored as 0xFF9C.
    putU16(r + 92, quint32(qint16(i % 200 - 100)));
    // Delta2 runs from 0 down to -49.
    putU16(r + 94, quint32(qint16(-(i % 50))));
}

// The container is laid out in this order: a 7-byte header, then a block named "format" of 36
// bytes with the name at 0 and major/minor at 32/34, then the record section as a name and a
// 32-bit length, then record size, record count and the records. Returns false on any open or
// short write. The file closes when `file` goes out of scope.
bool writeContainer(const QString &path, unsigned major, unsigned minor, const QString &section, int size,
                    qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Little-endian 32-bit encoding, used for every length and count in the container.
    auto u32 = [](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    file.write(QByteArray("QORZKT\0", 7));
    char format[36] = {};
    memcpy(format, "BENCH", 5);
    putU16(format + 32, major);
    putU16(format + 34, minor);
    // The block name is prefixed by its length as one byte (6 for "format"), followed by the
    // payload length, 36.
    file.write(QByteArray(1, char(6)) + "format" + u32(36) + QByteArray(format, sizeof format));
    const QByteArray name = section.toLocal8Bit();
    // The section length counts the 8 bytes of size and count plus all records. For 1,000,000
    // bench records that is 8 + 96,000,000. The length is stored in 32 bits, so the product has to
    // stay below 2^32.
    file.write(QByteArray(1, char(name.size())) + name + u32(quint32(8 + qint64(size) * count)));
    file.write(u32(quint32(size)) + u32(quint32(count)));
    // A fixed start time makes the stamps the same in every run: record i is stamped start + i
    // seconds.
    const QDateTime start(QDate(2016, 3, 1), QTime(6, 0));
    std::vector<char> record(size_t(size), 0);
    const bool bench = major == BenchMajor && minor == BenchMinor;
    for (qint64 i = 0; i < count; ++i) {
        fillRecord(record.data(), size, i, start, bench);
        if (file.write(record.data(), size) != size)
            return false;
    }
    return file.flush();
}

// The reference rows: every record decoded once, before any timing, as UTF-8 texts (a null text
// kept as NULL), so that the reference spends nothing on decoding.
struct DecodedRows
{
    // All values are concatenated as UTF-8 with no separators. Value k spans from ends[k - 1] (or
    // 0 when k is 0) up to ends[k].
    QByteArray texts;
    std::vector<int> ends;  // end of each value in texts
    std::vector<bool> null; // per value
    // Values are stored row by row in runs of `columns`. reference reads them that way, so each
    // record has to yield exactly one value per item name.
    int columns = 0;
};

// Reads the container through the same input class and section decoder as the conversion. Returns
// false only if the file or section cannot be opened. A log with no records gives true with no
// rows.
bool decodeRows(const QString &log, FileSection *section, DecodedRows *rows)
{
    InputLogFile input;
    input.setFileName(log);
    if (!input.QFile::open(QIODevice::ReadOnly) ||
        !input.openRecordSection(section->fileName.toLocal8Bit(), false, nullptr, nullptr))
        return false;
    rows->columns = section->GetItemsNames().size();
    while (input.hasMoreRecords()) {
        const QByteArray record = input.readNextRecord();
        // An empty record ends the read, as it does in decodeOnly.
        if (record.isEmpty())
            break;
        const QStringList values = section->GetRecordValues(record);
        for (const QString &value : values) {
            rows->texts += value.toUtf8();
            rows->ends.push_back(rows->texts.size());
            // isNull tells a null QString from an empty one, so an empty decoded text is inserted
            // as '' and only a null one as NULL.
            rows->null.push_back(value.isNull());
        }
    }
    return true;
}

// The reference: the same rows through the SQLite C interface into a new file with SQLite's
// own settings (one prepared statement, one transaction, the same date index), then the file
// and the log packed as the conversion packs them: "zip -6" when it is installed, otherwise
// the same QuaZip call.
bool reference(const DecodedRows &rows, const QString &log, const QString &folder, FileSection *section,
               double *insertMs, double *packMs, QString *packer)
{
    // The database and the copy of the log sit alone in one folder. zip runs there, so the archive
    // entries have bare names.
    const QString dir = folder + "/reference";
    if (!QDir().mkpath(dir))
        return false;
    const QString db = dir + "/records.sqlite3";
    sqlite3 *handle = nullptr;
    if (sqlite3_open(db.toUtf8().constData(), &handle) != SQLITE_OK)
        return false;
    const QStringList names = section->GetItemsNames();
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << "?";
    // Uses the same table name and columns as the conversion's section, behind an autoincrement
    // id.
    const QByteArray create = QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY ASC AUTOINCREMENT, %2)")
                                  .arg(section->table, names.join(", "))
                                  .toUtf8();
    const QByteArray insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(section->table, names.join(", "), marks.join(", "))
                                  .toUtf8();
    const QByteArray index =
        QStringLiteral("CREATE INDEX %1_RecordDate ON %1 (RecordDate)").arg(section->table).toUtf8();
    // The timer starts before CREATE TABLE, so insertMs also covers table creation, the index
    // build and the close.
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *statement = nullptr;
    // The chain short-circuits. If create or BEGIN fails, nothing is prepared and the row loop
    // never runs.
    bool ok = sqlite3_exec(handle, create.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(handle, insert.constData(), -1, &statement, nullptr) == SQLITE_OK;
    const size_t values = rows.ends.size();
    // `start` carries over from one row to the next, because the values of all rows are contiguous
    // in texts.
    int start = 0;
    // Steps v by whole rows. Column c of the row is value v + c and is bound to parameter c + 1.
    for (size_t v = 0; ok && v < values; v += size_t(rows.columns)) {
        for (int c = 0; c < rows.columns; ++c) {
            const int end = rows.ends[v + size_t(c)];
            if (rows.null[v + size_t(c)])
                sqlite3_bind_null(statement, c + 1);
            else
                sqlite3_bind_text(statement, c + 1, rows.texts.constData() + start, end - start,
                                  SQLITE_STATIC);
            start = end;
        }
        // The first step that does not finish stops the loop through `ok`.
        ok = sqlite3_step(statement) == SQLITE_DONE;
        // Reset does not clear the bindings. Every parameter is bound again on the next row
        // anyway.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    ok = ok && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The date index is built after COMMIT, and only when the section has a RecordDate column.
    if (names.contains("RecordDate"))
        ok = ok && sqlite3_exec(handle, index.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // close is called first in this expression, so the handle is closed even when an earlier step
    // failed.
    ok = sqlite3_close(handle) == SQLITE_OK && ok;
    *insertMs = timer.nsecsElapsed() / 1e6;
    // QFile::copy does not overwrite an existing file. Each run starts from a fresh scratch
    // folder, so the target does not exist yet.
    ok = ok && QFile::copy(log, dir + "/source.zkt");

    timer.restart();
    const QString archive = folder + "/reference.tmv4";
    const QString zip = QStandardPaths::findExecutable("zip");
    if (!zip.isEmpty()) {
        *packer = "zip";
        QProcess process;
        process.setWorkingDirectory(dir);
        // -6 is the compression level, -q silences output and -X leaves out extra file attributes.
        process.start(zip, {"-6", "-q", "-X", archive, "records.sqlite3", "source.zkt"});
        // There is no timeout. A nonzero exit from zip counts as failure.
        ok = ok && process.waitForFinished(-1) && process.exitCode() == 0;
    } else {
        *packer = "QuaZip";
        // Fallback when no zip executable is on PATH. The packer name reports which path was
        // taken.
        ok = ok && JlCompress::compressDir(archive, dir, true);
    }
    *packMs = timer.nsecsElapsed() / 1e6;
    return ok;
}

// Reading and decoding alone, as the conversion does it.
double decodeOnly(const QString &log, FileSection *section)
{
    InputLogFile input;
    input.setFileName(log);
    if (!input.QFile::open(QIODevice::ReadOnly) ||
        !input.openRecordSection(section->fileName.toLocal8Bit(), false, nullptr, nullptr))
        return -1;
    QElapsedTimer timer;
    timer.start();
    qint64 fields = 0;
    while (input.hasMoreRecords()) {
        const QByteArray record = input.readNextRecord();
        if (record.isEmpty())
            break;
        fields += section->GetRecordValues(record).size();
    }
    return fields > 0 ? timer.nsecsElapsed() / 1e6 : -1;
}

int runOne(qint64 count, unsigned major, unsigned minor, bool durable)
{
    QTemporaryDir scratch;
    // Points TMPDIR at the scratch folder, so temporary files placed through TMPDIR land there and
    // are removed with it.
    qputenv("TMPDIR", scratch.path().toLocal8Bit());
    clock_.start();
    Quelvar4 facade(nullptr);
    const bool bench = major == BenchMajor && minor == BenchMinor;
    // The bench format has to be in the format list before SelectFormat can find 98-0.
    if (bench)
        facade.converter->formats.append(new BenchFormat(durable));
    if (!facade.converter->SelectFormat(major, minor)) {
        std::fprintf(stderr, "format %u-%u is not registered\n", major, minor);
        return 1;
    }
    FileSection *records =
        LogFormat::FindSection(facade.converter->CurrentFormat()->sections, FileSection::SectionType(0x1));
    if (!records) {
        std::fprintf(stderr, "format %u-%u has no record section\n", major, minor);
        return 1;
    }
    // Registered formats get their section's reach, raised to at least 16 bytes. For example, a
    // reach of 10 gives 16-byte records.
    const int size = bench ? BenchRecordSize : qMax(records->reach, 16);
    const QString log = scratch.filePath("bench.zkt");
    if (!writeContainer(log, major, minor, records->fileName, size, count)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(log));
        return 1;
    }
    // Decoding is timed alone, on a separate read, before the conversion starts.
    const double decodeMs = decodeOnly(log, records);

    // The handler is in place only around the conversion, so the list holds only the conversion's
    // messages.
    qInstallMessageHandler(collectMessage);
    const qint64 started = clock_.nsecsElapsed();
    if (!facade.startConversion(log, log + ".tmv4"))
        return 1;
    // Polls every 200 µs. The finish mark can therefore trail the real end by up to that much.
    while (!facade.isFinished())
        QThread::usleep(200);
    const qint64 finished = clock_.nsecsElapsed();
    qInstallMessageHandler(nullptr);
    if (!facade.isOk()) {
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(facade.errorString()));
        return 1;
    }
    if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
        for (const auto &m : qAsConst(messages))
            std::fprintf(stderr, "%10.3f ms %s\n", m.first / 1e6, qPrintable(m.second.left(200)));
    // The records phase starts at the first message equal to the section's table name.
    const qint64 sectionStart = messageTime(records->table);
    const qint64 fillEnd = messageTimeStartingWith("Time elapsed for parce TMV file");
    const int index = facade.converter->CurrentFormat()->sections.indexOf(records);
    const FileSection *next = facade.converter->CurrentFormat()->sections.value(index + 1);
    // The records phase ends at the next section's table-name message logged after the start. If
    // there is no next section, or no such message, it ends where filling ends.
    qint64 sectionEnd = next ? messageTime(next->table, sectionStart) : -1;
    if (sectionEnd < 0)
        sectionEnd = fillEnd;
    // For registered formats there is no record stamp, so lastRecord equals sectionEnd. eventsMs
    // is then 0, and the event pass is counted in recordsMs.
    const qint64 lastRecord = bench && timedRecords ? timedRecords->lastRecordEnd : sectionEnd;
    const double recordsMs = (lastRecord - sectionStart) / 1e6;
    const double eventsMs = (sectionEnd - lastRecord) / 1e6;
    const double packingMs = (finished - fillEnd) / 1e6;
    const double totalMs = (finished - started) / 1e6;
    // Read before the reference rows are decoded, so it reflects the conversion alone.
    const long peak = PeakMemory::kib();

    // Decoded after the conversion's peak memory is read: the rows held here are not its memory.
    DecodedRows rows;
    double refInsertMs = 0, refPackMs = 0;
    QString packer;
    if (!decodeRows(log, records, &rows) ||
        !reference(rows, log, scratch.path(), records, &refInsertMs, &refPackMs, &packer)) {
        std::fprintf(stderr, "reference failed\n");
        return 1;
    }
    // One line with 10 space-separated fields, which main parses. The packer name has no spaces.
    std::printf("RESULT %lld %.1f %.1f %.1f %.1f %.1f %.1f %.1f %ld %s\n", count, totalMs, decodeMs,
                recordsMs, eventsMs, packingMs, refInsertMs, refPackMs, peak, qPrintable(packer));
    return 0;
}

} // namespace

const char *const usage =
    "usage: bench_conversion [--format bench|MAJOR-MINOR] [--sizes N,N,...] [--durable]\n"
    "Converts generated logs of each size (default 10000,100000,1000000) through the library and\n"
    "compares each with a reference made in the same run: the same rows, decoded beforehand,\n"
    "inserted through the SQLite C interface in one transaction (with the same date index) and\n"
    "packed with the same compression (zip -6). Goal: reference time / conversion time >= 0.7\n"
    "at 1,000,000 records. All files live in a temporary folder that is removed at the end.\n";

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString format = "bench";
    QList<qint64> sizes{10000, 100000, 1000000};
    // Set only by --one, the flag the parent passes to each child so that the child runs a single
    // size.
    qint64 one = -1;
    bool durable = false;
    // Exits with 2 for any argument it cannot read.
    auto refuse = [](const QString &what) {
        std::fprintf(stderr, "bench_conversion: cannot read %s\n%s", qPrintable(what), usage);
        return 2;
    };
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::printf("%s", usage);
            return 0;
        } else if (args[i] == "--format" && i + 1 < args.size()) {
            format = args[++i];
            const QStringList pair = format.split('-');
            bool majorOk = false, minorOk = false;
            // The comma operator calls toUInt and then tests its flag. "99-0" passes. "99" fails
            // because it has one part, and "99-x" fails on the minor.
            if (format != "bench" && (pair.size() != 2 || (pair[0].toUInt(&majorOk), !majorOk) ||
                                      (pair[1].toUInt(&minorOk), !minorOk)))
                return refuse(format);
        } else if (args[i] == "--sizes" && i + 1 < args.size()) {
            sizes.clear();
            for (const QString &s : args[++i].split(',')) {
                bool ok = false;
                const qint64 n = s.toLongLong(&ok);
                // Sizes must be between 1 and 100,000,000.
                if (!ok || n <= 0 || n > 100000000)
                    return refuse(s);
                sizes << n;
            }
        } else if (args[i] == "--durable") {
            durable = true;
        } else if (args[i] == "--one" && i + 1 < args.size()) {
            bool ok = false;
            one = args[++i].toLongLong(&ok);
            if (!ok || one <= 0)
                return refuse(args[i]);
        } else {
            return refuse(args[i]);
        }
    }
    // The format is split again here, after validation, to get the numbers. "bench" keeps 98-0.
    unsigned major = BenchMajor, minor = BenchMinor;
    if (format != "bench") {
        const QStringList pair = format.split('-');
        major = pair.value(0).toUInt();
        minor = pair.value(1).toUInt();
    }
    if (one > 0)
        return runOne(one, major, minor, durable);

    std::printf("format %s%s\n", qPrintable(format), durable ? ", durable scratch database" : "");
    std::printf("%9s %9s | %7s %7s %7s %7s | %9s %7s %7s | %6s | %7s\n", "records", "total s", "decode",
                "insert", "events", "packing", "ref s", "ref ins", "ref pk", "ratio", "peak MB");
    std::fflush(stdout);
    bool allOk = true;
    double goalRatio = -1;
    QString packer;
    for (qint64 n : qAsConst(sizes)) {
        QProcess child;
        // The child's error output goes straight to this process's, so its failure messages show
        // up. Its standard output is read below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList childArgs{"--format", format, "--one", QString::number(n)};
        if (durable)
            childArgs << "--durable";
        // Re-runs this executable with the same format and --durable setting, so each size has its
        // own process and peak memory.
        child.start(app.applicationFilePath(), childArgs);
        child.waitForFinished(-1);
        const QList<QByteArray> out = child.readAllStandardOutput().split('\n');
        QList<QByteArray> fields;
        for (const QByteArray &line : out)
            if (line.startsWith("RESULT "))
                fields = line.mid(7).split(' ');
        // A nonzero exit or a malformed result line marks this size failed. The loop carries on
        // with the next size.
        if (child.exitCode() != 0 || fields.size() != 10) {
            std::printf("%9lld failed\n", n);
            allOk = false;
            continue;
        }
        const double total = fields[1].toDouble(), decode = fields[2].toDouble(),
                     records = fields[3].toDouble();
        const double events = fields[4].toDouble(), packing = fields[5].toDouble();
        const double refInsert = fields[6].toDouble(), refPack = fields[7].toDouble();
        const long peak = fields[8].toLong();
        // The packer shown in the footer is the one reported by the last successful child.
        packer = fields[9] == "zip" ? QStringLiteral("zip -6") : QString::fromLatin1(fields[9]);
        // The ratio is reference time over conversion time. For example, 450 ms insert plus 250 ms
        // pack against a 1000 ms conversion gives 0.70, which just meets the goal.
        const double ratio = (refInsert + refPack) / total;
        std::printf("%9lld %9.2f | %7.2f %7.2f %7.2f %7.2f | %9.2f %7.2f %7.2f | %6.2f | %7.1f\n", n,
                    total / 1000.0, decode / 1000.0, (records - decode) / 1000.0, events / 1000.0,
                    packing / 1000.0, (refInsert + refPack) / 1000.0, refInsert / 1000.0, refPack / 1000.0,
                    ratio, peak / 1024.0);
        std::fflush(stdout);
        // The goal is judged only when exactly 1,000,000 is among the sizes.
        if (n == 1000000)
            goalRatio = ratio;
    }
    std::printf(
        "(seconds; decode = reading and decoding, timed alone; insert = the records phase less the decode\n"
        " time; events = event pass (counted in the records phase for registered formats); ref = reference:\n"
        " insert of the pre-decoded rows and date index (ref ins) plus packing with %s (ref pk);\n"
        " ratio = reference time / conversion time)\n",
        qPrintable(packer));
    if (goalRatio >= 0)
        std::printf("goal: ratio >= 0.70 at 1,000,000 records: %.2f, %s\n", goalRatio,
                    goalRatio >= 0.7 ? "met" : "NOT met");
    else
        std::printf("goal: ratio >= 0.70 at 1,000,000 records: not measured (size not run)\n");
    return allOk ? 0 : 1;
}
