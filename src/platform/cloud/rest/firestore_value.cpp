#include "platform/cloud/rest/firestore_value.h"

#include "platform/cloud/document_database.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvella::firestore {

namespace {

CloudError invalid(const QString &message) { return CloudError(CloudErrorCode::invalidArgument, message); }

CloudError unreadable(const QString &where, const QString &what) {
    return CloudError(CloudErrorCode::internal,
                      where.isEmpty() ? QStringLiteral("The service answered %1").arg(what)
                                      : QStringLiteral("The service answered %1 for \"%2\"").arg(what, where));
}

bool isReservedName(QStringView name) {
    return name.size() >= 4 && name.startsWith(QLatin1String("__")) && name.endsWith(QLatin1String("__"));
}

bool isTransform(const Json &value) {
    return value.is_object() && value.contains("__transform__");
}

// Seconds since the epoch and nanoseconds of an RFC 3339 text.
struct Instant {
    qint64 seconds = 0;
    int nanos = 0;
};

std::optional<Instant> parseRfc3339(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[Tt ](\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,9}))?(?:([Zz])|([+-])(\\d{2}):(\\d{2}))$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    Instant instant;
    instant.seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    if (m.hasCaptured(9)) {
        const int hours = m.captured(10).toInt();
        const int minutes = m.captured(11).toInt();
        if (hours > 23 || minutes > 59) return std::nullopt;
        const qint64 offset = hours * 3600 + minutes * 60;
        instant.seconds -= m.captured(9) == QLatin1String("+") ? offset : -offset;
    }
    if (m.hasCaptured(7)) instant.nanos = m.captured(7).leftJustified(9, QLatin1Char('0')).toInt();
    return instant;
}

QString formatUtc(const Instant &instant, int digits) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(instant.seconds, Qt::UTC);
    QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (digits > 0) {
        const QString fraction = QStringLiteral("%1").arg(instant.nanos, 9, 10, QLatin1Char('0'));
        text += QLatin1Char('.') + fraction.left(digits);
    }
    return text + QLatin1Char('Z');
}

const char *const kinds[] = {"nullValue",   "booleanValue", "integerValue",   "doubleValue",   "timestampValue",
                             "stringValue", "bytesValue",   "referenceValue", "geoPointValue", "arrayValue",
                             "mapValue"};

std::optional<std::int64_t> decimal(const std::string &text) {
    static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,19}$"));
    const QString q = QString::fromStdString(text);
    if (!pattern.match(q).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong v = q.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return std::int64_t(v);
}

}  // namespace

QString timestampTextFromService(const QString &rfc3339) {
    const std::optional<Instant> instant = parseRfc3339(rfc3339);
    if (!instant) return {};
    Instant kept = *instant;
    kept.nanos -= kept.nanos % 1000;  // the service keeps microseconds
    return formatUtc(kept, kept.nanos % 1000000 == 0 ? 3 : 6);
}

QString timestampTextToService(const QString &text) {
    const std::optional<Instant> instant = parseRfc3339(text);
    if (!instant) return {};
    int digits = 0;
    if (const qsizetype dot = text.indexOf(QLatin1Char('.')); dot >= 0) {
        digits = 0;
        for (qsizetype i = dot + 1; i < text.size() && text[i].isDigit(); ++i) ++digits;
    }
    return formatUtc(*instant, digits);
}

Json encodeValue(const Json &value) {
    switch (value.type()) {
    case Json::value_t::null:
        return Json{{"nullValue", nullptr}};
    case Json::value_t::boolean:
        return Json{{"booleanValue", value.get<bool>()}};
    case Json::value_t::string:
        return Json{{"stringValue", value.get<std::string>()}};
    case Json::value_t::number_integer:
        return Json{{"integerValue", std::to_string(value.get<std::int64_t>())}};
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw invalid(QStringLiteral("The integer %1 is over the 64-bit signed range").arg(u));
        return Json{{"integerValue", std::to_string(u)}};
    }
    case Json::value_t::number_float: {
        const double d = value.get<double>();
        if (std::isnan(d)) return Json{{"doubleValue", "NaN"}};
        if (std::isinf(d)) return Json{{"doubleValue", d > 0 ? "Infinity" : "-Infinity"}};
        return Json{{"doubleValue", d}};
    }
    case Json::value_t::array: {
        Json values = Json::array();
        for (const Json &e : value) values.push_back(encodeValue(e));
        Json array = Json::object();
        if (!values.empty()) array["values"] = std::move(values);
        return Json{{"arrayValue", std::move(array)}};
    }
    case Json::value_t::object: {
        if (const std::optional<QDateTime> time = readTimestamp(value)) {
            const QString text = timestampTextToService(QString::fromStdString(value.at("__timestamp__").get<std::string>()));
            if (text.isEmpty()) throw invalid(QStringLiteral("An unreadable time stamp"));
            return Json{{"timestampValue", text.toStdString()}};
        }
        if (isTransform(value)) throw invalid(QStringLiteral("A field transform inside a list or value"));
        return Json{{"mapValue", encodeFields(value)}};
    }
    default:
        throw invalid(QStringLiteral("A value the service cannot hold"));
    }
}

