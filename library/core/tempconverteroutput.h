#pragma once

#include "abstractconverteroutput.h"
#include "quelvar4global.h"

#include <QObject>
#include <QString>

class QFile;
class TempDirectory;

// Conversion output in a fresh temporary folder "quelvar_temp_<time>_<random>".
// prepare creates the folder, finalize removes it with its files. Destroying
// the object leaves the folder alone. Files are made, copied in and read through the folder held
// (TempDirectory::held), never following a link, so a folder swapped meanwhile is never
// written into or read from; the database, which SQLite opens by a path, gets one through the
// held folder (/proc/self/fd/N/name). prepare runs on the GUI thread,
// copyFile, createFile and finalize on the worker; never at the same time.
class QUELVAR4_EXPORT TempConverterOutput : public QObject, public AbstractConverterOutput
{
    Q_OBJECT

public:
    explicit TempConverterOutput(QObject *parent = nullptr);
    ~TempConverterOutput() override;

    // The file is made through the held folder, never through a link, and opened by the path
    // that leads there through the held folder, which is its name. Null with errorString() on
    // failure.
    QFile *createFile(const QString &name) override;
    QString getAbsoluteFileName(const QString &name) override;
    bool prepare() override;
    bool finalize() override;

    // The folder's absolute path; empty before prepare and after finalize.
    QString tempDirPath() const;

    // Copies a plain file into the folder under that name, a block at a time. Stops between
    // blocks when the thread that runs it is asked to stop (QThread::requestInterruption): false
    // with no error, and the partial copy removed.
    bool copyFile(const QString &from, const QString &name);
    // The same from a file already open for reading, from its start: at most size bytes (its size
    // when it was checked), never what was added since, and never another file put under its
    // name meanwhile.
    bool copyFile(QFile &source, qint64 size, const QString &name);
    // Opens a plain file of the folder for reading, through the folder held (the file then has
    // no name of its own); false with errorString() when it is no plain file or cannot be opened.
    bool openFile(const QString &name, QFile &file);
    // Why the last prepare, copyFile or finalize failed: the folder that could not be written
    // and the system's reason, translated. Empty when nothing failed.
    QString errorString() const override { return error; }
    // "Cannot write to the folder <folder>: <reason>".
    static QString FolderError(const QString &folder, const QString &reason);

    // The output folder, owned; null before prepare and after finalize.
    TempDirectory *tempDir;

protected:
    QString error;
};
