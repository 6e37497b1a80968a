#pragma once

#include "core/json.h"

#include <string>

namespace korvella {

// Appends a member to a map whose keys the caller knows to be new (rows read
// by primary key, in key order), without the lookup of the key that Json's
// own insertion makes first.
inline void appendNewMember(Json &map, std::string key, Json value) {
    if (!map.is_object()) map = Json::object();
    map.get_ref<Json::object_t &>().appendNew(std::move(key), std::move(value));
}

}  // namespace korvella
