// The nine training tools on real services with hostile argument maps: every
// call answers a map with a "status" text, and the workout being edited
// stays whole (never emptied, its logged sets kept).

#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "features/assistant/domain/tools/coach_history_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <random>

namespace training_tools_hostile_test {

using namespace korvella;
using namespace korvella::test;

const std::vector<Json> &hostileValues() {
    static const std::vector<Json> pool = [] {
        Json deep = "x";
        for (int i = 0; i < 6; ++i) deep = Json::array({deep});
        Json wide = Json::array();
        for (int i = 0; i < 60; ++i) wide.push_back(Json{{"action", "add_set"}, {"target", "all"}});
        return std::vector<Json>{nullptr, true, false, 0, -1, -0.0, 2.5, 1e308, -1e308,
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<std::int64_t>::min(),
                                 "12", "", " monday", "all", "last", "bench", "chest", std::string(5000, 'x'),
                                 std::string("a\xED\xA0\x80z"), deep, wide, Json::object(), Json::array(),
                                 Json::array({"chest", 4}), Json{{"k", "v"}}};
    }();
    return pool;
}

const char *const kActions[] = {"add_exercise", "remove_exercise", "replace_exercise", "update_sets", "update_reps",
                                "update_rest", "update_weight", "reorder_exercise", "scale_intensity", "add_set",
                                "remove_set", "rename_workout"};

// A plausible value of each key, so that half the maps reach the tools' work.
const Json &plausible(const std::string &key) {
    static const Json values = Json{{"operations", Json::array({Json{{"action", "update_reps"}, {"target", "all"}, {"value", 9}}})},
                                    {"explanation", "Lighter today."}, {"target_muscles", Json::array({"chest"})},
                                    {"count", 3}, {"exercise_name", "bench"}, {"reason", "busy"}, {"days_back", 30},
                                    {"limit", 2}, {"muscle_group", "chest"}, {"include_exercises", true},
                                    {"include_sets", true}, {"exercise_id", "bench press"}, {"period_days", 30},
                                    {"from_day", "monday"}, {"to_day", "friday"}, {"target", "1"}, {"value", 3},
                                    {"sets", 2}, {"reps", 12}, {"rest_seconds", 90}, {"position", 1},
                                    {"name", "Leg Day"}};
    static const Json none;
    const auto found = values.find(key);
    return found == values.end() ? none : *found;
}

struct ToolKeys {
    const char *tool;
    std::vector<const char *> keys;
};
const ToolKeys kTools[] = {
    {"edit_workout", {"operations", "explanation"}},
    {"suggest_exercises", {"target_muscles", "count"}},
    {"substitute_exercise", {"exercise_name", "reason"}},
    {"query_workouts", {"days_back", "limit", "muscle_group", "include_exercises", "include_sets"}},
    {"query_exercise_history", {"exercise_name", "days_back", "limit", "include_sets"}},
    {"calculate_progressive_overload", {"exercise_name", "exercise_id"}},
    {"detect_plateau", {"exercise_name", "exercise_id", "period_days"}},
    {"get_todays_plan", {"x"}},
    {"reschedule_workout", {"from_day", "to_day"}},
};

class TrainingToolsHostileTest : public CoachHistoryTest {};

TEST_F(TrainingToolsHostileTest, EveryCallAnswersAndTheWorkoutStaysWhole) {
    for (int i = 0; i < 4; ++i) {
        log(QStringLiteral("l%1").arg(i), exercise("Bench_Press", "Bench Press", {{.weight = 100.0 + i, .reps = 8}}),
            daysAgo(4 - i), QStringLiteral("s%1").arg(i));
        session(QStringLiteral("s%1").arg(i), daysAgo(4 - i), QStringLiteral("Push"), QStringLiteral("Chest"));
    }
    auto logged = exercise("Crunch", "Crunch", {{.reps = 20}, {.reps = 20}}, "reps_only");
    auto workout = Workout::create(&catalogue->service(), &users);
    workout->setWorkoutItems({exercise("Bench_Press", "Bench Press", {{.weight = 60, .reps = 8, .logged = false}}),
                              superSet({logged, exercise("Plank", "Plank", {{.reps = 0, .logged = false}})})});
    current = workout;
    auto plan = WorkoutPlan::create(&catalogue->service(), &users);
    plan->schedule.push_back(WorkoutPlanWeek::create(&catalogue->service(), &users));
    auto monday = std::make_shared<WorkoutPlanDay>(&catalogue->service(), &users);
    monday->setWorkouts({Workout::create(&catalogue->service(), &users)});
    plan->schedule.front()->setWorkoutPlanDay(1, monday);
    plans.plan = plan;

    std::mt19937_64 random(20241219);
    const auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    const std::vector<Json> &pool = hostileValues();
    const char *const opKeys[] = {"action", "target", "value", "exercise_name", "sets", "reps", "rest_seconds",
                                  "position", "name"};
    for (const ToolKeys &tool : kTools) {
        int answered = 0;
        for (int round = 0; round < 60; ++round) {
            Json args = Json::object();
            for (const char *key : tool.keys) {
                if (pick(3) == 0) continue;
                args[key] = pick(2) == 0 ? plausible(key) : pool[pick(pool.size())];
            }
            if (std::string(tool.tool) == "edit_workout" && pick(2) == 0) {
                Json ops = Json::array();
                for (std::size_t n = 1 + pick(6); n > 0; --n) {
                    Json op{{"action", kActions[pick(std::size(kActions))]}};
                    for (const char *key : opKeys) {
                        if (std::string(key) == "action" || pick(2) == 0) continue;
                        op[key] = pick(2) == 0 ? plausible(key) : pool[pick(pool.size())];
                    }
                    ops.push_back(std::move(op));
                }
                args["operations"] = std::move(ops);
            }
            const Json result = call(tool.tool, args);
            ASSERT_TRUE(result.is_object() && result.contains("status") && result["status"].is_string())
                << tool.tool << ": " << result.dump(-1, ' ', false, Json::error_handler_t::replace);
            ASSERT_TRUE(current);
            ASSERT_FALSE(current->returnAllExercises().empty()) << tool.tool;
            for (const auto &set : logged->workingSets()) ASSERT_TRUE(set->setLogged);
            if (result["status"] != "error") ++answered;
        }
        // The maps reach the tools' work, not only their refusals.
        EXPECT_GT(answered, 0) << tool.tool;
        std::cout << tool.tool << ": " << answered << " of 60 answered without an error" << std::endl;
    }
    // The logged sets are all still in the workout.
    int loggedSets = 0;
    for (const auto &exercise : current->returnAllExercises()) {
        for (const auto &set : exercise->workingSets()) loggedSets += set->setLogged ? 1 : 0;
    }
    EXPECT_GE(loggedSets, 2);
}

}  // namespace training_tools_hostile_test
