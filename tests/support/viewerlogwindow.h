#pragma once

// Header only: TestSupport itself does not link the viewer; viewer tests do.
#include "mainwindow.h"
#include "startup.h"
#include "timeframeview.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QTabWidget>

// A shown main window that opens container logs the way the Open.. command does (conversion,
// renaming, tabs) from files written into a scratch folder of its own.
class ViewerLogWindow
{
public:
    // Once per test program, before the first window.
    static void prepareApplication()
    {
        Q_INIT_RESOURCE(tessaron4);
        Q_INIT_RESOURCE(translations);
        QLocale::setDefault(QLocale::c());
        QStandardPaths::setTestModeEnabled(true);
        Startup::setApplicationIdentity();
    }

    ViewerLogWindow() : scratch(QDir::tempPath() + QStringLiteral("/logwindow_XXXXXX"))
    {
        window = new MainWindow();
        window->show();
        QTest::qWaitForWindowExposed(window);
    }
    ~ViewerLogWindow() { delete window; }

    // Writes the log, opens it and returns the view of the first records tab (null when none).
    TimeFrameView *open(const QByteArray &log)
    {
        const QString path = scratch.filePath(QStringLiteral("log%1.zkt").arg(++opened));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
            return nullptr;
        file.close();
        window->openPath(path);
        QTabWidget *records = window->recordsTabWidget();
        return records->count() > 0 ? qobject_cast<TimeFrameView *>(records->widget(0)) : nullptr;
    }

    MainWindow *window = nullptr;

private:
    QTemporaryDir scratch;
    int opened = 0;
};
