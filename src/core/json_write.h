#pragma once

// The compact text of a Json value, written straight into a string: the very
// bytes of value.dump() (key order, 5 vs 5.0, the shortest real that reads
// back, the same escapes; text that is not UTF-8 throws the same
// Json::type_error), without the library serializer's per-byte decoding and
// per-call set-up.

#include "core/json.h"

#include <QStringView>

#include <cstdint>
#include <string>
#include <string_view>

namespace korvella {

// value.dump(), byte for byte.
std::string jsonText(const Json &value);

// Appends jsonText(value) to `out`.
void appendJsonText(std::string &out, const Json &value);

// The pieces of jsonText, for writers that make a document's text themselves:
// each appends exactly what jsonText gives for the Json of the same value.
// Json(text): quoted and escaped; text that is not UTF-8 throws.
void appendJsonString(std::string &out, std::string_view text);
// Json(text.toString().toStdString()), without the copies.
void appendJsonString(std::string &out, QStringView text);
// Json(integer).
void appendJsonInteger(std::string &out, std::int64_t value);
// Json(real): 5.0, 1e+20, 1.5e-07; null when not finite.
void appendJsonReal(std::string &out, double value);

}  // namespace korvella
