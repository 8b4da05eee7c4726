/*
 * Sets TZ and calls tzset so the C library rereads it; the destructor puts back or unsets the
 * earlier value.
 */
#include "localzone.h"

#include <QtGlobal>

#include <ctime>

LocalZone::LocalZone(const QByteArray &zone) : m_before(qgetenv("TZ"))
{
    use(zone);
}

LocalZone::~LocalZone()
{
    if (m_before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_before);
    tzset();
}

void LocalZone::use(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}
