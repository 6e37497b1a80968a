#pragma once

// The day journal's state: the selected day and calendar page, the day logs
// around the page, the selected day's targets and workouts, and the share
// capture flag. The shared records (day logs, sessions, the plan) are
// compared by identity: they are edited in place, and `refreshToken` makes a
// state unequal after such an edit.

#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/logs/workout_session_item.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace korvella {

struct DayJournalState {
    using DayLogList = std::vector<NutritionDayLogItemPtr>;
    using SessionList = std::vector<WorkoutSessionItemPtr>;

    QDateTime currentSelectedDay;
    QDateTime currentCalendarPage;
    DayLogList threeWeekNutritionDayLogs;
    double caloriesBurned = 0;
    bool includeWorkoutCalories = true;
    SessionList todaysWorkoutSessions;
    double dailyCalorieGoal = 2200;
    double dailyCarbGoal = 200;
    double dailyFatGoal = 50;
    double dailyProteinGoal = 155;
    NutritionDayLogItemPtr nutritionDayLogItem;
    double caloriesRemaining = 0;
    NutritionPlanPtr currentNutritionPlan;
    bool takingHeaderScreenshot = false;
    int refreshToken = 0;
    std::optional<double> effectiveCalorieTarget;
    bool isModifiedCalorieDay = false;
    bool isFastingDay = false;
    std::optional<QString> calorieDayType;

    // Every field optional: an absent one keeps the current value, so the
    // optional fields cannot be cleared through it.
    struct Changes {
        std::optional<QDateTime> currentSelectedDay{};
        std::optional<QDateTime> currentCalendarPage{};
        std::optional<DayLogList> threeWeekNutritionDayLogs{};
        std::optional<double> caloriesBurned{};
        std::optional<bool> includeWorkoutCalories{};
        std::optional<SessionList> todaysWorkoutSessions{};
        std::optional<double> dailyCalorieGoal{};
        std::optional<double> dailyCarbGoal{};
        std::optional<double> dailyFatGoal{};
        std::optional<double> dailyProteinGoal{};
        NutritionDayLogItemPtr nutritionDayLogItem{};
        std::optional<double> caloriesRemaining{};
        NutritionPlanPtr currentNutritionPlan{};
        std::optional<bool> takingHeaderScreenshot{};
        std::optional<int> refreshToken{};
        std::optional<double> effectiveCalorieTarget{};
        std::optional<bool> isModifiedCalorieDay{};
        std::optional<bool> isFastingDay{};
        std::optional<QString> calorieDayType{};
    };

    DayJournalState copyWith(Changes c) const {
        DayJournalState s = *this;
        if (c.currentSelectedDay) s.currentSelectedDay = *c.currentSelectedDay;
        if (c.currentCalendarPage) s.currentCalendarPage = *c.currentCalendarPage;
        if (c.threeWeekNutritionDayLogs) s.threeWeekNutritionDayLogs = std::move(*c.threeWeekNutritionDayLogs);
        if (c.caloriesBurned) s.caloriesBurned = *c.caloriesBurned;
        if (c.includeWorkoutCalories) s.includeWorkoutCalories = *c.includeWorkoutCalories;
        if (c.todaysWorkoutSessions) s.todaysWorkoutSessions = std::move(*c.todaysWorkoutSessions);
        if (c.dailyCalorieGoal) s.dailyCalorieGoal = *c.dailyCalorieGoal;
        if (c.dailyCarbGoal) s.dailyCarbGoal = *c.dailyCarbGoal;
        if (c.dailyFatGoal) s.dailyFatGoal = *c.dailyFatGoal;
        if (c.dailyProteinGoal) s.dailyProteinGoal = *c.dailyProteinGoal;
        if (c.nutritionDayLogItem) s.nutritionDayLogItem = std::move(c.nutritionDayLogItem);
        if (c.caloriesRemaining) s.caloriesRemaining = *c.caloriesRemaining;
        if (c.currentNutritionPlan) s.currentNutritionPlan = std::move(c.currentNutritionPlan);
        if (c.takingHeaderScreenshot) s.takingHeaderScreenshot = *c.takingHeaderScreenshot;
        if (c.refreshToken) s.refreshToken = *c.refreshToken;
        if (c.effectiveCalorieTarget) s.effectiveCalorieTarget = *c.effectiveCalorieTarget;
        if (c.isModifiedCalorieDay) s.isModifiedCalorieDay = *c.isModifiedCalorieDay;
        if (c.isFastingDay) s.isFastingDay = *c.isFastingDay;
        if (c.calorieDayType) s.calorieDayType = *c.calorieDayType;
        return s;
    }

    bool operator==(const DayJournalState &) const = default;
};

}  // namespace korvella
