#pragma once

#include "quelvar4global.h"

#include "customtablemodel.h"
#include "filesection_records.h"
#include "spndescription.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

#include <initializer_list>

// The settings-change log ("statch"): each 12-byte record says that one controller
// parameter took a new raw value at a moment. The record's parameter code is looked up
// in spnDescriptions, which names and scales the value; this class keeps the table empty
// and the derived classes fill it. Built once with its format, lives for the process;
// Process runs on the conversion thread, GetModel and GetQuery on the GUI thread.
class QUELVAR4_EXPORT FileSection_Statch : public FileSection_Records
{
public:
    explicit FileSection_Statch(bool show);
    ~FileSection_Statch() override;

    bool Process(const QByteArray &record) override;
    // A new custom-table model over "statch"; the caller owns it.
    CustomTableModel *GetModel() override;

    // Runs "SELECT id, <hidden fields> FROM table" on a query of its own; the prepared
    // insert of the section is left alone.
    QSqlQuery GetQuery(QString table);

    QList<SpnDescription> spnDescriptions;

protected:
    // One row of a parameter table: value = raw * scale - offset.
    struct Param
    {
        const char *name;
        unsigned int code;
        float scale;
        float offset;
        QString units;
    };
    // Appends the rows to spnDescriptions, in order, with empty descriptions.
    void AddParams(std::initializer_list<Param> rows);
};
