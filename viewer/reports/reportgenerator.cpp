#include "reportgenerator.h"

#include "filesection.h"
#include "fullwritefile.h"
#include "heldfolder.h"
#include "htmlbuilder.h"
#include "logformat.h"
#include "partialfile.h"
#include "reportoptionswizard.h"
#include "reportparams.h"
#include "reportprinter.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"
#include "urlopener.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A report file written through the handle of its partial file: every write puts down all its
// bytes or fails with the system's reason, which stays in failure(). The blocks are gathered
// here and handed to the file, unbuffered, a block at a time.
class ReportFile : public QIODevice
{
public:
    explicit ReportFile(QFileDevice *file) : file(file) { open(QIODevice::WriteOnly); }

    // Writes what is gathered; false when a write failed.
    bool commit()
    {
        writePending();
        close();
        return !hasFailed();
    }
    bool hasFailed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (hasFailed() || !file)
            return -1;
        pending.append(data, int(size));
        if (pending.size() >= BlockBytes && !writePending())
            return -1;
        return size;
    }

private:
    static constexpr int BlockBytes = 64 * 1024;

    bool writePending()
    {
        if (!hasFailed() && !pending.isEmpty() && file->write(pending) != pending.size())
            m_failure = file->errorString().isEmpty() ? qt_error_string(EIO) : file->errorString();
        pending.clear();
        return !hasFailed();
    }

    QFileDevice *file;
    QByteArray pending;
    QString m_failure;
};

bool writeUtf8(QIODevice &file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

// Opens the reports folder by the one walk, and makes it where it is missing, with its missing
// parents, each in its parent as the walk opened it: the path as given, read as the system reads
// it (".." after a link is the parent of where it leads), and another user's link on the way is
// not followed. No part is walked again by name after a walk failed, so a folder that appears
// meanwhile is never taken for one made here. The folder that could not be opened or made and
// the system's reason when that fails; no folder but the refusal where another user's link
// stands on the way, whether the folder is there or not.
HeldFolder reportsFolder(const QString &folder, QString *failed, QString *reason)
{
    HeldFolder::RefusedLink link;
    HeldFolder held = HeldFolder::Walk(folder, &link);
    if (held.isOpen())
        return held;
    const QString parent = HeldFolder::FolderPart(folder);
    if (!link.path.isEmpty()) {
        failed->clear();
        *reason = HeldFolder::LinkRefusal(link);
        return held;
    }
    if (held.openError() != ENOENT || parent == folder) {
        *failed = HeldFolder::Shown(folder);
        *reason = qt_error_string(held.openError());
        return held;
    }
    HeldFolder made = reportsFolder(parent, failed, reason);
    if (!made.isOpen())
        return made;
    // "n4/" and "n4/." are the folder n4 itself, "n4/.." the folder it lies in.
    const QByteArray name = QFile::encodeName(HeldFolder::NamePart(folder));
    if (name.isEmpty() || name == ".")
        return made;
    if (name == "..") {
        const HeldFolder::Descriptor up(::openat(made.handle(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const int code = errno;
        HeldFolder above = HeldFolder::Reopen(up.fd, HeldFolder::Shown(folder), code);
        if (!above.isOpen()) {
            *failed = HeldFolder::Shown(folder);
            *reason = qt_error_string(above.openError());
        }
        return above;
    }
    int error = ::mkdirat(made.handle(), name.constData(), 0777) == 0 ? 0 : errno;
    struct stat entry;
    // A link that leads nowhere has the name: there is no folder where it leads.
    if (error == EEXIST && made.entry(name, &entry) && S_ISLNK(entry.st_mode))
        error = ENOENT;
    HeldFolder sub = error == 0 || error == EEXIST ? HeldFolder(made, name) : HeldFolder();
    if (!sub.isOpen()) {
        *failed = made.filePath(name);
        *reason = qt_error_string(error && error != EEXIST ? error : sub.openError());
    }
    return sub;
}

std::function<void(const QString &)> s_beforeHandOver;

// Where a file could not be written and why, as one line: its folder where the walk reached it.
QString folderLine(const PartialFile &file, const QString &reason)
{
    return TempConverterOutput::FolderError(file.folder().path(), reason);
}

} // namespace

QString reportPdfPath(const QString &htmlPath)
{
    const int cut = qMax(htmlPath.lastIndexOf(QLatin1Char('/')), htmlPath.lastIndexOf(QDir::separator())) + 1;
    QString name = htmlPath.mid(cut);
    name.replace(QLatin1String(".html"), QLatin1String(".pdf"));
    return htmlPath.left(cut) + name;
}

QString reportsFolderPath()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("ReportDir")))
        return settings.value(QStringLiteral("ReportDir")).toString();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator() +
           QStringLiteral("Tessaron4Reports");
}

