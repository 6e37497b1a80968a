#include "support/cloud_fakes/storage_fake.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "support/cloud_fakes/fake_requests.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>


namespace korvella::test {

namespace {

using Status = QHttpServerResponder::StatusCode;

// The parts of a multipart body with `boundary`, each with its headers
// (lower-case names) and bytes.
std::vector<std::pair<std::map<QByteArray, QByteArray>, QByteArray>> partsOf(const QByteArray &body,
                                                                              const QByteArray &boundary) {
    std::vector<std::pair<std::map<QByteArray, QByteArray>, QByteArray>> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype start = at + delimiter.size();
        if (body.mid(start, 2) == "--") break;
        start += 2;  // CRLF
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0) break;
        const QByteArray part = body.mid(start, next - start);
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        std::map<QByteArray, QByteArray> headers;
        for (const QByteArray &line : part.left(headEnd).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0) headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        parts.emplace_back(std::move(headers), headEnd < 0 ? QByteArray() : part.mid(headEnd + 4));
        at = next + 2;
    }
    return parts;
}

QByteArray errorBody(int code, const char *message) {
    return QByteArray::fromStdString(jsonText(Json{{"error", {{"code", code}, {"message", message}}}}));
}

}  // namespace

StorageFake::StorageFake(Listening listening) : LoopbackFake("storage", listening) {}

StorageFake::~StorageFake() = default;

void StorageFake::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const QByteArray method = methodName(request.method());
    const QString path = pathOf(request);
    const QUrlQuery query(request.url());
    Request recorded{method, path, {}, {}, {}};
    QUrlQuery shown(request.url());
    if (shown.hasQueryItem(QStringLiteral("token"))) {
        shown.removeAllQueryItems(QStringLiteral("token"));
        shown.addQueryItem(QStringLiteral("token"), QStringLiteral("<present>"));
    }
    recorded.query = shown.query(QUrl::FullyEncoded);
    QByteArray authorization;
    QByteArray contentType;
    for (const auto &[name, value] : request.headers()) {
        const QByteArray lower = name.toLower();
        if (lower == "authorization") authorization = value;
        if (lower == "content-type") contentType = value;
        recorded.headers[lower] = lower == "authorization" ? QByteArray("<present>") : value;
    }
    if (contentType.startsWith("multipart/")) {
        QByteArray boundary = contentType.mid(contentType.indexOf("boundary=") + 9);
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        recorded.parts = partsOf(request.body(), boundary);
    }
    requests_.push_back(recorded);
    const Request &r = requests_.back();

    const auto reply = [&responder](int status, const QByteArray &body, const QByteArray &type = "application/json") {
        if (status == 204) {
            responder.write(Status::NoContent);
        } else {
            responder.write(body, type, Status(status));
        }
    };
    if (answeredByScript(method, path, responder)) return;

    // /v0/b/<bucket>/o[/<object>]
    const QStringList segments = path.split(QLatin1Char('/'));
    if (segments.size() < 5 || segments[1] != QLatin1String("v0") || segments[2] != QLatin1String("b") ||
        segments[4] != QLatin1String("o")) {
        return reply(404, errorBody(404, "Not Found."));
    }
    const QString bucket = segments[3];
    const QString object = segments.size() > 5 ? segments.mid(5).join(QLatin1Char('/')) : QString();

    // A download by token needs no account.
    if (method == "GET" && query.queryItemValue(QStringLiteral("alt")) == QLatin1String("media")) {
        const auto it = objects.find(object);
        const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        if (it == objects.end() || token.isEmpty() ||
            !QString::fromStdString(it->second.resource.value("downloadTokens", std::string()))
                 .split(QLatin1Char(','))
                 .contains(token)) {
            return reply(it == objects.end() ? 404 : 403, errorBody(it == objects.end() ? 404 : 403, "Denied."));
        }
        return reply(200, it->second.bytes, it->second.resource.value("contentType", std::string()).c_str());
    }

    const QString uid = authorization.startsWith("Firebase ") ? accountOfUnsignedToken(authorization.mid(9)) : QString();
    if (uid.isEmpty()) return reply(401, errorBody(401, "Invalid HTTP method/URL pair."));

    if (method == "POST" && object.isEmpty()) {
        const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        if (r.parts.size() != 2) return reply(400, errorBody(400, "Invalid multipart request."));
        const std::optional<Json> meta = parseJson(r.parts[0].second.toStdString());
        if (!meta || !meta->is_object()) return reply(400, errorBody(400, "Invalid metadata."));
        const QByteArray &bytes = r.parts[1].second;
        const std::string type = meta->value("contentType", std::string());
        if (!name.startsWith(QLatin1String("food_images/")) || objects.count(name) || bytes.size() >= 10 * 1024 * 1024 ||
            type.rfind("image/", 0) != 0) {
            return reply(403, errorBody(403, "Permission denied."));
        }
        Object stored;
        stored.owner = uid;
        stored.bytes = bytes;
        stored.resource = Json{{"name", name.toStdString()},
                               {"bucket", bucket.toStdString()},
                               {"contentType", type},
                               {"size", std::to_string(bytes.size())},
                               {"metadata", meta->value("metadata", Json::object())},
                               {"downloadTokens", "tok-" + std::to_string(nextToken_++)}};
        objects[name] = stored;
        return reply(200, QByteArray::fromStdString(jsonText(stored.resource)));
    }
    const auto it = objects.find(object);
    if (method == "GET" || method == "DELETE") {
        if (!ownerMayReadAndRemove) return reply(403, errorBody(403, "Permission denied."));
        if (it == objects.end()) return reply(404, errorBody(404, "Not Found."));
        if (it->second.owner != uid) return reply(403, errorBody(403, "Permission denied."));
        if (method == "GET") return reply(200, QByteArray::fromStdString(jsonText(it->second.resource)));
        objects.erase(it);
        return reply(204, {});
    }
    return reply(400, errorBody(400, "Invalid HTTP method/URL pair."));
}

}  // namespace korvella::test
