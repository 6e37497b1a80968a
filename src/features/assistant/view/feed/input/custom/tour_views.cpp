#include "features/assistant/view/feed/input/custom/tour_views.h"

#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/korvella_vs_trainer_comparison_model.h"
#include "features/assistant/view/feed/input/custom/plain_dark_background_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"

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
}

}  // namespace korvella
