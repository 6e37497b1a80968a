#include "features/achievements/view/achievements_tokens.h"

namespace korvella {

QVariantList AchievementsTokens::cardGlass(const QColor &tint) {
    return {withOpacity(tint, 0.12), withOpacity(tint, 0.06)};
}

}  // namespace korvella
