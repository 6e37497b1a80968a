#pragma once

// What the loopback fakes read from every request: its method's name and
// the account of its token.

#include "core/json_parse.h"

#include <QByteArray>
#include <QHttpServerRequest>
#include <QString>

namespace korvella::test {

inline QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    default: return "OTHER";
    }
}

// The account an unsigned token of the authentication emulator names (the
// "sub" of its payload); empty when the token is no such token. Nothing here
// checks a signature, as the emulators do not.
inline QString accountOfUnsignedToken(const QByteArray &token) {
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() < 2) return {};
    const QByteArray payload = QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding);
    const std::optional<Json> claims = parseJson(std::string_view(payload.constData(), std::size_t(payload.size())));
    if (!claims || !claims->is_object() || !claims->contains("sub") || !claims->at("sub").is_string()) return {};
    return QString::fromStdString(claims->at("sub").get<std::string>());
}

}  // namespace korvella::test
