#pragma once

#include <QByteArray>

class LogFormat;

// A small container log of any registered format, laid out from the format's
// section list: its identification, every whole section with a payload of its
// stated size, and a few records of every record section, each with a valid time
// stamp (packed, or six bytes day first). The bytes are a
// plain pattern, not values worked out for any field: for tests and seeds that
// need a log of every version, not for checking decoded values.
class SampleLog
{
public:
    static QByteArray of(const LogFormat &format, int records = 3);
    // The same for the registered format of that version pair; empty when there is none.
    static QByteArray ofVersion(unsigned major, unsigned minor, int records = 3);
};
