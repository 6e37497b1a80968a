#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

#include "core/real_text.h"

#include <cmath>

namespace korvella {

namespace {
const Json &nullJson() {
    static const Json null;
    return null;
}
}  // namespace

CardTypeError::CardTypeError(std::string record, std::string key, const char *expected)
    : RichCardBuildError(record + ": \"" + key + "\" is not " + expected),
      record_(std::move(record)),
      key_(std::move(key)) {}

FailedToolResultError::FailedToolResultError(const std::string &record)
    : RichCardBuildError(record + ": the tool reported a failure") {}

bool isFailedToolResult(const Json &result) {
    if (!result.is_object()) return false;
    if (result.contains("status") && result["status"].is_string() && result["status"].get<std::string>() == "error")
        return true;
    return result.contains("error") && result["error"].is_boolean() && result["error"].get<bool>();
}

CardReader::CardReader(const char *record, const Json &map) : record_(record), map_(map) {}

bool CardReader::present(const char *key) const {
    return map_.is_object() && map_.contains(key) && !map_[key].is_null();
}

const Json &CardReader::at(const char *key) const { return present(key) ? map_[key] : nullJson(); }

const char *CardReader::either(const char *first, const char *second) const {
    return present(first) ? first : second;
}

void CardReader::fail(const char *key, const char *expected) const { throw CardTypeError(record_, key, expected); }

std::optional<double> CardReader::decimal(const char *key) const {
    const Json &v = at(key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_number()) fail(key, "a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<qint64> CardReader::whole(const char *key) const {
    const Json &v = at(key);
    if (v.is_null()) return std::nullopt;
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) fail(key, "a whole number in range");
        return qint64(v.get<std::uint64_t>());
    }
    if (v.is_number_integer()) return qint64(v.get<std::int64_t>());
    if (!v.is_number()) fail(key, "a number");
    const double d = std::trunc(v.get<double>());
    // 2^63 is the first double past the range; -2^63 is inside it.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        fail(key, "a whole number in range");
    return qint64(d);
}

bool CardReader::flag(const char *key, bool fallback) const {
    const Json &v = at(key);
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) fail(key, "a flag");
    return v.get<bool>();
}

std::optional<QString> CardReader::text(const char *key) const {
    const Json &v = at(key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) fail(key, "a text");
    return QString::fromStdString(v.get_ref<const std::string &>());
}

std::optional<QStringList> CardReader::textList(const char *key) const {
    const Json &v = at(key);
    if (v.is_null()) return std::nullopt;
    if (!v.is_array()) fail(key, "a list");
    QStringList out;
    out.reserve(qsizetype(v.size()));
    for (const Json &element : v) out << valueText(element);
    return out;
}

Json CardReader::map(const char *key) const {
    const Json &v = at(key);
    if (v.is_null()) return Json::object();
    if (!v.is_object()) fail(key, "a map");
    return v;
}

std::vector<Json> CardReader::mapList(const char *key) const {
    const Json &v = at(key);
    std::vector<Json> out;
    if (v.is_null()) return out;
    if (!v.is_array()) fail(key, "a list of maps");
    out.reserve(v.size());
    for (const Json &element : v) {
        if (!element.is_object()) fail(key, "a list of maps");
        out.push_back(element);
    }
    return out;
}

}  // namespace korvella
