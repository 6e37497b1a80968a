#include "utilities/components/keyboard_avoidance.h"

#include <cmath>

namespace korvella {

double KeyboardAvoidance::liftFor(std::optional<double> naturalBottom, bool enabled, double screenHeight,
                                  double keyboardInset, double extraOffset) {
    if (!naturalBottom || !enabled || keyboardInset <= 0) return 0;
    const double overlap = *naturalBottom - (screenHeight - keyboardInset);
    if (overlap <= 0) return 0;
    return std::max(0.0, overlap + extraOffset);
}

void KeyboardAvoidance::measure(double bottom) {
    if (keyboardInset_ > 0 || lift() > 0) return;
    if (naturalBottom_ && std::abs(*naturalBottom_ - bottom) <= 1) return;
    naturalBottom_ = bottom;
    Q_EMIT liftChanged();
}

}  // namespace korvella
