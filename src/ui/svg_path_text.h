#pragma once

#include <QString>

namespace korvella {

// A coordinate of an SVG path as the painters write it: fixed, 3 decimals.
inline QString svgNumber(double v) { return QString::number(v, 'f', 3); }

}  // namespace korvella
