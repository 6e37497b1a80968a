#include "ui_scale.h"

#include "core/extensions.h"

namespace korvella {

void UiScale::setScreenWidth(double width) {
    if (qFuzzyCompare(width, screenWidth_)) return;
    screenWidth_ = width;
    Q_EMIT factorChanged();
}

QColor UiScale::lighten(const QColor &color, double amount) const { return ColorBrightness::lighten(color, amount); }
QColor UiScale::darken(const QColor &color, double amount) const { return ColorBrightness::darken(color, amount); }

}  // namespace korvella
