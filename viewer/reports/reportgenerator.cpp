#include "reportgenerator.h"

#include "filesection.h"
#include "htmlbuilder.h"
#include "logformat.h"
#include "reportoptionswizard.h"
#include "reportparams.h"
#include "urlopener.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextDocument>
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
    if (!writeHtml(htmlPath, format, wizard))
        return 0;
    qDebug() << "Report succesfully created";
    qDebug().noquote() << QStringLiteral("Time elapsed for generate = %1 ms;").arg(timer.elapsed());

    const QString pdfPath = pdfPathOf(htmlPath);
    qDebug().noquote() << QStringLiteral("%1;").arg(htmlPath);
    if (!printPdf(htmlPath, pdfPath))
        return 0;
    UrlOpener::open(QUrl::fromLocalFile(pdfPath));
    return 1;
}

bool ReportGenerator::writeHtml(const QString &htmlPath, LogFormat *format, ReportOptionsWizard &wizard)
{
    const QString title = tr("Params logger report");
    // The old file stays as it was unless the whole new one is written.
    QSaveFile file(htmlPath);
    bool ok = file.open(QIODevice::WriteOnly);
    ok = ok && writeUtf8(file, HtmlBuilder::StartDocumentR(title));
    ok = ok && writeUtf8(file, HtmlBuilder::AddHeaderR(title, 1));
    const QStringList names = wizard.selectedSections();
    for (const QString &name : names) {
        if (!ok)
            break;
        FileSection *section = format->FindSection(name);
        if (!section)
            continue;
        ReportParams params;
        if (section->type & FileSection::TimeTableView)
            params = ReportParams(wizard.timeRange(section->table), wizard.selectedColumns(section->table));
        ok = writeUtf8(file, section->GetReport(params).join(QLatin1Char('\n')));
    }
    ok = ok && writeUtf8(file, HtmlBuilder::EndDocumentR());
    ok = ok && file.commit();
    if (!ok) {
        file.cancelWriting();
        showFailure(tr("The report file %1 cannot be written.").arg(native(htmlPath)));
    }
    return ok;
}

bool ReportGenerator::printPdf(const QString &htmlPath, const QString &pdfPath)
{
    QFile file(htmlPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showFailure(tr("The report file %1 cannot be read.").arg(native(htmlPath)));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("utf8");
    QTextDocument document;
    document.setHtml(stream.readAll());
    file.close();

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
        document.print(&printer);
    }
    ok = ok && QFileInfo(partPath).size() > 0;
    if (ok && (QFileInfo::exists(pdfPath) || target.isSymLink()))
        ok = QFile::remove(pdfPath);
    ok = ok && QFile::rename(partPath, pdfPath);
    if (!ok) {
        if (!partPath.isEmpty())
            QFile::remove(partPath);
        showFailure(tr("The report file %1 cannot be printed.").arg(native(pdfPath)));
    }
    return ok;
}

void ReportGenerator::showFailure(const QString &text)
{
    qWarning().noquote() << text;
    QMessageBox::critical(nullptr, tr("Error"), text);
}
