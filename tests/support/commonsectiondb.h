#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class FileSection;
class FileSection_Records;

// A fresh log database on the default connection for section tests, plus the
// plumbing the converter would do: read a section out of a container file and
// run a records section over its records. Reading back goes through plain SQL,
// never through the code under test.
class CommonSectionDb
{
public:
    // Opens a new, empty database file under the test's scratch folder.
    CommonSectionDb();
    ~CommonSectionDb();

    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    // Saves the container bytes to a file and reads the named section's data back
    // through the library's container input.
    static QByteArray readContainerSection(const QByteArray &container, const QByteArray &name);
    // Runs a records section over every record of its container section, in the converter's
    // order (StartProcess, Process per record until the first false, EndProcess).
    // Returns the Process results, one per record handed over.
    static QList<bool> runRecords(FileSection_Records *section, const QByteArray &container);

    // (param, value) rows of a parameter table in id order; a NULL value is an invalid QVariant.
    static QList<QPair<QString, QVariant>> paramRows(const QString &table);
    // All rows of a query, each as its column values (NULL as an invalid QVariant).
    static QList<QVariantList> rows(const QString &sql);
    // Column names of a table in order.
    static QStringList columns(const QString &table);
    static bool tableExists(const QString &table);

private:
    QString m_path;
    bool m_open = false;
};
