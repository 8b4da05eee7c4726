#include "reportgenerator.h"

#include "filesection.h"
#include "fullwritefile.h"
#include "htmlbuilder.h"
#include "logformat.h"
#include "outputarchive.h"
#include "reportoptionswizard.h"
#include "reportparams.h"
#include "reportprinter.h"
#include "tempconverteroutput.h"
#include "tempdirectory.h"
#include "urlopener.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QUrl>

#include <cerrno>
#include <functional>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A report file: every write puts down all its bytes or fails with the system's reason, which
// stays in failure(). The file is unbuffered so that a write cut short by a full disk keeps its
// reason; the blocks are gathered here instead.
class ReportFile : public FullWriteFile
{
public:
    explicit ReportFile(const QString &name) : FullWriteFile(name) {}

    bool open(OpenMode mode) override { return QFile::open(mode | QIODevice::Unbuffered); }
    // Writes what is gathered and closes; false when a write failed.
    bool commit()
    {
        writePending();
        close();
        return !hasFailed();
    }
    bool hasFailed() const { return !writeFailure().isEmpty(); }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (hasFailed())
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
        const bool written = pending.isEmpty() ||
                             FullWriteFile::writeData(pending.constData(), pending.size()) == pending.size();
        pending.clear();
        return written && !hasFailed();
    }

    QByteArray pending;
};

bool writeUtf8(QFile &file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

// A fresh, empty file beside the target, of the partial form, made as any new file of the user
// is; empty when none can be made (the reason then in *reason).
QString reservePartFile(const QString &target, QString *reason)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        QFile part(OutputArchive::PartialPath(target));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return part.fileName();
        *reason = part.errorString();
        if (!QFileInfo::exists(part.fileName()) && !QFileInfo(part.fileName()).isSymLink())
            break;
    }
    return QString();
}

// Makes the folder with its missing parents; the folder that could not be made and the system's
// reason when that fails.
bool makeFolder(const QString &folder, QString *failed, QString *reason)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink()) {
        *failed = info.absoluteFilePath();
        *reason = qt_error_string(ENOTDIR);
        return false;
    }
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makeFolder(parent, failed, reason))
        return false;
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0777) == 0)
        return true;
    const int error = errno;
    if (error == EEXIST && QFileInfo(folder).isDir())
        return true;
    *reason = qt_error_string(error);
#else
    if (QDir().mkdir(info.absoluteFilePath()))
        return true;
    *reason = qt_error_string();
#endif
    *failed = info.absoluteFilePath();
    return false;
}

// Moves a finished file over the target in one step; the system's reason when that fails.
bool replaceFile(const QString &from, const QString &to, QString *reason)
{
    if (OutputArchive::ReplaceFile(from, to))
        return true;
    *reason = qt_error_string();
    return false;
}

