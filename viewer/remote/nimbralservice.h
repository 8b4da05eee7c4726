#pragma once

#include <QUrl>

// Where the telemetry service answers: https on the host and port of the settings group
// "NimbralService" ("Host", "Port", default port 443). "Timeout" is the time limit of a request
// in milliseconds (default 30000).
class NimbralService
{
public:
    // https://<host>:<port>/api/v1.0/serials
    static QUrl serialsUrl();
    // Whether the URL is https on the configured host and port, the only place credentials go.
    static bool isServiceUrl(const QUrl &url);
    static int requestTimeout();

private:
    static QUrl baseUrl();
};
