#include "features/assistant/view/feed/input/workout_completed/workout_completed_view_entry.h"

#include "features/assistant/view/coach_view_registry.h"

#include <QUrl>

namespace korvella {

void registerWorkoutCompletedView(CoachViewRegistry &registry, WorkoutCompletedSources sources) {
    registry.registerView(
        QStringLiteral("workoutCompleted"),
        CoachViewEntry{QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/"
                                           "workout_completed/WorkoutCompletedView.qml")),
                       [sources = std::move(sources)](const CoachViewContext &c) -> QObject * {
                           const SupplementaryDataPtr data = sources.data ? sources.data() : nullptr;
                           const auto *workout =
                               supplementaryValue<std::shared_ptr<Workout>>(data, QStringLiteral("completedWorkout"));
                           const auto *session = supplementaryValue<std::shared_ptr<WorkoutSessionItem>>(
                               data, QStringLiteral("completedWorkoutSession"));
                           return new WorkoutCompletedModel(workout ? *workout : nullptr,
                                                            session ? *session : nullptr,
                                                            sources.services ? sources.services()
                                                                             : WorkoutCompletedModel::Services{},
                                                            c.parent);
                       }});
}

}  // namespace korvella
