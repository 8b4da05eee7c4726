#pragma once

#include "quelvar4global.h"

#include <QString>

class QFile;

// Where the conversion creates its files: a private temporary folder that
// finalize completes (and removes).
class QUELVAR4_EXPORT AbstractConverterOutput
{
public:
    virtual ~AbstractConverterOutput();

    // A new file of that name in the output folder, opened for writing and owned by the caller; null on
    // failure.
    virtual QFile *createFile(const QString &name) = 0;
    // The absolute path a file of that name has in the output folder.
    virtual QString getAbsoluteFileName(const QString &name) = 0;
    // Creates the output; call it before the others.
    virtual bool prepare() = 0;
    // Completes the output; the folder is gone afterwards.
    virtual bool finalize() = 0;
    // Why the last step failed, in the system's words; empty when none did or nothing is known.
    virtual QString errorString() const { return QString(); }
};