ReportGenerator::ReportGenerator() : QObject(nullptr) {}

void ReportGenerator::setBeforeHandOver(std::function<void(const QString &)> hook)
{
    s_beforeHandOver = std::move(hook);
}

int ReportGenerator::generate(LogFormat *format, const QString &logPath)
{
    if (!format)
        return 0;
    ReportOptionsWizard wizard(format, logPath, nullptr);
    m_cancelled = false;
    if (wizard.exec() != QDialog::Accepted || m_cancelled)
        return 0;

    QElapsedTimer timer;
    timer.start();
    const QString htmlPath = wizard.reportFilePath();
    const QString folder = HeldFolder::FolderPart(htmlPath);
    QString failed;
    QString reason;
    const HeldFolder held = reportsFolder(folder, &failed, &reason);
    if (!held.isOpen() && failed.isEmpty()) {
        showFileFailure(HtmlFile, htmlPath,
                        TempConverterOutput::FolderError(HeldFolder::Shown(folder), reason));
        return 0;
    }
    if (!held.isOpen()) {
        showFailure(tr("The reports folder %1 cannot be created.").arg(native(HeldFolder::Shown(folder))) +
                    QLatin1Char('\n') + QStringLiteral("%1: %2").arg(native(failed), reason));
        return 0;
    }
    startProgress();
    const bool ok = writeReport(held, partsOf(format, wizard), htmlPath, &timer);
    stopProgress();
    if (!ok)
        return 0;
    return handOver(htmlPath) ? 1 : 0;
}

bool ReportGenerator::handOver(const QString &htmlPath)
{
    const QString pdfPath = reportPdfPath(htmlPath);
    if (s_beforeHandOver)
        s_beforeHandOver(pdfPath);
    // The desktop's handler opens the PDF by its name, later: handed over only where nobody but
    // this user and root can swap what the name leads to, every folder on its way judged as a
    // temporary base is. Elsewhere the report stays written, and not opened. The folder is the
    // one the path given leads to, and the desktop gets the path of the file checked there:
    // where that folder is and the file's name.
    const QString folderPath = HeldFolder::Shown(HeldFolder::FolderPart(pdfPath));
    const QByteArray name = QFile::encodeName(HeldFolder::NamePart(pdfPath));
    // The report stays written: where it is, and why it is not opened.
    const auto notOpened = [this](const QString &why) {
        const QString text =
            tr("The report is written to %1 and %2.").arg(native(m_htmlWritten), native(m_pdfWritten)) +
            QLatin1Char('\n') + why;
        qWarning().noquote() << text;
        QMessageBox::warning(nullptr, tr("Report"), text);
        return true;
    };
    QString refusal;
    const HeldFolder folder = TempDirectory::OpenTrusted(folderPath, &refusal);
    if (refusal.isEmpty() && !folder.isOpen())
        refusal = qt_error_string(folder.openError());
    if (!refusal.isEmpty())
        return notOpened(tr("It is not opened: others could replace the PDF before it is read, since the "
                            "folder %1 is not closed to them (%2).")
                             .arg(native(folderPath), refusal));
    const QByteArray checked = folder.encodedFilePath(name);
    const QString shown = QFile::decodeName(checked);
    if (!folder.leadsTo(name, m_writtenPdf)) {
        showFileFailure(PdfFile, shown,
                        tr("The report file %1 was moved or replaced after it was written; it is not opened.")
                            .arg(native(shown)));
        return false;
    }
    // The desktop takes the path as text: a byte of the name that is no text would reach it as
    // another character, and the path as another file's.
    const QUrl url = QUrl::fromLocalFile(shown);
    if (QFile::encodeName(url.toLocalFile()) != checked)
        return notOpened(tr("It is not opened: the path of the folder %1 holds bytes that are no text in the "
                            "system's encoding, and the desktop, which takes the path as text, could open "
                            "another file.")
                             .arg(native(folderPath)));
    UrlOpener::open(url);
    return true;
}

int ReportGenerator::write(const QList<QPair<FileSection *, ReportParams>> &parts, const QString &htmlPath)
{
    QString failed;
    QString reason;
    const HeldFolder held = reportsFolder(HeldFolder::FolderPart(htmlPath), &failed, &reason);
    if (!held.isOpen())
        return 0;
    startProgress();
    const bool ok = writeReport(held, parts, htmlPath, nullptr);
    stopProgress();
    return ok ? 1 : 0;
}

