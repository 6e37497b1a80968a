#include "ui/keyboard_avoidance.h"

#include "ui/keyboard_inset.h"

#include <algorithm>
#include <cmath>

namespace korvella {

KeyboardAvoidance::KeyboardAvoidance(QObject *parent) : QObject(parent) {
    KeyboardInset &source = KeyboardInset::instance();
    keyboardInset_ = source.inset();
    connect(&source, &KeyboardInset::insetChanged, this, [this, &source] { update(keyboardInset_, source.inset()); });
}

double KeyboardAvoidance::liftFor(std::optional<double> naturalBottom, bool enabled, double screenHeight,
                                  double keyboardInset, double extraOffset) {
    if (!naturalBottom || !enabled || keyboardInset <= 0) return 0;
    const double overlap = *naturalBottom - (screenHeight - keyboardInset);
    if (overlap <= 0) return 0;
    return std::max(0.0, overlap + extraOffset);
}

void KeyboardAvoidance::measure(double bottom, double shownPadding) {
    if (keyboardShown() || lifted() || shownPadding > 0 || !std::isfinite(bottom)) return;
    if (naturalBottom_ && std::abs(*naturalBottom_ - bottom) <= 1) return;
    naturalBottom_ = bottom;
    Q_EMIT liftChanged();
}

}  // namespace korvella
