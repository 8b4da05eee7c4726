#pragma once

#include <QByteArray>

// The zone the local clock of this process follows (TZ), for the C library and Qt alike. An
// object sets a zone for its lifetime and puts the one before it back when it goes.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &zone);
    ~LocalZone();
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

    // Sets the zone until it is set again.
    static void use(const QByteArray &zone);

private:
    QByteArray m_before;
};