void ReportGenerator::cancel()
{
    m_cancelled = true;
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

QList<QPair<FileSection *, ReportParams>> ReportGenerator::partsOf(LogFormat *format,
                                                                   ReportOptionsWizard &wizard)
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
    return parts;
}

bool ReportGenerator::writeReport(const HeldFolder &folder,
                                  const QList<QPair<FileSection *, ReportParams>> &parts,
                                  const QString &htmlPath, QElapsedTimer *timer)
{
    // Both files are written under partial names beside their targets and moved over them only
    // when both are complete: a failed or cancelled report leaves neither, nor a cut one, and
    // an older report of the same name is never shown as the new one.
    const QString pdfPath = reportPdfPath(htmlPath);
    // Held while the report is written: each partial file is named in its note before it is
    // made, so that should the viewer be killed meanwhile, the next start removes it.
    TempDirectory note(TempDirectory::TimedName(QLatin1String(TempDirectory::ViewerPrefix)));
    if (!note.ok) {
        showFileFailure(HtmlFile, htmlPath,
                        TempConverterOutput::FolderError(TempDirectory::BasePath(), note.error));
        return false;
    }
    // Both files go into the folder as the one walk opened it, once.
    PartialFile html(folder, HeldFolder::NamePart(htmlPath));
    if (!html.create(note)) {
        showFileFailure(HtmlFile, htmlPath, html.errorString());
        return false;
    }
    PartialFile pdf(folder, HeldFolder::NamePart(pdfPath));
    if (!pdf.create(note)) {
        showFileFailure(PdfFile, pdfPath, pdf.errorString());
        return false;
    }

    QString reason;
    if (!writeHtml(html, parts, &reason)) {
        if (!m_cancelled)
            showFileFailure(HtmlFile, html.target(), folderLine(html, reason));
        return false;
    }
    const qint64 htmlMilliseconds = timer ? timer->elapsed() : 0;

    if (!printPdf(html, pdf, &reason) || m_cancelled) {
        if (!m_cancelled)
            showFileFailure(PdfFile, pdf.target(), folderLine(pdf, reason));
        return false;
    }
    if (!publishPair(html, pdf, note))
        return false;

    qDebug() << "Report succesfully created";
    if (timer)
        qDebug().noquote() << QStringLiteral("Time elapsed for generate = %1 ms;").arg(htmlMilliseconds);
    qDebug().noquote() << QStringLiteral("%1;").arg(htmlPath);
    return true;
}

