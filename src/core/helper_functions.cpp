#include "core/helper_functions.h"

namespace korvella {

const Json &jsonAt(const Json &map, std::string_view key) {
    static const Json null;
    if (!map.is_object()) return null;
    // Looked up by the view itself: no key text is made per lookup.
    const auto &members = map.get_ref<const Json::object_t &>();
    const auto it = members.find(key);
    return it == members.end() ? null : it->second;
}

bool jsonHas(const Json &map, std::string_view key) {
    if (!map.is_object()) return false;
    const auto &members = map.get_ref<const Json::object_t &>();
    return members.find(key) != members.end();
}

const Json &mapAt(const Json &map, std::string_view key) {
    static const Json empty = Json::object();
    const Json &v = jsonAt(map, key);
    return v.is_object() ? v : empty;
}

QStringList textsAt(const Json &map, std::string_view key) {
    QStringList texts;
    const Json &v = jsonAt(map, key);
    if (!v.is_array()) return texts;
    for (const Json &e : v) {
        if (e.is_string()) texts << QString::fromStdString(e.get_ref<const std::string &>());
    }
    return texts;
}

std::optional<double> numberAt(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
}

std::optional<Json> castMap(const Json &value) {
    if (!value.is_object()) return std::nullopt;
    return Json(value);
}

std::vector<Json> castMapArray(const Json &value) {
    std::vector<Json> out;
    if (!value.is_array()) return out;
    for (const auto &element : value) {
        if (element.is_object()) out.push_back(element);
    }
    return out;
}

Json removeNull(const Json &map) {
    Json out = Json::object();
    if (!map.is_object()) return out;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().is_null()) out[it.key()] = it.value();
    }
    return out;
}

Json removeNull(Json &&map) {
    if (!map.is_object()) return Json::object();
    map.get_ref<Json::object_t &>().eraseIf([](const Json::object_t::value_type &member) { return member.second.is_null(); });
    return std::move(map);
}

}  // namespace korvella
