#pragma once

#include "quelvar4global.h"
#include "tempconverteroutput.h"

#include <QString>

class QFile;

// Conversion output packed into a ZIP archive (*.tmv4) at outPath by finalize,
// which then removes the temporary folder. Packing stops, and removes what it wrote, when the
// thread that runs it is asked to stop (QThread::requestInterruption).
class QUELVAR4_EXPORT OutputArchive : public TempConverterOutput
{
    Q_OBJECT

public:
    explicit OutputArchive(QObject *parent = nullptr);
    ~OutputArchive() override;

    // Creates the folder and opens the target file to claim and test the path.
    bool prepare() override;
    // Removes the placeholder, packs the folder into outPath, removes the folder. False (and no
    // file at outPath) when packing failed or was stopped.
    bool finalize() override;

    // Moves the file at from to the name to in one step, replacing a file of that name: the
    // name always holds the old file or the new one, never nothing.
    static bool ReplaceFile(const QString &from, const QString &to);

    QString outPath;
    QFile *placeholder;

private:
    bool Pack(const QString &folder);
};
