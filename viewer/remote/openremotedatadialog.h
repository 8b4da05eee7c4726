#pragma once

#include <QDialog>
#include <QString>

class QTableWidget;

namespace Ui {
class OpenRemoteDataDialog;
}

// "Select device": opens the remote log database connection "velmora" from the settings when it
// is not open, fetches the user's devices from the telemetry service and lists, per device, the
// format versions the remote table holds. The connection stays open after the dialog is gone.
// GUI thread only.
class OpenRemoteDataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenRemoteDataDialog(QWidget *parent = nullptr);
    ~OpenRemoteDataDialog() override;

    // 0 without showing the dialog when the database or the service cannot be reached,
    // else the result of the modal dialog.
    int exec() override;
    // Closes accepted, then takes the three values of the current row, if any.
    void accept() override;

    QTableWidget *tableWidget() const;

    // dev_id, format_id and format_ver of the accepted row.
    QString rawDeviceId;
    int formatId = 0;
    int formatVersion = 0;

private:
    bool openLogDatabase();
    bool fetchDeviceList(QByteArray *body);
    void fillRows(const QByteArray &body);

    Ui::OpenRemoteDataDialog *ui;
};
