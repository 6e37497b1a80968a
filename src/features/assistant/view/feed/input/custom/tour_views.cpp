#include "features/assistant/view/feed/input/custom/tour_views.h"

#include "core/clock.h"
#include "features/assistant/cubit/assistant_catalogue_helpers.h"
#include "domain/helperfunctions.h"
#include "features/assistant/view/feed/input/custom/age_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/body_metrics_view_model.h"
#include "features/assistant/view/feed/input/custom/demo_insights_model.h"
#include "features/assistant/view/feed/input/custom/demo_nutrition_camera_model.h"
#include "features/assistant/view/feed/input/custom/demo_watch_sync_model.h"
#include "features/assistant/view/feed/input/custom/ecg_heartbeat.h"
#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"
#include "features/assistant/view/feed/input/custom/height_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_review_request_model.h"
#include "features/assistant/view/feed/input/custom/korvella_vs_trainer_comparison_model.h"
#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
#include "features/assistant/view/feed/input/display/display_views.h"
#include "features/assistant/view/feed/input/custom/plain_dark_background_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_badges_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_earn_xp_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"

#include <stdexcept>

namespace korvella {

namespace {

QUrl customFile(const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/") +
                QString::fromLatin1(name) + QStringLiteral(".qml"));
}

void requireTiming(const TourViewServices &s) {
    if (!s.clock || !s.scheduler || !s.frames)
        throw std::invalid_argument("the tour's views need a clock, a scheduler and a frame scheduler");
}

}  // namespace

namespace tour_views {

QObject *makeWelcome(const CoachViewContext &c, const TourViewServices &s) {
    return new PostOnboardingWelcomeModel(
        {.record = s.tourRecord ? s.tourRecord() : nullptr, .showNextButton = s.showNextButton}, *s.scheduler,
        c.parent);
}

QObject *makeComparison(const CoachViewContext &c, const TourViewServices &s) {
    return new KorvellaVsTrainerComparisonModel(
        {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .showNextButton = s.showNextButton}, c.parent);
}

QObject *makePlainDarkBackground(const CoachViewContext &c, const TourViewServices &) {
    return new PlainDarkBackgroundModel(c.parent);
}

QObject *makeHealthPermission(const CoachViewContext &c, const TourViewServices &s) {
    // The coach's entry takes whether access was granted, and advances on
    // any answer.
    return new HealthPermissionRequestModel(
        {.health = s.health,
         .scheduler = s.scheduler,
         .onContinue = [answer = c.answer](bool granted, TrackedValuePtr, TrackedValuePtr) {
             if (answer) answer(AnswerValue::flag(granted));
         }},
        c.parent);
}

namespace {

AnswerValue unitAnswer(UnitSystem unit) { return assistant_catalogue::valueOf(unit); }

}  // namespace

QObject *makeHeightPicker(const CoachViewContext &c, const TourViewServices &s) {
    const QVariant start = c.parameters.value(QStringLiteral("initialHeight"));
    bool ok = false;
    const double startValue = start.toDouble(&ok);
    const UnitSystem unit = fromString(c.parameters.value(QStringLiteral("unitSystem")).toString().toStdString(),
                                       UnitSystem::metric);
    return new HeightPickerViewModel(
        {.initialHeight = start.isValid() && ok ? std::optional(startValue) : std::nullopt,
         .unitSystem = unit,
         .clock = s.clock,
         .scheduler = s.scheduler,
         .frames = s.frames,
         .health = s.health,
         .progress = s.progress,
         .showNextButton = s.showNextButton,
         .onHeightChanged =
             [answer = c.answer](const TrackedValuePtr &height, UnitSystem system) {
                 if (answer)
                     answer(AnswerValue::map({{QStringLiteral("height"), AnswerValue::tracked(height)},
                                              {QStringLiteral("unitSystem"), unitAnswer(system)}}));
             },
         .onUnitSystemChanged =
             [answer = c.answer](UnitSystem system) {
                 if (answer) answer(AnswerValue::map({{QStringLiteral("unitSystem"), unitAnswer(system)}}));
             }},
        c.parent);
}

QObject *makeAgePicker(const CoachViewContext &c, const TourViewServices &s) {
    return new AgePickerViewModel({.initialDate = c.parameters.value(QStringLiteral("initialDate")).toDateTime(),
                                   .clock = s.clock,
                                   .frames = s.frames,
                                   .showNextButton = s.showNextButton,
                                   .onBirthDateChanged =
                                       [answer = c.answer](const QDateTime &date) {
                                           if (answer) answer(AnswerValue::date(date));
                                       }},
                                  c.parent);
}

QObject *makeReviewRequest(const CoachViewContext &c, const TourViewServices &s) {
    return new PostOnboardingReviewRequestModel(
        {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .showNextButton = s.showNextButton}, c.parent);
}

QObject *makeBodyMetrics(const CoachViewContext &c, const TourViewServices &s) {
    const UserGender gender =
        fromString(c.parameters.value(QStringLiteral("gender")).toString().toStdString(), UserGender::male);
    return new BodyMetricsViewModel(
        {.gender = gender,
         .unitSystem = s.localeUnitSystem.value_or(returnDefaultUnitSystem()),
         .clock = s.clock,
         .scheduler = s.scheduler,
         .health = s.health,
         .progress = s.progress,
         .sheets = s.sheets,
         .showNextButton = s.showNextButton,
         .hideNextButton = s.hideNextButton,
         .onBodyMetricsChanged =
             [answer = c.answer](const UserBodyMetricsPtr &r) {
                 if (!answer || !r) return;
                 std::vector<std::pair<QString, AnswerValue>> entries{
                     {QStringLiteral("gender"), assistant_catalogue::valueOf(r->gender)},
                     {QStringLiteral("height"), AnswerValue::tracked(r->height)},
                     {QStringLiteral("weight"), AnswerValue::tracked(r->weight)},
                     {QStringLiteral("birthDate"), AnswerValue::date(r->birthDate)},
                     {QStringLiteral("unitSystem"), unitAnswer(r->unitSystem)}};
                 if (r->targetWeight) entries.emplace_back(QStringLiteral("targetWeight"), AnswerValue::tracked(r->targetWeight));
                 answer(AnswerValue::map(std::move(entries)));
             }},
        c.parent);
}

QObject *makeLiftersPact(const CoachViewContext &c, const TourViewServices &s) {
    return new LiftersPactModel(
        {.sparks = {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .random = s.random},
         .onSigned = s.showNextButton,
         .onCleared = s.hideNextButton},
        c.parent);
}

QObject *makeGoldenShimmerBackground(const CoachViewContext &c, const TourViewServices &s) {
    return new GoldenShimmerBackgroundModel(*s.clock, *s.scheduler, *s.frames, c.parent);
}

namespace {

ShowcaseServices showcaseServices(const TourViewServices &s) {
    return {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .showNextButton = s.showNextButton,
            .haptics = s.haptics};
}

}  // namespace

QObject *makeGymRank(const CoachViewContext &c, const TourViewServices &s) {
    return new PostOnboardingGymRankModel(showcaseServices(s), c.parent);
}

QObject *makeEarnXp(const CoachViewContext &c, const TourViewServices &s) {
    return new PostOnboardingEarnXpModel(showcaseServices(s), c.parent);
}

QObject *makeBadges(const CoachViewContext &c, const TourViewServices &s) {
    return new PostOnboardingBadgesModel(showcaseServices(s), c.parent);
}

QObject *makeWatchSync(const CoachViewContext &c, const TourViewServices &s) {
    return new DemoWatchSyncModel({.scheduler = s.scheduler,
                                   .haptics = s.haptics,
                                   .exercises = s.exercises,
                                   .unitSystem = s.localeUnitSystem.value_or(returnDefaultUnitSystem()),
                                   .showNextButton = s.showNextButton},
                                  c.parent);
}

QObject *makeHeartbeatBackground(const CoachViewContext &c, const TourViewServices &s) {
    const auto ms = [&c](const char *name) {
        bool ok = false;
        const int value = c.parameters.value(QString::fromLatin1(name)).toInt(&ok);
        return ok && value >= 0 ? value : 500;
    };
    return new ECGHeartbeatBackgroundModel({.clock = s.clock,
                                            .scheduler = s.scheduler,
                                            .frames = s.frames,
                                            .backgroundDelayMs = ms("backgroundDelayMs"),
                                            .backgroundFadeMs = ms("backgroundFadeMs")},
                                           c.parent);
}

QObject *makeDemoNutritionCamera(const CoachViewContext &c, const TourViewServices &s) {
    return new DemoNutritionCameraModel(
        {.scheduler = s.scheduler, .haptics = s.haptics, .showNextButton = s.showNextButton}, c.parent);
}

QObject *makeDemoInsights(const CoachViewContext &c, const TourViewServices &s) {
    return new DemoInsightsModel(
        {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .showNextButton = s.showNextButton}, c.parent);
}

}  // namespace tour_views

