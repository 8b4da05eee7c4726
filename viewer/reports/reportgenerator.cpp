#include "reportgenerator.h"

#include "filesection.h"
#include "htmlbuilder.h"
#include "logformat.h"
#include "reportoptionswizard.h"
#include "reportparams.h"
#include "urlopener.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Every write is checked: a short write fails the whole report.
bool writeUtf8(QSaveFile &file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

// ".html" is replaced in the file name only, never in the folders above it.
QString pdfPathOf(const QString &htmlPath)
{
    const int cut = qMax(htmlPath.lastIndexOf(QLatin1Char('/')), htmlPath.lastIndexOf(QDir::separator())) + 1;
    QString name = htmlPath.mid(cut);
    name.replace(QLatin1String(".html"), QLatin1String(".pdf"));
    return htmlPath.left(cut) + name;
}

// The permissions a new file of the user gets: read and write for all that the umask leaves.
QFileDevice::Permissions newFilePermissions()
{
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
#ifdef Q_OS_UNIX
    // The umask can only be read by setting it; the GUI thread is the only one that creates files now.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct
    {
        mode_t bit;
        QFileDevice::Permission permission;
    } bits[] = {{S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
                {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
                {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &b : bits) {
        if (mask & b.bit)
            all &= ~QFileDevice::Permissions(b.permission);
    }
#endif
    return all;
}

} // namespace

QString reportsFolderPath()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("ReportDir")))
        return settings.value(QStringLiteral("ReportDir")).toString();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator() +
           QStringLiteral("Tessaron4Reports");
}

ReportGenerator::ReportGenerator() : QObject(nullptr) {}

int ReportGenerator::generate(LogFormat *format, const QString &logPath)
{
    if (!format)
        return 0;
    ReportOptionsWizard wizard(format, logPath, nullptr);
    if (wizard.exec() != QDialog::Accepted)
        return 0;

    QElapsedTimer timer;
    timer.start();
    const QString htmlPath = wizard.reportFilePath();
    const QString folder = QFileInfo(htmlPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        showFailure(tr("The reports folder %1 cannot be created.").arg(native(folder)));
        return 0;
    }
    startProgress();
    if (!writeHtml(htmlPath, format, wizard)) {
        stopProgress();
        return 0;
    }
    qDebug() << "Report succesfully created";
    qDebug().noquote() << QStringLiteral("Time elapsed for generate = %1 ms;").arg(timer.elapsed());

    const QString pdfPath = pdfPathOf(htmlPath);
    qDebug().noquote() << QStringLiteral("%1;").arg(htmlPath);
    const bool printed = printPdf(htmlPath, pdfPath);
    stopProgress();
    if (!printed) {
        // A cancelled report leaves neither of its files.
        if (m_cancelled)
            QFile::remove(htmlPath);
        return 0;
    }
    UrlOpener::open(QUrl::fromLocalFile(pdfPath));
    return 1;
}

int ReportGenerator::write(const QList<QPair<FileSection *, ReportParams>> &parts, const QString &htmlPath)
{
    const QString folder = QFileInfo(htmlPath).absolutePath();
    if (!QDir().mkpath(folder))
        return 0;
    startProgress();
    bool ok = writeHtml(htmlPath, parts);
    ok = ok && printPdf(htmlPath, pdfPathOf(htmlPath));
    stopProgress();
    if (!ok && m_cancelled)
        QFile::remove(htmlPath);
    return ok ? 1 : 0;
}

void ReportGenerator::startProgress()
{
    m_cancelled = false;
    // Not modal: the window keeps painting; the main window holds off its commands meanwhile.
    m_progress = new QProgressDialog(tr("Writing the report"), tr("Cancel"), 0, 0);
    m_progress->setWindowTitle(tr("Report"));
    m_progress->setMinimumDuration(0);
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->show();
}

void ReportGenerator::stopProgress()
{
    delete m_progress.data();
}

bool ReportGenerator::wasCancelled() const
{
    return m_cancelled;
}

