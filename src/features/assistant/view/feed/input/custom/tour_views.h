#pragma once

// The post-onboarding tour's screens for the coach's registry of views by
// name. Each screen is a QML view over a model that the entry's maker builds
// with what the screen needs of the coach, and nothing more: the coach's
// Next button, the records it holds, and the clock, timers, frames and
// random source the screen runs on.

#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/coach_view_registry.h"

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class Clock;
class ConfettiLauncherProtocol;
class ExerciseServiceProtocol;
class FrameScheduler;
class Haptics;
class HealthKitServiceProtocol;
class ModalSheetPresenterProtocol;
class ProgressOverlayProtocol;
class RandomSource;
class Scheduler;

struct TourViewServices {
    // The coach's Next button.
    std::function<void()> showNextButton;
    std::function<void()> hideNextButton;
    // The tour's record (under "onboarding_info" in the coach's tour data),
    // or none.
    std::function<OnboardingInformationPtr()> tourRecord;
    // The coach state's onboarding record, for the questionnaire's screens.
    std::function<OnboardingInformationPtr()> onboardingRecord;
    const Clock *clock = nullptr;        // required
    Scheduler *scheduler = nullptr;      // required
    FrameScheduler *frames = nullptr;    // required
    RandomSource *random = nullptr;
    // The classic onboarding's screens: Apple Health (none: its controls are
    // disabled), the app's progress overlay (none: syncs run without it) and
    // the sheets the body-metrics rows open (none: the rows do nothing).
    HealthKitServiceProtocol *health = nullptr;
    ProgressOverlayProtocol *progress = nullptr;
    std::shared_ptr<ModalSheetPresenterProtocol> sheets{};
    std::optional<UnitSystem> localeUnitSystem{};  // none: returnDefaultUnitSystem()
    // The app's confetti, for the testimonials' bursts (none: no bursts).
    ConfettiLauncherProtocol *confetti = nullptr;
    // The demos' haptics: their logged sets and the rank carousel's
    // selection ticks (none: silent); and the exercise catalogue the demo
    // exercises are made with (none: the exercises keep their own names).
    Haptics *haptics = nullptr;
    ExerciseServiceProtocol *exercises = nullptr;
};

namespace tour_views {

QObject *makeWelcome(const CoachViewContext &context, const TourViewServices &services);
QObject *makeComparison(const CoachViewContext &context, const TourViewServices &services);
QObject *makePlainDarkBackground(const CoachViewContext &context, const TourViewServices &services);
QObject *makeHealthPermission(const CoachViewContext &context, const TourViewServices &services);
QObject *makeHeightPicker(const CoachViewContext &context, const TourViewServices &services);
QObject *makeAgePicker(const CoachViewContext &context, const TourViewServices &services);
QObject *makeReviewRequest(const CoachViewContext &context, const TourViewServices &services);
QObject *makeBodyMetrics(const CoachViewContext &context, const TourViewServices &services);
QObject *makeLiftersPact(const CoachViewContext &context, const TourViewServices &services);
QObject *makeGoldenShimmerBackground(const CoachViewContext &context, const TourViewServices &services);
QObject *makeGymRank(const CoachViewContext &context, const TourViewServices &services);
QObject *makeEarnXp(const CoachViewContext &context, const TourViewServices &services);
QObject *makeBadges(const CoachViewContext &context, const TourViewServices &services);
QObject *makeWatchSync(const CoachViewContext &context, const TourViewServices &services);
QObject *makeHeartbeatBackground(const CoachViewContext &context, const TourViewServices &services);
QObject *makeDemoNutritionCamera(const CoachViewContext &context, const TourViewServices &services);
QObject *makeDemoInsights(const CoachViewContext &context, const TourViewServices &services);

}  // namespace tour_views

// Registers "PostOnboardingWelcomeView", "KorvellaVsTrainerComparisonView"
// and the background "PlainDarkBackground", and the classic onboarding's
// "HealthPermissionRequest", "HeightPickerView", "AgePickerView",
// "BodyMetricsView" and "PostOnboardingReviewRequestView", the demos'
// "DemoWatchSync" with its background "ECGHeartbeatBackground" and
// "DemoNutritionCamera", the insights demo "DemoInsights", the showcases "PostOnboardingGymRankView",
// "PostOnboardingEarnXpView" and "PostOnboardingBadgesView", the lifter's pact
// ("LiftersPactView", its background "GoldenShimmerBackground") and the
// display inputs' screens (display/display_views.h), over `services`; the
// coach page calls it beside the guided input views.
void registerTourViews(CoachViewRegistry &registry, TourViewServices services);

}  // namespace korvella
