#include "platform/cloud/rest/firestore_value.h"

#include "platform/cloud/document_database.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

namespace korvella::firestore {

namespace {

// {key: value}, built without an initializer list (which copies its items).
Json single(const char *key, Json value) {
    Json object(Json::value_t::object);
    object[key] = std::move(value);
    return object;
}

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

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
qint64 daysFromCivil(qint64 y, int m, int d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, qint64 &y, int &m, int &d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1 to 9 digits and "Z"
// or an offset; an instant in the years 1 to 9999 (UTC).
// `at(i)` gives the i-th of the `n` characters as a code.
template <typename At>
std::optional<Instant> parseRfc3339(qsizetype n, At at) {
    const auto digit = [&](qsizetype i) -> int {
        if (i >= n) return -1;
        const char16_t c = at(i);
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    const auto number = [&](qsizetype at, int count, int &out) {
        out = 0;
        for (int k = 0; k < count; ++k) {
            const int d = digit(at + k);
            if (d < 0) return false;
            out = out * 10 + d;
        }
        return true;
    };
    const auto is = [&](qsizetype i, char16_t c) { return i < n && at(i) == c; };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!number(0, 4, y) || !is(4, u'-') || !number(5, 2, mo) || !is(7, u'-') || !number(8, 2, d)) return std::nullopt;
    if (!is(10, u'T') && !is(10, u't') && !is(10, u' ')) return std::nullopt;
    if (!number(11, 2, h) || !is(13, u':') || !number(14, 2, mi) || !is(16, u':') || !number(17, 2, sec))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    qsizetype i = 19;
    Instant instant;
    if (is(i, u'.')) {
        ++i;
        int digits = 0;
        while (digit(i) >= 0) {
            if (++digits > 9) return std::nullopt;
            instant.nanos = instant.nanos * 10 + digit(i);
            ++i;
        }
        if (digits == 0) return std::nullopt;
        for (int k = digits; k < 9; ++k) instant.nanos *= 10;
    }
    qint64 offset = 0;
    if (is(i, u'Z') || is(i, u'z')) {
        ++i;
    } else if (is(i, u'+') || is(i, u'-')) {
        const bool ahead = is(i, u'+');
        int oh = 0, om = 0;
        if (!number(i + 1, 2, oh) || !is(i + 3, u':') || !number(i + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
        offset = (qint64(oh) * 3600 + om * 60) * (ahead ? 1 : -1);
        i += 6;
    } else {
        return std::nullopt;
    }
    if (i != n) return std::nullopt;
    instant.seconds = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec - offset;
    qint64 year = 0;
    int month = 0, day = 0;
    civilFromDays(floorDiv(instant.seconds, 86400), year, month, day);
    if (year < 1 || year > 9999) return std::nullopt;
    return instant;
}

std::optional<Instant> parseRfc3339(std::string_view text) {
    return parseRfc3339(qsizetype(text.size()), [&](qsizetype i) { return char16_t(static_cast<unsigned char>(text[std::size_t(i)])); });
}

std::string formatUtc(const Instant &instant, int digits) {
    const qint64 days = floorDiv(instant.seconds, 86400);
    const qint64 rest = instant.seconds - days * 86400;
    qint64 y = 0;
    int m = 0, d = 0;
    civilFromDays(days, y, m, d);
    // The years are 1 to 9999: four digits.
    char text[32];
    const auto put = [&](int at, qint64 value, int width) {
        for (int k = width - 1; k >= 0; --k) {
            text[at + k] = char('0' + value % 10);
            value /= 10;
        }
    };
    put(0, y, 4);
    text[4] = '-';
    put(5, m, 2);
    text[7] = '-';
    put(8, d, 2);
    text[10] = 'T';
    put(11, rest / 3600, 2);
    text[13] = ':';
    put(14, rest / 60 % 60, 2);
    text[16] = ':';
    put(17, rest % 60, 2);
    int length = 19;
    if (digits > 0) {
        const int kept = std::min(digits, 9);
        text[length++] = '.';
        qint64 fraction = instant.nanos;
        for (int k = kept; k < 9; ++k) fraction /= 10;
        put(length, fraction, kept);
        length += kept;
    }
    text[length++] = 'Z';
    return std::string(text, std::size_t(length));
}

// The text forms of a time stamp: the service's RFC 3339 to the interface's
// UTC text with microseconds at most, and back with the interface's digits.
std::string textFromService(std::string_view rfc3339) {
    const std::optional<Instant> instant = parseRfc3339(rfc3339);
    if (!instant) return {};
    Instant kept = *instant;
    kept.nanos -= kept.nanos % 1000;  // the service keeps microseconds
    return formatUtc(kept, kept.nanos % 1000000 == 0 ? 3 : 6);
}

std::string textToService(std::string_view text) {
    const std::optional<Instant> instant = parseRfc3339(text);
    if (!instant) return {};
    int digits = 0;
    if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        for (std::size_t i = dot + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    }
    return formatUtc(*instant, digits);
}

const char *const kinds[] = {"nullValue",   "booleanValue", "integerValue",   "doubleValue",   "timestampValue",
                             "stringValue", "bytesValue",   "referenceValue", "geoPointValue", "arrayValue",
                             "mapValue"};

// "-?" and 1 to 19 decimal digits, within 64 bits.
std::optional<std::int64_t> decimal(const std::string &text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits < 1 || digits > 19) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

QString timestampTextFromService(const QString &rfc3339) {
    return QString::fromStdString(textFromService(rfc3339.toStdString()));
}

QString timestampTextToService(const QString &text) { return QString::fromStdString(textToService(text.toStdString())); }

Json encodeValue(const Json &value) {
    switch (value.type()) {
    case Json::value_t::null:
        return single("nullValue", nullptr);
    case Json::value_t::boolean:
        return single("booleanValue", value.get<bool>());
    case Json::value_t::string:
        return single("stringValue", value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return single("integerValue", std::to_string(value.get<std::int64_t>()));
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw invalid(QStringLiteral("The integer %1 is over the 64-bit signed range").arg(u));
        return single("integerValue", std::to_string(u));
    }
    case Json::value_t::number_float: {
        const double d = value.get<double>();
        if (std::isnan(d)) return Json{{"doubleValue", "NaN"}};
        if (std::isinf(d)) return Json{{"doubleValue", d > 0 ? "Infinity" : "-Infinity"}};
        return single("doubleValue", d);
    }
    case Json::value_t::array: {
        Json values = Json::array();
        for (const Json &e : value) values.push_back(encodeValue(e));
        Json array = Json::object();
        if (!values.empty()) array["values"] = std::move(values);
        return single("arrayValue", std::move(array));
    }
    case Json::value_t::object: {
        if (value.size() == 1) {
            const auto stamp = value.find("__timestamp__");
            if (stamp != value.end() && stamp->is_string()) {
                std::string text = textToService(stamp->get_ref<const std::string &>());
                if (!text.empty()) return single("timestampValue", std::move(text));
                if (readTimestamp(value)) throw invalid(QStringLiteral("An unreadable time stamp"));
            }
        }
        if (isTransform(value)) throw invalid(QStringLiteral("A field transform inside a list or value"));
        return single("mapValue", encodeFields(value));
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
    if (value.size() == 1) {
        // The one key is the kind.
        const std::string_view only = value.begin().key();
        for (const char *k : kinds) {
            if (only == k) {
                kind = k;
                break;
            }
        }
    } else {
        int known = 0;
        for (const char *k : kinds) known += value.contains(k) ? 1 : 0;
        if (known > 1) throw unreadable(where, QStringLiteral("a value of two kinds"));
    }
    if (!kind) throw unreadable(where, QStringLiteral("a value of no known kind"));
    const Json &v = value.begin().value();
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
        std::string text = v.is_string() ? textFromService(v.get_ref<const std::string &>()) : std::string();
        if (text.empty()) throw unreadable(where, QStringLiteral("a time stamp that does not parse"));
        return single("__timestamp__", std::move(text));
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

std::vector<Json> decodeTransformResults(const Json &commitBody, const Json &answer) {
    std::vector<Json> results;
    const auto list = [](const Json &object, const char *key) -> const Json * {
        if (!object.is_object()) return nullptr;
        const auto it = object.find(key);
        return it != object.end() && it->is_array() ? &*it : nullptr;
    };
    const Json *writes = list(commitBody, "writes");
    const Json *written = list(answer, "writeResults");
    if (!writes) return results;
    for (std::size_t i = 0; i < writes->size(); ++i) {
        Json byPath = Json::object();
        const Json *transforms = list((*writes)[i], "updateTransforms");
        const Json *values = written && i < written->size() ? list((*written)[i], "transformResults") : nullptr;
        for (std::size_t j = 0; transforms && values && j < transforms->size() && j < values->size(); ++j) {
            const Json &transform = (*transforms)[j];
            const auto path = transform.is_object() ? transform.find("fieldPath") : transform.end();
            if (!transform.is_object() || path == transform.end() || !path->is_string()) continue;
            try {
                byPath[path->get<std::string>()] = decodeValue((*values)[j]);
            } catch (const CloudError &) {
                // An unreadable result: the local value stands in for it.
            }
        }
        results.push_back(std::move(byPath));
    }
    return results;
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
