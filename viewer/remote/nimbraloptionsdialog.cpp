/*
 * Edits the remote database connection and the telemetry account in one form. The constructor
 * loads the text fields from two settings groups and both passwords from the credential store
 * under the same group names. accept writes them all back the same way.
 */
#include "nimbraloptionsdialog.h"
#include "ui_nimbraloptionsdialog.h"

#include "credentialstore.h"

#include <QSettings>

namespace {
const QString velmoraGroup = QStringLiteral("VelmoraConnection");
const QString authGroup = QStringLiteral("NimbralAuthentication");
} // namespace

NimbralOptionsDialog::NimbralOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::NimbralOptionsDialog)
{
    ui->setupUi(this);

    QSettings settings;
    settings.beginGroup(authGroup);
    ui->userLoginLineEdit->setText(settings.value(QStringLiteral("User")).toString());
    // Each group is closed before the next is opened; nested, the keys would land under
    // "NimbralAuthentication/VelmoraConnection".
    settings.endGroup();
    ui->userPasswordLineEdit->setText(CredentialStore::readPassword(authGroup));

    settings.beginGroup(velmoraGroup);
    ui->logDatabaseNameLineEdit->setText(settings.value(QStringLiteral("DatabaseName")).toString());
    ui->logHostNameLineEdit->setText(settings.value(QStringLiteral("HostName")).toString());
    ui->logUserNameLineEdit->setText(settings.value(QStringLiteral("UserName")).toString());
    ui->logDatabasePortLineEdit->setText(settings.value(QStringLiteral("Port")).toString());
    settings.endGroup();
    ui->logPasswordLineEdit->setText(CredentialStore::readPassword(velmoraGroup));
}

NimbralOptionsDialog::~NimbralOptionsDialog()
{
    delete ui;
}

void NimbralOptionsDialog::accept()
{
    QSettings settings;
    settings.beginGroup(authGroup);
    // "SaveCredentials" is left as it is, so the authenticator uses this account only when that
    // flag is already set.
    settings.setValue(QStringLiteral("User"), ui->userLoginLineEdit->text());
    settings.endGroup();
    // An empty password field removes the stored entry.
    CredentialStore::writePassword(authGroup, ui->userPasswordLineEdit->text());

    settings.beginGroup(velmoraGroup);
    settings.setValue(QStringLiteral("DatabaseName"), ui->logDatabaseNameLineEdit->text());
    settings.setValue(QStringLiteral("HostName"), ui->logHostNameLineEdit->text());
    settings.setValue(QStringLiteral("UserName"), ui->logUserNameLineEdit->text());
    settings.endGroup();
    CredentialStore::writePassword(velmoraGroup, ui->logPasswordLineEdit->text());
    // This is written by full key after endGroup; it is the same "Port" key that the constructor
    // reads inside the group.
    settings.setValue(velmoraGroup + QStringLiteral("/Port"), ui->logDatabasePortLineEdit->text());

    QDialog::accept();
}
