#include "features/assistant/cubit/no_coach.h"

#include "core/korvella_logger.h"

namespace korvella {

namespace {
void notBuilt(const char *request) {
    KorvellaLogger::log(QStringLiteral("The coach is not built yet: ") + QLatin1String(request) +
                            QStringLiteral(" changes nothing"),
                        EKorvellaLoggerLevels::warning);
}
}  // namespace

QCoro::Task<void> NoCoach::adjustWorkoutDuration(int, std::shared_ptr<Workout>) {
    notBuilt("adjustWorkoutDuration");
    co_return;
}

QCoro::Task<void> NoCoach::adjustTargetEquipmentProfile(bool, std::shared_ptr<UserEquipmentProfile>,
                                                        std::shared_ptr<Workout>) {
    notBuilt("adjustTargetEquipmentProfile");
    co_return;
}

QCoro::Task<void> NoCoach::adjustTargetMusclesInWorkout(std::vector<SplitCategory>, std::shared_ptr<Workout>) {
    notBuilt("adjustTargetMusclesInWorkout");
    co_return;
}

void NoCoach::toggle(AssistantMode, WorkoutModificationRequest) { notBuilt("toggle"); }

}  // namespace korvella
