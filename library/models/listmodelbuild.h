#pragma once

#include "listmodel.h"
#include "quelvar4global.h"

#include <QStringList>

// The model of a build section: for each field the param/value row read from
// that field's own source table. The field list and the table list belong to
// the section. GUI thread only, on the default database connection.
class QUELVAR4_EXPORT ListModelBuild : public ListModel
{
    Q_OBJECT

public:
    ListModelBuild(QList<RecordItem> *items, QStringList *tables, QObject *parent = nullptr);
    explicit ListModelBuild(QObject *parent = nullptr);
    ~ListModelBuild() override;

    // One SELECT per field joined by " union all "; false (no query) when the
    // table list and the field list differ in length or are empty.
    bool RebuildQuery();

    QStringList *tables = nullptr;
};