Json encodeFields(const Json &map) {
    Json result = Json::object();
    if (!map.is_object() || map.empty()) return result;
    Json fields = Json::object();
    for (auto it = map.begin(); it != map.end(); ++it) fields[it.key()] = encodeValue(*it);
    result["fields"] = std::move(fields);
    return result;
}

Json decodeFields(const Json &fields, const QString &where) {
    if (!fields.is_object()) throw unreadable(where, QStringLiteral("a map that is not an object"));
    Json map = Json::object();
    const auto it = fields.find("fields");
    if (it == fields.end()) return map;
    if (!it->is_object()) throw unreadable(where, QStringLiteral("fields that are not an object"));
    for (auto f = it->begin(); f != it->end(); ++f) map[f.key()] = decodeValue(*f, where);
    return map;
}

Json decodeValue(const Json &value, const QString &where) {
    if (!value.is_object()) throw unreadable(where, QStringLiteral("a value that is not an object"));
    const char *kind = nullptr;
    for (const char *k : kinds) {
        if (value.contains(k)) {
            if (kind) throw unreadable(where, QStringLiteral("a value of two kinds"));
            kind = k;
        }
    }
    if (!kind || value.size() != 1) throw unreadable(where, QStringLiteral("a value of no known kind"));
    const Json &v = value.at(kind);
    const std::string_view k(kind);
    if (k == "nullValue") return nullptr;
    if (k == "booleanValue") {
        if (!v.is_boolean()) throw unreadable(where, QStringLiteral("a boolean that is not one"));
        return v.get<bool>();
    }
    if (k == "integerValue") {
        std::optional<std::int64_t> n;
        if (v.is_string()) n = decimal(v.get<std::string>());
        else if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) n = v.get<std::int64_t>();
        } else if (v.is_number_integer()) n = v.get<std::int64_t>();
        if (!n) throw unreadable(where, QStringLiteral("an integer that is not a 64-bit decimal"));
        return *n;
    }
    if (k == "doubleValue") {
        if (v.is_number()) return v.get<double>();
        if (v.is_string()) {
            const std::string &s = v.get_ref<const std::string &>();
            if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
            if (s == "Infinity") return std::numeric_limits<double>::infinity();
            if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        }
        throw unreadable(where, QStringLiteral("a real that is not a number"));
    }
    if (k == "timestampValue") {
        const QString text = v.is_string() ? timestampTextFromService(QString::fromStdString(v.get<std::string>())) : QString();
        if (text.isEmpty()) throw unreadable(where, QStringLiteral("a time stamp that does not parse"));
        return Json{{"__timestamp__", text.toStdString()}};
    }
    if (k == "stringValue" || k == "bytesValue" || k == "referenceValue") {
        if (!v.is_string()) throw unreadable(where, QStringLiteral("a text that is not one"));
        return v.get<std::string>();
    }
    if (k == "geoPointValue") {
        if (!v.is_object()) throw unreadable(where, QStringLiteral("a point that is not a map"));
        Json point = Json::object();
        for (const char *axis : {"latitude", "longitude"}) {
            const auto a = v.find(axis);
            point[axis] = a != v.end() && a->is_number() ? a->get<double>() : 0.0;
        }
        return point;
    }
    if (k == "arrayValue") {
        if (!v.is_object()) throw unreadable(where, QStringLiteral("a list that is not an object"));
        Json list = Json::array();
        const auto values = v.find("values");
        if (values == v.end()) return list;
        if (!values->is_array()) throw unreadable(where, QStringLiteral("list values that are not a list"));
        for (const Json &e : *values) list.push_back(decodeValue(e, where));
        return list;
    }
    return decodeFields(v, where);  // mapValue
}

