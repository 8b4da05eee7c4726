/*
 * Lets the user pick a device and data format from the remote log. exec first makes sure the
 * "velmora" MySQL connection is open, then fetches the device list from the telemetry service. It
 * fills the table with one row per device and format found in "tessaron", and only then shows the
 * dialog. Either failure shows a message box and returns Rejected without showing anything. accept
 * copies the hidden dev_id and the two format columns of the current row into public fields for
 * the caller.
 */
#include "openremotedatadialog.h"
#include "ui_openremotedatadialog.h"

#include "credentialstore.h"
#include "mainwindow.h"
#include "nimbralservice.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidgetItem>

namespace {

const QString connectionName = QStringLiteral("velmora");

// The serial number in fixed notation, filled with zeros on the left to 13 characters.
QString deviceIdOf(const QJsonObject &device)
{
    // Example: 12345 gives "0000000012345"; a number longer than 13 digits is kept whole, not cut.
    return QString::number(device.value(QStringLiteral("number")).toDouble(), 'f', 0)
        .rightJustified(13, QLatin1Char('0'));
}

} // namespace

OpenRemoteDataDialog::OpenRemoteDataDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::OpenRemoteDataDialog)
{
    ui->setupUi(this);
    // Column 2 holds the dev_id, which accept needs but the user does not see.
    ui->tableWidget->setColumnHidden(2, true);
}

OpenRemoteDataDialog::~OpenRemoteDataDialog()
{
    delete ui;
}

QTableWidget *OpenRemoteDataDialog::tableWidget() const
{
    return ui->tableWidget;
}

bool OpenRemoteDataDialog::openLogDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, true);
    if (db.isValid() && db.isOpen())
        return true;

    qDebug("Opening MYSQL database");
    // The old handle is dropped before removeDatabase, so no QSqlDatabase copy still refers to the
    // connection being removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);

    QSettings settings;
    settings.beginGroup(QStringLiteral("VelmoraConnection"));
    db.setHostName(settings.value(QStringLiteral("HostName")).toString());
    db.setUserName(settings.value(QStringLiteral("UserName")).toString());
    db.setPassword(CredentialStore::readPassword(QStringLiteral("VelmoraConnection")));
    db.setDatabaseName(settings.value(QStringLiteral("DatabaseName")).toString());
    bool ok = false;
    // A missing or non-numeric port leaves the driver's default in place.
    const int port = settings.value(QStringLiteral("Port")).toString().toInt(&ok);
    if (ok)
        db.setPort(port);

    if (!db.open()) {
        QMessageBox::critical(this, tr("Log database connection fault"), db.lastError().text(),
                              QMessageBox::Ok);
        return false;
    }
    return true;
}

bool OpenRemoteDataDialog::fetchDeviceList(QByteArray *body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(NimbralService::serialsUrl());
    // An unanswering service fails like any other reply instead of waiting for ever.
    request.setTransferTimeout(NimbralService::requestTimeout());
    MainWindow::showStatusMessage(tr("Connecting to users database"), 0);
    QNetworkReply *reply = manager.get(request);

    // A reply that has already finished will not emit finished again, so waiting on it would never
    // end.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }

    const bool ok = reply->error() == QNetworkReply::NoError;
    if (!ok) {
        const QString error = reply->errorString();
        MainWindow::showStatusMessage(error, 5000);
        QMessageBox::critical(this, tr("Users database connection fault"), error, QMessageBox::Ok);
    } else {
        *body = reply->readAll();
        MainWindow::showStatusMessage(tr("Done"), 5000);
    }
    // The reply is deleted while the manager on the stack still exists.
    delete reply;
    return ok;
}

void OpenRemoteDataDialog::fillRows(const QByteArray &body)
{
    // Malformed JSON gives an empty document, so no rows are added.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    qDebug("JSON: %s", document.toJson(QJsonDocument::Indented).constData());
    const QJsonArray serials = document.object().value(QStringLiteral("serials")).toArray();

    // Passing false does not try to open the connection; exec has opened it by now.
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    // The query is prepared once and rebound for each device.
    query.prepare(
        QStringLiteral("SELECT DISTINCT dev_id, format_id, format_ver FROM tessaron WHERE dev_id = ?"));

    QTableWidget *table = ui->tableWidget;
    auto appendRow = [table](const QStringList &cells) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    };

    for (const QJsonValue &value : serials) {
        const QJsonObject device = value.toObject();
        const QString shown = device.value(QStringLiteral("formated")).toString();
        const QString linked = device.value(QStringLiteral("linked")).toString();
        query.bindValue(0, deviceIdOf(device));
        // A failed query skips the device, leaving no row for it at all.
        if (!query.exec())
            continue;
        bool any = false;
        while (query.next()) {
            any = true;
            appendRow({shown, linked, query.value(0).toString(), query.value(1).toString(),
                       query.value(2).toString()});
        }
        // A device with no data in the table still gets one row, with "N/A" in the three data
        // columns.
        if (!any) {
            const QString na = QStringLiteral("N/A");
            appendRow({shown, linked, na, na, na});
        }
    }
}

int OpenRemoteDataDialog::exec()
{
    if (!openLogDatabase())
        return QDialog::Rejected;
    QByteArray body;
    if (!fetchDeviceList(&body))
        return QDialog::Rejected;
    fillRows(body);
    return QDialog::exec();
}

void OpenRemoteDataDialog::accept()
{
    QDialog::accept();
    // QDialog::accept only sets the result; exec returns to the caller after this method, so the
    // fields are filled by then. With no current row they keep their old values. "N/A" turns into
    // 0 through toInt.
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return;
    auto text = [this, row](int column) {
        const QTableWidgetItem *item = ui->tableWidget->item(row, column);
        return item ? item->text() : QString();
    };
    rawDeviceId = text(2);
    formatId = text(3).toInt();
    formatVersion = text(4).toInt();
}
