#pragma once

// What the weight page's section models share: the colours that carry a
// meaning on the page, the unit label and the one-decimal number.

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

}  // namespace korvella::weight_style
