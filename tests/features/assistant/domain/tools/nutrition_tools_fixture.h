#pragma once

// The coach's nutrition tools through the handler: the app's own user
// service with a local user over a temporary data folder, day logs in the
// prompt's fake nutrition service, a held workout plan, on the coach tools'
// virtual time in Berlin.

#include "features/assistant/domain/tools/coach_tools_fixture.h"

#include "domain/nutrition/nutrition_plan.h"
#include "core/blocking_wait.h"
#include "support/app_registry.h"
#include "services/nutrition/nutrition_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "support/event_loop.h"

#include <QTemporaryDir>

#include <chrono>
#include <initializer_list>

namespace korvella::test {

// A moment of 2024 on Berlin's clock, for tables: built only once a test has
// set the zone.
struct Moment2024 {
    int month;
    int day;
    int hour;
    int minute;
    QDateTime moment() const { return berlin(2024, month, day, hour, minute); }
};

class NutritionToolsTest : public CoachToolsTest {
public:
    // Open to the tables' seeding functions.
    using CoachToolsTest::body;
    using CoachToolsTest::history;
    using CoachToolsTest::hoursAgo;
    using CoachToolsTest::nutrition;
    using CoachToolsTest::time;
    using CoachToolsTest::users;

protected:
    void SetUp() override {
        CoachToolsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        registry = std::make_unique<AppRegistry>(dir.path());
        service = registry->get<UserService>();
        blockingWait(service->createLocalUser(QStringLiteral("Ada")), std::chrono::seconds(60));
        ASSERT_TRUE(service->currentUser());
        service->currentUser()->bodyMetrics->weightHistory.clear();
        service->currentUser()->bodyMetrics->nutritionPlan.reset();
    }
    void TearDown() override {
        // The loads the local user started read on the stores' workers: the
        // registry goes once they have ended, so none resumes after it.
        const auto logs = registry->get<ExerciseLogService>();
        const auto food = registry->get<NutritionService>();
        settleEventLoop([&] {
            return logs->workoutSessionsLoadedLocally() && logs->advancedExerciseLogsLoadedLocally() &&
                   food->hasLoadedLocalNutritionDayLogs() && food->hasLoadedLocalCustomFoods();
        }, 5000);
        service.reset();
        registry.reset();
        CoachToolsTest::TearDown();
    }

public:
    GeminiToolHandler::Services nutritionServices() {
        GeminiToolHandler::Services s = services();
        s.users = service.get();
        s.plans = &plans;
        return s;
    }
    Json run(const char *tool, Json args = Json::object()) {
        return callWith(nutritionServices(), tool, std::move(args));
    }

    // A plan of `calories` on `diet` with the diet's default ratio.
    NutritionPlanPtr givePlan(double calories, NutritionNutrientRatio diet = NutritionNutrientRatio::standard,
                              std::optional<EatingStyle> style = std::nullopt) {
        auto plan = std::make_shared<NutritionPlan>();
        plan->calories = calories;
        plan->nutrientRatio = diet;
        const auto ratio = NutritionNutrientRatioExtension::ratio(diet);
        if (diet != NutritionNutrientRatio::none) plan->nutrientRatioArray = {ratio[0], ratio[1], ratio[2]};
        plan->eatingStyle = style;
        service->currentUser()->bodyMetrics->nutritionPlan = plan;
        return plan;
    }
    NutritionPlanPtr plan() const { return service->currentUser()->bodyMetrics->nutritionPlan; }

    // A day log dated `date` holding one entry per (title, calories,
    // protein, carbs, fat) in the named meal.
    struct Entry {
        const char *title;
        double calories = 0;
        double protein = 0;
        double carbs = 0;
        double fat = 0;
    };
    std::shared_ptr<NutritionDayLogItem> dayLog(const QDateTime &date, std::initializer_list<Entry> breakfast,
                                                std::initializer_list<Entry> lunch = {},
                                                std::initializer_list<Entry> dinner = {},
                                                std::initializer_list<Entry> snacks = {}) {
        auto log = std::make_shared<NutritionDayLogItem>();
        auto fill = [](const MealLogItemPtr &meal, std::initializer_list<Entry> entries) {
            for (const Entry &e : entries) {
                auto food = std::make_shared<LoggedCalories>();
                food->description = QString::fromUtf8(e.title);
                food->calories = e.calories;
                food->protein = e.protein;
                food->carbs = e.carbs;
                food->fats = e.fat;
                meal->foodLogs.push_back(food);
            }
        };
        fill(log->breakfast, breakfast);
        fill(log->lunch, lunch);
        fill(log->dinner, dinner);
        fill(log->snacks, snacks);
        log->dateCreated = StoredDateTime(date);
        nutrition.logs.push_back(log);
        return log;
    }
    QDateTime daysAgo(int days, int hour = 12) const {
        return berlin(time.now().date().addDays(-days).year(), time.now().date().addDays(-days).month(),
                      time.now().date().addDays(-days).day(), hour);
    }

    QTemporaryDir dir;
    std::unique_ptr<AppRegistry> registry;
    std::shared_ptr<UserService> service;
    PlanHeld plans;
};

}  // namespace korvella::test
