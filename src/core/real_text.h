#pragma once

#include "core/json.h"

#include <QString>

namespace korvella {

// The text form of a real number as stored keys and canonical JSON write it:
// the shortest decimal that reads back to the same value, always with a
// fraction or an exponent ("5.0", "2.5", "0.001", "1e-7", "1e+21").
// Non-finite values give "NaN", "Infinity" and "-Infinity".
QString realText(double value);

// The text form of any stored value: texts as they are, numbers as above
// (integers without a fraction), "true", "false", "null"; maps and lists as
// compact JSON.
QString valueText(const Json &value);

}  // namespace korvella
