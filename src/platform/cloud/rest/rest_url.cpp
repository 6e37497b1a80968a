#include "platform/cloud/rest/rest_url.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace korvella {

namespace {

bool isCredentialParameter(const QString &name) {
    static const char *const names[] = {"key", "auth", "token", "access_token", "id_token", "refresh_token", "code"};
    for (const char *n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']'))) bare = bare.mid(1, bare.size() - 2);
    const QHostAddress address(bare);
    return !address.isNull() && address.isLoopback();
}

QString redactedQuery(const QString &query) {
    QStringList parts;
    for (const QString &part : query.split(QLatin1Char('&'))) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? part : part.left(equals);
        if (equals >= 0 && isCredentialParameter(QUrl::fromPercentEncoding(name.toUtf8())))
            parts << name + QStringLiteral("=<redacted>");
        else
            parts << part;
    }
    return parts.join(QLatin1Char('&'));
}

QString redactedUrl(const QUrl &url) {
    QUrl shown = url;
    shown.setUserInfo(QString());
    if (!shown.hasQuery()) return shown.toString(QUrl::FullyEncoded);
    const QString query = shown.query(QUrl::FullyEncoded);
    shown.setQuery(QString());
    return shown.toString(QUrl::FullyEncoded) + QLatin1Char('?') + redactedQuery(query);
}

QString redactedUrl(const QString &url) { return redactedUrl(QUrl(url)); }

}  // namespace korvella
