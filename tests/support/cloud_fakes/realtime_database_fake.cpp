#include "support/cloud_fakes/realtime_database_fake.h"

#include "support/cloud_fakes/fake_requests.h"

#include "core/json_parse.h"
#include "core/json_write.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace korvella::test {

namespace {

using Status = QHttpServerResponder::StatusCode;

QStringList segmentsOf(const QString &path) {
    QStringList segments;
    for (const QString &s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) segments.append(s);
    return segments;
}

// The service's form of a stored value: whole reals as integers, no nulls
// and no empty maps or lists.
void normalise(Json &value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) value = static_cast<std::int64_t>(d);
    } else if (value.is_object()) {
        value.get_ref<Json::object_t &>().eraseIf([](Json::object_t::value_type &member) {
            normalise(member.second);
            return member.second.is_null();
        });
        if (value.empty()) value = Json();
    } else if (value.is_array()) {
        for (Json &e : value) normalise(e);
        if (value.empty()) value = Json();
    }
}

Json *nodeAt(Json &root, const QStringList &segments) {
    Json *node = &root;
    for (const QString &s : segments) {
        if (!node->is_object()) return nullptr;
        const auto it = node->find(s.toStdString());
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

void setAt(Json &root, const QStringList &segments, qsizetype from, Json value) {
    if (from == segments.size()) {
        root = std::move(value);
        return;
    }
    if (!root.is_object()) root = Json::object();
    setAt(root[segments[from].toStdString()], segments, from + 1, std::move(value));
}

std::optional<std::string> ownerOf(const Json *record) {
    if (!record || !record->is_object()) return std::nullopt;
    const auto it = record->find("user_id");
    if (it == record->end() || !it->is_string()) return std::string();
    return it->get<std::string>();
}

}  // namespace

RealtimeDatabaseFake::RealtimeDatabaseFake(Listening listening) : LoopbackFake("realtime database", listening) {}

RealtimeDatabaseFake::~RealtimeDatabaseFake() = default;

void RealtimeDatabaseFake::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const QByteArray method = methodName(request.method());
    QString path = pathOf(request);
    if (!path.endsWith(QLatin1String(".json"))) {
        responder.write(QByteArrayLiteral("{\"error\": \"404 Not Found\"}"), "application/json", Status::NotFound);
        return;
    }
    path.chop(5);
    const QUrlQuery query(request.url());
    const QByteArray token = query.queryItemValue(QStringLiteral("auth"), QUrl::FullyDecoded).toUtf8();
    QUrlQuery shown(request.url());
    if (shown.hasQueryItem(QStringLiteral("auth"))) {
        shown.removeAllQueryItems(QStringLiteral("auth"));
        shown.addQueryItem(QStringLiteral("auth"), QStringLiteral("<present>"));
    }
    requests_.push_back({method, path, shown.query(QUrl::FullyEncoded), request.body()});

    const auto reply = [&responder](int status, const QByteArray &body) {
        if (status == 204) {
            responder.write(Status::NoContent);
        } else {
            responder.write(body, "application/json; charset=utf-8", Status(status));
        }
    };
    const auto denied = [&] { reply(401, QByteArrayLiteral("{\n  \"error\" : \"Permission denied\"\n}\n")); };

    if (answeredByScript(method, path, responder)) return;

    const QString uid = accountOfUnsignedToken(token);
    if (uid.isEmpty()) return denied();
    const std::string user = uid.toStdString();
    const QStringList segments = segmentsOf(path);
    const bool silent = query.queryItemValue(QStringLiteral("print")) == QLatin1String("silent");

    if (method == "GET") {
        if (segments.size() == 1 && query.hasQueryItem(QStringLiteral("orderBy"))) {
            const QString orderBy = query.queryItemValue(QStringLiteral("orderBy"), QUrl::FullyDecoded);
            const QString equalTo = query.queryItemValue(QStringLiteral("equalTo"), QUrl::FullyDecoded);
            const std::optional<Json> child = parseJson(orderBy.toStdString());
            const std::optional<Json> wanted = parseJson(equalTo.toStdString());
            if (!child || !wanted || !child->is_string()) {
                return reply(400, QByteArrayLiteral("{\"error\" : \"orderBy must be a valid JSON encoded path\"}"));
            }
            const std::string collection = segments[0].toStdString();
            if (*child != Json("user_id") || *wanted != Json(user)) return denied();
            if (unindexed.count(collection)) {
                return reply(400, QByteArray::fromStdString(
                                      "{\n  \"error\" : \"Index not defined, add \\\".indexOn\\\": \\\"user_id\\\", for path \\\"/" +
                                      collection + "\\\", to the rules\"\n}\n"));
            }
            std::vector<std::pair<std::string, const Json *>> matches;
            if (const Json *node = nodeAt(tree, segments); node && node->is_object()) {
                for (auto m = node->begin(); m != node->end(); ++m) {
                    if (ownerOf(&*m) == user) matches.emplace_back(m.key(), &*m);
                }
            }
            // The service's answer is in no particular order.
            std::mt19937 shuffle(unsigned(requests_.size()));
            std::shuffle(matches.begin(), matches.end(), shuffle);
            Json answer = Json::object();
            for (const auto &[key, value] : matches) answer[key] = *value;
            return reply(200, QByteArray::fromStdString(jsonText(answer)));
        }
        if (segments.size() < 2) return denied();
        const Json *record = nodeAt(tree, segments.mid(0, 2));
        if (record && ownerOf(record) != user) return denied();
        const Json *node = nodeAt(tree, segments);
        return reply(200, QByteArray::fromStdString(node ? jsonText(*node) : std::string("null")));
    }

    // A write: each path it sets, under the rules of the records it touches.
    std::vector<std::pair<QStringList, Json>> writes;
    if (method == "PUT" || method == "PATCH") {
        const std::optional<Json> body = parseJson(request.body().toStdString());
        if (!body) return reply(400, QByteArrayLiteral("{\"error\" : \"Invalid data; couldn't parse JSON object.\"}"));
        if (method == "PUT") {
            writes.emplace_back(segments, *body);
        } else {
            if (!body->is_object()) return reply(400, QByteArrayLiteral("{\"error\" : \"Invalid data; couldn't parse JSON object.\"}"));
            for (auto it = body->begin(); it != body->end(); ++it)
                writes.emplace_back(segments + segmentsOf(QString::fromStdString(it.key())), *it);
        }
    } else if (method == "DELETE") {
        writes.emplace_back(segments, Json());
    } else {
        return reply(405, QByteArrayLiteral("{\"error\" : \"Method not allowed\"}"));
    }
    Json after = tree;
    for (auto &[at, value] : writes) {
        if (at.size() < 2) return denied();
        Json v = value;
        normalise(v);
        setAt(after, at, 0, std::move(v));
    }
    normalise(after);
    if (after.is_null()) after = Json::object();
    for (const auto &[at, value] : writes) {
        const QStringList record = at.mid(0, 2);
        const std::optional<std::string> before = ownerOf(nodeAt(tree, record));
        const std::optional<std::string> now = ownerOf(nodeAt(after, record));
        if ((before && *before != user) || (now && *now != user)) return denied();
    }
    tree = std::move(after);
    if (silent) return reply(204, {});
    return reply(200, method == "DELETE" ? QByteArrayLiteral("null") : request.body());
}

}  // namespace korvella::test
