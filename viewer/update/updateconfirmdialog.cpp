#include "updateconfirmdialog.h"
#include "ui_updateconfirmdialog.h"

#include "appcastupdater.h"
#include "availableupdate.h"

#include <QCloseEvent>

UpdateConfirmDialog::UpdateConfirmDialog(QWidget *parent) : QDialog(parent), ui(new Ui::UpdateConfirmDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->downloadThisUpdateLabel->setText(
        ui->downloadThisUpdateLabel->text().arg(QLatin1String(AppcastUpdater::ApplicationName)));

    AppcastUpdater *updater = AppcastUpdater::instance();
    connect(ui->confirmButtonBox, &QDialogButtonBox::accepted, updater,
            &AppcastUpdater::UpdateInstallationConfirmed);
    connect(ui->confirmButtonBox, &QDialogButtonBox::rejected, updater,
            &AppcastUpdater::UpdateInstallationNotConfirmed);
}

UpdateConfirmDialog::~UpdateConfirmDialog()
{
    delete ui;
}

bool UpdateConfirmDialog::showProposedUpdate()
{
    AvailableUpdate *update = AppcastUpdater::instance()->proposedUpdate();
    if (!update)
        return false;
    // The address comes from the feed: escaped, it can only ever be the link's text.
    ui->updateFileLinkLabel->setText(
        ui->updateFileLinkLabel->text().arg(update->enclosureUrl().toString().toHtmlEscaped()));
    return true;
}

void UpdateConfirmDialog::closeEvent(QCloseEvent *event)
{
    AppcastUpdater::instance()->forgetConfirmDialog();
    event->accept();
}
