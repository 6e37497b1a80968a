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

void NoCoach::openGuidedNutritionPlan() { notBuilt("openGuidedNutritionPlan"); }

void NoCoach::askInChat(QString, bool) { notBuilt("askInChat"); }

void NoCoach::openNutritionCamera(std::shared_ptr<MealLogItem>, std::shared_ptr<NutritionDayLogItem>) {
    notBuilt("openNutritionCamera");
}

void NoCoach::describeFood(QString, bool, std::shared_ptr<MealLogItem>, std::shared_ptr<NutritionDayLogItem>) {
    notBuilt("describeFood");
}

}  // namespace korvella
