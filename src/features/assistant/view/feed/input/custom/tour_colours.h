#pragma once

// Colour arithmetic of the tour's screens: a straight mix of two colours and
// a colour at another opacity.

#include <QColor>

namespace korvella::tour_colours {

// a at t = 0, b at t = 1, each channel (alpha too) in a straight line.
inline QColor mix(const QColor &a, const QColor &b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

inline QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace korvella::tour_colours