void registerTourViews(CoachViewRegistry &registry, TourViewServices services) {
    requireTiming(services);
    auto shared = std::make_shared<const TourViewServices>(std::move(services));
    registry.registerView(QStringLiteral("PostOnboardingWelcomeView"),
                          CoachViewEntry{customFile("PostOnboardingWelcomeView"), [shared](const CoachViewContext &c) {
                                             return tour_views::makeWelcome(c, *shared);
                                         }});
    registry.registerView(QStringLiteral("KorvellaVsTrainerComparisonView"),
                          CoachViewEntry{customFile("KorvellaVsTrainerComparisonView"),
                                         [shared](const CoachViewContext &c) {
                                             return tour_views::makeComparison(c, *shared);
                                         }});
    registry.registerView(QStringLiteral("PlainDarkBackground"),
                          CoachViewEntry{customFile("PlainDarkBackground"), [shared](const CoachViewContext &c) {
                                             return tour_views::makePlainDarkBackground(c, *shared);
                                         }});
    using Maker = QObject *(*)(const CoachViewContext &, const TourViewServices &);
    const std::pair<const char *, Maker> classic[] = {
        {"HealthPermissionRequest", &tour_views::makeHealthPermission},
        {"HeightPickerView", &tour_views::makeHeightPicker},
        {"AgePickerView", &tour_views::makeAgePicker},
        {"BodyMetricsView", &tour_views::makeBodyMetrics},
        {"PostOnboardingReviewRequestView", &tour_views::makeReviewRequest},
        {"LiftersPactView", &tour_views::makeLiftersPact},
        {"GoldenShimmerBackground", &tour_views::makeGoldenShimmerBackground},
        {"PostOnboardingGymRankView", &tour_views::makeGymRank},
        {"PostOnboardingEarnXpView", &tour_views::makeEarnXp},
        {"PostOnboardingBadgesView", &tour_views::makeBadges},
        {"DemoWatchSync", &tour_views::makeWatchSync},
        {"ECGHeartbeatBackground", &tour_views::makeHeartbeatBackground},
        {"DemoNutritionCamera", &tour_views::makeDemoNutritionCamera},
        {"DemoInsights", &tour_views::makeDemoInsights},
    };
    for (const auto &[name, make] : classic) {
        registry.registerView(QString::fromLatin1(name),
                              CoachViewEntry{customFile(name), [shared, make = make](const CoachViewContext &c) {
                                                 return make(c, *shared);
                                             }});
    }
    registerDisplayViews(registry, shared);
}

}  // namespace korvella
