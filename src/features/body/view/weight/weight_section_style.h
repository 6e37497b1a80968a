#pragma once

// What the weight page's section models share: the colours that carry a
// meaning on the page, the unit label and the one-decimal numbers.

#include "domain/domain_enums.h"

#include <QColor>
#include <QString>

namespace korvella::weight_style {

inline const QColor blue{0x00, 0x7A, 0xFF};
inline const QColor green{0x4A, 0xD9, 0xA0};
inline const QColor red{0xE7, 0x4C, 0x3C};
// The weight sheets' background and the page's bottom shade.
inline const QColor sheet{0x2D, 0x2D, 0x68};

inline QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// "kg" for the metric system, "lb" otherwise.
inline QString unitLabel(UnitSystem unit) {
    return unit == UnitSystem::metric ? QStringLiteral("kg") : QStringLiteral("lb");
}

// One decimal, a negative zero written as 0.0.
inline QString oneDecimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
    return text;
}

// A change with one decimal and its sign: "+" before a positive one (and
// before an exact zero when `plusAtZero`), a negative one keeps its minus
// even where it rounds to 0.0, so a small fall never reads as no change or
// as a rise.
inline QString signedOneDecimal(double value, bool plusAtZero = false) {
    if (value == 0) return plusAtZero ? QStringLiteral("+0.0") : QStringLiteral("0.0");
    const QString text = QString::number(value, 'f', 1);
    if (value > 0) return QLatin1Char('+') + text;
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('-') + text;
}

}  // namespace korvella::weight_style
