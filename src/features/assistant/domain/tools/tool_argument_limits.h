#pragma once

// Every bound on a coach tool's arguments, in one table: the kind each
// argument must have, the range of each number, the length of each text and
// the size of each list. Each tool adds its rows.

#include <span>
#include <string_view>

namespace korvella {

enum class ToolArgumentKind { text, number, wholeNumber, flag, list, map, oneOf };

// What happens to a value outside its row's range.
enum class ToolArgumentRule {
    none,    // no range (flags, maps, texts without a bound of their own)
    clamp,   // the value only shapes a window, a count or a template: brought into the range
    refuse,  // the value is a fact about the user: refused, nothing is written
    cut,     // a text kept to its first units (never splitting a surrogate pair)
};

inline constexpr int kMaxNameUnits = 200;        // UTF-16 units of a name
inline constexpr int kMaxFreeTextUnits = 1000;   // UTF-16 units of a free text
inline constexpr double kMaxWindowDays = 36500;  // windows of days, either way
inline constexpr int kMaxArgumentDepth = 8;      // nesting of a whole argument map
inline constexpr int kMaxArgumentValues = 5000;  // values in a whole argument map

struct ToolArgumentLimit {
    std::string_view tool;
    std::string_view argument;
    ToolArgumentKind kind;
    ToolArgumentRule rule = ToolArgumentRule::none;
    // Numbers: the range, both ends included, and its unit as the refusal
    // names it ("kg"; empty for none).
    double low = 0;
    double high = 0;
    std::string_view unit = {};
    // Texts: the most UTF-16 units; lists: the most items; a map that may
    // also come as JSON text: the most units of that text. 0: no bound.
    int maxLength = 0;
    // Maps and lists: how deep the value may nest (1: no map or list inside),
    // how many keys or items each level may hold, and how many units each
    // text inside may have (keys included). 0: no bound.
    int maxDepth = 0;
    int maxItems = 0;
    int maxTextUnits = 0;
    // One-of: the allowed texts.
    std::span<const std::string_view> choices = {};
};

// The table, in tool order.
std::span<const ToolArgumentLimit> toolArgumentLimits();
// The row of a tool's argument, or null.
const ToolArgumentLimit *toolArgumentLimit(std::string_view tool, std::string_view argument);

}  // namespace korvella