bool ReportGenerator::writeHtml(const QString &htmlPath, LogFormat *format, ReportOptionsWizard &wizard)
{
    QList<QPair<FileSection *, ReportParams>> parts;
    const QStringList names = wizard.selectedSections();
    for (const QString &name : names) {
        FileSection *section = format->FindSection(name);
        if (!section)
            continue;
        ReportParams params;
        if (section->type & FileSection::TimeTableView)
            params = ReportParams(wizard.timeRange(section->table), wizard.selectedColumns(section->table));
        parts << qMakePair(section, params);
    }
    return writeHtml(htmlPath, parts);
}

bool ReportGenerator::writeHtml(const QString &htmlPath,
                                const QList<QPair<FileSection *, ReportParams>> &parts)
{
    const QString title = tr("Params logger report");
    // The old file stays as it was unless the whole new one is written; a cancelled or failed
    // report leaves no file behind.
    QSaveFile file(htmlPath);
    bool ok = file.open(QIODevice::WriteOnly);
    ok = ok && writeUtf8(file, HtmlBuilder::StartDocumentR(title));
    ok = ok && writeUtf8(file, HtmlBuilder::AddHeaderR(title, 1));
    qint64 lines = 0;
    for (const auto &part : parts) {
        if (!ok || m_cancelled)
            break;
        // The section's lines joined by line breaks, a block at a time.
        bool first = true;
        ok = part.first->WriteReport(part.second, [&](const QStringList &piece) {
            if (piece.isEmpty())
                return true;
            const QString text = piece.join(QLatin1Char('\n'));
            if (!writeUtf8(file, first ? text : QLatin1Char('\n') + text))
                return false;
            first = false;
            lines += piece.size();
            return progress(tr("Writing the report: %1 lines").arg(lines));
        });
    }
    ok = ok && !m_cancelled && writeUtf8(file, HtmlBuilder::EndDocumentR());
    ok = ok && file.commit();
    if (!ok) {
        file.cancelWriting();
        if (!m_cancelled)
            showFailure(tr("The report file %1 cannot be written.").arg(native(htmlPath)));
    }
    return ok;
}

bool ReportGenerator::progress(const QString &text)
{
    if (m_progress) {
        m_progress->setLabelText(text);
        QCoreApplication::processEvents();
        if (m_progress && m_progress->wasCanceled())
            m_cancelled = true;
    }
    return !m_cancelled;
}

namespace {

// Prints a report too large for one text document: the HTML is read a line at a time and laid
// out in pieces of at most PrintBlockRows table rows, each piece a document of its own (the
// head, the open table, its rows and the closing tags), printed page after page as
// QTextDocument::print prints one document: 2 cm margins and the page number at the foot.
class PiecePrinter
{
public:
    static constexpr int PrintBlockRows = 1000;

    PiecePrinter(QPrinter *printer) : printer(printer), painter(printer)
    {
        const int dpiy = printer->logicalDpiY();
        margin = int((2 / 2.54) * dpiy);
        body = QRectF(0, 0, printer->width(), printer->height());
    }

    bool isActive() const { return painter.isActive(); }

    void print(const QString &html)
    {
        QTextDocument document;
        document.documentLayout()->setPaintDevice(printer);
        document.setHtml(html);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(margin);
        document.rootFrame()->setFrameFormat(frame);
        document.setPageSize(body.size());
        const QPointF numberAt(body.width() - margin,
                               body.height() - margin +
                                   QFontMetrics(document.defaultFont(), printer).ascent() +
                                   5 * printer->logicalDpiY() / 72.0);
        const int pages = document.pageCount();
        for (int page = 0; page < pages; ++page) {
            if (printed > 0)
                printer->newPage();
            painter.save();
            painter.translate(body.left(), body.top() - page * body.height());
            const QRectF view(0, page * body.height(), body.width(), body.height());
            QAbstractTextDocumentLayout::PaintContext context;
            painter.setClipRect(view);
            context.clip = view;
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
            ++printed;
            painter.save();
            painter.setFont(document.defaultFont());
            const QString number = QString::number(printed);
            painter.drawText(
                numberAt +
                    QPointF(-QFontMetrics(document.defaultFont(), printer).horizontalAdvance(number), 0),
                number);
            painter.restore();
        }
    }

