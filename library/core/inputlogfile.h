#pragma once

#include "abstractconverterinput.h"
#include "heldfolder.h"
#include "quelvar4global.h"

#include <QFile>

#include <functional>

// Reader of a container log file (*.zkt): "QORZKT\0", then named sections
// back to back (name length, name, data size, data). Every lookup scans from
// the start; a record section is read to its end before another lookup.
// Used by one thread at a time; no lock.
class QUELVAR4_EXPORT InputLogFile : public QFile, public AbstractConverterInput
{
    Q_OBJECT

public:
    InputLogFile();
    ~InputLogFile() override;

    using QFile::open;

    bool isValid() override;
    QByteArray readSection(const QByteArray &name) override;
    bool readSection(const QByteArray &name, char *buffer, int size) override;
    bool openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                           unsigned int *recordCount) override;
    QByteArray readNextRecord() override;
    bool hasMoreRecords() override;
    void close() override;
    // Opens the file read-only through OpenRegularFile; errorString() says why it did not open.
    bool open() override;
    // The name the file was given, also while it is open on its handle and once it is closed.
    QString fileName() const override;
    QString errorString() const override;
    void reserved() override;

    // Locates a section; on success the file stands at its first data byte and size holds S.
    bool findSection(const QByteArray &name, unsigned int *size);
    // Reads the first length bytes of a section; rest gets S minus length.
    bool readSectionHead(const QByteArray &name, char *buffer, unsigned int length, unsigned int *rest);

    // Opens a file read-only on the handle of one open of its name, only when that is a plain
    // file: a link, a folder, a pipe or a device is refused with a reason that says what it is,
    // and a pipe without a writer never holds the caller. The file then has no name of its own
    // (InputLogFile keeps it). Each link on the way, to a folder or to the file, is judged
    // (HeldFolder::Walk); the folder of the name given, as the walk held it, goes to *folder
    // when asked. False with the reason, the system's when it could not be opened.
    static bool OpenRegularFile(QFile &file, QString *reason, HeldFolder *folder = nullptr);
    // Tests: called with the name just before OpenRegularFile opens it; an empty hook for none.
    static void SetOpenHook(std::function<void(const QString &)> hook);

    // The folder of the name given, held since open: what goes beside the log acts in it.
    const HeldFolder &folder() const { return m_folder; }

    unsigned int recordSize;
    unsigned int recordsLeft;

private:
    QString openedName;
    HeldFolder m_folder;
};
