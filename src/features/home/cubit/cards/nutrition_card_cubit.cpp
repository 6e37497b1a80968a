#include "features/home/cubit/cards/nutrition_card_cubit.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/home/cubit/home_cubit.h"
#include "l10n/translations.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"

namespace korvella {

namespace {

double ratioAt(const NutritionPlan &plan, std::size_t index) {
    return index < plan.nutrientRatioArray.size() ? plan.nutrientRatioArray[index] : 0.0;
}

double mealCalories(const std::shared_ptr<MealLogItem> &meal) { return meal ? meal->getCalories() : 0.0; }

}  // namespace

NutritionOverviewContent NutritionHomeCardState::content() const {
    return {.dailyCalorieGoal = dailyCalorieGoal.value_or(0),
            .caloriesBurned = caloriesBurned.value_or(0),
            .caloriesEaten = caloriesEaten.value_or(0),
            .breakfastCalories = breakfastCalories.value_or(0),
            .lunchCalories = lunchCalories.value_or(0),
            .dinnerCalories = dinnerCalories.value_or(0),
            .snacksCalories = snacksCalories.value_or(0),
            .carbsEaten = carbsEaten.value_or(0),
            .proteinEaten = proteinEaten.value_or(0),
            .fatEaten = fatEaten.value_or(0),
            .dailyCarbGoal = dailyCarbGoal.value_or(0),
            .dailyProteinGoal = dailyProteinGoal.value_or(0),
            .dailyFatGoal = dailyFatGoal.value_or(0)};
}

NutritionHomeCardCubit::NutritionHomeCardCubit(Services services, QObject *parent)
    : Cubit<NutritionHomeCardState>(NutritionHomeCardState{}, parent),
      services_(services),
      clock_(services.clock ? *services.clock : appClock()) {
    userListener_ = connect(&services_.users, &UserServiceProtocol::changed, this, [this] { updateMetrics(); });
    nutritionListener_ =
        connect(&services_.nutrition, &NutritionServiceProtocol::changed, this, [this] { updateMetrics(); });
    logListener_ = connect(&services_.logs, &ExerciseLogServiceProtocol::changed, this, [this] { updateMetrics(); });
    if (services_.frame) {
        KorvellaLogger::log(QStringLiteral("NutritionCard build"));
        frameListener_ = connect(services_.frame, &HomeCubit::sectionOpenChanged, this,
                                 [] { KorvellaLogger::log(QStringLiteral("NutritionCard build")); });
    }
    canGetStarted_ = canGetStarted();
    updateMetrics();
}

NutritionHomeCardCubit::~NutritionHomeCardCubit() = default;

void NutritionHomeCardCubit::onClose() {
    disconnect(userListener_);
    disconnect(nutritionListener_);
    disconnect(logListener_);
    disconnect(frameListener_);
}

std::shared_ptr<NutritionDayLogItem> NutritionHomeCardCubit::todaysNutritionDayLogItem() const {
    return services_.nutrition.nutritionDayLogForDate(clock_.now());
}

void NutritionHomeCardCubit::updateMetrics() {
    if (isClosed()) return;
    const QDateTime now = clock_.now();
    const auto sessions = services_.logs.returnWorkoutSessionsBetween(DateTimeExtension::endOfDay(now),
                                                                     DateTimeExtension::startOfDay(now));
    const auto user = services_.users.currentUser();
    double burned = 0;
    if (services_.dataAnalysis && user) {
        try {
            burned = services_.dataAnalysis->calculateCaloriesBurnedForWorkoutSessions(user, sessions).value;
        } catch (const std::exception &error) {
            // Runs inside another service's notification: the card counts 0.
            KorvellaLogger::log(QStringLiteral("The nutrition card has no calorie estimate"),
                                EKorvellaLoggerLevels::warning, QString::fromUtf8(error.what()));
        }
    }
    const auto dayLog = todaysNutritionDayLogItem();
    const std::shared_ptr<NutritionPlan> plan =
        user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : std::shared_ptr<NutritionPlan>();

    NutritionHomeCardState next;
    // A plan that is gone is gone from the state as well, so the overlay
    // comes back over goals of 0.
    next.nutritionPlan = plan;
    next.nutritionDayLogItem = dayLog;
    next.caloriesBurned = burned;
    next.caloriesEaten = dayLog ? dayLog->getCaloriesEaten() : 0.0;
    next.breakfastCalories = dayLog ? mealCalories(dayLog->breakfast) : 0.0;
    next.lunchCalories = dayLog ? mealCalories(dayLog->lunch) : 0.0;
    next.dinnerCalories = dayLog ? mealCalories(dayLog->dinner) : 0.0;
    next.snacksCalories = dayLog ? mealCalories(dayLog->snacks) : 0.0;
    next.carbsEaten = dayLog ? dayLog->getCarbsEaten() : 0.0;
    next.proteinEaten = dayLog ? dayLog->getProteinEaten() : 0.0;
    next.fatEaten = dayLog ? dayLog->getFatEaten() : 0.0;
    const double target = plan ? plan->calories : 0.0;
    next.dailyCalorieGoal = target;
    next.dailyCarbGoal = plan ? ratioAt(*plan, 0) * target / 4 : 0.0;
    next.dailyProteinGoal = plan ? ratioAt(*plan, 1) * target / 4 : 0.0;
    next.dailyFatGoal = plan ? ratioAt(*plan, 2) * target / 9 : 0.0;
    emit(std::move(next));
}

void NutritionHomeCardCubit::stateChanged(const NutritionHomeCardState &, const NutritionHomeCardState &) {
    const bool can = canGetStarted();
    if (can == canGetStarted_) return;
    canGetStarted_ = can;
    Q_EMIT canGetStartedChanged();
}

bool NutritionHomeCardCubit::canGetStarted() const {
    return !isClosed() && services_.coach && services_.coach->canOpen(AssistantMode::guidedNutritionPlan);
}

void NutritionHomeCardCubit::getStarted() {
    try {
        if (!canGetStarted()) return;
        services_.coach->toggle(AssistantMode::guidedNutritionPlan, {});
    } catch (const std::exception &error) {
        KorvellaLogger::log(QStringLiteral("The nutrition card could not open the coach"),
                            EKorvellaLoggerLevels::error, QString::fromUtf8(error.what()));
    }
}

QVariantList NutritionHomeCardCubit::macrosFor(const NutritionOverviewContent &c) {
    const AppLocalizations &l = Translations();
    return {MacroProgressBar{l.carbs(), c.carbsEaten, c.dailyCarbGoal}.toVariant(),
            MacroProgressBar{l.protein(), c.proteinEaten, c.dailyProteinGoal}.toVariant(),
            MacroProgressBar{l.fat(), c.fatEaten, c.dailyFatGoal}.toVariant()};
}

QVariantList NutritionHomeCardCubit::mealsFor(const NutritionOverviewContent &c) {
    QVariantList rows;
    const std::pair<MealType, double> meals[] = {{MealType::breakfast, c.breakfastCalories},
                                                 {MealType::lunch, c.lunchCalories},
                                                 {MealType::dinner, c.dinnerCalories},
                                                 {MealType::snacks, c.snacksCalories}};
    for (const auto &[type, kcal] : meals)
        rows.append(MealSummaryRow{type, MealSummaryRow::caloriesTextFor(kcal)}.toVariant());
    return rows;
}

}  // namespace korvella
