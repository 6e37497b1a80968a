#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

#include "platform/apple/haptics.h"
#include "features/assistant/model/onboarding_information.h"
#include "ui/icons/icon_fonts.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

OnboardingLoadingModel::OnboardingLoadingModel(std::shared_ptr<const OnboardingInformation> info,
                                               std::function<void()> triggerBounce, Haptics *haptics, QObject *parent)
    : Cubit(OnboardingLoadingState{}, parent),
      info_(std::move(info)),
      triggerBounce_(std::move(triggerBounce)),
      haptics_(requiredHaptics(haptics, "OnboardingLoadingModel")) {
    rebuildItems();
    onLanguageChange([this] { rebuildItems(); });
}

void OnboardingLoadingModel::rebuildItems() {
    if (isClosed()) return;
    OnboardingLoadingState next = state();
    next.items = info_ ? onboardingDataItems(*info_) : std::vector<OnboardingDataItem>{};
    next.dropped.assign(next.items.size(), false);
    safeEmit(std::move(next));
}

double OnboardingLoadingModel::progressOf(const OnboardingLoadingState &s) {
    return std::clamp(s.elapsedMs / loading_scene::kRunMs, 0.0, 1.0);
}

std::vector<loading_scene::ItemFrame> OnboardingLoadingModel::framesOf(const OnboardingLoadingState &s) {
    std::vector<loading_scene::ItemFrame> out;
    const int n = int(s.items.size());
    const double v = progressOf(s);
    for (int i = 0; i < n; ++i) out.push_back(loading_scene::itemFrame(i, n, v, s.items[size_t(i)].color));
    return out;
}

QVariantList OnboardingLoadingModel::labelsOf(const OnboardingLoadingState &s) {
    QVariantList out;
    const auto frames = framesOf(s);
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto &f = frames[i];
        const IconGlyph glyph = IconFonts::icon(s.items[i].iconStyle, s.items[i].icon, 14);
        out << QVariantMap{{QStringLiteral("text"), s.items[i].label},
                           {QStringLiteral("glyph"), QVariant::fromValue(glyph)},
                           {QStringLiteral("color"), f.color},
                           {QStringLiteral("lightColor"), f.color.lighter(130)},
                           {QStringLiteral("alignX"), f.alignX()},
                           {QStringLiteral("alignY"), f.alignY()},
                           {QStringLiteral("opacity"), f.opacity},
                           {QStringLiteral("scale"), f.scale},
                           {QStringLiteral("blur"), f.blur}};
    }
    return out;
}

void OnboardingLoadingModel::advance(double deltaMs) {
    if (isClosed() || !(deltaMs > 0)) return;
    setElapsed(state().elapsedMs + deltaMs);
}

void OnboardingLoadingModel::setElapsed(double elapsedMs) {
    if (isClosed() || !std::isfinite(elapsedMs)) return;
    OnboardingLoadingState next = state();
    // The run rests on its last frame.
    next.elapsedMs = std::clamp(elapsedMs, 0.0, loading_scene::kRunMs);
    const double v = progressOf(next);
    const int n = int(next.items.size());
    int drops = 0;
    for (int i = 0; i < n; ++i) {
        if (next.dropped[size_t(i)] || v < loading_scene::dropAt(i, n)) continue;
        next.dropped[size_t(i)] = true;
        ++drops;
    }
    safeEmit(std::move(next));
    for (int d = 0; d < drops; ++d) {
        if (triggerBounce_) triggerBounce_();
        haptics_.impact(HapticImpact::Light);
    }
}

}  // namespace korvella
