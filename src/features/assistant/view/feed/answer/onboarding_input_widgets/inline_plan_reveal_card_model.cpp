#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_plan_reveal_card_model.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvella {

namespace {

// Rounded half away from zero; anything not finite or out of range is 0.
int revealWhole(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::round(v);
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min()) return 0;
    return int(r);
}

}  // namespace

InlinePlanRevealCardModel::InlinePlanRevealCardModel(const std::shared_ptr<WorkoutPlan> &plan,
                                                     const std::shared_ptr<NutritionPlan> &nutrition,
                                                     QStringList reasons, QObject *parent)
    : QObject(parent), reasons_(std::move(reasons)) {
    if (plan) {
        dynamic_ = plan->planType == WorkoutPlanType::dynamic;
        const auto &settings = plan->settings;
        if (dynamic_) {
            if (settings.workoutDays)
                for (WeekDay d : *settings.workoutDays) dayChips_ << WeekDayExtension::translatedShortString(d);
            if (!dayChips_.isEmpty()) {
                goalText_ = GoalTypeExtension::translatedString(plan->goal);
                minutesText_ = Translations().minPerSession(revealWhole(settings.timePerWorkout));
                const auto &muscles = settings.targetMuscles;
                for (size_t i = 0; i < muscles.size() && i < size_t(kMaxMuscleTags); ++i)
                    muscleTags_ << SplitCategoryExtension::translatedString(muscles[i]);
            }
        } else if (!plan->schedule.empty() && plan->schedule.front()) {
            const auto &week = plan->schedule.front();
            for (int index = 0; index < 7; ++index) {  // Sunday first
                const auto day = week->returnWorkoutPlanDay(index);
                if (!day) continue;
                const QString chip = WeekDayExtension::translatedShortString(WeekDay(index));
                for (const auto &workout : day->workouts()) {
                    const QString name = workout && workout->name && !workout->name->isEmpty()
                                             ? *workout->name
                                             : QStringLiteral("Workout");
                    workoutRows_ << QVariantMap{{QStringLiteral("day"), chip}, {QStringLiteral("name"), name}};
                }
            }
        }
    }
    if (nutrition) {
        const double c = std::isfinite(nutrition->calories) ? nutrition->calories : 0;
        calories_ = revealWhole(c);
        const auto &ratio = nutrition->nutrientRatioArray;
        if (ratio.size() >= 3) {
            carbs_ = revealWhole(c * ratio[0] / 4);
            protein_ = revealWhole(c * ratio[1] / 4);
            fat_ = revealWhole(c * ratio[2] / 9);
        }
    }
}

}  // namespace korvella
