#include "ui/color_shades.h"

#include "core/extensions.h"

namespace korvella {

QColor ColorShades::lighten(const QColor &color, double amount) const { return ColorBrightness::lighten(color, amount); }
QColor ColorShades::darken(const QColor &color, double amount) const { return ColorBrightness::darken(color, amount); }

}  // namespace korvella
