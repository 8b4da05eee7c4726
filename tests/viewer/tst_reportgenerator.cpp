#include "columnsselectiondialog.h"
#include "defaultdblog.h"
#include "filesection.h"
#include "heldfolder.h"
#include "logformat.h"
#include "messagecapture.h"
#include "modaldriver.h"
#include "outsidetool.h"
#include "partialfile.h"
#include "reportgenerator.h"
#include "reportlog.h"
#include "reportoptionswizard.h"
#include "urlopener.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <QSqlQuery>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

const QString Head =
    QStringLiteral("<HTML>\n<meta http-equiv=\"Content-type\" content=\"text/html;charset=utf-8\">\n"
                   "   <HEAD>\n<TITLE>Params logger report</TITLE>\n   </HEAD>\n   <BODY>"
                   "<H1 ALIGN=CENTER>Params logger report</H1>");
const QString End = QStringLiteral("   </BODY>\n</HTML>");

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The output of a tool run to its end; when it fails, nothing, and the test fails naming it.
QString run(const QString &program, const QStringList &arguments)
{
    return QString::fromUtf8(OutsideTool::outputInTest(program, arguments));
}

// The part of the report from a level-2 heading up to the next one.
QString part(const QString &html, const QString &heading)
{
    const QString start = QStringLiteral("<H2 ALIGN=CENTER>%1</H2>").arg(heading);
    const int from = html.indexOf(start);
    if (from < 0)
        return QString();
    const int next = html.indexOf(QLatin1String("<H2 "), from + start.size());
    return html.mid(from, next < 0 ? -1 : next - from);
}

void checkColumns(ReportOptionsWizard *wizard, const QString &table, const QStringList &names)
{
    for (ColumnsSelectionDialog *dialog : wizard->findChildren<ColumnsSelectionDialog *>()) {
        if (dialog->property("sectNameDialog").toString() != table)
            continue;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            if (box->property("recordName").isValid())
                box->setChecked(names.contains(box->property("recordName").toString()));
        }
    }
}

void checkSections(ReportOptionsWizard *wizard, const QStringList &tables)
{
    for (QCheckBox *box : wizard->findChildren<QCheckBox *>()) {
        if (box->property("sectName").isValid())
            box->setChecked(tables.contains(box->property("sectName").toString()));
    }
}

// Files this process writes cannot grow past the given size while the object lives: a write
// beyond it fails with EFBIG ("File too large"), as one into a full folder fails with ENOSPC.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        struct rlimit limit = previous;
        limit.rlim_cur = bytes;
        ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous); }
    bool ok = false;

private:
    struct rlimit previous;
};

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

// Adds copies of the first "tpchr" record with ids from 1001 on, until removeRecords.
bool addRecords(int count)
{
    QSqlQuery columns("PRAGMA table_info(tpchr)");
    QStringList names;
    while (columns.next()) {
        if (columns.value(1).toString() != "id")
            names << '"' + columns.value(1).toString() + '"';
    }
    QSqlQuery insert;
    return insert.exec(
        QString("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
                "INSERT INTO tpchr (id, %2) SELECT 1000 + k, %2 FROM n, tpchr WHERE tpchr.id = 1")
            .arg(count)
            .arg(names.join(", ")));
}

bool removeRecords()
{
    return QSqlQuery().exec("DELETE FROM tpchr WHERE id > 1000");
}

// The tops of the table rows on each page of a PDF (lines of an id and a date: four words, the
// second the day), in points.
QList<QList<qreal>> rowTops(const QString &bbox)
{
    const QRegularExpression line("<line xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\"[^>]*>(.*?)</line>",
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word("<word[^>]*>([^<]*)</word>");
    QList<QList<qreal>> pages;
    const QStringList texts = bbox.split("<page ");
    for (int page = 1; page < texts.size(); ++page) {
        QList<qreal> tops;
        for (auto found = line.globalMatch(texts.at(page)); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            QStringList words;
            for (auto each = word.globalMatch(match.captured(2)); each.hasNext();)
                words << each.next().captured(1);
            if (words.size() == 4 && words.at(1).size() == 2)
                tops << match.captured(1).toDouble();
        }
        std::sort(tops.begin(), tops.end());
        pages << tops;
    }
    return pages;
}

// The report of one section over every record the tests lay (2000 to 2030), with these columns.
QList<QPair<FileSection *, ReportParams>> wholeSection(FileSection *section, const QStringList &columns)
{
    return {qMakePair(section, ReportParams(qMakePair(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                                                      QDateTime(QDate(2030, 1, 1), QTime(0, 0))),
                                            columns))};
}

// The paths a note names, each ended by a NUL byte.
QStringList notedPaths(const QByteArray &note)
{
    QStringList paths;
    for (const QByteArray &path : note.split('\0')) {
        if (!path.isEmpty())
            paths << QFile::decodeName(path);
    }
    return paths;
}

// The paths the notes of the held temporary folders name, read as each message box shows: what
// a start would sweep should the viewer be killed while the box is up.
class NotesAtBox : public QObject
{
public:
    NotesAtBox() { qApp->installEventFilter(this); }
    QStringList noted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            const QStringList held =
                QDir(QDir::tempPath()).entryList({"tessaron_temp_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString &name : held) {
                QFile note(QDir::tempPath() + "/" + name + "/partial-files");
                if (note.open(QIODevice::ReadOnly))
                    noted << notedPaths(note.readAll());
            }
        }
        return false;
    }
};

// The report's two files, as the step seam tells them apart.
enum ReportFileKind
{
    Html,
    Pdf
};

} // namespace

class TestReportGenerator : public QObject
{
    Q_OBJECT

    std::unique_ptr<DefaultDbLog> log;
    LogFormat *format = nullptr;
    QTemporaryDir scratch;
    QList<QUrl> opened;
    ModalDriver *driver = nullptr;
    const QString logPath = QStringLiteral("/logs/KS-3577_77.tmv4");

    // Runs a report: the wizard gets the choices, the name, and Finish (or Cancel).
    int report(const QString &folder, const QString &name,
               std::function<void(ReportOptionsWizard *)> choose = nullptr, bool finish = true)
    {
        QSettings().setValue("ReportDir", folder);
        driver->onDialog = [=](QDialog *dialog) {
            auto *wizard = qobject_cast<ReportOptionsWizard *>(dialog);
            if (!wizard || !finish) {
                dialog->reject();
                return;
            }
            if (choose)
                choose(wizard);
            wizard->findChild<QLineEdit *>("outputReportNameLineEdit")->setText(name);
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        };
        ReportGenerator generator;
        return generator.generate(format, logPath);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
        QCoreApplication::setOrganizationName("Quorell");
        QCoreApplication::setApplicationName("Tessaron4");
        log.reset(new DefaultDbLog(ReportLog::container()));
        QVERIFY2(log->ok(), qPrintable(log->error()));
        format = ReportLog::formatWithLoadChart();
        QVERIFY(format->FindSection("load_chart")->Process(ReportLog::loadChartPayload()));
        UrlOpener::setTestHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }

    void init()
    {
        opened.clear();
        driver = new ModalDriver;
    }

    void cleanup()
    {
        delete driver;
        driver = nullptr;
    }

    void cleanupTestCase() { UrlOpener::setTestHook(nullptr); }

