#pragma once

#include "abstractconverteroutput.h"
#include "quelvar4global.h"

#include <QObject>
#include <QString>

class QFile;
class TempDirectory;

// Conversion output in a fresh temporary folder "quelvar_temp_<time>_<random>".
// prepare creates the folder, finalize removes it with its files. Destroying
// the object leaves the folder alone. prepare runs on the GUI thread,
// createFile and finalize on the worker; never at the same time.
class QUELVAR4_EXPORT TempConverterOutput : public QObject, public AbstractConverterOutput
{
    Q_OBJECT

public:
    explicit TempConverterOutput(QObject *parent = nullptr);
    ~TempConverterOutput() override;

    QFile *createFile(const QString &name) override;
    QString getAbsoluteFileName(const QString &name) override;
    bool prepare() override;
    bool finalize() override;

    // The folder's absolute path; empty before prepare and after finalize.
    QString tempDirPath() const;

    // The output folder, owned; null before prepare and after finalize.
    TempDirectory *tempDir;
};
