#pragma once

#include "quelvar4global.h"

#include <QByteArray>
#include <QString>

// Where the conversion reads a container's sections and records from: the
// container file (InputLogFile) or the viewer's remote source.
class QUELVAR4_EXPORT AbstractConverterInput
{
public:
    virtual ~AbstractConverterInput();

    // Whether the source is usable.
    virtual bool isValid() = 0;
    // The whole data of the named section; empty when missing or unreadable.
    virtual QByteArray readSection(const QByteArray &name) = 0;
    // Reads the section into buffer; true only when its size equals size and all bytes were read.
    virtual bool readSection(const QByteArray &name, char *buffer, int size) = 0;
    // Positions the source on the first record of a record section; reports R and C (pointers may be null).
    virtual bool openRecordSection(const QByteArray &name, bool onlyNew, unsigned int *recordSize,
                                   unsigned int *recordCount) = 0;
    // The next record; empty when none is left or it is incomplete.
    virtual QByteArray readNextRecord() = 0;
    virtual bool hasMoreRecords() = 0;
    virtual void close() = 0;
    virtual bool open() = 0;
    // Whether new data can arrive; false here.
    virtual bool hasNewData();
    virtual QString errorString() const = 0;
    // Closes the list of operations; does nothing.
    virtual void reserved();
};
