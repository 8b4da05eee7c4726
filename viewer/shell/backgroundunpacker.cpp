#include "backgroundunpacker.h"

#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

BackgroundUnpacker::BackgroundUnpacker(QWidget *window) : QObject(window), m_window(window)
{
    connect(this, &BackgroundUnpacker::progressed, this, &BackgroundUnpacker::showProgress,
            Qt::QueuedConnection);
}

void BackgroundUnpacker::cancel()
{
    m_cancel = true;
}

ArchiveUnpacker::Result BackgroundUnpacker::run(const QString &archivePath, int folder,
                                                const QString &shownFolder, QString *reason, int archive)
{
    m_cancel = false;
    m_running = true;
    const qint64 limit = ArchiveUnpacker::sizeLimit();

    // Not modal: the window keeps painting; its owner holds off the commands that touch the log.
    QProgressDialog progress(tr("Unpacking the log"), tr("Cancel"), 0, 1000, m_window);
    progress.setWindowTitle(tr("Opening the log"));
    progress.setWindowModality(Qt::NonModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    connect(&progress, &QProgressDialog::canceled, this, &BackgroundUnpacker::cancel);
    m_progress = &progress;
    progress.show();

    ArchiveUnpacker::Result result = ArchiveUnpacker::NotReadable;
    QString why;
    // Thousandths of the total last reported; the unpacking thread alone touches it.
    int reported = -1;
    QThread *worker = QThread::create([&] {
        result = ArchiveUnpacker::unpack(
            archivePath, folder, shownFolder, limit, &m_cancel,
            [&](qint64 written, qint64 total) {
                const int step = total > 0 ? int(double(written) / double(total) * 1000) : 1000;
                if (step != reported) {
                    reported = step;
                    emit progressed(written, total);
                }
            },
            &why, archive);
    });
    QEventLoop loop;
    // Queued: an end that comes before the loop runs still reaches it.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    // The loop also ends (or never runs) when the application exits: the unpack is then
    // cancelled, not waited for; a cancelled unpack removes what it wrote. One that ended
    // meanwhile all the same is undone here, so that an exit always leaves the folder empty.
    const bool cutShort = !worker->isFinished();
    if (cutShort)
        m_cancel = true;
    worker->wait();
    delete worker;
    if (cutShort && result == ArchiveUnpacker::Unpacked) {
        ArchiveUnpacker::removeFiles(folder);
        result = ArchiveUnpacker::Cancelled;
    }
    if (reason)
        *reason = why;

    m_progress = nullptr;
    m_running = false;
    return result;
}

void BackgroundUnpacker::showProgress(qint64 written, qint64 total)
{
    if (!m_progress)
        return;
    const QLocale locale;
    m_progress->setValue(total > 0 ? int(double(written) / double(total) * 1000) : 1000);
    m_progress->setLabelText(tr("Unpacking the log: %1 of %2")
                                 .arg(locale.formattedDataSize(written), locale.formattedDataSize(total)));
}
