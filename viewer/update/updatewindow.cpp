#include "updatewindow.h"
#include "ui_updatewindow.h"

#include "appcastupdater.h"
#include "availableupdate.h"

#include <QCloseEvent>

UpdateWindow::UpdateWindow(QWidget *parent) : QWidget(parent), ui(new Ui::UpdateWindow)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->newVersionIsAvailableLabel->setText(
        ui->newVersionIsAvailableLabel->text().arg(QLatin1String(AppcastUpdater::ApplicationName)));

    AppcastUpdater *updater = AppcastUpdater::instance();
    connect(ui->skipThisVersionButton, &QPushButton::clicked, updater, &AppcastUpdater::SkipUpdate);
    connect(ui->remindMeLaterButton, &QPushButton::clicked, updater, &AppcastUpdater::RemindMeLater);
    connect(ui->installUpdateButton, &QPushButton::clicked, updater, &AppcastUpdater::InstallUpdate);
}

UpdateWindow::~UpdateWindow()
{
    ui->releaseNotesWebView->stop();
    delete ui;
}

bool UpdateWindow::showProposedUpdate()
{
    AvailableUpdate *update = AppcastUpdater::instance()->proposedUpdate();
    if (!update)
        return false;

    ui->wouldYouLikeToDownloadLabel->setText(ui->wouldYouLikeToDownloadLabel->text().arg(
        QLatin1String(AppcastUpdater::ApplicationName), update->enclosureVersion(),
        QLatin1String(AppcastUpdater::ApplicationVersion)));

    ui->releaseNotesWebView->stop();
    ui->releaseNotesWebView->load(update->releaseNotesLink());
    return true;
}

void UpdateWindow::closeEvent(QCloseEvent *event)
{
    AppcastUpdater::instance()->forgetUpdateWindow();
    event->accept();
}

void UpdateWindow::on_installUpdateButton_clicked() {}