    QPrinter *printer;
    QPainter painter;
    QRectF body;
    int margin = 0;
    int printed = 0;
};

} // namespace

bool ReportGenerator::printPdf(const QString &htmlPath, const QString &pdfPath)
{
    QFile file(htmlPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showFailure(tr("The report file %1 cannot be read.").arg(native(htmlPath)));
        return false;
    }

    // Printed under a fresh name beside the target and moved over it only when complete, so an
    // older report of the same name is never shown as the new one.
    const QFileInfo target(pdfPath);
    QString partPath;
    {
        QTemporaryFile part(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                            QStringLiteral(".XXXXXX"));
        part.setAutoRemove(false);
        // A temporary file is private; the report is not.
        if (part.open()) {
            if (part.setPermissions(newFilePermissions()))
                partPath = part.fileName();
            else
                part.remove();
        }
    }
    bool ok = !partPath.isEmpty();
    if (ok) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partPath);
        if (file.size() <= SingleDocumentBytes) {
            // A report that fits is laid out whole, in one document.
            QTextStream stream(&file);
            stream.setCodec("utf8");
            QTextDocument document;
            document.setHtml(stream.readAll());
            progress(tr("Printing the report"));
            if (!m_cancelled)
                document.print(&printer);
        } else {
            ok = printInPieces(file, &printer);
        }
    }
    file.close();
    ok = ok && !m_cancelled && QFileInfo(partPath).size() > 0;
    if (ok && (QFileInfo::exists(pdfPath) || target.isSymLink()))
        ok = QFile::remove(pdfPath);
    ok = ok && QFile::rename(partPath, pdfPath);
    if (!ok) {
        if (!partPath.isEmpty())
            QFile::remove(partPath);
        if (!m_cancelled)
            showFailure(tr("The report file %1 cannot be printed.").arg(native(pdfPath)));
    }
    return ok;
}

bool ReportGenerator::printInPieces(QFile &file, QPrinter *printer)
{
    PiecePrinter pieces(printer);
    if (!pieces.isActive())
        return false;
    QTextStream stream(&file);
    stream.setCodec("utf8");
    QStringList head;  // the document's lines up to and including its body tag
    QString openTable; // the tag of the table the reading is in, if any
    QStringList piece;
    int rows = 0;
    qint64 done = 0;
    bool inBody = false;
    auto flush = [&](bool last) {
        QStringList text = head + piece;
        if (!last) {
            if (!openTable.isEmpty())
                text << QStringLiteral("</TABLE>");
            text << QStringLiteral("   </BODY>") << QStringLiteral("</HTML>");
        }
        pieces.print(text.join(QLatin1Char('\n')));
        piece.clear();
        if (!last && !openTable.isEmpty())
            piece << openTable;
        rows = 0;
        return progress(tr("Printing the report: %1 rows").arg(done));
    };
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (!inBody) {
            head << line;
            inBody = line.contains(QLatin1String("<BODY>"), Qt::CaseInsensitive);
            continue;
        }
        piece << line;
        if (line.startsWith(QLatin1String("<TABLE"), Qt::CaseInsensitive))
            openTable = line;
        else if (line.startsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive))
            openTable.clear();
        else if (line == QLatin1String("</TR>") && ++rows >= PiecePrinter::PrintBlockRows) {
            ++done;
            done += rows - 1;
            if (!flush(false))
                return false;
        }
    }
    return flush(true) && !m_cancelled;
}

void ReportGenerator::showFailure(const QString &text)
{
    qWarning().noquote() << text;
    QMessageBox::critical(nullptr, tr("Error"), text);
}
