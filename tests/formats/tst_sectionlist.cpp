/*
 * Tests SectionList, which collects FileSection objects by table name and then installs them into
 * a LogFormat with a major and minor version. craneList checks the section order that Crane builds
 * around a given basic_info section, and the record list it passes on. edits chains append,
 * replace, remove, insertAfter and hide, and counts destructions through NamedSection's destructor
 * and a shared counter. After install the list is empty and the format holds the sections, which
 * the test then deletes itself.
 */
#include "filesection.h"
#include "logformat.h"
#include "sectionlist.h"

#include <QtTest>

namespace {

// Incremented by each NamedSection destructor; edits() resets it first because it is shared across
// the file.
int deletedSections = 0;

// A section that only has a table name and counts its destruction.
class NamedSection : public FileSection
{
public:
    explicit NamedSection(const QString &name, bool show = true) : FileSection(show) { table = name; }
    ~NamedSection() override { ++deletedSections; }
    bool Process(const QByteArray &) override { return true; }
    QStringList GetReport(ReportParams) override { return {}; }
    QSqlQueryModel *GetModel() override { return nullptr; }
};

} // namespace

class TestSectionList : public QObject
{
    Q_OBJECT

private slots:
    void craneList();
    void edits();
};

// The crane list in its order, every section shown, the record list given to both time series and the
// documentation.
void TestSectionList::craneList()
{
    QList<RecordItem> records{RecordItem(RecordItem::Integer, QStringLiteral("A"), nullptr)};
    LogFormat format;
    // Only basic_info is supplied. Crane adds the other sections itself, giving tp and field_desc
    // their items from records, with a Remark item appended to tp.
    SectionList::Crane(new NamedSection(QStringLiteral("basic_info")), &records).install(&format, 28, 1);
    QCOMPARE(format.major, 28u);
    QCOMPARE(format.minor, 1u);
    QCOMPARE(format.GetSectionsNames(), (QStringList{"format", "basic_info", "max_val", "kran_optime",
                                                     "cycles", "blocks", "tpchr", "tp", "field_desc"}));
    for (const FileSection *s : format.sections)
        QVERIFY(s->show);
    QCOMPARE(format.FindSection(QStringLiteral("tpchr"))->description,
             QString::fromUtf8("Последние часы работы"));
    QCOMPARE(format.FindSection(QStringLiteral("tp"))->description, QString::fromUtf8("Таблица перегрузок"));
    QCOMPARE(format.FindSection(QStringLiteral("tp"))->GetItemsNames(), (QStringList{"A", "Remark"}));
    QCOMPARE(format.FindSection(QStringLiteral("field_desc"))->GetItemsNames(), QStringList{"A"});
}

// Replace, remove, insert after and hide by table name; what leaves the list is deleted.
void TestSectionList::edits()
{
    deletedSections = 0;
    {
        SectionList list;
        list.append(new NamedSection(QStringLiteral("a")))
            .append(new NamedSection(QStringLiteral("b")))
            .append(new NamedSection(QStringLiteral("c")))
            .replace(QStringLiteral("b"), new NamedSection(QStringLiteral("b2")))
            .remove(QStringLiteral("c"))
            .insertAfter(QStringLiteral("a"), new NamedSection(QStringLiteral("d")))
            .hide(QStringLiteral("d"));
        // Two deletions so far: b, dropped by replace, and c, dropped by remove.
        QCOMPARE(deletedSections, 2);
        QCOMPARE(list.tables(), (QStringList{"a", "d", "b2"}));
        QVERIFY(!list.section(QStringLiteral("d"))->show);
        QVERIFY(list.section(QStringLiteral("a"))->show);
        QVERIFY(!list.section(QStringLiteral("c")));

        LogFormat format;
        list.install(&format, 1, 2);
        QCOMPARE(format.GetSectionsNames(), (QStringList{"a", "d", "b2"}));
        QVERIFY(list.tables().isEmpty());
        qDeleteAll(format.sections);
    }
    // Five in all: the two edited out plus the three that qDeleteAll removed. The emptied list
    // adds none when it goes out of scope.
    QCOMPARE(deletedSections, 5);
}

QTEST_GUILESS_MAIN(TestSectionList)
#include "tst_sectionlist.moc"
