#pragma once

// The lenient number reads of the coach cards: keys that the tools write as a
// number or as its text ("62.5"). Texts are read in the C locale with the
// surrounding blanks ignored; a text that is no finite number ("abc",
// "1e400", "nan") and any other kind give none.

#include "core/json.h"

#include <QtGlobal>

#include <optional>

namespace korvella {

// A finite number, or a text holding a decimal number.
std::optional<double> numberOrNumericText(const Json &value);
// A number with its fraction dropped (none outside the 64-bit range), or a
// text holding a whole number.
std::optional<qint64> wholeOrWholeText(const Json &value);
// A finite number with its fraction dropped, clamped to the 64-bit range;
// any other kind gives none. For the nested maps that cards read with the
// view's defaults.
std::optional<qint64> truncatedNumber(const Json &value);

}  // namespace korvella
