#include "features/assistant/view/feed/input/display/display_views.h"

#include "features/assistant/view/feed/answer/onboarding_preview_cards/body_tracking_preview_card_model.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"
#include "features/assistant/view/feed/input/display/app_reviews_model.h"
#include "features/assistant/view/feed/input/display/display_text_model.h"

namespace korvella {

namespace {

QUrl displayFile(const QString &name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/display/") + name +
                QStringLiteral(".qml"));
}

}  // namespace

void registerDisplayViews(CoachViewRegistry &registry, std::shared_ptr<const TourViewServices> shared) {
    for (const QString &name : display_screens::typedTextViews()) {
        // The goal's screen has its own view (the ping's box above the text).
        const QString file =
            name == QLatin1String("GoalSocialProofView") ? name : QStringLiteral("TypedTextDisplayView");
        registry.registerView(name, CoachViewEntry{displayFile(file), [shared, name](const CoachViewContext &c) {
                                                       const TourViewServices &s = *shared;
                                                       auto setup = display_screens::setupFor(
                                                           name, s.onboardingRecord ? s.onboardingRecord() : nullptr);
                                                       return new DisplayTextModel(
                                                           std::move(*setup),
                                                           {.clock = s.clock,
                                                            .scheduler = s.scheduler,
                                                            .frames = s.frames,
                                                            .showNextButton = s.showNextButton},
                                                           c.parent);
                                                   }});
    }
    registry.registerView(
        QStringLiteral("AppReviewsView"),
        CoachViewEntry{displayFile(QStringLiteral("AppReviewsView")), [shared](const CoachViewContext &c) {
                           const TourViewServices &s = *shared;
                           return new AppReviewsModel(
                               {.loops = {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames, .random = s.random},
                                .confetti = s.confetti,
                                .showNextButton = s.showNextButton},
                               c.parent);
                       }});
    registry.registerView(
        QStringLiteral("BodyTrackingPreviewCard"),
        CoachViewEntry{QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/"
                                           "onboarding_preview_cards/BodyTrackingPreviewCard.qml")),
                       [shared](const CoachViewContext &c) {
                           const TourViewServices &s = *shared;
                           return new BodyTrackingPreviewCardModel(
                               {.clock = s.clock, .scheduler = s.scheduler, .frames = s.frames}, c.parent);
                       }});
}

}  // namespace korvella
