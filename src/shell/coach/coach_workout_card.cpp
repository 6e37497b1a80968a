#include "shell/coach/coach_workout_card.h"

#include "domain/workout_plan/workout.h"
#include "ui/share/share_card_controller.h"
#include "features/workout/cubit/workout_share/workout_share_cubit.h"

namespace korvella {

WorkoutCardView coachWorkoutCard(std::shared_ptr<Workout> workout, const CoachWorkoutCardServices &services) {
    WorkoutCardView view;
    if (!workout) return view;
    auto card = std::make_unique<WorkoutShareCubit>(workout, services.haptics);
    ShareCardController::Services share;
    share.share = services.share;
    share.analytics = services.analytics;
    share.progress = services.progress;
    share.haptics = services.haptics;
    auto controller = std::make_unique<ShareCardController>(KVAnalyticsEvent::share_generated_workout_card, std::move(share));
    controller->setShowLogo(false);
    view.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_share/WorkoutShareCard.qml"));
    view.properties = {
        {QStringLiteral("controller"), QVariant::fromValue<QObject *>(controller.get())},
        {QStringLiteral("title"), card->title()},
        {QStringLiteral("subtitle"), card->subtitle()},
        {QStringLiteral("boxes"), card->boxes()},
        {QStringLiteral("listPalette"), card->listPalette()},
        {QStringLiteral("cardColor"), card->cardColor()},
    };
    view.owned.push_back(std::move(controller));
    view.owned.push_back(std::move(card));
    return view;
}

}  // namespace korvella
