#include "features/achievements/view/achievements_tokens.h"

#include <algorithm>

namespace korvella {

QColor withOpacity(QColor c, double opacity) {
    c.setAlphaF(float(std::clamp(c.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

QVariantList AchievementsTokens::cardGlass(const QColor &tint) {
    return {withOpacity(tint, 0.12), withOpacity(tint, 0.06)};
}

}  // namespace korvella
