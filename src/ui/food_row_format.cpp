#include "ui/food_row_format.h"

#include "core/number_formatters.h"

#include <cmath>

namespace korvella {

QString FoodRowFormat::wholeNumber(double value) {
    const double rounded = std::isfinite(value) ? std::round(value) : 0;
    return integerNumberFormatter().format(static_cast<long long>(rounded == 0 ? 0 : rounded));
}

IconGlyph FoodRowFormat::checkIcon() const {
    constexpr char32_t check = 0xE5CA;  // Material
    return IconFonts::icon(IconStyle::material, check, 18);
}

IconGlyph FoodRowFormat::moreIcon() const {
    constexpr char32_t moreVert = 0xE5D4;  // Material
    return IconFonts::icon(IconStyle::material, moreVert, 20);
}

}  // namespace korvella
