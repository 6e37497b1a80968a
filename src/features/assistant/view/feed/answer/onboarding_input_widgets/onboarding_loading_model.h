#pragma once

// The plan-building animation's state: the 9-second run's progress, the
// labels of the user's answers and which of them have been drawn into the
// coach. Each label that reaches its drop time is marked once; then the
// coach character bounces (the host's handle does nothing while no
// character is on screen) and a light haptic plays. The labels are built
// again, with the marks cleared, when the catalogue changes.

#include "core/cubit.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_scene.h"
#include "platform/apple/haptics.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

struct OnboardingLoadingState {
    double elapsedMs = 0;
    std::vector<OnboardingDataItem> items;
    std::vector<bool> dropped;
    bool operator==(const OnboardingLoadingState &) const = default;
};

class OnboardingLoadingModel : public Cubit<OnboardingLoadingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach page's plan-building slot")
    KORVELLA_STATE_PROPERTY(double, progress, progressOf(s))
    // One map per label: text, glyph, color, alignX, alignY, opacity, scale, blur.
    KORVELLA_STATE_PROPERTY(QVariantList, labels, labelsOf(s))
    KORVELLA_STATE_PROPERTY(int, droppedCount, int(std::count(s.dropped.begin(), s.dropped.end(), true)))
    KORVELLA_STATE_PROPERTY(bool, finished, progressOf(s) >= 1)

public:
    // `triggerBounce`: the coach character's bounce, through its app-wide
    // handle.
    OnboardingLoadingModel(std::shared_ptr<const OnboardingInformation> info, std::function<void()> triggerBounce,
                           Haptics *haptics, QObject *parent = nullptr);

    const std::vector<OnboardingDataItem> &items() const { return state().items; }
    const std::vector<bool> &dropped() const { return state().dropped; }
    std::vector<loading_scene::ItemFrame> itemFrames() const { return framesOf(state()); }

    static double progressOf(const OnboardingLoadingState &s);

    // The view's frame clock: the time since it was first shown.
    Q_INVOKABLE void advance(double deltaMs);
    Q_INVOKABLE void setElapsed(double elapsedMs);

private:
    static std::vector<loading_scene::ItemFrame> framesOf(const OnboardingLoadingState &s);
    static QVariantList labelsOf(const OnboardingLoadingState &s);
    void rebuildItems();

    std::shared_ptr<const OnboardingInformation> info_;
    std::function<void()> triggerBounce_;
    Haptics &haptics_;
};

}  // namespace korvella
