#pragma once

#include "archiveunpacker.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class QProgressDialog;
class QWidget;

// Unpacks a converted archive with ArchiveUnpacker on a thread of its own, so that the GUI thread
// keeps painting and answering. Meanwhile a modeless progress window over the given window shows
// the bytes written of the declared total; its Cancel stops the unpack within one block. The Qt
// SQL connection to what was unpacked is for the caller to open afterwards, on the GUI thread.
// GUI thread only, except cancel(), which any thread may call.
class BackgroundUnpacker : public QObject
{
    Q_OBJECT

public:
    // A child of the window, over which it shows its progress.
    explicit BackgroundUnpacker(QWidget *window);

    // Unpacks under ArchiveUnpacker::sizeLimit(), processing events until the unpack has ended.
    // A refused, failed or cancelled unpack has removed what it wrote by the time this returns.
    // When the event loop ends first (the application exits), the unpack is cancelled.
    // One unpack at a time. The reason gets ArchiveUnpacker's reason of a refused or failed unpack.
    // The files go into the open folder, which the caller keeps open; its path is only shown.
    // With an archive handle (kept open by the caller), that file is read; its path is only shown.
    ArchiveUnpacker::Result run(const QString &archivePath, int folder, const QString &shownFolder,
                                QString *reason = nullptr, int archive = -1);
    bool isRunning() const { return m_running; }
    // Stops a running unpack; run() then returns Cancelled.
    void cancel();
    // The progress window of the running unpack, or null.
    QProgressDialog *progressWindow() const { return m_progress; }

signals:
    // Emitted on the unpacking thread each time another thousandth of the total is written.
    void progressed(qint64 written, qint64 total);

private:
    void showProgress(qint64 written, qint64 total);

    QWidget *m_window;
    QPointer<QProgressDialog> m_progress;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
};