bool ReportGenerator::publishPair(PartialFile &html, PartialFile &pdf, TempDirectory &note)
{
    // What stands in the way of either is refused before anything moves.
    for (PartialFile *file : {&html, &pdf}) {
        const QString refusal = file->refusal();
        if (!refusal.isEmpty()) {
            showFileFailure(file == &html ? HtmlFile : PdfFile, file->target(), refusal);
            return false;
        }
    }
    // Each keeps what had its name aside until both are in place.
    if (!pdf.publish(true)) {
        showFileFailure(PdfFile, pdf.target(), pdf.errorString());
        return false;
    }
    const bool htmlPublished = html.publish(true);
    // Both names checked once both moved: a file exchanged at either meanwhile is no report.
    if (htmlPublished && pdf.isPublishedInPlace() && html.isPublishedInPlace()) {
        m_writtenPdf = pdf.published();
        m_htmlWritten = html.target();
        m_pdfWritten = pdf.target();
        pdf.dropOld();
        html.dropOld();
        return true;
    }
    // What had the names has them again: the new files go when there was none.
    const FileKind failed = !htmlPublished || !html.isPublishedInPlace() ? HtmlFile : PdfFile;
    PartialFile &replaced = failed == HtmlFile ? html : pdf;
    QString reason = !htmlPublished ? html.errorString()
                                    : tr("The report file %1 was replaced by another file as the report was "
                                         "put in place.")
                                          .arg(native(replaced.target()));
    if (htmlPublished) {
        // Written whole: where the file written went is said.
        const QByteArray now = replaced.folder().nameOf(replaced.published());
        reason +=
            QLatin1Char('\n') +
            (now.isEmpty()
                 ? tr("What was written there has left the folder.")
                 : tr("What was written there is now %1.").arg(native(replaced.folder().filePath(now))));
    }
    // An earlier file is said to be back only when there was one and it came back; otherwise the
    // message says where it is, and where a new file stays. Where the HTML could not take its name,
    // the report was never in place and a PDF that came back or went goes unsaid.
    struct Texts
    {
        QString back, gone, kept, until, removed, stays;
    };
    QStringList back;
    const auto restore = [&](PartialFile &file, const Texts &texts) {
        const bool inPlace = file.isPublishedInPlace();
        const bool restored = file.restoreOld();
        if (!file.hadOld()) {
            if (inPlace && !restored)
                reason += QLatin1Char('\n') + texts.stays.arg(native(file.target()));
            else if (inPlace && htmlPublished)
                reason += QLatin1Char('\n') + texts.removed;
            return;
        }
        if (restored) {
            if (htmlPublished)
                back << texts.back;
            return;
        }
        const QString aside = file.keptPath();
        if (aside.isEmpty()) {
            reason += QLatin1Char('\n') + texts.gone;
            return;
        }
        // Kept where it is, and taken off the note so that no sweep removes it.
        reason +=
            QLatin1Char('\n') +
            (note.forgetPartialFile(file.encodedKeptPath()) ? texts.kept : texts.until).arg(native(aside));
    };
    if (htmlPublished)
        restore(html,
                {tr("The earlier HTML has its name again."), tr("The earlier HTML has left the folder."),
                 tr("The earlier HTML is kept as %1."), tr("The earlier HTML is at %1 until the next start."),
                 tr("There was no earlier HTML; the HTML written is removed."),
                 tr("There was no earlier HTML; the HTML written stays as %1.")});
    restore(pdf, {tr("The earlier PDF has its name again."), tr("The earlier PDF has left the folder."),
                  tr("The earlier PDF is kept as %1."), tr("The earlier PDF is at %1 until the next start."),
                  tr("There was no earlier PDF; the PDF written is removed."),
                  tr("There was no earlier PDF; the PDF written stays as %1.")});
    if (back.size() == 2)
        reason += QLatin1Char('\n') + tr("The earlier report has its names again.");
    else if (!back.isEmpty())
        reason += QLatin1Char('\n') + back.first();
    if (htmlPublished)
        showFailure(tr("The report %1 was written but is not in place.").arg(native(html.target())) +
                    QLatin1Char('\n') + reason);
    else
        showFileFailure(failed, replaced.target(), reason);
    return false;
}

bool ReportGenerator::writeHtml(PartialFile &html, const QList<QPair<FileSection *, ReportParams>> &parts,
                                QString *reason)
{
    const QString title = tr("Params logger report");
    ReportFile file(html.device());
    bool ok = writeUtf8(file, HtmlBuilder::StartDocumentR(title));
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
    ok = file.commit() && ok;
    if (!ok)
        *reason = file.failure();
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

bool ReportGenerator::printPdf(PartialFile &html, PartialFile &pdfFile, QString *reason)
{
    // The HTML read back through the handle it was written on, not by its name.
    QFile file(HeldFolder::HandlePath(html.handle()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *reason = file.errorString();
        return false;
    }
    // The PDF goes through a file of the generator's own, so that a full disk is seen at the
    // page it happens and the printing stops there.
    ReportFile pdf(pdfFile.device());

    // Cancel is answered, and a failed write seen, after every page.
    QString label = tr("Printing the report");
    const auto pagePrinted = [&]() { return !pdf.hasFailed() && progress(label); };
    bool ok = progress(label);
    if (ok) {
        ReportPrinter printer(pagePrinted, [&](qint64 rows) {
            label = tr("Printing the report: %1 rows").arg(rows);
            return pagePrinted();
        });
        ok = printer.print(&file, &pdf);
    }
    file.close();
    ok = pdf.commit() && ok;
    if (!ok && !m_cancelled)
        *reason = pdf.hasFailed() ? pdf.failure() : qt_error_string(EIO);
    return ok;
}

void ReportGenerator::showFileFailure(FileKind kind, const QString &path, const QString &reasonLine)
{
    const QString what = kind == HtmlFile ? tr("The report file %1 cannot be written.")
                                          : tr("The report file %1 cannot be printed.");
    showFailure(what.arg(native(path)) + QLatin1Char('\n') + reasonLine);
}

void ReportGenerator::showFailure(const QString &text)
{
    // The work has ended: its progress window does not stay up behind the message.
    stopProgress();
    qWarning().noquote() << text;
    QMessageBox::critical(nullptr, tr("Error"), text);
}