    void reportsFolderSetting()
    {
        QSettings().remove("ReportDir");
        QCOMPARE(reportsFolderPath(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Tessaron4Reports");
        QSettings().setValue("ReportDir", "/srv/reports");
        QCOMPARE(reportsFolderPath(), QString("/srv/reports"));
        QVERIFY(!QFileInfo::exists("/srv/reports"));
    }

    void cancelWritesNothing()
    {
        const QString folder = scratch.filePath("cancelled");
        QCOMPARE(report(folder, "r", nullptr, false), 0);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(opened.isEmpty());
        QVERIFY(driver->boxes.isEmpty());
    }

    // Cancel in the progress window, while the HTML is written or while it is printed: neither
    // file is left, nor any partial file beside them.
    void cancelRemovesPartialFiles_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("writing") << "Writing";
        QTest::newRow("printing") << "Printing";
    }

    void cancelRemovesPartialFiles()
    {
        QFETCH(QString, when);
        const QString folder = scratch.filePath("cancel-" + when);
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        const QList<QPair<FileSection *, ReportParams>> parts =
            wholeSection(records, records->GetItemsNames());
        ReportGenerator generator;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = generator.progressDialog();
            if (dialog && dialog->labelText().startsWith(when))
                dialog->cancel();
        });
        watch.start();
        QCOMPARE(generator.write(parts, folder + "/r.html"), 0);
        watch.stop();
        QVERIFY(generator.wasCancelled());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(driver->boxes.isEmpty());
        // Without Cancel the same report is written whole.
        QCOMPARE(generator.write(parts, folder + "/r.html"), 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"r.html", "r.pdf"}));
    }

    void wholeReport()
    {
        const QString folder = scratch.filePath("whole");
        MessageCapture messages;
        QCOMPARE(report(folder, "whole"), 1);
        const QString htmlPath = folder + "/whole.html";
        const QString pdfPath = folder + "/whole.pdf";
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(pdfPath)}));
        QVERIFY(driver->boxes.isEmpty());

        QVERIFY(messages.contains("Report succesfully created"));
        QVERIFY(messages.messages().indexOf(QRegularExpression("^Time elapsed for generate = \\d+ ms;$")) >=
                0);
        QVERIFY(messages.messages().contains(htmlPath + ";"));

        const QString html = readText(htmlPath);
        QVERIFY(html.startsWith(Head + "<H2 ALIGN=CENTER>Device info</H2>"));
        QVERIFY(html.endsWith("</TABLE>" + End));

        // Sections in the format's order.
        const QStringList headings{"Device info",       "Crane maximum params",  "Load cycles",
                                   "Load chart",        "Последние часы работы", "Таблица перегрузок",
                                   "Field descriptions"};
        int last = -1;
        for (const QString &heading : headings) {
            const int at = html.indexOf("<H2 ALIGN=CENTER>" + heading + "</H2>");
            QVERIFY2(at > last, qPrintable(heading));
            last = at;
        }

        // List sections.
        QVERIFY(html.contains("<font size=\"4\">KS-3577</font>"));
        QVERIFY(html.contains("<font size=\"4\">SYS-1</font>"));
        QVERIFY(part(html, "Crane maximum params")
                    .contains("<font size=\"4\">Max load weight</font></TD>\n"
                              "       <TD ALIGN=RIGHT><font size=\"4\">20</font></TD>"));
        // Counters: values above their classes.
        const QString cycles = part(html, "Load cycles");
        QVERIFY(cycles.contains("<TR>\n<TD ALIGN=CENTER><font size=\"4\">7</font></TD>\n"
                                "<TD ALIGN=CENTER><font size=\"4\">3</font></TD>\n"
                                "<TD ALIGN=CENTER><font size=\"4\">0</font></TD>"));
        QVERIFY(cycles.contains("<TD ALIGN=CENTER><font size=\"4\">11</font></TD>\n</TR>"));
        QVERIFY(cycles.indexOf(">7<") < cycles.indexOf("(5;15)"));
        // Custom table: every row.
        QVERIFY(
            part(html, "Load chart")
                .contains("<TR>\n<TD ALIGN=CENTER>Radius</TD>\n<TD ALIGN=CENTER>Point</TD>\n</TR>\n"
                          "<TR>\n<TD>2.50</TD>\n<TD>P0</TD>\n</TR>\n<TR>\n<TD>4.00</TD>\n<TD>P1</TD>\n</TR>\n"
                          "<TR>\n<TD>7.25</TD>\n<TD>P2</TD>\n</TR>\n</TABLE>"));
        // Time tables, all fields, all records.
        const QString tpchr = part(html, "Последние часы работы");
        QVERIFY(tpchr.contains("<TR>\n<TD ALIGN=CENTER>id</TD>\n<TD ALIGN=CENTER>Record Date</TD>\n"
                               "<TD ALIGN=CENTER>Record Time</TD>\n<TD ALIGN=CENTER>Boom angle</TD>"));
        QVERIFY(tpchr.contains(
            "<TR>\n<TD>1</TD>\n<TD NOWRAP>05 Mar 2015</TD>\n<TD>10:00:00</TD>\n<TD>25.00</TD>\n"
            "<TD>10.00</TD>\n"));
        QVERIFY(tpchr.contains("<TD>3.00</TD>"));
        QVERIFY(tpchr.contains("<TD>00000010</TD>"));
        QVERIFY(tpchr.contains("<TR>\n<TD>2</TD>\n<TD NOWRAP>05 Mar 2015</TD>\n<TD>11:00:00</TD>"));
        QVERIFY(tpchr.contains("<TR>\n<TD>3</TD>\n<TD NOWRAP>06 Mar 2015</TD>\n<TD>12:00:00</TD>"));
        QVERIFY(tpchr.contains("<TD>5.00</TD>"));
        // "All records" reaches the overload record older than every "tpchr" record.
        const QString tp = part(html, "Таблица перегрузок");
        QVERIFY(tp.contains("<TR>\n<TD>1</TD>\n<TD NOWRAP>01 Mar 2015</TD>\n<TD>08:00:00</TD>"));
        QVERIFY(tp.contains("<TD>10.00</TD>"));
        QVERIFY(tp.contains("<TR>\n<TD>2</TD>\n<TD NOWRAP>05 Mar 2015</TD>\n<TD>10:30:00</TD>"));
        // Build section: the field documentation.
        QVERIFY(part(html, "Field descriptions")
                    .contains("<TD ALIGN=LEFT>Actions</TD>\n<TD ALIGN=LEFT>0 = Off</TD>\n<TD "
                              "ALIGN=LEFT>8-Turn right</TD>"));

        // The PDF: A3 landscape with the report's texts.
        const QString info = run("pdfinfo", {pdfPath});
        QVERIFY2(info.simplified().contains("Page size: 1191 x 842 pts (A3)"), qPrintable(info.simplified()));
        const QString text = run("pdftotext", {"-layout", pdfPath, "-"});
        for (const char *expected : {"Params logger report", "KS-3577", "Max load weight", "Load cycles",
                                     "(5;15)", "Load chart", "7.25", "P2", "05 Mar", "10:00:00", "01 Mar",
                                     "08:00:00", "Boom", "Field descriptions", "Turn right"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // The first page as a picture beside the test's files.
        const QString picture = QDir::temp().filePath("report-page1");
        QFile::remove(picture + ".png");
        OutsideTool pdftoppm("pdftoppm",
                             {"-png", "-singlefile", "-f", "1", "-l", "1", "-r", "60", pdfPath, picture});
        QVERIFY2(pdftoppm.run(), qPrintable(pdftoppm.failure()));
        QImage image(picture + ".png");
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height());
    }

    void timeFrameAndColumns()
    {
        const QString folder = scratch.filePath("frame");
        QCOMPARE(
            report(folder, "frame",
                   [](ReportOptionsWizard *wizard) {
                       wizard->findChild<QRadioButton *>("selectedTimeFrameRadioButton")->setChecked(true);
                       wizard->findChild<QDateTimeEdit *>("fromDateTimeEdit")
                           ->setDateTime(ReportLog::at(5, 10, 30));
                       wizard->findChild<QDateTimeEdit *>("toDateTimeEdit")
                           ->setDateTime(ReportLog::at(6, 12, 0));
                       checkSections(wizard, {"max_val", "tpchr", "tp"});
                       checkColumns(wizard, "tpchr", {"Q", "RecordDate"});
                   }),
            1);
        const QString html = readText(folder + "/frame.html");
        QVERIFY(html.startsWith(Head + "<H2 ALIGN=CENTER>Crane maximum params</H2>"));
        QVERIFY(!html.contains("KS-3577"));
        QVERIFY(!html.contains("Load cycles"));
        // A list section ignores the time frame.
        QVERIFY(html.contains("<font size=\"4\">20</font>"));
        const QString tpchr = part(html, "Последние часы работы");
        QVERIFY(
            tpchr.contains("<TR>\n<TD ALIGN=CENTER>id</TD>\n<TD ALIGN=CENTER>Record Date</TD>\n"
                           "<TD ALIGN=CENTER>Load weight</TD>\n</TR>\n"
                           "<TR>\n<TD>2</TD>\n<TD NOWRAP>05 Mar 2015</TD>\n<TD>2.50</TD>\n</TR>\n"
                           "<TR>\n<TD>3</TD>\n<TD NOWRAP>06 Mar 2015</TD>\n<TD>5.00</TD>\n</TR>\n</TABLE>"));
        // The other time table uses the same frame and keeps all its fields.
        const QString tp = part(html, "Таблица перегрузок");
        QVERIFY(tp.contains("<TR>\n<TD>2</TD>\n<TD NOWRAP>05 Mar 2015</TD>\n<TD>10:30:00</TD>"));
        QVERIFY(!tp.contains("01 Mar 2015"));
        QVERIFY(html.endsWith("</TABLE>" + End));

        const QString text = run("pdftotext", {"-layout", folder + "/frame.pdf", "-"});
        QVERIFY(text.contains("Load weight"));
        QVERIFY(text.contains("2.50"));
        QVERIFY(text.contains("5.00"));
        QVERIFY(!text.contains("3.00"));
    }

    void emptyColumnChoiceLeavesTheIds()
    {
        const QString folder = scratch.filePath("ids");
        QCOMPARE(report(folder, "ids",
                        [](ReportOptionsWizard *wizard) {
                            checkSections(wizard, {"tpchr"});
                            checkColumns(wizard, "tpchr", {});
                        }),
                 1);
        const QString html = readText(folder + "/ids.html");
        QVERIFY(html.contains(
            "<TR>\n<TD ALIGN=CENTER>id</TD>\n</TR>\n<TR>\n<TD>1</TD>\n</TR>\n<TR>\n<TD>2</TD>\n</TR>\n"
            "<TR>\n<TD>3</TD>\n</TR>\n</TABLE>"));
    }

    void noSectionGivesTheTitleAlone()
    {
        const QString folder = scratch.filePath("empty");
        QCOMPARE(report(folder, "empty", [](ReportOptionsWizard *wizard) { checkSections(wizard, {}); }), 1);
        QCOMPARE(readText(folder + "/empty.html"), Head + End);
        const QString text = run("pdftotext", {folder + "/empty.pdf", "-"});
        // The title and the page number.
        QCOMPARE(text.simplified(), QString("Params logger report 1"));
    }

    void htmlInTheFileNameOnly()
    {
        // Nested missing folders are made; ".html" in a folder name stays.
        const QString folder = scratch.filePath("x.html/deeper/reports");
        QCOMPARE(report(folder, "a.html b",
                        [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); }),
                 1);
        QVERIFY(QFileInfo(folder + "/a.html b.html").isFile());
        QVERIFY(QFileInfo(folder + "/a.pdf b.pdf").isFile());
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(folder + "/a.pdf b.pdf")}));
    }

    void existingReportIsReplaced()
    {
        const QString folder = scratch.filePath("again");
        QVERIFY(QDir().mkpath(folder));
        for (const char *name : {"again.html", "again.pdf"}) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old report");
        }
        driver->answers << QMessageBox::Yes;
        QCOMPARE(
            report(folder, "again", [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); }),
            1);
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text, QString("File already exists. Rewrite?"));
        QVERIFY(readText(folder + "/again.html").startsWith(Head));
        QFile pdf(folder + "/again.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"again.html", "again.pdf"}));
    }

    // Both files get what any new file of the user gets.
    void permissionsFollowTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("002") << 002 << 0664;
    }
    void permissionsFollowTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        const QString folder = scratch.filePath(QStringLiteral("mode%1").arg(mask, 3, 8, QLatin1Char('0')));
        const mode_t previous = ::umask(mode_t(mask));
        const int result =
            report(folder, "modes", [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); });
        ::umask(previous);
        QCOMPARE(result, 1);
        for (const char *name : {"modes.html", "modes.pdf"}) {
            struct stat info;
            QCOMPARE(::stat(QFile::encodeName(folder + "/" + name).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 0777), mode);
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("htmlWritten");
        QTest::addColumn<QString>("reason");
        // A file where the reports folder should be: the folder cannot be made.
        QTest::newRow("unwritable folder") << "fail1"
                                           << "fail1/reports" << false << "Not a directory";
        // A folder where the HTML file should be: refused before anything is written.
        QTest::newRow("html not writable") << "fail2/reports/r.html/x"
                                           << "fail2/reports/r.html" << false << "is a folder";
        // A folder where the PDF file should be: refused before anything is written, and the HTML
        // goes with it.
        QTest::newRow("pdf not replaceable") << "fail3/reports/r.pdf/x"
                                             << "fail3/reports/r.pdf" << false << "is a folder";
    }

    void failures()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, named);
        QFETCH(bool, htmlWritten);
        QFETCH(QString, reason);
        const QString blockerPath = scratch.filePath(blocker);
        QVERIFY(QDir().mkpath(QFileInfo(blockerPath).absolutePath()));
        QFile file(blockerPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = scratch.filePath(blocker.section('/', 0, 0) + "/reports");
        driver->answers << QMessageBox::Yes << QMessageBox::Ok;

        QCOMPARE(report(folder, "r", [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); }),
                 0);
        QVERIFY(opened.isEmpty());
        QVERIFY(!driver->boxes.isEmpty());
        const ModalDriver::Box box = driver->boxes.last();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(scratch.filePath(named))), qPrintable(box.text));
        // A target that is a folder is refused by its kind, on the second line.
        if (reason == "is a folder") {
            QCOMPARE(box.text.section('\n', 1),
                     "The output file " + QDir::toNativeSeparators(scratch.filePath(named)) + " is a folder");
            QVERIFY(!QFileInfo(folder + "/r.html").isFile());
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
            return;
        }
        // Always the system's reason, at the end of the second line.
        QVERIFY2(box.text.count('\n') == 1 && box.text.endsWith(": " + reason), qPrintable(box.text));
        // The folder and the system's reason on a line of their own.
        if (QFileInfo(folder).isDir())
            QVERIFY2(
                box.text.contains("\nCannot write to the folder " + QDir::toNativeSeparators(folder) + ": "),
                qPrintable(box.text));
        QCOMPARE(QFileInfo(folder + "/r.html").isFile(), htmlWritten);
        QVERIFY(!QFileInfo(folder + "/r.pdf").isFile());
        // No half-printed file is left behind.
        if (QFileInfo(folder).isDir()) {
            const QStringList left = QDir(folder).entryList(QDir::Files);
            QCOMPARE(left, htmlWritten ? QStringList({"r.html"}) : QStringList());
        }
    }

    // The reports folder is read as the system reads it, made where it is missing as mkdir -p
    // makes it ("n4/." and "n4/" are n4, "n5/x/.." is n5, with n5/x made on the way), and a
    // folder that is a loop of links is refused as one, by the walk's own reason.
    void reportsFolderForms_data()
    {
        QTest::addColumn<QString>("given");  // under the row's folder
        QTest::addColumn<QString>("lands");  // where the report is, empty when refused
        QTest::addColumn<QString>("reason"); // the second line of the refusal, %1 the row's folder
        QTest::newRow("n4 and a dot") << "n4/."
                                      << "n4" << QString();
        QTest::newRow("n4 and a slash") << "n4/"
                                        << "n4" << QString();
        QTest::newRow("n5, x and two dots") << "n5/x/.."
                                            << "n5" << QString();
        QTest::newRow("a link to itself")
            << "loop" << QString() << "%1/loop: Too many levels of symbolic links";
        QTest::newRow("under a link to itself")
            << "loop/reports" << QString() << "%1/loop/reports: Too many levels of symbolic links";
    }
    void reportsFolderForms()
    {
        QFETCH(QString, given);
        QFETCH(QString, lands);
        QFETCH(QString, reason);
        const QString root = scratch.filePath(
            "forms-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link("loop", root + "/loop"));
        if (lands.isEmpty())
            driver->answers << QMessageBox::Ok;
        QCOMPARE(report(root + "/" + given, "r"), lands.isEmpty() ? 0 : 1);
        if (lands.isEmpty()) {
            QCOMPARE(opened, QList<QUrl>());
            QCOMPARE(driver->boxes.size(), 1);
            QCOMPARE(driver->boxes.at(0).text,
                     "The reports folder " + root + "/" + given + " cannot be created.\n" + reason.arg(root));
            QCOMPARE(
                QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList{"loop"});
            return;
        }
        QCOMPARE(driver->boxes.size(), 0);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(root + "/" + lands + "/r.pdf")});
        QVERIFY(readText(root + "/" + lands + "/r.html").startsWith(Head));
        QStringList files{"r.html", "r.pdf"};
        if (given == "n5/x/..")
            files << "x";
        QCOMPARE(QDir(root + "/" + lands).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 files);
    }

    // A folder that fills while the report is written: both files complete, or an error naming
    // the file, its folder and the reason, and neither file (nor a part of one) left.
    void fullFolder_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("too little for the HTML") << "html"
                                                 << "The report file %1/full.html cannot be written.";
        QTest::newRow("too little for the PDF") << "pdf"
                                                << "The report file %1/full.pdf cannot be printed.";
        QTest::newRow("room enough") << "enough" << QString();
    }
    void fullFolder()
    {
        QFETCH(QString, room);
        QFETCH(QString, firstLine);
        // The sizes of this report where there is room.
        const QString sized = scratch.filePath("full-sized-" + room);
        QCOMPARE(report(sized, "full"), 1);
        const qint64 html = fileSize(sized + "/full.html");
        const qint64 pdf = fileSize(sized + "/full.pdf");
        QVERIFY(html > 0 && pdf > 0);
        if (room == "pdf" && pdf <= html)
            QSKIP("the PDF is not larger than the HTML");
        opened.clear();

        const QString folder = scratch.filePath("full-" + room);
        QVERIFY(QDir().mkpath(folder));
        const rlim_t limit = room == "html"  ? rlim_t(html / 2)
                             : room == "pdf" ? rlim_t((html + pdf) / 2)
                                             : RLIM_INFINITY;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        int result = -1;
        {
            FileSizeLimit sizeLimit(limit);
            QVERIFY(sizeLimit.ok);
            result = report(folder, "full");
        }
        std::signal(SIGXFSZ, previousHandler);

        if (firstLine.isEmpty()) {
            QCOMPARE(result, 1);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{"full.html", "full.pdf"}));
            QVERIFY(readText(folder + "/full.html").endsWith(End));
            QFile file(folder + "/full.pdf");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().trimmed().endsWith("%%EOF"));
            QVERIFY(driver->boxes.isEmpty());
            return;
        }
        QCOMPARE(result, 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(opened.isEmpty());
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(driver->boxes.at(0).text,
                 firstLine.arg(folder) + "\nCannot write to the folder " + folder + ": File too large");
    }

    // Cancel while a large report is printed: before its first page, between two pages, and
    // between two pieces. The printing stops at once (no page is printed after it) and leaves
    // no file.
    void cancelWhilePrintingLargeReport_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("seen");
        QTest::newRow("before the first page") << "Printing the report" << 1;
        QTest::newRow("between pages") << "Printing the report" << 3;
        QTest::newRow("between pieces") << "Printing the report: " << 1;
    }
    void cancelWhilePrintingLargeReport()
    {
        QFETCH(QString, label);
        QFETCH(int, seen);
        QVERIFY(addRecords(3000));
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        const QList<QPair<FileSection *, ReportParams>> parts =
            wholeSection(records, records->GetItemsNames());
        const QString folder =
            scratch.filePath("large-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        ReportGenerator generator;
        // The report processes events after each page and each piece: each time the watch
        // fires once.
        int matching = 0;
        int afterCancel = 0;
        bool cancelled = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = generator.progressDialog();
            if (!dialog || !dialog->labelText().startsWith("Printing"))
                return;
            if (cancelled) {
                ++afterCancel;
            } else if (dialog->labelText().startsWith(label) && ++matching == seen) {
                dialog->cancel();
                cancelled = true;
            }
        });
        watch.start();
        const int result = generator.write(parts, folder + "/r.html");
        watch.stop();
        QVERIFY(removeRecords());
        QVERIFY(cancelled);
        QCOMPARE(result, 0);
        QVERIFY(generator.wasCancelled());
        QCOMPARE(afterCancel, 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(driver->boxes.isEmpty());
    }

    // Names up to the longest whose HTML name fits a folder entry (255 bytes): the partial
    // files are fitted beside them, and both files come out under their own names.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        for (int bytes = 243; bytes <= 250; ++bytes)
            QTest::newRow(qPrintable(QString::number(bytes))) << QString(bytes, 'n');
        // Two bytes a letter: whole letters are cut from the partial names.
        QTest::newRow("250 in Cyrillic") << QString(125, QChar(0x0416));
    }
    void longNames()
    {
        QFETCH(QString, name);
        const QString folder = scratch.filePath(QStringLiteral("long-%1").arg(QTest::currentDataTag()));
        ReportGenerator generator;
        QCOMPARE(generator.write({}, folder + "/" + name + ".html"), 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{name + ".html", name + ".pdf"}));
        QVERIFY(readText(folder + "/" + name + ".html").startsWith(Head));
        QVERIFY(driver->boxes.isEmpty());
    }

    // One of the targets cannot take the new file: the report fails and both old files stay as
    // they were, with nothing else left beside them.
    void oldReportKept_data()
    {
        QTest::addColumn<QString>("folderAt"); // the target that is a folder
        QTest::addColumn<QString>("oldFile");  // the old file beside it
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("HTML target a folder") << "s.html"
                                              << "s.pdf"
                                              << "The report file %1/s.html cannot be written.";
        QTest::newRow("PDF target a folder") << "s.pdf"
                                             << "s.html"
                                             << "The report file %1/s.pdf cannot be printed.";
    }
    void oldReportKept()
    {
        QFETCH(QString, folderAt);
        QFETCH(QString, oldFile);
        QFETCH(QString, firstLine);
        const QString folder = scratch.filePath("kept-" + folderAt);
        QVERIFY(QDir().mkpath(folder + "/" + folderAt));
        QFile old(folder + "/" + oldFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old report"), qint64(10));
        old.close();
        driver->answers << QMessageBox::Yes << QMessageBox::Ok;
        QCOMPARE(report(folder, "s", [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); }),
                 0);
        QCOMPARE(readText(folder + "/" + oldFile), QString("old report"));
        QVERIFY(QFileInfo(folder + "/" + folderAt).isDir());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"s.html", "s.pdf"}));
        QCOMPARE(driver->boxes.size(), 2);
        QCOMPARE(driver->boxes.at(1).text,
                 firstLine.arg(folder) + "\nThe output file " + folder + "/" + folderAt + " is a folder");
        QVERIFY(opened.isEmpty());
    }

    // An old pair of the name while the new one is moved into place, with steps failing as the
    // system would fail them: the old pair stays unless both new files are in place, and a
    // PDF that cannot take its name back is kept beside it, said so, never removed.
    void oldPairThroughFailedSteps_data()
    {
        // PartialFile::Step, the file (Html or Pdf), error number; in threes
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<bool>("published");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("oldPdfAside"); // the old PDF kept under a partial name
        const int exchange = PartialFile::ExchangeWithOld;
        const int back = PartialFile::ExchangeBack;
        const int restore = PartialFile::RestoreOld;
        const QString written = "The report file %1/s.html cannot be written.";
        const QString printed = "The report file %1/s.pdf cannot be printed.";
        QTest::newRow("all steps run") << QList<int>() << true << QString() << QString() << false;
        QTest::newRow("no swap on the file system")
            << QList<int>{exchange, Pdf, EINVAL, exchange, Html, EINVAL} << true << QString() << QString()
            << false;
        QTest::newRow("HTML fails") << QList<int>{exchange, Html, EIO} << false << written
                                    << "Input/output error" << false;
        QTest::newRow("HTML fails, swap back fails") << QList<int>{exchange, Html, EIO, back, Pdf, EIO}
                                                     << false << written << "Input/output error" << false;
        QTest::newRow("HTML fails, nothing moves back")
            << QList<int>{exchange, Html, EIO, back, Pdf, EIO, restore, Pdf, EIO} << false << written
            << "Input/output error" << true;
        QTest::newRow("no swap, HTML fails") << QList<int>{exchange, Pdf, EINVAL, exchange, Html, EIO}
                                             << false << written << "Input/output error" << false;
        QTest::newRow("no swap, HTML moved in fails")
            << QList<int>{exchange, Pdf, EINVAL, exchange, Html, EINVAL, PartialFile::MoveOnto, Html, EIO}
            << false << written << "Input/output error" << false;
        QTest::newRow("no swap, HTML fails, nothing moves back")
            << QList<int>{exchange, Pdf, EINVAL, exchange, Html, EIO, restore, Pdf, EIO} << false << written
            << "Input/output error" << true;
        QTest::newRow("no swap, no second name")
            << QList<int>{exchange, Pdf, EINVAL, PartialFile::KeepOld, Pdf, EPERM} << false << printed
            << "Operation not permitted" << false;
        QTest::newRow("swap fails otherwise")
            << QList<int>{exchange, Pdf, EIO} << false << printed << "Input/output error" << false;
    }
    void oldPairThroughFailedSteps()
    {
        QFETCH(QList<int>, failing);
        QFETCH(bool, published);
        QFETCH(QString, firstLine);
        QFETCH(QString, reason);
        QFETCH(bool, oldPdfAside);
        const QString folder =
            scratch.filePath("steps-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeText(folder + "/s.html", "old html"));
        QVERIFY(writeText(folder + "/s.pdf", "old pdf"));
        QList<QPair<int, int>> asked;
        PartialFile::setStepFailure([&](PartialFile::Step step, const QString &target) {
            const int file = target.endsWith(".pdf") ? Pdf : Html;
            asked << qMakePair(int(step), file);
            for (int i = 0; i + 2 < failing.size(); i += 3) {
                if (failing.at(i) == int(step) && failing.at(i + 1) == file)
                    return failing.at(i + 2);
            }
            return 0;
        });
        auto resetSteps = qScopeGuard([] { PartialFile::setStepFailure(nullptr); });
        driver->answers << QMessageBox::Ok;
        ReportGenerator generator;
        NotesAtBox notes;
        QCOMPARE(generator.write({}, folder + "/s.html"), published ? 1 : 0);
        // Every step that fails was reached.
        for (int i = 0; i < failing.size(); i += 3)
            QVERIFY2(asked.contains(qMakePair(failing.at(i), failing.at(i + 1))),
                     qPrintable(QString::number(failing.at(i))));

        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString aside;
        if (oldPdfAside) {
            const QStringList parts = left.filter(QRegularExpression("^s\\.pdf\\.[0-9a-f]{8}\\.part$"));
            QCOMPARE(parts.size(), 1);
            aside = parts.first();
            QCOMPARE(readText(folder + "/" + aside), QString("old pdf"));
            // Named in no note while the failure is shown: no sweep removes it.
            QVERIFY(!notes.noted.isEmpty());
            QVERIFY2(!notes.noted.contains(folder + "/" + aside), qPrintable(notes.noted.join(", ")));
            left.removeAll(aside);
        }
        QCOMPARE(left, (QStringList{"s.html", "s.pdf"}));
        if (published) {
            QVERIFY(readText(folder + "/s.html").startsWith(Head));
            QVERIFY(readText(folder + "/s.pdf").startsWith("%PDF-"));
            QVERIFY(driver->boxes.isEmpty());
            return;
        }
        QCOMPARE(readText(folder + "/s.html"), QString("old html"));
        if (!oldPdfAside)
            QCOMPARE(readText(folder + "/s.pdf"), QString("old pdf"));
        QCOMPARE(driver->boxes.size(), 1);
        QString text = firstLine.arg(folder) + "\nCannot write to the folder " + folder + ": " + reason;
        if (oldPdfAside)
            text += "\nThe earlier PDF is kept as " + folder + "/" + aside + ".";
        QCOMPARE(driver->boxes.at(0).text, text);
    }

    // Another user exchanges a partial file's name with an entry of theirs in the moment between
    // the last check and its rename: the report fails, says where the file went, and the old pair
    // stays; nothing is written through their link.
    void exchangedJustBeforeTheRename_data()
    {
        QTest::addColumn<QString>("file"); // "html" or "pdf"
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("swap"); // whether the file system swaps two names
        for (const char *file : {"html", "pdf"}) {
            for (const bool swap : {true, false}) {
                const char *how = swap ? "" : ", no swap";
                QTest::addRow("%s, a link%s", file, how) << file << true << swap;
                QTest::addRow("%s, another file%s", file, how) << file << false << swap;
            }
        }
    }
    void exchangedJustBeforeTheRename()
    {
        QFETCH(QString, file);
        QFETCH(bool, link);
        QFETCH(bool, swap);
        PartialFile::setStepFailure([&](PartialFile::Step step, const QString &) {
            return !swap && step == PartialFile::ExchangeWithOld ? EINVAL : 0;
        });
        auto resetSteps = qScopeGuard([] { PartialFile::setStepFailure(nullptr); });
        const QString folder = scratch.filePath(
            "exchanged-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeText(folder + "/s.html", "old html"));
        QVERIFY(writeText(folder + "/s.pdf", "old pdf"));
        const QString victim = folder + "-victim";
        QVERIFY(writeText(victim, "kept"));
        const QString theirs = folder + "/theirs";
        if (link)
            QVERIFY(QFile::link(victim, theirs));
        else
            QVERIFY(writeText(theirs, "OTHER"));
        QString part;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &from, const QByteArray &) {
            if (!part.isEmpty() || !from.startsWith("s." + file.toLatin1() + "."))
                return;
            part = folder + "/" + QFile::decodeName(from);
            if (::renameat2(AT_FDCWD, QFile::encodeName(part).constData(), AT_FDCWD,
                            QFile::encodeName(theirs).constData(), RENAME_EXCHANGE) != 0)
                qWarning("The partial file could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });
        driver->answers << QMessageBox::Ok;
        ReportGenerator generator;
        QCOMPARE(generator.write({}, folder + "/s.html"), 0);
        QVERIFY(!part.isEmpty());
        QCOMPARE(readText(victim), QString("kept"));
        QCOMPARE(readText(folder + "/s.html"), QString("old html"));
        QCOMPARE(readText(folder + "/s.pdf"), QString("old pdf"));
        QVERIFY(!QFileInfo(folder + "/s.html").isSymLink() && !QFileInfo(folder + "/s.pdf").isSymLink());
        // Their entry is theirs again, under the name it was swapped in at.
        if (link)
            QCOMPARE(QFileInfo(part).symLinkTarget(), victim);
        else
            QCOMPARE(readText(part), QString("OTHER"));
        QCOMPARE(driver->boxes.size(), 1);
        const QString firstLine = file == "html" ? "The report file %1/s.html cannot be written."
                                                 : "The report file %1/s.pdf cannot be printed.";
        QCOMPARE(driver->boxes.at(0).text, firstLine.arg(folder) + "\nThe partial file " + part +
                                               " was replaced as it was moved onto " + folder + "/s." + file +
                                               "; what was written is now " + theirs);
    }

    // An old PDF that is a link is kept aside as a file is, and comes back when the HTML fails.
    void oldPdfLinkKeptWhenTheHtmlFails()
    {
        const QString folder = scratch.filePath("old-pdf-link");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeText(folder + "/s.html", "old html"));
        QVERIFY(writeText(folder + "-elsewhere.pdf", "old pdf elsewhere"));
        QVERIFY(QFile::link(folder + "-elsewhere.pdf", folder + "/s.pdf"));
        PartialFile::setStepFailure([](PartialFile::Step step, const QString &target) {
            return step == PartialFile::ExchangeWithOld && target.endsWith(".html") ? EIO : 0;
        });
        auto resetSteps = qScopeGuard([] { PartialFile::setStepFailure(nullptr); });
        driver->answers << QMessageBox::Ok;
        ReportGenerator generator;
        QCOMPARE(generator.write({}, folder + "/s.html"), 0);
        QCOMPARE(QFileInfo(folder + "/s.pdf").symLinkTarget(), folder + "-elsewhere.pdf");
        QCOMPARE(readText(folder + "-elsewhere.pdf"), QString("old pdf elsewhere"));
        QCOMPARE(readText(folder + "/s.html"), QString("old html"));
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"s.html", "s.pdf"}));
        QCOMPARE(driver->boxes.size(), 1);
    }

    // The old PDF cannot take its name back and the note cannot be rewritten without it: the note
    // goes whole, so that no sweep removes the PDF the message says is kept.
    void earlierPdfKeptWhenTheNoteCannotBeRewritten()
    {
        const QString folder = scratch.filePath("note-rewrite");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeText(folder + "/s.html", "old html"));
        QVERIFY(writeText(folder + "/s.pdf", "old pdf"));
        std::unique_ptr<FileSizeLimit> noWrites;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        PartialFile::setStepFailure([&](PartialFile::Step step, const QString &target) {
            if (step == PartialFile::ExchangeWithOld && target.endsWith(".html"))
                return EIO;
            if (target.endsWith(".pdf") &&
                (step == PartialFile::ExchangeBack || step == PartialFile::RestoreOld)) {
                // Nothing written from here on: the note's rewrite fails.
                if (step == PartialFile::RestoreOld)
                    noWrites.reset(new FileSizeLimit(0));
                return EIO;
            }
            return 0;
        });
        auto reset = qScopeGuard([&] {
            PartialFile::setStepFailure(nullptr);
            noWrites.reset();
            std::signal(SIGXFSZ, previousHandler);
        });
        driver->answers << QMessageBox::Ok;
        ReportGenerator generator;
        NotesAtBox notes;
        QCOMPARE(generator.write({}, folder + "/s.html"), 0);
        QVERIFY(noWrites && noWrites->ok);
        noWrites.reset();
        const QStringList aside =
            QDir(folder).entryList({"s.pdf.*.part"}, QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readText(folder + "/" + aside.first()), QString("old pdf"));
        QCOMPARE(driver->boxes.size(), 1);
        QVERIFY2(driver->boxes.at(0).text.endsWith("\nThe earlier PDF is kept as " + folder + "/" +
                                                   aside.first() + "."),
                 qPrintable(driver->boxes.at(0).text));
        // What the message says is kept, no note names while it is shown.
        QVERIFY2(!notes.noted.contains(folder + "/" + aside.first()), qPrintable(notes.noted.join(", ")));
    }

    // A link to a file of the user put at a partial name once it is made, while the HTML is written
    // or printed: nothing is written through it, the file it leads to stays as it was, and the
    // report fails without publishing anything.
    void partialNameSwapped_data()
    {
        QTest::addColumn<QString>("file"); // the partial file swapped: "html" or "pdf"
        QTest::addColumn<QString>("when"); // the progress label when it is swapped
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("HTML while written") << "html"
                                            << "Writing"
                                            << "The report file %1/r.html cannot be written.";
        QTest::newRow("HTML while printed") << "html"
                                            << "Printing"
                                            << "The report file %1/r.html cannot be written.";
        QTest::newRow("PDF while written") << "pdf"
                                           << "Writing"
                                           << "The report file %1/r.pdf cannot be printed.";
        QTest::newRow("PDF while printed") << "pdf"
                                           << "Printing"
                                           << "The report file %1/r.pdf cannot be printed.";
    }
    void partialNameSwapped()
    {
        QFETCH(QString, file);
        QFETCH(QString, when);
        QFETCH(QString, firstLine);
        const QString folder = scratch.filePath("swapped-" + file + "-" + when);
        QVERIFY(QDir().mkpath(folder));
        const QString victim = scratch.filePath("victim-" + file + "-" + when);
        QVERIFY(writeText(victim, "kept"));
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        const QList<QPair<FileSection *, ReportParams>> parts =
            wholeSection(records, records->GetItemsNames());
        ReportGenerator generator;
        QString swapped;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = generator.progressDialog();
            if (!swapped.isEmpty() || !dialog || !dialog->labelText().startsWith(when))
                return;
            const QStringList partial = QDir(folder).entryList({"r." + file + ".*.part"}, QDir::Files);
            if (partial.size() != 1)
                return;
            swapped = folder + "/" + partial.first();
            if (!QFile::rename(swapped, folder + "/moved") || !QFile::link(victim, swapped))
                qWarning("The partial file could not be swapped");
        });
        watch.start();
        driver->answers << QMessageBox::Ok;
        QCOMPARE(generator.write(parts, folder + "/r.html"), 0);
        watch.stop();
        QVERIFY(!swapped.isEmpty());
        QCOMPARE(readText(victim), QString("kept"));
        QVERIFY(QFileInfo(swapped).isSymLink());
        QVERIFY(!QFileInfo::exists(folder + "/r.html"));
        QVERIFY(!QFileInfo::exists(folder + "/r.pdf"));
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text,
                 firstLine.arg(folder) + "\nThe partial file " + swapped + " was moved or replaced");
    }

    // The PDF exchanged for someone else's file right after it took its name, before the HTML
    // moves: the report has not been written. The failure says which file was moved or replaced
    // and where the PDF written is; an earlier file is said to have its name again only where
    // there was one and it came back, else the message says where things are.
    void pdfExchangedAfterItsPublish_data()
    {
        QTest::addColumn<QStringList>("earlier"); // the files the report's names had
        QTest::addColumn<QString>("trouble");     // what else goes wrong as the names are given back
        QTest::addColumn<QStringList>("left");    // the folder's files afterwards, but a part
        QTest::addColumn<QString>("told");        // the lines after where the PDF written is
        QTest::newRow("earlier pair")
            << QStringList{"r.html", "r.pdf"} << "" << QStringList{"r.html", "r.pdf", "theirs.pdf"}
            << "The earlier report has its names again.";
        QTest::newRow("no earlier report") << QStringList() << "" << QStringList{"r.pdf", "theirs.pdf"}
                                           << "There was no earlier HTML; the HTML written is removed.";
        QTest::newRow("earlier HTML alone")
            << QStringList{"r.html"} << "" << QStringList{"r.html", "r.pdf", "theirs.pdf"}
            << "The earlier HTML has its name again.";
        QTest::newRow("earlier pair, the HTML not put back")
            << QStringList{"r.html", "r.pdf"} << "HTML stays aside"
            << QStringList{"r.html", "r.pdf", "theirs.pdf"}
            << "The earlier HTML is kept as %1.\nThe earlier PDF has its name again.";
        QTest::newRow("earlier pair, the PDF taken away")
            << QStringList{"r.html", "r.pdf"} << "PDF taken away"
            << QStringList{"r.html", "r.pdf", "theirs.pdf"}
            << "The earlier PDF has left the folder.\nThe earlier HTML has its name again.";
        QTest::newRow("no earlier report, the HTML written not removed")
            << QStringList() << "HTML not removed" << QStringList{"r.html", "r.pdf", "theirs.pdf"}
            << "There was no earlier HTML; the HTML written stays as %1/r.html.";
    }
    void pdfExchangedAfterItsPublish()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, trouble);
        QFETCH(QStringList, left);
        QFETCH(QString, told);
        const bool htmlStaysAside = trouble == "HTML stays aside";
        const QString folder = scratch.filePath(
            "exchanged-pdf-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : earlier)
            QVERIFY(writeText(folder + "/" + name, "old " + name.section('.', 1).toLatin1()));
        QVERIFY(writeText(folder + "/theirs.pdf", "their pdf"));
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        int exchanges = 0;
        HeldFolder::setBeforePublish([&](const HeldFolder &, const QByteArray &, const QByteArray &to) {
            if (to == "r.html" && ++exchanges == 1 &&
                ::renameat2(AT_FDCWD, QFile::encodeName(folder + "/r.pdf").constData(), AT_FDCWD,
                            QFile::encodeName(folder + "/theirs.pdf").constData(), RENAME_EXCHANGE) != 0)
                qWarning("The PDF could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { HeldFolder::setBeforePublish(nullptr); });
        const QString away = folder + "-away.pdf";
        PartialFile::setStepFailure([&](PartialFile::Step step, const QString &target) {
            const bool html = target.endsWith(".html");
            const bool back = step == PartialFile::ExchangeBack || step == PartialFile::RestoreOld;
            if (trouble == "PDF taken away" && html && back) {
                // The earlier PDF, aside, leaves the folder before it is put back.
                for (const QString &part : QDir(folder).entryList({"r.pdf.*.part"}, QDir::Files))
                    QFile::rename(folder + "/" + part, away);
            }
            if ((htmlStaysAside && html && back) ||
                (trouble == "HTML not removed" && html && step == PartialFile::DropNew))
                return EIO;
            return 0;
        });
        auto resetSteps = qScopeGuard([] { PartialFile::setStepFailure(nullptr); });
        driver->answers << QMessageBox::Ok;
        ReportGenerator generator;
        QCOMPARE(generator.write(wholeSection(records, records->GetItemsNames()), folder + "/r.html"), 0);
        QCOMPARE(exchanges, 1);
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QString aside;
        if (htmlStaysAside) {
            const QStringList parts = files.filter(QRegularExpression("^r\\.html\\.[0-9a-f]{8}\\.part$"));
            QCOMPARE(parts.size(), 1);
            aside = folder + "/" + parts.first();
            QCOMPARE(readText(aside), QString("old html"));
            files.removeAll(parts.first());
        } else if (earlier.contains("r.html")) {
            QCOMPARE(readText(folder + "/r.html"), QString("old html"));
        } else if (left.contains("r.html")) {
            QVERIFY(readText(folder + "/r.html").startsWith(Head));
        }
        if (trouble == "PDF taken away")
            QCOMPARE(readText(away), QString("old pdf"));
        QCOMPARE(files, left);
        QCOMPARE(readText(folder + "/r.pdf"),
                 QString(earlier.contains("r.pdf") && trouble != "PDF taken away" ? "old pdf" : "their pdf"));
        // What was printed is where the exchange put it; no partial file stays.
        QVERIFY(readText(folder + "/theirs.pdf").startsWith("%PDF"));
        QCOMPARE(driver->boxes.size(), 1);
        // It was printed: the message says which name was taken and where the PDF written is.
        QCOMPARE(driver->boxes.at(0).text,
                 "The report " + folder + "/r.html was written but is not in place.\nThe report file " +
                     folder +
                     "/r.pdf was replaced by another file as the report was put in place.\nWhat was written "
                     "there is now " +
                     folder + "/theirs.pdf.\n" +
                     (htmlStaysAside        ? told.arg(aside)
                      : told.contains("%1") ? told.arg(folder)
                                            : told));
    }

    // The PDF is handed to the desktop by its name, so only while that name still leads to the
    // PDF written: one exchanged after the report was written is not opened, and that is said.
    void pdfHandedOverOnlyAsWritten_data()
    {
        QTest::addColumn<bool>("exchange");
        QTest::newRow("as written") << false;
        QTest::newRow("exchanged") << true;
    }
    void pdfHandedOverOnlyAsWritten()
    {
        QFETCH(bool, exchange);
        const QString folder = scratch.filePath(QStringLiteral("hand-over-%1").arg(exchange));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeText(folder + "/theirs.pdf", "their pdf"));
        ReportGenerator::setBeforeHandOver([&](const QString &pdf) {
            if (exchange &&
                ::renameat2(AT_FDCWD, QFile::encodeName(pdf).constData(), AT_FDCWD,
                            QFile::encodeName(folder + "/theirs.pdf").constData(), RENAME_EXCHANGE) != 0)
                qWarning("The PDF could not be exchanged");
        });
        auto resetHook = qScopeGuard([] { ReportGenerator::setBeforeHandOver(nullptr); });
        if (exchange)
            driver->answers << QMessageBox::Ok;
        QCOMPARE(report(folder, "h"), exchange ? 0 : 1);
        QCOMPARE(opened, exchange ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(folder + "/h.pdf")});
        QCOMPARE(driver->boxes.size(), exchange ? 1 : 0);
        if (exchange)
            QCOMPARE(driver->boxes.at(0).text, "The report file " + folder +
                                                   "/h.pdf cannot be printed.\nThe report file " + folder +
                                                   "/h.pdf was moved or replaced after it was written; it "
                                                   "is not opened.");
    }

    // The PDF is the report's second file: either file of the name makes the wizard ask.
    void rewriteAskedForEither_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<bool>("asked");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("HTML") << QStringList{"q.html"} << true;
        QTest::newRow("PDF") << QStringList{"q.pdf"} << true;
        QTest::newRow("both") << QStringList{"q.html", "q.pdf"} << true;
    }
    void rewriteAskedForEither()
    {
        QFETCH(QStringList, existing);
        QFETCH(bool, asked);
        const QString folder = scratch.filePath(QStringLiteral("ask-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : existing) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        driver->answers << QMessageBox::Yes;
        QCOMPARE(report(folder, "q", [](ReportOptionsWizard *wizard) { checkSections(wizard, {"max_val"}); }),
                 1);
        QCOMPARE(driver->boxes.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(driver->boxes.at(0).text, QString("File already exists. Rewrite?"));
        QVERIFY(readText(folder + "/q.html").startsWith(Head));
    }

    // A report of a record with a text of a megabyte in a column shown as text: it ends, the
    // HTML keeping the whole text and the PDF its first part and its length; Cancel while it is
    // printed stops it with no file left.
    void longTextReport_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("whole") << false;
        QTest::newRow("cancelled") << true;
    }
    void longTextReport()
    {
        QFETCH(bool, cancel);
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        QString column;
        for (const RecordItem &item : qAsConst(records->items)) {
            if (item.type == RecordItem::StateDigits && column.isEmpty())
                column = item.name;
        }
        QVERIFY(!column.isEmpty());
        QSqlQuery old(QString("SELECT \"%1\" FROM tpchr WHERE id = 1").arg(column));
        QVERIFY(old.next());
        const QVariant before = old.value(0);
        QSqlQuery update;
        QVERIFY(update.prepare(QString("UPDATE tpchr SET \"%1\" = ? WHERE id = 1").arg(column)));
        update.addBindValue(QString("1").repeated(1048576));
        QVERIFY(update.exec());
        const auto restore = qScopeGuard([&] {
            update.addBindValue(before);
            update.exec();
        });
        const QString folder = scratch.filePath(QString("long-") + QTest::currentDataTag());
        ReportGenerator generator;
        // Cancelled once the first page of the long record is printed.
        int seen = 0;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = generator.progressDialog();
            if (cancel && dialog && dialog->labelText().startsWith("Printing") && ++seen == 2)
                dialog->cancel();
        });
        watch.start();
        const int result =
            generator.write(wholeSection(records, records->GetItemsNames()), folder + "/r.html");
        watch.stop();
        if (cancel) {
            QCOMPARE(result, 0);
            QVERIFY(generator.wasCancelled());
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(QDir(QDir::tempPath()).entryList({"tessaron_temp_*"}, QDir::Dirs), QStringList());
            return;
        }
        QCOMPARE(result, 1);
        QFile html(folder + "/r.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(html.readAll().contains(QByteArray(1048576, '1')));
        const QString text = run("pdftotext", {folder + "/r.pdf", "-"});
        QVERIFY2(text.contains("(1048576 characters)"), qPrintable(text.right(500)));
    }

    // While a report is written, a held temporary folder of the viewer notes its two partial
    // files, so that a start after the viewer was killed removes them; it goes with the report.
    void partialFilesNoted()
    {
        const QString folder = scratch.filePath("noted");
        FileSection *records = format->FindSection("tpchr");
        QVERIFY(records);
        const QList<QPair<FileSection *, ReportParams>> parts =
            wholeSection(records, records->GetItemsNames());
        ReportGenerator generator;
        QStringList noted;
        QStringList beside;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = generator.progressDialog();
            if (!noted.isEmpty() || !dialog || !dialog->labelText().startsWith("Printing"))
                return;
            const QStringList held =
                QDir(QDir::tempPath()).entryList({"tessaron_temp_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString &name : held) {
                QFile note(QDir::tempPath() + "/" + name + "/partial-files");
                if (note.open(QIODevice::ReadOnly))
                    noted << notedPaths(note.readAll());
            }
            beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        });
        watch.start();
        QCOMPARE(generator.write(parts, folder + "/r.html"), 1);
        watch.stop();
        QCOMPARE(noted.size(), 2);
        QCOMPARE(beside.size(), 2);
        const QRegularExpression form("^r\\.(html|pdf)\\.[0-9a-f]{8}\\.part$");
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(QFileInfo(noted.at(i)).absolutePath(), folder);
            QVERIFY2(form.match(QFileInfo(noted.at(i)).fileName()).hasMatch(), qPrintable(noted.at(i)));
            QVERIFY(beside.contains(QFileInfo(noted.at(i)).fileName()));
        }
        QVERIFY(noted.at(0).contains(".html.") && noted.at(1).contains(".pdf."));
        QCOMPARE(QDir(QDir::tempPath()).entryList({"tessaron_temp_*"}, QDir::Dirs), QStringList());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"r.html", "r.pdf"}));
    }

    // A report of many pieces reads as one document: every record once, in order, and pages
    // numbered on from piece to piece without an empty one; the rows stand at an even pitch on
    // every page, with no seam where a piece ends. Printed again, it gives the same words at the
    // same places.
    void largeReportRunsOn()
    {
        QVERIFY(addRecords(600));
        FileSection *records = format->FindSection("tpchr");
        const QList<QPair<FileSection *, ReportParams>> parts =
            wholeSection(records, QStringList{"RecordDate"});
        const QString folder = scratch.filePath("runs-on");
        ReportGenerator generator;
        const int result = generator.write(parts, folder + "/r.html");
        const int again = generator.write(parts, folder + "/again.html");
        QVERIFY(removeRecords());
        QCOMPARE(result, 1);
        QCOMPARE(again, 1);
        // The pages' words and places (the file's head names the time it was made).
        const auto pagesOf = [&](const QString &pdf) {
            const QString bbox = run("pdftotext", {"-bbox-layout", pdf, "-"});
            return bbox.mid(bbox.indexOf("<page "));
        };
        const QString bbox = pagesOf(folder + "/r.pdf");
        QVERIFY(bbox.startsWith("<page "));
        QCOMPARE(pagesOf(folder + "/again.pdf"), bbox);
        const QList<QList<qreal>> tops = rowTops(bbox);
        QVERIFY(tops.size() > 2 && tops.at(1).size() > 20);
        for (int page = 0; page < tops.size(); ++page) {
            for (int row = 2; row < tops.at(page).size(); ++row) {
                const qreal pitch = tops.at(page).at(row) - tops.at(page).at(row - 1);
                const qreal first = tops.at(page).at(1) - tops.at(page).at(0);
                QVERIFY2(qAbs(pitch - first) < 0.05, qPrintable(QString("page %1, row %2: %3 pt after %4 pt")
                                                                    .arg(page + 1)
                                                                    .arg(row)
                                                                    .arg(pitch)
                                                                    .arg(first)));
            }
        }
        const QString text = run("pdftotext", {"-layout", folder + "/r.pdf", "-"});
        const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() > 2);
        QStringList ids;
        QList<int> rowsOfPage;
        for (int page = 0; page < pages.size(); ++page) {
            QStringList lines = pages.at(page).split('\n', Qt::SkipEmptyParts);
            // The page number is the last line of each page.
            QCOMPARE(lines.takeLast().trimmed(), QString::number(page + 1));
            const int before = ids.size();
            for (const QString &line : qAsConst(lines)) {
                const QStringList cells = line.simplified().split(' ');
                if (cells.size() == 4 && cells.at(1).size() == 2)
                    ids << cells.at(0);
            }
            rowsOfPage << ids.size() - before;
        }
        // Full pages up to the last: a piece does not end in a part-filled page.
        for (int page = 2; page < rowsOfPage.size() - 1; ++page)
            QCOMPARE(rowsOfPage.at(page), rowsOfPage.at(1));
        // By time: the copies share the first record's.
        QStringList expected{"1"};
        for (int id = 1001; id <= 1600; ++id)
            expected << QString::number(id);
        expected << "2"
                 << "3";
        QCOMPARE(ids, expected);
    }

    // The desktop's handler opens the PDF by its name, later: handed over only from a folder that
    // nobody else can swap it in (every folder on its way closed to others, or sticky). Elsewhere
    // the report is written all the same and the message says where it is and why it is not
    // opened.
    void pdfHandedOverOnlyFromAClosedFolder_data()
    {
        QTest::addColumn<QString>("folderMode"); // of the reports folder
        QTest::addColumn<QString>("parentMode"); // of the folder it is in
        QTest::addColumn<QString>("why");        // empty when handed over
        QTest::newRow("closed") << "0755"
                                << "0755"
                                << "";
        QTest::newRow("sticky, open to all") << "1777"
                                             << "0755"
                                             << "";
        QTest::newRow("open to all") << "0777"
                                     << "0755"
                                     << "the folder %1 is not closed to them (others can write to it and it "
                                        "has no sticky bit)";
        QTest::newRow("in a folder open to all")
            << "0755"
            << "0777"
            << "the folder %1 is not closed to them (the folder %2 on its way: others can write to it and it "
               "has no sticky bit)";
    }
    void pdfHandedOverOnlyFromAClosedFolder()
    {
        QFETCH(QString, folderMode);
        QFETCH(QString, parentMode);
        QFETCH(QString, why);
        const QString parent = scratch.filePath(
            "closed-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        const QString folder = parent + "/reports";
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode.toUInt(nullptr, 8))), 0);
        QCOMPARE(::chmod(QFile::encodeName(parent).constData(), mode_t(parentMode.toUInt(nullptr, 8))), 0);
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(parent).constData(), 0755); });
        if (!why.isEmpty())
            driver->answers << QMessageBox::Ok;
        QCOMPARE(report(folder, "c"), 1);
        QVERIFY(readText(folder + "/c.html").startsWith(Head));
        QVERIFY(readText(folder + "/c.pdf").startsWith("%PDF"));
        if (why.isEmpty()) {
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder + "/c.pdf")});
            QCOMPARE(driver->boxes.size(), 0);
            return;
        }
        QCOMPARE(opened, QList<QUrl>());
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text,
                 "The report is written to " + folder + "/c.html and " + folder +
                     "/c.pdf.\nIt is not opened: others could replace the PDF before "
                     "it is read, since " +
                     why.arg(folder, parent) + ".");
    }

    // A reports folder given through "link/..", the user's own link: the report is written where
    // the system reads the path (the folder the link's target lies in), its files are named
    // there, and the desktop gets the path of the PDF checked there, never the words given; it
    // gets nothing where that folder is open to others. The folder the text cleans to keeps
    // what it had. A folder to be made through "link/.." is made where the path leads.
    void reportThroughLinkDotDot_data()
    {
        QTest::addColumn<QString>("under");    // the reports folder, below "link/.."
        QTest::addColumn<QString>("openMode"); // of the folder the link's target lies in
        QTest::addColumn<bool>("handed");
        QTest::newRow("closed folder") << ""
                                       << "0755" << true;
        QTest::newRow("folder open to all") << ""
                                            << "0777" << false;
        QTest::newRow("a folder made there") << "/new"
                                             << "0755" << true;
    }
    void reportThroughLinkDotDot()
    {
        QFETCH(QString, under);
        QFETCH(QString, openMode);
        QFETCH(bool, handed);
        const QString root = scratch.filePath(
            "dotdot-" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"));
        const QString safe = root + "/safe";
        const QString open = root + "/open";
        QVERIFY(QDir().mkpath(safe) && QDir().mkpath(open + "/sub"));
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), mode_t(openMode.toUInt(nullptr, 8))), 0);
        auto restore = qScopeGuard([&] { ::chmod(QFile::encodeName(open).constData(), 0755); });
        QVERIFY(QFile::link(open + "/sub", safe + "/lnk"));
        QVERIFY(writeText(safe + "/c.pdf", "the user's file in safe"));
        const QString folder = open + under;
        if (!handed)
            driver->answers << QMessageBox::Ok;
        QCOMPARE(report(safe + "/lnk/.." + under, "c"), 1);
        QVERIFY(readText(folder + "/c.html").startsWith(Head));
        QVERIFY(readText(folder + "/c.pdf").startsWith("%PDF"));
        QCOMPARE(readText(safe + "/c.pdf"), QString("the user's file in safe"));
        QCOMPARE(QDir(safe).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"c.pdf", "lnk"}));
        QCOMPARE(QDir(open + "/sub").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        if (handed) {
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder + "/c.pdf")});
            QCOMPARE(driver->boxes.size(), 0);
            return;
        }
        QCOMPARE(opened, QList<QUrl>());
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text,
                 "The report is written to " + folder + "/c.html and " + folder +
                     "/c.pdf.\nIt is not opened: others could replace the PDF before it is read, since the "
                     "folder " +
                     safe + "/lnk/.. is not closed to them (the folder " + safe + "/lnk (at " + open +
                     ") on its way: others can write to it and it has no sticky bit).");
    }

    // The desktop takes the PDF's path as text. The reports folder, reached through the user's
    // link, is named with a byte that is no UTF-8 (0xff); its text form (U+FFFD in that byte's
    // place) is the name of another folder beside it, with another user's PDF of the report's
    // name. The desktop gets the report's own PDF or nothing, never the other; the report stays
    // written, and the message says where it is and why it is not opened.
    void folderNamedInNoTextHandsOverNoOtherPdf()
    {
        const QString sticky = scratch.filePath("sticky-no-text");
        QVERIFY(QDir().mkpath(sticky));
        QCOMPARE(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
        const QByteArray ours = QFile::encodeName(sticky) + "/data\xff";
        const QByteArray theirs = QFile::encodeName(sticky) + "/data\xef\xbf\xbd";
        QCOMPARE(::mkdir(ours.constData(), 0755), 0);
        QCOMPARE(::mkdir(theirs.constData(), 0755), 0);
        // Named in no text, these go by their bytes: the scratch folder's removal cannot.
        auto remove = qScopeGuard([&] {
            for (const QByteArray &folder : {ours, theirs}) {
                for (const char *name : {"/rep.html", "/rep.pdf"})
                    ::unlink((folder + name).constData());
                ::rmdir(folder.constData());
            }
        });
        QVERIFY(writeText(QFile::decodeName(theirs + "/rep.pdf"), "their pdf"));
        if (::getuid() == 0) {
            QCOMPARE(::chown(theirs.constData(), 12345, 12345), 0);
            QCOMPARE(::chown((theirs + "/rep.pdf").constData(), 12345, 12345), 0);
        }
        const QString link = scratch.filePath("reports-no-text");
        QCOMPARE(::symlink(ours.constData(), QFile::encodeName(link).constData()), 0);
        driver->answers << QMessageBox::Ok;
        QCOMPARE(report(link, "rep"), 1);
        const auto bytesOf = [](const QByteArray &path) {
            QFile file;
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                       ? file.readAll()
                       : QByteArray();
        };
        QVERIFY(bytesOf(ours + "/rep.html").startsWith(Head.toUtf8()));
        QVERIFY(bytesOf(ours + "/rep.pdf").startsWith("%PDF"));
        QCOMPARE(bytesOf(theirs + "/rep.pdf"), QByteArray("their pdf"));
        for (const QUrl &url : qAsConst(opened))
            QCOMPARE(QFile::encodeName(url.toLocalFile()), ours + "/rep.pdf");
        QCOMPARE(opened, QList<QUrl>());
        QCOMPARE(driver->boxes.size(), 1);
        const QString shown = QFile::decodeName(ours);
        QCOMPARE(driver->boxes.at(0).text,
                 "The report is written to " + shown + "/rep.html and " + shown +
                     "/rep.pdf.\nIt is not opened: the path of the folder " + link +
                     " holds bytes that are no text in the system's encoding, and the desktop, which takes "
                     "the path as text, could open another file.");
    }

    // A reports folder to be made behind another user's link is not made: the message names it
    // and whose link stands on its way, as for a folder that is there, and nothing is made where
    // the link leads.
    void reportsFolderNotMadeBehindAnotherUsersLink()
    {
        if (::getuid() != 0)
            QSKIP("a link of another user takes root to make");
        const QString theirs = scratch.filePath("their-made");
        const QString rootOnly = scratch.filePath("root-only-made");
        QVERIFY(QDir().mkpath(theirs) && QDir().mkpath(rootOnly));
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 12345, 12345), 0);
        const QString link = theirs + "/d";
        QVERIFY(QFile::link(rootOnly, link));
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 12345, 12345), 0);
        const passwd *user = ::getpwuid(12345);
        const QString owner = user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("12345");
        driver->answers << QMessageBox::Ok;
        QCOMPARE(report(link + "/new/reports", "t"), 0);
        QCOMPARE(opened, QList<QUrl>());
        QCOMPARE(QDir(rootOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text,
                 "The report file " + link +
                     "/new/reports/t.html cannot be written.\nCannot write to the folder " + link +
                     "/new/reports: " + link + " is a symbolic link of the user " + owner +
                     " that leads to " + rootOnly + "; only links of your own or of root are followed");
    }

    // Another user's link to a folder on the way to the reports folder, also inside the target
    // of root's own link, is not followed: nothing is written where it leads.
    void reportThroughAnotherUsersLink_data()
    {
        QTest::addColumn<bool>("throughRootsLink");
        QTest::newRow("their link") << false;
        QTest::newRow("root's link through their link") << true;
    }
    void reportThroughAnotherUsersLink()
    {
        QFETCH(bool, throughRootsLink);
        if (::getuid() != 0)
            QSKIP("a link of another user takes root to make");
        const QString tag = throughRootsLink ? "root" : "theirs";
        const QString theirs = scratch.filePath("their-" + tag);
        const QString rootOnly = scratch.filePath("root-only-" + tag);
        QVERIFY(QDir().mkpath(theirs) && QDir().mkpath(rootOnly + "/reports"));
        QCOMPARE(::chmod(QFile::encodeName(rootOnly).constData(), 0700), 0);
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 12345, 12345), 0);
        const QString link = theirs + "/d";
        QVERIFY(QFile::link(rootOnly, link));
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 12345, 12345), 0);
        QString way = link;
        if (throughRootsLink) {
            way = scratch.filePath("root-link");
            QVERIFY(QFile::link(link, way));
        }
        const passwd *user = ::getpwuid(12345);
        const QString owner = user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("12345");
        driver->answers << QMessageBox::Ok;
        QCOMPARE(report(way + "/reports", "t"), 0);
        QCOMPARE(opened, QList<QUrl>());
        QCOMPARE(
            QDir(rootOnly + "/reports").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        QCOMPARE(driver->boxes.size(), 1);
        QCOMPARE(driver->boxes.at(0).text,
                 "The report file " + way +
                     "/reports/t.html cannot be written.\nCannot write to the folder " + way +
                     "/reports: " + link + " is a symbolic link of the user " + owner + " that leads to " +
                     rootOnly + "; only links of your own or of root are followed");
    }
};

QTEST_MAIN(TestReportGenerator)
#include "tst_reportgenerator.moc"
