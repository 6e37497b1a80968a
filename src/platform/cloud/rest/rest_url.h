#pragma once

// Addresses of the cloud services: which hosts count as this machine, and
// the form of an address that may be written anywhere (a log line, an
// exception text, a crash report, a test recorder).

#include <QString>
#include <QUrl>

namespace korvella {

// "localhost", an address in 127.0.0.0/8, or ::1.
bool isLoopbackHost(const QString &host);

// `url` with the values of its credential parameters ("key", "auth",
// "token", "access_token", "id_token", "refresh_token", "code") shown as
// "<redacted>", and without user information.
QString redactedUrl(const QUrl &url);
QString redactedUrl(const QString &url);

// `text` (a form or query body) with the same parameters redacted.
QString redactedQuery(const QString &query);

}  // namespace korvella
