/*
 * Builds the telemetry service URL and time limit from the "NimbralService" settings group. It
 * falls back to port 443 and to 30000 ms when a value is missing or out of range.
 */
#include "nimbralservice.h"

#include <QSettings>

namespace {
const int defaultPort = 443;
const int defaultTimeout = 30000;
} // namespace

QUrl NimbralService::baseUrl()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("NimbralService"));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(settings.value(QStringLiteral("Host")).toString());
    bool ok = false;
    const int port = settings.value(QStringLiteral("Port")).toString().toInt(&ok);
    // "8443" gives 8443; "0", "70000" or "abc" give 443.
    url.setPort(ok && port > 0 && port < 65536 ? port : defaultPort);
    return url;
}

QUrl NimbralService::serialsUrl()
{
    QUrl url = baseUrl();
    url.setPath(QStringLiteral("/api/v1.0/serials"));
    return url;
}

bool NimbralService::isServiceUrl(const QUrl &url)
{
    const QUrl service = baseUrl();
    // With no host configured every URL is refused; the default port makes a URL without a port
    // match one with 443.
    return !service.host().isEmpty() && url.scheme() == QLatin1String("https") &&
           url.host().compare(service.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort) == service.port(defaultPort);
}

int NimbralService::requestTimeout()
{
    bool ok = false;
    const int ms = QSettings().value(QStringLiteral("NimbralService/Timeout")).toString().toInt(&ok);
    return ok && ms > 0 ? ms : defaultTimeout;
}
