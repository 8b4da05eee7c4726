#include "appcastupdater.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The viewer is a static library: its resources are pulled in by name.
    Q_INIT_RESOURCE(tessaron4);
    Q_INIT_RESOURCE(translations);

    QApplication app(argc, argv);

    // Translators first: the format registry translates its captions when the window builds it.
    Startup::installTranslation("tessaron4_");
    Startup::installTranslation("quelvar_");
    Startup::installTranslation("qt_");
    Startup::setApplicationIdentity();

    AppcastUpdater::instance()->setFeedURL(Startup::feedUrl());

    MainWindow window;
    window.show();

    AppcastUpdater::instance()->CheckForUpdatesSilent();

    return app.exec();
}
