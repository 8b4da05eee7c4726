#pragma once

#include "quelvar4global.h"

#include "filesection_records.h"

#include <QList>
#include <QString>

// Builds an overload table from the finished "tpchr" table: every stretch in which the
// load weight Q stays above a threshold is one lift, and the row of the lift with the
// highest load Mz is kept when Mz is above 99. The threshold is 0.6 until the weight of
// the empty hook has been estimated from a quiet stretch (then that weight plus 0.4).
// A build section; Process runs on the conversion thread after "tpchr" is committed.
class QUELVAR4_EXPORT Section_BuildTp : public FileSection_Records
{
public:
    explicit Section_BuildTp(bool show);
    Section_BuildTp(QString table, QString description, QList<RecordItem> *items, bool show);

    // The argument is ignored. True when the rows were derived and every insert succeeded.
    bool Process(const QByteArray &data) override;
};
