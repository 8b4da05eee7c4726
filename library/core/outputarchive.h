#pragma once

#include "quelvar4global.h"
#include "tempconverteroutput.h"

#include <QString>

class QFile;

// Conversion output packed into a ZIP archive (*.tmv4) at outPath by finalize,
// which then removes the temporary folder.
class QUELVAR4_EXPORT OutputArchive : public TempConverterOutput
{
    Q_OBJECT

public:
    explicit OutputArchive(QObject *parent = nullptr);
    ~OutputArchive() override;

    // Creates the folder and opens the target file to claim and test the path.
    bool prepare() override;
    // Removes the placeholder, packs the folder into outPath, removes the folder.
    bool finalize() override;

    // Moves the file at from to the name to in one step, replacing a file of that name: the
    // name always holds the old file or the new one, never nothing.
    static bool ReplaceFile(const QString &from, const QString &to);

    QString outPath;
    QFile *placeholder;
};
