#pragma once

// The compact text of a Json value, written straight into a string: the very
// bytes of value.dump() (key order, 5 vs 5.0, the shortest real that reads
// back, the same escapes; text that is not UTF-8 throws the same
// Json::type_error), without the library serializer's per-byte decoding and
// per-call set-up.

#include "core/json.h"

#include <string>

namespace korvella {

// value.dump(), byte for byte.
std::string jsonText(const Json &value);

// Appends jsonText(value) to `out`.
void appendJsonText(std::string &out, const Json &value);

}  // namespace korvella
