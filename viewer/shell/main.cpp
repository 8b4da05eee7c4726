#include "appcastupdater.h"
#include "mainwindow.h"
#include "startup.h"
#include "stopsignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The viewer is a static library: its resources are pulled in by name.
    Q_INIT_RESOURCE(tessaron4);
    Q_INIT_RESOURCE(translations);

    QApplication app(argc, argv);
    // From here a stop signal waits for the event loop instead of ending the process.
    StopSignals stopSignals;

    // Translators first: the format registry translates its captions when the window builds it.
    Startup::installTranslations();
    Startup::setApplicationIdentity();
    Startup::removeAbandonedFiles();

    AppcastUpdater::instance()->setFeedURL(Startup::feedUrl());

    MainWindow window;
    QObject::connect(&stopSignals, &StopSignals::received, &window, &MainWindow::quitOnSignal);
    window.show();

    AppcastUpdater::instance()->CheckForUpdatesSilent();

    // Stopped by a signal, the program reports it once everything is cleaned up.
    return stopSignals.exitStatus(app.exec());
}