ServiceDocument decodeDocument(const Json &document, const QString &where) {
    const auto name = document.is_object() ? document.find("name") : document.end();
    if (!document.is_object() || name == document.end() || !name->is_string())
        throw unreadable(where, QStringLiteral("a document without a name"));
    ServiceDocument result;
    result.name = QString::fromStdString(name->get<std::string>());
    result.data = decodeFields(document, where.isEmpty() ? result.name : where);
    const auto updated = document.find("updateTime");
    if (updated != document.end() && updated->is_string()) result.updateTime = QString::fromStdString(updated->get<std::string>());
    return result;
}

std::vector<ServiceDocument> decodeQueryAnswer(const Json &answer, const QString &where) {
    if (!answer.is_array()) throw unreadable(where, QStringLiteral("a query answer that is not a list"));
    std::vector<ServiceDocument> documents;
    for (const Json &element : answer) {
        if (!element.is_object()) throw unreadable(where, QStringLiteral("a query answer element that is not an object"));
        if (const auto error = element.find("error"); error != element.end()) {
            const QString status =
                error->is_object() && error->contains("status") && error->at("status").is_string()
                    ? QString::fromStdString(error->at("status").get<std::string>())
                    : QString();
            throw CloudError(codeOfStatus(status, 0), QStringLiteral("The query of \"%1\" failed (%2)").arg(where, status));
        }
        if (const auto document = element.find("document"); document != element.end())
            documents.push_back(decodeDocument(*document, where));
    }
    return documents;
}

QString quotedFieldSegment(const QString &segment) {
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (simple.match(segment).hasMatch()) return segment;
    QString quoted = segment;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('`'), QLatin1String("\\`"));
    return QLatin1Char('`') + quoted + QLatin1Char('`');
}

QString fieldPath(const QStringList &segments) {
    QStringList quoted;
    quoted.reserve(segments.size());
    for (const QString &s : segments) quoted.append(quotedFieldSegment(s));
    return quoted.join(QLatin1Char('.'));
}

QStringList checkedSegments(const QString &path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (path.isEmpty()) throw invalid(QStringLiteral("An empty path"));
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || isReservedName(p))
            throw invalid(QStringLiteral("Invalid path \"%1\"").arg(path));
    }
    return parts;
}

QString encodedPath(const QString &path) {
    QStringList encoded;
    for (const QString &p : checkedSegments(path)) encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(p)));
    return encoded.join(QLatin1Char('/'));
}

CloudErrorCode codeOfStatus(const QString &status, int httpStatus) {
    static const std::pair<const char *, CloudErrorCode> codes[] = {
        {"NOT_FOUND", CloudErrorCode::notFound},
        {"PERMISSION_DENIED", CloudErrorCode::permissionDenied},
        {"UNAUTHENTICATED", CloudErrorCode::unauthenticated},
        {"INVALID_ARGUMENT", CloudErrorCode::invalidArgument},
        {"FAILED_PRECONDITION", CloudErrorCode::failedPrecondition},
        {"ALREADY_EXISTS", CloudErrorCode::alreadyExists},
        {"ABORTED", CloudErrorCode::aborted},
        {"RESOURCE_EXHAUSTED", CloudErrorCode::resourceExhausted},
        {"UNAVAILABLE", CloudErrorCode::unavailable},
        {"DEADLINE_EXCEEDED", CloudErrorCode::deadlineExceeded},
        {"INTERNAL", CloudErrorCode::internal},
        {"UNKNOWN", CloudErrorCode::unknown},
    };
    if (!status.isEmpty()) {
        for (const auto &[name, code] : codes)
            if (status == QLatin1String(name)) return code;
        return CloudErrorCode::unknown;
    }
    switch (httpStatus) {
    case 400: return CloudErrorCode::invalidArgument;
    case 401: return CloudErrorCode::unauthenticated;
    case 403: return CloudErrorCode::permissionDenied;
    case 404: return CloudErrorCode::notFound;
    case 409: return CloudErrorCode::aborted;
    case 412: return CloudErrorCode::failedPrecondition;
    case 429: return CloudErrorCode::resourceExhausted;
    case 499: return CloudErrorCode::aborted;
    case 500: return CloudErrorCode::internal;
    case 503: return CloudErrorCode::unavailable;
    case 504: return CloudErrorCode::deadlineExceeded;
    default: return httpStatus >= 500 ? CloudErrorCode::unavailable : CloudErrorCode::unknown;
    }
}

}  // namespace korvella::firestore
