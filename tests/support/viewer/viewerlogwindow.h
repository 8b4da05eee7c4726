#pragma once

#include "mainwindow.h"
#include "timeframeview.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

// A shown main window that opens container logs the way the Open.. command does (conversion,
// renaming, tabs) from files written into a scratch folder of its own.
class ViewerLogWindow
{
public:
    // Once per test program, before the first window.
    static void prepareApplication();
    // "English" or "Russian": the default locale and the translators as the viewer installs them.
    static void useLanguage(const QString &language);

    ViewerLogWindow();
    ~ViewerLogWindow();

    // Waits until the window is exposed; false when it was not.
    [[nodiscard]] bool waitForExposed();
    // Writes the log, opens it and returns the view of the first records tab (null when none).
    TimeFrameView *open(const QByteArray &log);

    MainWindow *window = nullptr;

private:
    QTemporaryDir scratch;
    int opened = 0;
};

// The ids (first column) of every row the model holds, fetched to its end.
QList<uint> shownIds(QAbstractItemModel *model);
// The ids of "tpchr" of the open log whose stored date text is `from` or later and before `until`,
// as SQL finds them by the texts.
QList<uint> idsByText(const QString &from, const QString &until);
