#pragma once

// The questionnaire's own colours: its dark gradient, the accent that marks
// a selection or an enabled action, and the white veils of its cards. The
// step models hand them to their views, so no view holds a colour of its own.

#include <QColor>

namespace korvella::setup_palette {

inline QColor backgroundTop() { return QColor(0x0A, 0x0B, 0x1E); }
inline QColor backgroundBottom() { return QColor(0x12, 0x14, 0x3A); }
inline QColor sheet() { return QColor(0x12, 0x14, 0x3A); }
inline QColor accent() { return QColor(0x2D, 0x7D, 0xFF); }
inline QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}
inline QColor white(double alpha = 1.0) { return withAlpha(QColor(Qt::white), alpha); }
inline QColor accent(double alpha) { return withAlpha(accent(), alpha); }
inline QColor red(double alpha) { return withAlpha(QColor(Qt::red), alpha); }
inline QColor green(double alpha) { return withAlpha(QColor(Qt::green), alpha); }
inline QColor black(double alpha) { return withAlpha(QColor(Qt::black), alpha); }

}  // namespace korvella::setup_palette
