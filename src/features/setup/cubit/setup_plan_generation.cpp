#include "features/setup/cubit/setup_plan_generation.h"

#include "core/id_generator.h"
#include "core/json.h"
#include "core/korvella_logger.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/cubit/setup_user_protocol.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/onboarding_equipment_profile.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QLoggingCategory>

// The generation inputs carry the first name, the birth date and the body
// measurements: a category of their own, debug level only, compiled out of
// release builds and never sent to the crash reporter.
Q_LOGGING_CATEGORY(lcSetupTrace, "korvella.setup.trace", QtDebugMsg)

namespace korvella {

namespace {

void traceGeneration(const QString &text) {
#ifdef NDEBUG
    Q_UNUSED(text);
#else
    if (lcSetupTrace().isDebugEnabled()) KorvellaLogger::log(lcSetupTrace(), text, EKorvellaLoggerLevels::verbose);
#endif
}

void logGenerationFailure(const char *where) {
    KorvellaLogger::log(QStringLiteral("[SetupPlanGeneration.%1] %2").arg(QLatin1String(where), describeCurrentException()),
                        EKorvellaLoggerLevels::warning);
}

std::vector<WeekDay> weekDaysOf(std::initializer_list<int> numbers) {
    std::vector<WeekDay> out;
    for (int n : numbers) out.push_back(static_cast<WeekDay>(n));  // 0 = Sunday
    return out;
}

std::optional<Measurement> answeredMeasurement(const TrackedValuePtr &value) {
    if (!value || !value->measurement) return std::nullopt;
    return *value->measurement;
}

Json metricValueOrNull(const TrackedValuePtr &value) {
    const auto v = value ? value->returnValue(UnitSystem::metric) : std::nullopt;
    return v ? Json(*v) : Json(nullptr);
}

template <typename E>
Json enumNameOrNull(const std::optional<E> &value) {
    return value ? Json(std::string(toString(*value))) : Json(nullptr);
}

// Each answered value in turn; the first failure stops the rest.
void syncUserBodyMetrics(SetupUserProtocol &users, const SetupAnswers &a) {
    try {
        if (a.unitSystem) users.setUnitSystem(*a.unitSystem);
        if (a.gender) users.setUserGender(*a.gender);
        if (a.birthDate) users.setUserBirthday(*a.birthDate);
        if (const auto m = answeredMeasurement(a.height)) users.setUserHeight(*m);
        if (const auto m = answeredMeasurement(a.weight)) users.setUserWeight(*m);
        if (const auto m = answeredMeasurement(a.targetWeight)) users.setUserTargetWeight(*m);
        if (a.activityLevel) users.setUserActivityLevel(*a.activityLevel);
        if (a.goal) users.setUserGoal(*a.goal);
    } catch (...) {
        logGenerationFailure("syncUserBodyMetrics");
    }
}

}  // namespace

std::vector<WeekDay> inferSetupWorkoutDays(std::optional<GoalType> goal, std::optional<ExperienceLevel> experience) {
    const bool advanced = experience.value_or(ExperienceLevel::beginner) == ExperienceLevel::advanced;
    if (goal == GoalType::weight_loss) return advanced ? weekDaysOf({1, 2, 4, 5, 0}) : weekDaysOf({1, 2, 4, 6});
    if (goal == GoalType::bodybuilding) return advanced ? weekDaysOf({1, 2, 3, 5, 6}) : weekDaysOf({1, 3, 5, 6});
    if (goal == GoalType::strength) return weekDaysOf({1, 3, 5});
    return weekDaysOf({1, 3, 6});
}

ActivityLevel setupActivityLevel(const SetupAnswers &a) {
    if (a.activityLevel) return *a.activityLevel;
    const auto n = a.workoutDays.size();
    if (n <= 1) return ActivityLevel::sedentary;
    if (n <= 3) return ActivityLevel::lightlyActive;
    if (n <= 5) return ActivityLevel::moderatelyActive;
    return ActivityLevel::veryActive;
}

double setupEffectiveDeficit(const SetupAnswers &a) {
    if (a.calorieDeficit) return *a.calorieDeficit;
    if (a.nutritionGoal == NutritionGoalType::lose_weight || a.goal == GoalType::weight_loss) return 400;
    if (a.nutritionGoal == NutritionGoalType::gain_weight || a.goal == GoalType::bodybuilding) return -250;
    return 0;
}

QString setupPlanOwnerName(const SetupAnswers &a) {
    const QString name = a.firstName.value_or(QString()).trimmed();
    return name.isEmpty() ? Translations().yourPronoun() : name;
}

bool canGenerateSetupWorkoutPlan(const SetupAnswers &a) {
    return a.goal && a.experience && !a.workoutDays.empty() && a.height && a.weight && a.gender;
}

bool canGenerateSetupNutritionPlan(const SetupAnswers &a) {
    return a.nutritionGoal && a.height && a.weight && a.gender && a.birthDate;
}

QString setupGenerationInputsLog(const SetupAnswers &a) {
    Json o = Json::object();
    o["firstName"] = a.firstName ? Json(a.firstName->toStdString()) : Json(nullptr);
    o["goal"] = enumNameOrNull(a.goal);
    o["experience"] = enumNameOrNull(a.experience);
    Json daysJson = Json::array();
    for (WeekDay d : a.workoutDays) daysJson.push_back(std::string(toString(d)));
    o["workoutDays"] = daysJson;
    o["workoutLengthMinutes"] = a.workoutLengthMinutes;
    o["gender"] = enumNameOrNull(a.gender);
    o["birthDate"] = a.birthDate ? Json(a.birthDate->toString(Qt::ISODateWithMs).toStdString()) : Json(nullptr);
    o["unitSystem"] = enumNameOrNull(a.unitSystem);
    o["heightCm"] = metricValueOrNull(a.height);
    o["weightKg"] = metricValueOrNull(a.weight);
    o["targetWeightKg"] = metricValueOrNull(a.targetWeight);
    o["nutritionGoal"] = enumNameOrNull(a.nutritionGoal);
    o["projectedDeficit"] = a.calorieDeficit ? Json(*a.calorieDeficit) : Json(nullptr);
    o["effectiveDeficitUsed"] = setupEffectiveDeficit(a);
    o["activityLevelInAnswers"] = enumNameOrNull(a.activityLevel);
    o["computedActivityLevel"] = std::string(toString(setupActivityLevel(a)));
    o["canGenerateWorkout"] = canGenerateSetupWorkoutPlan(a);
    o["canGenerateNutrition"] = canGenerateSetupNutritionPlan(a);
    return QStringLiteral("===== Onboarding.GenerationInputs =====\n") + QString::fromStdString(o.dump(2)) +
           QStringLiteral("\n===== End GenerationInputs =====");
}

QCoro::Task<void> generateSetupPlans(QPointer<SetupCubit> cubit, SetupPlanServices s) {
    try {
        if (!cubit) co_return;
        // 1-2
        cubit->inferNutritionGoalIfMissing();
        const SetupAnswersPtr answers = cubit->state().answers;
        SetupAnswers &a = *answers;
        // 3
        if (s.users) syncUserBodyMetrics(*s.users, a);
        // 4
        if (a.workoutDays.empty()) {
            a.workoutDays = inferSetupWorkoutDays(a.goal, a.experience);
            if (cubit) cubit->updateAnswers(answers);
        }
        // 5
        if (canGenerateSetupWorkoutPlan(a) && s.plans) {
            std::shared_ptr<UserEquipmentProfile> profile;
            if (s.equipmentProfiles && !a.equipment.empty()) {
                IdGenerator &ids = s.ids ? *s.ids : appIdGenerator();
                profile = equipmentProfileForOnboardingChoices(a.equipment, *s.equipmentProfiles, ids);
                // A narrowed copy is the user's own profile: stored first.
                if (profile && profile->id != QLatin1String("all_equipment") &&
                    profile->id != QLatin1String("no_equipment"))
                    s.equipmentProfiles->saveEquipmentProfile(profile);
            }
            const std::optional<std::vector<SplitCategory>> injuries = a.injuries;
            const std::optional<QString> name = Translations().setupCustomPlanName(setupPlanOwnerName(a));
            const std::vector<WeekDay> workoutDays = a.workoutDays;
            co_await s.plans->generateWorkoutPlan(profile, *a.experience, *a.goal, WorkoutPlanType::periodized,
                                                  workoutDays, 45, injuries, name);
            if (auto plan = s.plans->workoutPlan()) {
                a.workoutPlan = plan;
                if (cubit) cubit->updateAnswers(answers);
            }
        }
        // 6-9
        const ActivityLevel level = setupActivityLevel(a);
        const double deficit = setupEffectiveDeficit(a);
        const bool canNutrition = canGenerateSetupNutritionPlan(a);
        try {
            traceGeneration(setupGenerationInputsLog(a));
        } catch (...) {
            traceGeneration(QStringLiteral("Logging error: ") + describeCurrentException());
        }
        // 10
        if (canNutrition && s.nutrition && s.users) {
            const std::shared_ptr<KorvellaUser> user = s.users->currentUser();
            const NutritionGoalType goal = *a.nutritionGoal;
            co_await s.nutrition->generateNutritionPlan(level, goal, NutritionNutrientRatio::standard, user, deficit);
            const std::shared_ptr<KorvellaUser> after = s.users->currentUser();
            if (after && after->bodyMetrics && after->bodyMetrics->nutritionPlan) {
                a.nutritionPlan = after->bodyMetrics->nutritionPlan;
                if (cubit) cubit->updateAnswers(answers);
            }
        }
    } catch (...) {
        logGenerationFailure("generatePlansIfPossible");
    }
}

}  // namespace korvella