// Swaps two regular files' names in one step, where the system can; false (and nothing changed)
// otherwise.
bool exchangeFiles(const QString &a, const QString &b)
{
#ifdef Q_OS_LINUX
    struct stat info;
    const QByteArray target = QFile::encodeName(b);
    if (::lstat(target.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, target.constData(),
                       RENAME_EXCHANGE) == 0;
#else
    Q_UNUSED(a)
    Q_UNUSED(b)
    return false;
#endif
}

// The two lines of a failure: what failed, then where and why.
QString failureText(const QString &what, const QString &path, const QString &reason)
{
    return what + QLatin1Char('\n') +
           TempConverterOutput::FolderError(QFileInfo(path).absolutePath(), reason);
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
    const QString folder = QFileInfo(htmlPath).absolutePath();
    QString failed;
    QString reason;
    if (!makeFolder(folder, &failed, &reason)) {
        showFailure(tr("The reports folder %1 cannot be created.").arg(native(folder)) + QLatin1Char('\n') +
                    QStringLiteral("%1: %2").arg(native(failed), reason));
        return 0;
    }
    startProgress();
    const bool ok = writeReport(partsOf(format, wizard), htmlPath, &timer);
    stopProgress();
    if (!ok)
        return 0;
    UrlOpener::open(QUrl::fromLocalFile(reportPdfPath(htmlPath)));
    return 1;
}

int ReportGenerator::write(const QList<QPair<FileSection *, ReportParams>> &parts, const QString &htmlPath)
{
    QString failed;
    QString reason;
    if (!makeFolder(QFileInfo(htmlPath).absolutePath(), &failed, &reason))
        return 0;
    startProgress();
    const bool ok = writeReport(parts, htmlPath, nullptr);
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

bool ReportGenerator::writeReport(const QList<QPair<FileSection *, ReportParams>> &parts,
                                  const QString &htmlPath, QElapsedTimer *timer)
{
    // Both files are written under partial names beside their targets and moved over them only
    // when both are complete: a failed or cancelled report leaves neither, nor a cut one, and
    // an older report of the same name is never shown as the new one.
    const QString pdfPath = reportPdfPath(htmlPath);
    QString reason;
    const QString htmlPart = reservePartFile(htmlPath, &reason);
    if (htmlPart.isEmpty()) {
        showFailure(
            failureText(tr("The report file %1 cannot be written.").arg(native(htmlPath)), htmlPath, reason));
        return false;
    }
    const QString pdfPart = reservePartFile(pdfPath, &reason);
    if (pdfPart.isEmpty()) {
        QFile::remove(htmlPart);
        showFailure(
            failureText(tr("The report file %1 cannot be printed.").arg(native(pdfPath)), pdfPath, reason));
        return false;
    }
    // Held while the report is written: should the viewer be killed meanwhile, the next start
    // removes the partial files its note names.
    TempDirectory note(QStringLiteral("tessaron_temp_") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    if (!note.notePartialFiles({htmlPart, pdfPart}))
        qWarning("The partial files of the report could not be noted: %s", qPrintable(note.error));
    const auto dropParts = [&] {
        QFile::remove(htmlPart);
        QFile::remove(pdfPart);
    };

    if (!writeHtml(htmlPart, parts, &reason)) {
        dropParts();
        if (!m_cancelled)
            showFailure(failureText(tr("The report file %1 cannot be written.").arg(native(htmlPath)),
                                    htmlPath, reason));
        return false;
    }
    const qint64 htmlMilliseconds = timer ? timer->elapsed() : 0;

    if (!printPdf(htmlPart, pdfPart, &reason) || m_cancelled) {
        dropParts();
        if (!m_cancelled)
            showFailure(failureText(tr("The report file %1 cannot be printed.").arg(native(pdfPath)), pdfPath,
                                    reason));
        return false;
    }
    // A folder in the HTML's place is refused before the PDF is touched.
    if (QFileInfo(htmlPath).isDir()) {
        dropParts();
        showFailure(failureText(tr("The report file %1 cannot be written.").arg(native(htmlPath)), htmlPath,
                                qt_error_string(EISDIR)));
        return false;
    }
    // The PDF first, swapped with the old one where there is one, so that the old one comes
    // back should the HTML then fail to move; with no old PDF the new one goes again.
    const bool swapped = exchangeFiles(pdfPart, pdfPath);
    if (!swapped && !replaceFile(pdfPart, pdfPath, &reason)) {
        dropParts();
        showFailure(
            failureText(tr("The report file %1 cannot be printed.").arg(native(pdfPath)), pdfPath, reason));
        return false;
    }
    if (!replaceFile(htmlPart, htmlPath, &reason)) {
        if (!swapped || !exchangeFiles(pdfPart, pdfPath))
            QFile::remove(pdfPath);
        dropParts();
        showFailure(
            failureText(tr("The report file %1 cannot be written.").arg(native(htmlPath)), htmlPath, reason));
        return false;
    }
    // The old PDF, swapped out.
    if (swapped)
        QFile::remove(pdfPart);

    qDebug() << "Report succesfully created";
    if (timer)
        qDebug().noquote() << QStringLiteral("Time elapsed for generate = %1 ms;").arg(htmlMilliseconds);
    qDebug().noquote() << QStringLiteral("%1;").arg(htmlPath);
    return true;
}

bool ReportGenerator::writeHtml(const QString &path, const QList<QPair<FileSection *, ReportParams>> &parts,
                                QString *reason)
{
    const QString title = tr("Params logger report");
    ReportFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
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

bool ReportGenerator::printPdf(const QString &htmlPath, const QString &pdfPath, QString *reason)
{
    QFile file(htmlPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *reason = file.errorString();
        return false;
    }
    // The PDF goes through a file of the generator's own, so that a full disk is seen at the
    // page it happens and the printing stops there.
    ReportFile pdf(pdfPath);
    if (!pdf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *reason = pdf.errorString();
        return false;
    }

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

void ReportGenerator::showFailure(const QString &text)
{
    // The work has ended: its progress window does not stay up behind the message.
    stopProgress();
    qWarning().noquote() << text;
    QMessageBox::critical(nullptr, tr("Error"), text);
}
