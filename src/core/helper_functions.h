#pragma once

// Tolerant readers of loosely typed maps: a value of the wrong kind reads as
// none, an empty list or a default. The one error: a map read as a scalar
// (see tryCast).

#include "core/constants.h"
#include "core/json.h"

#include <QString>
#include <QStringList>

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvella {

// A map asked for as a value of another kind. Stored data of the wrong form
// is a format error, so whoever reads records handles both alike.
class TypeError : public FormatError {
public:
    using FormatError::FormatError;
};

// A real or an integer, read as a real.
struct Number {
    double value = 0;
    bool operator==(const Number &) const = default;
};

// A map with text keys (a JSON object).
struct JsonMap {
    Json value = Json::object();
    bool operator==(const JsonMap &) const = default;
};

// The entry under `key`, or a null when `map` is not an object or lacks it.
const Json &jsonAt(const Json &map, std::string_view key);
// True when `map` is an object holding `key` (null values count as present).
bool jsonHas(const Json &map, std::string_view key);
// The nested map under `key`, or an empty map when it is missing or not a map.
const Json &mapAt(const Json &map, std::string_view key);
// The number under `key` (an integer or a real) as a real, or none.
std::optional<double> numberAt(const Json &map, std::string_view key);
// The text elements of the list under `key`, in order (other elements are
// skipped); empty when it is missing or not a list.
QStringList textsAt(const Json &map, std::string_view key);

namespace detail {
template <typename T> struct Caster;

// A stored integer that the type cannot hold is not read as a wrapped value:
// it is of another kind, as a text would be.
template <> struct Caster<std::int64_t> {
    static std::optional<std::int64_t> cast(const Json &v) {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) return std::nullopt;
        if (v.is_number_integer()) return v.get<std::int64_t>();
        return std::nullopt;
    }
};
template <> struct Caster<int> {
    static std::optional<int> cast(const Json &v) {
        const auto wide = Caster<std::int64_t>::cast(v);
        if (!wide || *wide < INT_MIN || *wide > INT_MAX) return std::nullopt;
        return static_cast<int>(*wide);
    }
};
template <> struct Caster<double> {
    static std::optional<double> cast(const Json &v) {
        if (v.is_number_float()) return v.get<double>();
        return std::nullopt;
    }
};
template <> struct Caster<Number> {
    static std::optional<Number> cast(const Json &v) {
        if (v.is_number()) return Number{v.get<double>()};
        return std::nullopt;
    }
};
template <> struct Caster<bool> {
    static std::optional<bool> cast(const Json &v) {
        if (v.is_boolean()) return v.get<bool>();
        return std::nullopt;
    }
};
template <> struct Caster<std::string> {
    static std::optional<std::string> cast(const Json &v) {
        if (v.is_string()) return v.get<std::string>();
        return std::nullopt;
    }
};
template <> struct Caster<QString> {
    static std::optional<QString> cast(const Json &v) {
        if (v.is_string()) return QString::fromStdString(v.get_ref<const std::string &>());
        return std::nullopt;
    }
};
template <> struct Caster<JsonMap> {
    static std::optional<JsonMap> cast(const Json &v) {
        if (v.is_object()) return JsonMap{v};  // a new map, never the same object
        return std::nullopt;
    }
};
template <> struct Caster<Json> {  // any value, as is
    static std::optional<Json> cast(const Json &v) {
        if (v.is_null()) return std::nullopt;
        return v;
    }
};
}  // namespace detail

// The value as T, or none when it is null or of another kind. An integer is
// not a real (use Number to accept both) and a real is not an integer. A map
// is read only as a map (JsonMap, or Json for any value): asked for as
// anything else it throws TypeError, which callers handle at their boundary.
template <typename T>
std::optional<T> tryCast(const Json &value) {
    if (value.is_null()) return std::nullopt;
    if constexpr (!std::is_same_v<T, JsonMap> && !std::is_same_v<T, Json>) {
        if (value.is_object()) throw TypeError("a map cannot be read as a single value");
    }
    return detail::Caster<T>::cast(value);
}

// Shorthand for tryCast of the entry under `key`.
template <typename T>
std::optional<T> tryCastAt(const Json &map, std::string_view key) {
    return tryCast<T>(jsonAt(map, key));
}

// Every element that casts to T, in order; empty when `value` is not a list.
template <typename T>
std::vector<T> tryCastList(const Json &value) {
    std::vector<T> out;
    if (!value.is_array()) return out;
    out.reserve(value.size());
    for (const auto &element : value) {
        if (auto v = tryCast<T>(element)) out.push_back(std::move(*v));
    }
    return out;
}

// A copy of the map, or none when it is not a map.
std::optional<Json> castMap(const Json &value);
// The map elements of a list, copied in order; other elements are skipped.
std::vector<Json> castMapArray(const Json &value);
// A new map without the top-level entries whose value is null.
Json removeNull(const Json &map);
// The same, dropping the null entries of `map` in place instead of copying it.
Json removeNull(Json &&map);

// The first value whose stored name (toString) equals `name` exactly, else `fallback`.
template <typename E, typename Values>
E enumFromString(const Values &values, std::optional<std::string_view> name, E fallback) {
    if (!name) return fallback;
    for (E v : values) {
        if (toString(v) == *name) return v;
    }
    return fallback;
}

}  // namespace korvella
