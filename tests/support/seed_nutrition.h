#pragma once

// A nutrition plan made by the registered nutrition service from the
// current user's body metrics (80 kg and 180 cm where they are missing), and
// past days of three quick-add entries each, as the seed program's
// --nutrition-days does; `withToday` logs today as well.

#include "core/blocking_wait.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QUuid>

#include <chrono>
#include <stdexcept>

namespace korvella::test {

// The calories each seeded day logs: 420 + 650 + 180.
inline constexpr double kSeededDayCalories = 1250;

inline void seedNutritionDays(di::ServiceLocator &locator, int days, bool withToday = false) {
    using namespace std::chrono_literals;
    auto users = locator.get<UserService>();
    auto nutrition = locator.get<NutritionServiceProtocol>();
    auto user = users->currentUser();
    if (!user) throw std::runtime_error("no user to give a nutrition plan");
    if (!user->bodyMetrics) user->bodyMetrics = std::make_shared<UserBodyMetrics>();
    if (!user->bodyMetrics->weight) user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    if (!user->bodyMetrics->height) user->bodyMetrics->height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    if (!user->bodyMetrics->birthDate.isValid()) user->bodyMetrics->birthDate = QDateTime(QDate(1990, 6, 1), QTime(0, 0));
    blockingWait(nutrition->generateNutritionPlan(ActivityLevel::moderatelyActive, NutritionGoalType::maintain_weight,
                                                  NutritionNutrientRatio::standard, user, 0),
                 60s);
    const struct {
        const char *name;
        double calories, carbs, protein, fat;
    } kEntries[] = {{"Oatmeal with berries", 420, 68, 14, 9}, {"Chicken rice bowl", 650, 72, 45, 16},
                    {"Greek yogurt", 180, 12, 18, 5}};
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = withToday ? 0 : 1; i <= days; ++i) {
        auto log = nutrition->nutritionDayLogForDate(now.addDays(-i));
        const MealLogItemPtr meals[] = {log->breakfast, log->lunch, log->snacks};
        for (int k = 0; k < 3; ++k) {
            auto entry = std::make_shared<LoggedCalories>();
            entry->identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
            entry->description = QString::fromLatin1(kEntries[k].name);
            entry->calories = kEntries[k].calories;
            entry->carbs = kEntries[k].carbs;
            entry->protein = kEntries[k].protein;
            entry->fats = kEntries[k].fat;
            meals[k]->addFoodLog(entry);
        }
        if (!nutrition->saveNutritionDayLog(log)) throw std::runtime_error("a seeded day log was not stored");
    }
    // The plan is the user's: a later start finds it (home's nutrition card
    // opens the tab only for a user with a plan).
    blockingWait(users->saveUserInDatabaseAsync(), 60s);
}

// The current user's nutrition plan once the user's stored document is read
// after a start (null when none came within `ms`).
inline std::shared_ptr<NutritionPlan> waitForNutritionPlan(di::ServiceLocator &locator, int ms = 10000) {
    auto users = locator.get<UserService>();
    const auto plan = [&]() -> std::shared_ptr<NutritionPlan> {
        const auto user = users->currentUser();
        return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
    };
    QDeadlineTimer deadline(ms);
    while (!plan() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return plan();
}

}  // namespace korvella::test
