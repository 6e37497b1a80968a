#pragma once

// The one parser of stored and received JSON text. It refuses values nested
// deeper than any record can be, so that nothing built from stored data can
// exhaust the stack when it is copied, compared or written back, and it fills
// maps by appending, so that a very wide map costs time in proportion to its
// size.
//
// Texts are read by a fast validating reader (simdjson); a text it refuses,
// or one whose value it could give differently, is read again by the
// reference parser (nlohmann's, through a depth-limited builder), whose value
// and errors are the answer. Both give the same value for every text the fast
// reader accepts: key order, integer vs real, unsigned vs signed.

#include "core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvella {

// The deepest nesting of maps and lists a stored or received value may have.
inline constexpr int maxJsonDepth = 512;

// The value of `text`, or none when it is not JSON or nests deeper than
// maxJsonDepth. `error`, when given, then receives why, in one line.
// Repeated keys keep their first place and their last value.
std::optional<Json> parseJson(std::string_view text, std::string *error = nullptr);

// The same, for a text that must hold a map: none when it holds anything else.
std::optional<Json> parseJsonObject(std::string_view text, std::string *error = nullptr);

namespace detail {
// The reference parser alone, as parseJson answers without its fast reader;
// tests and the fuzz driver compare the two.
std::optional<Json> parseJsonReference(std::string_view text, std::string *error = nullptr);
}  // namespace detail

}  // namespace korvella
