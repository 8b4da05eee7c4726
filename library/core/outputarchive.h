#pragma once

#include "heldfolder.h"
#include "quelvar4global.h"
#include "tempconverteroutput.h"

#include <QString>

#include <sys/stat.h>

class PartialFile;

// Conversion output packed into a ZIP archive (*.tmv4) at outPath by finalize,
// which then removes the temporary folder. The archive is written into a partial file beside
// outPath, noted in the temporary folder before it exists, written only through the handle of its
// creation and moved onto outPath once complete and on the disk. The folder's entries are packed
// through the folder held, never by its path. Packing stops, and removes what it wrote, when the
// conversion must stop (LogFormatConverter::StopAsked).
class QUELVAR4_EXPORT OutputArchive : public TempConverterOutput
{
    Q_OBJECT

public:
    explicit OutputArchive(QObject *parent = nullptr);
    ~OutputArchive() override;

    // Creates the folder and the partial file beside outPath, to claim and test the path;
    // refuses a path that is no plain file (PartialFile::refusal) before anything is made.
    bool prepare() override;
    // Packs the folder into the partial file, moves that onto outPath and removes the folder.
    // False (outPath as it was, no partial file) when packing failed or was stopped, or the
    // partial file's name no longer leads to it.
    bool finalize() override;
    // Removes the partial file and the folder without packing.
    void discard();

    QString outPath;
    // The folder outPath lies in, held once: given by the caller (the log's folder, as its open
    // held it), or walked from outPath by prepare (HeldFolder::Walk). The archive is made,
    // published and followed afterwards (ConvertedArchive) in it alone.
    HeldFolder folder;
    // The archive's mode before the umask: the log's permission bits, so that the archive is no
    // more readable than its log.
    mode_t mode = 0666;
    // The archive finalize published (device and inode), all zero before; the file to follow by
    // what it is from then on (ConvertedArchive).
    struct stat written = {};
    // Where finalize published the archive: its folder, where the walk reached it, and its name;
    // empty before.
    QString publishedPath() const;
    // The archive being written, from prepare to finalize or discard; owned.
    PartialFile *partial;

private:
    bool Pack();
};
